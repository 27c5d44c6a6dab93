// The number code of the library against the hand-written loops it
// replaced, which are kept here only as the yardstick: std::to_chars for
// the sizes a drawing prints, strtoll for the numbers of the command line.
#include "options/options.hpp"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// The former conversion: two digits at a time, from the end.
char *pairs_to_chars(char *p, std::int32_t value) {
    std::uint32_t u = static_cast<std::uint32_t>(value);
    if (value < 0) {
        *p++ = '-';
        u = 0u - u;
    }
    std::size_t digits = 1;
    for (std::uint64_t bound = 10; u >= bound && digits < 10; bound *= 10)
        ++digits;
    static constexpr char PAIRS[] = "00010203040506070809"
                                    "10111213141516171819"
                                    "20212223242526272829"
                                    "30313233343536373839"
                                    "40414243444546474849"
                                    "50515253545556575859"
                                    "60616263646566676869"
                                    "70717273747576777879"
                                    "80818283848586878889"
                                    "90919293949596979899";
    char *end = p + digits;
    char *d = end;
    while (u >= 100) {
        const std::uint32_t pair = u % 100 * 2;
        u /= 100;
        *--d = PAIRS[pair + 1];
        *--d = PAIRS[pair];
    }
    if (u >= 10) {
        *--d = PAIRS[u * 2 + 1];
        *--d = PAIRS[u * 2];
    } else {
        *--d = static_cast<char>('0' + u);
    }
    return end;
}

// The former reading of a command-line number, capped past 2^40.
std::int64_t loop_to_int(const char *s) {
    while (*s == ' ' || (*s >= '\t' && *s <= '\r'))
        ++s;
    const bool negative = *s == '-';
    if (*s == '-' || *s == '+')
        ++s;
    std::int64_t value = 0;
    for (; *s >= '0' && *s <= '9'; ++s)
        if (value < (std::int64_t{1} << 40))
            value = value * 10 + (*s - '0');
    return negative ? -value : value;
}

// The sizes of the rows of -r 1000, over and over.
template <typename Convert> void convert_sizes(benchmark::State &state) {
    char text[16];
    std::int32_t m = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Convert{}(text, m));
        benchmark::ClobberMemory();
        m = m == 1000 ? 1 : m + 1;
    }
}

struct LibraryChars {
    char *operator()(char *p, std::int32_t m) const {
        return std::to_chars(p, p + 16, m).ptr;
    }
};

struct FormerChars {
    char *operator()(char *p, std::int32_t m) const {
        return pairs_to_chars(p, m);
    }
};

// The numbers of a long -c command line.
const std::vector<std::string> &arguments() {
    static const std::vector<std::string> args = [] {
        std::vector<std::string> a;
        for (int k = 0; k < 1000; ++k)
            a.push_back(std::to_string(k * 997 % 999999));
        return a;
    }();
    return args;
}

template <std::int64_t (*Read)(const char *)>
void read_arguments(benchmark::State &state) {
    const std::vector<std::string> &args = arguments();
    for (auto _ : state)
        for (const std::string &a : args)
            benchmark::DoNotOptimize(Read(a.c_str()));
    state.SetItemsProcessed(state.iterations() *
                            static_cast<std::int64_t>(args.size()));
}

void BM_size_to_chars(benchmark::State &state) {
    convert_sizes<LibraryChars>(state);
}
void BM_size_former_pairs(benchmark::State &state) {
    convert_sizes<FormerChars>(state);
}
void BM_arg_strtoll(benchmark::State &state) {
    read_arguments<arg_to_int>(state);
}
void BM_arg_former_loop(benchmark::State &state) {
    read_arguments<loop_to_int>(state);
}

BENCHMARK(BM_size_to_chars);
BENCHMARK(BM_size_former_pairs);
BENCHMARK(BM_arg_strtoll);
BENCHMARK(BM_arg_former_loop);

} // namespace
