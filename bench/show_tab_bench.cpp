// The drawing of a board, written to /dev/null, in bytes per second.
#include "board/tab.hpp"
#include "support/descriptors/descriptors.hpp"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

// Draws the board over and over into /dev/null; the bytes of one drawing
// are measured by drawing it once more, into a file.
void draw(benchmark::State &state, const std::vector<std::int32_t> &tab) {
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    {
        const Redirect redirect(1, null);
        for (auto _ : state)
            show_tab(tab.data());
    }
    close(null);
    const auto bytes = static_cast<std::int64_t>(
        capture_output([&] { show_tab(tab.data()); }).size());
    state.SetBytesProcessed(state.iterations() * bytes);
}

void BM_show_tab(benchmark::State &state) {
    draw(state, make_rows(static_cast<std::int32_t>(state.range(0))));
}

// Rows of one match: the cost of a line's words and numbers alone.
void BM_show_tab_small_rows(benchmark::State &state) {
    std::vector<std::int32_t> tab(static_cast<std::size_t>(state.range(0)) + 1,
                                  1);
    tab.back() = TAB_END;
    draw(state, tab);
}

BENCHMARK(BM_show_tab)->Arg(12)->Arg(1000)->Arg(10000);
BENCHMARK(BM_show_tab_small_rows)->Arg(1000)->Arg(100000);

} // namespace
