// Feeds arbitrary bytes to the line reader and checks every line against a
// plain model of a text-mode console: CR LF is LF, Ctrl-Z ends the input,
// NUL bytes are dropped, and no byte past a line feed is ever taken.
#include "fuzz.hpp"

#include "input/read_line.hpp"
#include "input/str_to_int.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

struct ModelLine {
    std::string text;
    long end; // bytes read up to just past its line feed; -1: input ended it
};

std::vector<ModelLine> model(const std::uint8_t *data, std::size_t size) {
    std::vector<ModelLine> lines;
    bool begun = false;
    std::string text;
    for (std::size_t i = 0; i < size && data[i] != 26; ++i) {
        char c = static_cast<char>(data[i]);
        if (c == '\r' && i + 1 < size && data[i + 1] == '\n')
            c = data[++i];
        begun = true;
        if (c == '\n') {
            lines.push_back({text, static_cast<long>(i) + 1});
            text.clear();
            begun = false;
        } else if (c != '\0') {
            text.push_back(c);
        }
    }
    if (begun)
        lines.push_back({text, -1});
    return lines;
}

std::int32_t model_int(const std::string &s) {
    std::uint64_t v = 0;
    for (const char c : s) {
        if (c < '0' || c > '9')
            return -1;
        v = (v * 10 + static_cast<std::uint64_t>(c - '0')) % (1ull << 32);
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data,
                                      std::size_t size) {
    give_input(std::string(data, data + size));
    reset_reader();
    for (const ModelLine &expected : model(data, size)) {
        const std::optional<std::string> line = read_line(0);
        check(line.has_value() && *line == expected.text);
        check(line->find('\n') == std::string::npos);
        check(line->find('\0') == std::string::npos);
        if (expected.end >= 0)
            check(static_cast<long>(input_taken()) == expected.end);
        check(str_to_int(*line) == model_int(*line));
    }
    check(!read_line(0).has_value());
    check(!read_line(0).has_value());
    return 0;
}
