// The drawing of a board, written to /dev/null, in bytes per second.
#include "game/console.hpp"
#include "game/tab.hpp"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Sends everything the program prints to fd while it lives; the report
// comes after.
struct Redirected {
    int saved = dup(1);
    explicit Redirected(int fd) {
        out_flush();
        dup2(fd, 1);
    }
    ~Redirected() {
        out_flush();
        dup2(saved, 1);
        close(saved);
    }
};

struct Silenced {
    int null = open("/dev/null", O_WRONLY);
    Redirected redirected{null};
    ~Silenced() {
        close(null);
    }
};

// What one drawing of the board writes, measured by drawing it once.
std::int64_t drawn_bytes(const std::vector<std::int32_t> &tab) {
    std::FILE *file = std::tmpfile();
    {
        const Redirected redirected(fileno(file));
        show_tab(tab.data());
    }
    std::fseek(file, 0, SEEK_END);
    const std::int64_t bytes = std::ftell(file);
    std::fclose(file);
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
