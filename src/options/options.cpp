// Only the first argument can be an option. Where the rules leave a board
// that could not be played (no match at all, a row out of range), the
// command line is refused with a message of its own.
#include "options/options.hpp"

#include "board/tab.hpp"
#include "output/output.hpp"
#include "system/system.hpp"
#include "texts/texts.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {

// Rows and match counts a starting board may hold.
constexpr std::int64_t MAX_ROW = TAB_EMPTY - 1;

std::int32_t str_count(const char *s) {
    std::int32_t n = 0;
    while (s[n] != '\0')
        ++n;
    return n;
}

// 0 when equal, -1 otherwise: no order, no case folding.
std::int32_t str_equal(const char *a, const char *b) {
    if (str_count(a) != str_count(b))
        return -1;
    for (std::int32_t i = 0; a[i] != '\0'; ++i)
        if (a[i] != b[i])
            return -1;
    return 0;
}

// Reads a number as atoi does: strtoll reads the same blanks, sign and
// digits, and clamps a number too large for it instead of leaving it
// undefined, so that it lands beyond every limit. The program never sets a
// locale, so the blanks are those of the C locale.
std::int64_t arg_to_int(const char *s) {
    return std::strtoll(s, nullptr, 10);
}

// A refused command line is a failed start.
[[noreturn]] void refuse(std::string_view message) {
    out_text(message);
    end_program(1);
}

// The usage line, with the program's name as it was typed.
void put_usage(const char *argv0) {
    out_text(USAGE_HEAD);
    out_text(program_name(argv0));
    out_text(USAGE_TAIL);
}

// Where the player's guide is, as the system has it.
std::string_view help_guide() {
    return has_manual_pages() ? HELP_MANUAL : HELP_GUIDE;
}

[[noreturn]] void show_usage(const char *program) {
    put_usage(program);
    end_program(1);
}

std::vector<std::int32_t> rows_from_arg(const char *arg) {
    const std::int64_t n = arg_to_int(arg);
    if (n < 1 || n > MAX_ROW)
        refuse(R_LIMIT);
    return make_rows(static_cast<std::int32_t>(n));
}

std::vector<std::int32_t> make_tab_from_args(std::int32_t argc, char **argv) {
    std::vector<std::int32_t> tab(static_cast<std::size_t>(argc) - 1);
    for (std::int32_t i = 0; i <= argc - 3; ++i)
        tab[static_cast<std::size_t>(i)] =
            static_cast<std::int32_t>(std::clamp<std::int64_t>(
                arg_to_int(argv[i + 2]), INT32_MIN, INT32_MAX));
    tab[static_cast<std::size_t>(argc) - 2] = TAB_END;
    return tab;
}

// Refuses a list that could not make a sound board: one with a row out of
// range, or with no match at all.
void check_counts(const std::vector<std::int32_t> &tab) {
    const auto rows = tab.end() - 1;
    const bool in_range = std::all_of(tab.begin(), rows, [](std::int32_t v) {
        return v >= 0 && v <= MAX_ROW;
    });
    const bool any_match =
        std::any_of(tab.begin(), rows, [](std::int32_t v) { return v > 0; });
    if (!in_range || !any_match)
        refuse(C_LIMIT);
}

} // namespace

// They print on standard output and end with status 0, as a request
// answered; the console is left as it is.
void answer_help_or_version(std::int32_t argc, char **argv) {
    if (argc < 2)
        return;
    if (str_equal(argv[1], "--help") == 0) {
        put_usage(argv[0]);
        out_text(HELP);
        out_text(help_guide());
        end_program(0);
    }
    if (str_equal(argv[1], "--version") == 0) {
        out_text(VERSION);
        end_program(0);
    }
}

std::vector<std::int32_t> parse_options(std::int32_t argc, char **argv) {
    std::vector<std::int32_t> tab;
    bool matched = false;
    if (str_equal(argv[1], "-r") == 0) {
        matched = true;
        if (argc != 3)
            refuse(R_COUNT);
        tab = rows_from_arg(argv[2]);
    }
    if (str_equal(argv[1], "-c") == 0) {
        matched = true;
        if (argc < 3)
            refuse(C_FEW);
        tab = make_tab_from_args(argc, argv);
        check_counts(tab);
    }
    if (!matched)
        show_usage(argv[0]);
    return tab;
}
