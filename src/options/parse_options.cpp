/*
 * Turns the command line into a starting board, or ends the program with a message and status 1.
 * The first argument picks the form: -r takes one row count, -c a list of match counts, and
 * anything else gets the usage line. The first argument is read without a check, so the caller
 * must make sure there is one.
 */
#include "game/console.hpp"
#include "game/end_program.hpp"
#include "game/tab.hpp"
#include "options/options.hpp"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

// A refused command line is a failed start.
[[noreturn]] void refuse(std::string_view message) {
    out_text(message);
    end_program(1);
}

// Refuses a list that could not make a sound board: one with a row out of
// range, or with no match at all.
void check_counts(const std::vector<std::int32_t> &tab) {
    // The last element is TAB_END, not a row, so both tests stop before it.
    const auto rows = tab.end() - 1;
    const bool in_range = std::all_of(tab.begin(), rows, [](std::int32_t v) {
        return v >= 0 && v <= MAX_ROW;
    });
    // A list such as 0 0 is in range yet leaves nothing to take, hence this second test.
    const bool any_match =
        std::any_of(tab.begin(), rows, [](std::int32_t v) { return v > 0; });
    if (!in_range || !any_match)
        refuse("match counts for -c option must be from 0 to 999998, at "
               "least one above 0\n");
}

std::vector<std::int32_t> rows_from_arg(const char *arg) {
    const std::int64_t n = arg_to_int(arg);
    // The limits are tested in 64 bits, so the cast below cannot change the value.
    if (n < 1 || n > MAX_ROW)
        refuse("row count for -r option must be from 1 to 999998\n");
    return make_rows(static_cast<std::int32_t>(n));
}

} // namespace

std::vector<std::int32_t> parse_options(std::int32_t argc, char **argv) {
    std::vector<std::int32_t> tab;
    bool matched = false;
    if (str_equal(argv[1], "-r") == 0) {
        matched = true;
        // The program name, the option and one number make 3.
        if (argc != 3)
            refuse("error in argument number for -r option\n");
        tab = rows_from_arg(argv[2]);
    }
    if (str_equal(argv[1], "-c") == 0) {
        matched = true;
        if (argc < 3)
            refuse("too few arguments for -c option\n");
        tab = make_tab_from_args(argc, argv);
        check_counts(tab);
    }
    // show_usage ends the program, so an empty board is not returned from here.
    if (!matched)
        show_usage(argv[0]);
    return tab;
}

void show_usage(const char *program) {
    out_text("usage: ");
    out_text(program);
    out_text(" [-rc] [param...]\n");
    end_program(1);
}
