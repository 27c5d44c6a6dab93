// The line reader on long lines arriving through a pipe, one byte per read
// as the program reads its input.
#include "input/read_line.hpp"

#include <benchmark/benchmark.h>

#include <atomic>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <signal.h>
#include <string>
#include <sys/types.h>
#include <thread>
#include <unistd.h>

namespace {

void BM_read_line(benchmark::State &state) {
    std::signal(SIGPIPE, SIG_IGN);
    const std::string line =
        std::string(static_cast<std::size_t>(state.range(0)), 'x') + "\n";
    int p[2];
    if (pipe(p) != 0) {
        state.SkipWithError("no pipe");
        return;
    }
    std::atomic<bool> stop = false;
    // Keeps the pipe full until the reader is done and closes its end.
    std::thread writer([&] {
        while (!stop) {
            for (std::size_t done = 0; done < line.size();) {
                const ssize_t n =
                    write(p[1], line.data() + done, line.size() - done);
                if (n <= 0)
                    return;
                done += static_cast<std::size_t>(n);
            }
        }
    });
    reset_reader();
    for (auto _ : state) {
        std::optional<std::string> got = read_line(p[0]);
        if (!got || got->size() + 1 != line.size())
            state.SkipWithError("wrong line");
        benchmark::DoNotOptimize(got);
    }
    stop = true;
    close(p[0]);
    writer.join();
    close(p[1]);
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(line.size()));
    state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_read_line)
    ->RangeMultiplier(10)
    ->Range(1000, 10000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
