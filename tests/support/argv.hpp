// A program's argument vector made of words, as main receives it.
#pragma once

#include <string>
#include <vector>

// Pointers to each of the words, then a null one; they point into the
// words, which must outlive them.
inline std::vector<char *> argv_of(std::vector<std::string> &words) {
    std::vector<char *> argv;
    for (std::string &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    return argv;
}
