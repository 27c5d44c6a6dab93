// The drawing of a board, written to /dev/null, in bytes per second.
#include "game/console.hpp"
#include "game/tab.hpp"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Everything the program prints goes to /dev/null while a benchmark runs;
// the report comes after.
struct Silenced {
    int saved = dup(1);
    Silenced() {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        close(null);
    }
    ~Silenced() {
        out_flush();
        dup2(saved, 1);
        close(saved);
    }
};

std::int64_t drawn_bytes(const std::vector<std::int32_t> &tab) {
    std::int64_t bytes = 11; // the clearing sequence
    for (std::size_t k = 0; tab[k] != TAB_END; ++k)
        bytes += static_cast<std::int64_t>(
            std::to_string(k + 1).size() + (k < 9 ? 1 : 0) + 6 + 3 +
            static_cast<std::size_t>(tab[k]) + 4 +
            std::to_string(tab[k]).size() + 8);
    return bytes;
}

void BM_show_tab(benchmark::State &state) {
    const std::vector<std::int32_t> tab =
        make_rows(static_cast<std::int32_t>(state.range(0)));
    const Silenced silenced;
    for (auto _ : state)
        show_tab(tab.data());
    state.SetBytesProcessed(state.iterations() * drawn_bytes(tab));
}

// Rows of one match: the cost of a line's words and numbers alone.
void BM_show_tab_small_rows(benchmark::State &state) {
    std::vector<std::int32_t> tab(static_cast<std::size_t>(state.range(0)) + 1,
                                  1);
    tab.back() = TAB_END;
    const Silenced silenced;
    for (auto _ : state)
        show_tab(tab.data());
    state.SetBytesProcessed(state.iterations() * drawn_bytes(tab));
}

BENCHMARK(BM_show_tab)->Arg(12)->Arg(1000)->Arg(10000);
BENCHMARK(BM_show_tab_small_rows)->Arg(1000)->Arg(100000);

} // namespace
