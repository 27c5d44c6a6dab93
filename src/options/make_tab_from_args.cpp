/*
 * Turns the arguments after the option into a board closed by TAB_END.
 */
#include "game/tab.hpp"
#include "options/options.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

std::vector<std::int32_t> make_tab_from_args(std::int32_t argc, char **argv) {
    // The program name and the option are not counts, but the end mark needs a slot: argc 5 gives
    // 3 counts in 4 slots.
    std::vector<std::int32_t> tab(static_cast<std::size_t>(argc) - 1);
    // Clamping before the narrowing cast keeps a huge number huge, where wrapping could make it
    // look like a valid count.
    for (std::int32_t i = 0; i <= argc - 3; ++i)
        tab[static_cast<std::size_t>(i)] =
            static_cast<std::int32_t>(std::clamp<std::int64_t>(
                arg_to_int(argv[i + 2]), INT32_MIN, INT32_MAX));
    tab[static_cast<std::size_t>(argc) - 2] = TAB_END;
    return tab;
}
