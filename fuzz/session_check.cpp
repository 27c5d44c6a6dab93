/*
 * Reads a transcript from front to back, taking known texts off one shared view until it is used
 * up or something does not fit. valid_session first settles the outputs that end before play, then
 * takes the two name prompts and leaves the rest to turns. That loop reads a board and its
 * question per round, until the input ends or an announcement closes the game. A reader that
 * returns false may already have taken part of the text, so its caller gives up too.
 */
#include "session_check.hpp"

#include "support/models/texts.hpp"

#include <cstddef>
#include <string>
#include <string_view>

namespace {

struct Text {
    std::string_view rest;

    // On a mismatch rest stays as it was, so a caller can try another text at the same place.
    bool take(std::string_view prefix) {
        if (!rest.starts_with(prefix))
            return false;
        rest.remove_prefix(prefix.size());
        return true;
    }
    // The bytes up to the next line feed, which is taken too.
    bool line(std::string_view &out) {
        const std::size_t end = rest.find('\n');
        if (end == std::string_view::npos)
            return false;
        out = rest.substr(0, end);
        rest.remove_prefix(end + 1);
        return true;
    }
    // The text before end, which holds a line feed: the text lies on the
    // line that end finishes, and both are taken.
    bool up_to(std::string_view end, std::string_view &out) {
        const std::size_t feed = rest.find('\n');
        const std::size_t in_end = end.find('\n');
        // Keeps the subtraction below from wrapping. With an end of two bytes and a line feed, and
        // the first feed at offset 10, out is the first 8 bytes.
        if (feed == std::string_view::npos || feed < in_end)
            return false;
        out = rest.substr(0, feed - in_end);
        rest.remove_prefix(feed - in_end);
        return take(end);
    }
    bool number(long &value) {
        std::size_t n = 0;
        value = 0;
        // Nine digits at most, so value fits a 32-bit long; a tenth stays in rest for the next
        // text to trip over.
        while (n < rest.size() && n < 9 && rest[n] >= '0' && rest[n] <= '9')
            value = value * 10 + (rest[n++] - '0');
        rest.remove_prefix(n);
        return n > 0;
    }
};

std::string prompt(int player) {
    return NAME_HEAD + std::to_string(player) + NAME_TAIL;
}

// One drawing: rows numbered from 1, each of 1 match or more, ascending.
bool board(Text &t) {
    long rows = 0, last = 1;
    while (t.take(ROW_WORD)) {
        long r = 0, m = 0;
        // rows still counts the rows before this one: the seventh needs "07", the tenth no added
        // zero.
        if (rows + 1 <= 9 && !t.take("0"))
            return false;
        if (!t.number(r) || r != ++rows || !t.take(ROW_COLON))
            return false;
        const std::size_t bars = t.rest.find_first_not_of(BAR);
        if (bars == std::string_view::npos)
            return false;
        t.rest.remove_prefix(bars);
        // last starts at 1, so a row without bars fails here as well.
        if (!t.take(ROW_GAP) || !t.number(m) || m != static_cast<long>(bars) ||
            m < last || !t.take(ROW_UNIT))
            return false;
        last = m;
    }
    return rows > 0;
}

bool announcement(Text &t) {
    std::string_view winner, loser;
    return t.take("\n") && t.up_to(WON, winner) && t.take(LOST_HEAD) &&
           t.up_to(LOST, loser) && t.rest.empty();
}

// A question names a person and ends in "# "; then the input may end.
bool question(Text &t, bool &count, bool &ended) {
    std::string_view name, asked;
    if (!t.take("\n") || !t.line(name) || name.starts_with("*"))
        return false;
    if (t.take(ROW_QUESTION)) {
        count = false;
    } else {
        if (!t.take(COUNT_HEAD) || !t.up_to(COUNT_TAIL, asked))
            return false;
        count = true;
    }
    ended = t.rest == "\n";
    return true;
}

bool turns(Text &t) {
    bool after_row_question = false;
    for (;;) {
        if (!t.take(CLEAR))
            return false;
        // A line feed right after the clear means the game is over, which cannot happen while a
        // count is still owed.
        if (t.rest.starts_with("\n"))
            return !after_row_question && announcement(t);
        if (!board(t))
            return false;
        if (t.rest.starts_with(CLEAR)) {
            if (after_row_question)
                return false;
            continue;
        }
        bool count = false, ended = false;
        // A row question must be followed by a count question, and a count question can follow
        // nothing else.
        if (!question(t, count, ended) || count != after_row_question)
            return false;
        if (ended)
            return true;
        after_row_question = !count;
    }
}

// A version is made of digits and dots.
bool version(std::string_view out) {
    Text t{out};
    long part = 0;
    if (!t.take(VERSION_HEAD) || !t.number(part))
        return false;
    while (t.take("."))
        if (!t.number(part))
            return false;
    return t.rest == "\n";
}

} // namespace

bool valid_session(std::string_view out, int status, std::string_view argv0) {
    // The answers to --help and --version come before any clear.
    if (out == USAGE_HEAD + std::string(argv0) + USAGE_TAIL + HELP ||
        version(out))
        return status == 0;
    Text t{out};
    if (!t.take(CLEAR))
        return false;
    for (const std::string &message : REFUSALS)
        if (t.rest == message)
            return status == 1;
    if (t.rest == USAGE_HEAD + std::string(argv0) + USAGE_TAIL)
        return status == 1;
    // Past the refusals, only status 0 is accepted, even where the input ends at a prompt.
    if (status != 0 || !t.take(prompt(1)))
        return false;
    if (t.rest == "\n")
        return true;
    if (!t.take(CLEAR) || !t.take(prompt(2)))
        return false;
    if (t.rest == "\n")
        return true;
    return turns(t);
}
