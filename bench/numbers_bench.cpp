// The number code of a game: std::to_chars for the sizes a drawing
// prints, arg_to_int (strtoll) for the numbers of the command line.
#include "options/options.hpp"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// The sizes of the rows of -r 1000, over and over.
void BM_size_to_chars(benchmark::State &state) {
    char text[16];
    std::int32_t m = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::to_chars(text, text + 16, m).ptr);
        benchmark::ClobberMemory();
        m = m == 1000 ? 1 : m + 1;
    }
}

// The numbers of a long -c command line.
void BM_arg_to_int(benchmark::State &state) {
    std::vector<std::string> args;
    for (int k = 0; k < 1000; ++k)
        args.push_back(std::to_string(k * 997 % 999999));
    for (auto _ : state)
        for (const std::string &a : args)
            benchmark::DoNotOptimize(arg_to_int(a.c_str()));
    state.SetItemsProcessed(state.iterations() *
                            static_cast<std::int64_t>(args.size()));
}

BENCHMARK(BM_size_to_chars);
BENCHMARK(BM_arg_to_int);

} // namespace
