#include "board/tab.hpp"

#include "output/output.hpp"
#include "texts/texts.hpp"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>

namespace {

// A line, "ligne 07 : |||    3 allum.\n", is made of the texts ROW_WORD,
// ROW_COLON, BAR, ROW_GAP and ROW_UNIT: the head before the bars, and the
// tail after them.

// The widest number a line holds, "-2147483648"; a row number may have a
// zero before it as well.
constexpr std::size_t NUMBER_CHARS =
    std::numeric_limits<std::int32_t>::digits10 + 2;
constexpr std::size_t HEAD_MOST =
    ROW_WORD.size() + 1 + NUMBER_CHARS + ROW_COLON.size();
constexpr std::size_t TAIL_MOST =
    ROW_GAP.size() + NUMBER_CHARS + ROW_UNIT.size();

// A line is made in a block, and the block is copied whole into the output
// buffer: a copy of constant size is a few stores, where a copy of the
// line's own size would be a call. What is copied past the line's end is
// overwritten by the next line, or lies past what is written out. A row
// whose bars do not fit in the block has them set between two copies of
// smaller parts of it: the head, and the tail.
constexpr std::size_t LINE_BLOCK = 48;
constexpr std::size_t PART_BLOCK = 24;
static_assert(HEAD_MOST + TAIL_MOST <= LINE_BLOCK);
static_assert(HEAD_MOST <= PART_BLOCK && TAIL_MOST <= PART_BLOCK);
static_assert(HEAD_MOST + PART_BLOCK <= LINE_BLOCK);

// All that a line may touch in the buffer, checked once per line, or once
// for ten lines that draw_ten draws.
constexpr std::size_t LINE_ROOM = LINE_BLOCK;
constexpr std::size_t TEN_ROOM = 10 * LINE_ROOM;
static_assert(PART_BLOCK < LINE_ROOM && TEN_ROOM <= OUT_SIZE);

// The line of one row, kept in a block from row to row. The block holds
// the head, "ligne 07 : ", and behind it the bars and the tail when they
// fit (whole), else the tail alone. The row number has two digits at least:
// its last digit is last_digit, which the block does not hold (see
// show_row), and the others stand in the block before it.
struct Line {
    std::size_t head; // where the head ends
    std::size_t end;  // where what the block holds ends
    std::int32_t m;   // the matches of the row
    bool whole;
    char last_digit;
};

// A block copied into the output buffer, behind the check of room that
// covers it: the compiler's own copy, a few stores, since the C library's
// checked one (_FORTIFY_SOURCE=3) cannot see that check and makes of the
// copy a call to test it again.
void copy_block(char *p, const char *block, std::size_t size) {
    __builtin_memcpy(p, block, size);
}

char *put(char *p, std::string_view text) {
    std::memcpy(p, text.data(), text.size());
    return p + text.size();
}

char *put_int(char *p, std::int32_t value) {
    return std::to_chars(p, p + NUMBER_CHARS, value).ptr;
}

// Where the last digit of the row number stands in a line.
std::size_t last_digit_at(const Line &line) {
    return line.head - ROW_COLON.size() - 1;
}

// Makes what follows the head, for a row of m matches.
void set_matches(char *block, Line &line, std::int32_t m) {
    char digits[NUMBER_CHARS];
    const std::string_view size(
        digits, static_cast<std::size_t>(put_int(digits, m) - digits));
    const std::size_t bars = m > 0 ? static_cast<std::size_t>(m) : 0;
    line.m = m;
    line.whole =
        line.head + bars + ROW_GAP.size() + size.size() + ROW_UNIT.size() <=
        LINE_BLOCK;
    char *p = block + line.head;
    if (line.whole) {
        std::memset(p, BAR, bars);
        p += bars;
    }
    p = put(put(put(p, ROW_GAP), size), ROW_UNIT);
    line.end = static_cast<std::size_t>(p - block);
}

// The line before row 1, "ligne 00 : ", of no match: counted up, it is the
// line of row 1.
Line line_before_first(char *block) {
    char *p = put(block, ROW_WORD);
    *p++ = '0';
    *p++ = '0';
    p = put(p, ROW_COLON);
    Line line{};
    line.head = static_cast<std::size_t>(p - block);
    line.last_digit = '0';
    set_matches(block, line, 0);
    return line;
}

// Counts up by one, in place, as a line-numbering tool does, a number
// written in the block: last points at its last digit, and a blank stands
// before its first (the end of ROW_WORD or of ROW_GAP). False when the
// number was nines alone, now zeros: the caller then puts a one before
// them.
static_assert(ROW_WORD.back() == ' ' && ROW_GAP.back() == ' ');
bool count_up_in_place(char *last) {
    while (*last == '9')
        *last-- = '0';
    if (*last == ' ')
        return false;
    ++*last;
    return true;
}

// Makes the line that of the next row. A number of nines alone gains a
// digit: a one and zeros, and what follows the head moves up by one.
void count_up(char *block, Line &line) {
    if (line.last_digit != '9') {
        ++line.last_digit;
        return;
    }
    line.last_digit = '0';
    if (count_up_in_place(block + last_digit_at(line) - 1))
        return;
    block[ROW_WORD.size()] = '1';
    block[last_digit_at(line)] = '0';
    ++line.head;
    put(block + line.head - ROW_COLON.size(), ROW_COLON);
    set_matches(block, line, line.m);
}

// Makes the line's size m. On a sorted board a row often holds one match
// more than the row before: when its bars are not in the block, its size is
// counted up in place too, unless it gains a digit.
void change_matches(char *block, Line &line, std::int32_t m) {
    if (!line.whole && m == std::int64_t{line.m} + 1 &&
        count_up_in_place(block + line.end - ROW_UNIT.size() - 1)) {
        line.m = m;
        return;
    }
    set_matches(block, line, m);
}

// The bars of a long row, in pieces as large as the buffer allows, always
// leaving room for the tail.
char *put_long_bars(char *p, const char *limit, std::size_t m) {
    for (;;) {
        const auto room = static_cast<std::size_t>(limit - p);
        const std::size_t n = std::min(m, room - PART_BLOCK);
        std::memset(p, BAR, n);
        p += n;
        m -= n;
        if (m == 0)
            return p;
        p = out_flush_from(p);
    }
}

// Draws the line at p in the output buffer, below limit, and returns its
// end. Where the speed comes from: one check of room, then one copy of
// constant size, and the last digit of the row number put in after it;
// only a row whose bars are not in the block takes two such copies, around
// its bars. That digit is the one byte that changes from line to line:
// written into the block, it would have to reach memory before the copy
// could read the block, and every line would wait for it (bench/README.md
// has the figures).
char *show_row(char *p, const char *limit, const char *block,
               const Line &line) {
    if (static_cast<std::size_t>(limit - p) < LINE_ROOM)
        p = out_flush_from(p);
    if (line.whole) {
        copy_block(p, block, LINE_BLOCK);
        p[last_digit_at(line)] = line.last_digit;
        return p + line.end;
    }
    copy_block(p, block, PART_BLOCK);
    p[last_digit_at(line)] = line.last_digit;
    p = put_long_bars(p + line.head, limit, static_cast<std::size_t>(line.m));
    copy_block(p, block + line.head, PART_BLOCK);
    return p + (line.end - line.head);
}

// Whether the ten rows from row on all hold m matches. It stops at the
// first that does not, so that it never reads past the end marker.
bool ten_of(const std::int32_t *row, std::int32_t m) {
    for (int k = 0; k < 10; ++k)
        if (row[k] != m)
            return false;
    return true;
}

// Draws the lines of ten rows whose numbers end in 0 to 9, the first of
// them the line's own, at p, and returns their end; the line is then that
// of the last. The ten differ in the last digit alone: one check of room
// serves them all, and nothing else is tested.
char *draw_ten(char *p, const char *limit, const char *block, Line &line) {
    if (static_cast<std::size_t>(limit - p) < TEN_ROOM)
        p = out_flush_from(p);
    const std::size_t at = last_digit_at(line);
    for (char digit = '0'; digit <= '9'; ++digit) {
        copy_block(p, block, LINE_BLOCK);
        p[at] = digit;
        p += line.end;
    }
    line.last_digit = '9';
    return p;
}

} // namespace

// One line is kept from row to row: its number is counted up, and its size
// made again only when it differs, as it seldom does on a board sorted by
// size. Runs of rows of one size are drawn ten at a time.
void show_tab(const std::int32_t *tab) {
    clear_console();
    char block[LINE_BLOCK];
    Line line = line_before_first(block);
    char *p = out_cursor();
    const char *const limit = out_limit();
    for (const std::int32_t *row = tab;;) {
        // The end marker is never a row's size, so a row the size of the one
        // before cannot be it, and only a new size is checked for it.
        if (*row != line.m) {
            if (*row == TAB_END)
                break;
            change_matches(block, line, *row);
        }
        count_up(block, line);
        if (line.last_digit == '0' && line.whole && ten_of(row, line.m)) {
            p = draw_ten(p, limit, block, line);
            row += 10;
        } else {
            p = show_row(p, limit, block, line);
            ++row;
        }
    }
    out_advance(p);
}
