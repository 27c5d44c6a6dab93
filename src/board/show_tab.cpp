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

// A row's line, "ligne 07 : |||    3 allum.\n", has three parts: the head,
// ROW_WORD, the row number and ROW_COLON; a BAR per match; and the tail,
// ROW_GAP, the number of matches and ROW_UNIT.

// The widest number a line holds, "-2147483648"; a row number may have a
// zero before it as well.
constexpr std::size_t NUMBER_CHARS =
    std::numeric_limits<std::int32_t>::digits10 + 2;
constexpr std::size_t HEAD_MOST =
    ROW_WORD.size() + 1 + NUMBER_CHARS + ROW_COLON.size();
constexpr std::size_t TAIL_MOST =
    ROW_GAP.size() + NUMBER_CHARS + ROW_UNIT.size();

// Each line is built in a fixed-size block, and the whole block is copied
// into the output buffer: a copy of a constant size compiles to a few
// stores, where a copy of the line's own length would be a call to
// memcpy. The bytes copied past the end of the line are overwritten by the
// next line, or lie beyond what is written out. A row whose bars do not
// fit in the block is drawn as two copies, of the head and of the tail,
// with the bars written in between.
constexpr std::size_t LINE_BLOCK = 48;
constexpr std::size_t PART_BLOCK = 24;
static_assert(HEAD_MOST + TAIL_MOST <= LINE_BLOCK);
static_assert(HEAD_MOST <= PART_BLOCK && TAIL_MOST <= PART_BLOCK);
static_assert(HEAD_MOST + PART_BLOCK <= LINE_BLOCK);

// The room in the output buffer that drawing one line needs, and ten
// lines that draw_ten draws together: checked once before each.
constexpr std::size_t LINE_ROOM = LINE_BLOCK;
constexpr std::size_t TEN_ROOM = 10 * LINE_ROOM;
static_assert(PART_BLOCK < LINE_ROOM && TEN_ROOM <= OUT_SIZE);

// The current row's line, kept in the block and updated from row to row.
// The block holds the head, "ligne 07 : ", followed by the bars and the
// tail when they fit (whole is true), or by the tail alone. The row number
// has at least two digits; all but the last are in the block, and the
// last is kept in last_digit and written after each copy (see show_row).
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

// Writes the rest of the line after the head, for a row of m matches:
// the bars where they fit in the block, then the tail.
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

// The line of a row 0 of no matches, "ligne 00 : ": the first count_up
// turns it into the line of row 1.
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

// Adds one to the decimal number written in the block whose last digit is
// at last, carrying leftwards; the character before its first digit is a
// blank (the end of ROW_WORD or of ROW_GAP). Returns false when every
// digit was a 9 and is now a 0: the number needs one more digit, a
// leading 1, which the caller makes room for.
static_assert(ROW_WORD.back() == ' ' && ROW_GAP.back() == ' ');
bool count_up_in_place(char *last) {
    while (*last == '9')
        *last-- = '0';
    if (*last == ' ')
        return false;
    ++*last;
    return true;
}

// Turns the line into the next row's: adds one to the row number. When
// the number gains a digit (99 becomes 100), the head grows by one byte
// and the rest of the line is written again one byte further on.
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

// Gives the line a row of m matches. On a sorted board a row often holds
// one match more than the row before: when its bars are not in the block,
// the number of matches in the tail is incremented in place, unless it
// gains a digit; otherwise the rest of the line is written again.
void change_matches(char *block, Line &line, std::int32_t m) {
    if (!line.whole && m == std::int64_t{line.m} + 1 &&
        count_up_in_place(block + line.end - ROW_UNIT.size() - 1)) {
        line.m = m;
        return;
    }
    set_matches(block, line, m);
}

// Writes the m bars of a long row at p, flushing the output buffer each
// time it fills, and leaves room after them for the tail.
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

// Draws the line at p in the output buffer, whose end is limit, and
// returns the end of what it drew. The speed comes from doing little per
// line: one check of room, one copy of constant size, then one store of
// the row number's last digit; a row whose bars are not in the block takes
// two copies, around its bars. The last digit is the one byte that changes
// from line to line: were it stored into the block, the copy would have to
// wait for that store to reach memory before it could read the block, and
// every line would wait so (bench/README.md has the figures).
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
// first row that does not, so it never reads past the end marker.
bool ten_of(const std::int32_t *row, std::int32_t m) {
    for (int k = 0; k < 10; ++k)
        if (row[k] != m)
            return false;
    return true;
}

// Draws at p the lines of ten rows of the same size, numbered from the
// line's own, whose last digit is 0, to the one ending in 9, and returns
// their end; the line is then that of the last of them. The ten lines
// differ in their last digit alone, so one check of room serves them all
// and nothing else is tested.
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

// One line is kept from row to row: its row number is incremented, and its
// number of matches written again only when it changes, which on a board
// sorted by size it seldom does. Runs of rows of one size are drawn ten at
// a time.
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
