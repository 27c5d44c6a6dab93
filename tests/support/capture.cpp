/*
 * Runs body with descriptor 1 turned to a temporary file, and returns what it wrote, or nothing if
 * the file can't be read back whole.
 */
#include "support/capture.hpp"

#include "game/console.hpp"

#include <cstdio>
#include <unistd.h>

std::string capture_output(const std::function<void()> &body) {
    std::fflush(stdout);
    // Output still held from before must leave first, or it would land in the file.
    out_flush();
    std::FILE *file = std::tmpfile();
    const int saved = dup(1);
    dup2(fileno(file), 1);
    body();
    out_flush();
    dup2(saved, 1);
    close(saved);
    std::string text(static_cast<std::size_t>(lseek(fileno(file), 0, SEEK_END)),
                     '\0');
    if (pread(fileno(file), text.data(), text.size(), 0) !=
        static_cast<ssize_t>(text.size()))
        text.clear();
    std::fclose(file);
    return text;
}
