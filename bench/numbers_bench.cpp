// The number code of a game: std::to_chars for the sizes a drawing
// prints, strtoll for the numbers of the command line, which
// parse_options reads into a board.
#include "options/options.hpp"
#include "support/argv.hpp"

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

// The numbers of a long -c command line, read into a board.
void BM_parse_options(benchmark::State &state) {
    std::vector<std::string> args = {"matches", "-c"};
    for (int k = 0; k < 1000; ++k)
        args.push_back(std::to_string(k * 997 % 999999));
    std::vector<char *> argv = argv_of(args);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            parse_options(static_cast<std::int32_t>(args.size()), argv.data()));
    state.SetItemsProcessed(state.iterations() * 1000);
}

BENCHMARK(BM_size_to_chars);
BENCHMARK(BM_parse_options);

} // namespace
