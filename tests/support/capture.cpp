#include "support/capture.hpp"

#include "game/console.hpp"

#include <cstdio>
#include <unistd.h>

std::string capture_output(const std::function<void()> &body) {
    std::fflush(stdout);
    out_flush();
    std::FILE *file = std::tmpfile();
    const int saved = dup(1);
    dup2(fileno(file), 1);
    body();
    out_flush();
    dup2(saved, 1);
    close(saved);
    std::string text;
    std::rewind(file);
    for (int c; (c = std::fgetc(file)) != EOF;)
        text.push_back(static_cast<char>(c));
    std::fclose(file);
    return text;
}
