// The normalisation after one move on a large board, as the game makes it,
// with the row count handed on: the largest row cut to one match, which
// must travel to the front (the computer's move while rows are big); the
// last row emptied (its move on rows of one match); a middle row emptied.
#include "board/tab.hpp"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

std::vector<std::int32_t> sorted_board(std::int64_t rows) {
    std::vector<std::int32_t> tab(static_cast<std::size_t>(rows) + 1);
    for (std::int64_t k = 0; k < rows; ++k)
        tab[static_cast<std::size_t>(k)] = static_cast<std::int32_t>(k / 2 + 1);
    tab.back() = TAB_END;
    return tab;
}

std::size_t last_row(std::size_t n) {
    return n - 1;
}

std::size_t middle_row(std::size_t n) {
    return n / 2;
}

// Normalises the board after one row, at the position that where() picks
// on a board of n rows, was given the value v.
void normalise_after(benchmark::State &state, std::size_t (*where)(std::size_t),
                     std::int32_t v) {
    const std::vector<std::int32_t> start = sorted_board(state.range(0));
    std::vector<std::int32_t> tab = start;
    const std::size_t row = where(start.size() - 1);
    const auto n = static_cast<std::int32_t>(start.size() - 1);
    for (auto _ : state) {
        state.PauseTiming();
        tab = start;
        tab[row] = v;
        state.ResumeTiming();
        clean_tab(tab.data(), n);
        benchmark::DoNotOptimize(tab.data());
    }
    state.SetComplexityN(state.range(0));
}

void BM_clean_tab_after_cut(benchmark::State &state) {
    normalise_after(state, last_row, 1);
}

void BM_clean_tab_after_emptying_last(benchmark::State &state) {
    normalise_after(state, last_row, 0);
}

void BM_clean_tab_after_emptying(benchmark::State &state) {
    normalise_after(state, middle_row, 0);
}

BENCHMARK(BM_clean_tab_after_cut)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Complexity();
BENCHMARK(BM_clean_tab_after_emptying_last)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Complexity();
BENCHMARK(BM_clean_tab_after_emptying)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Complexity();

} // namespace
