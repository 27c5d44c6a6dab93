// The cases of a table of tests, shown in a failure by what tells them
// apart rather than as bytes.
#pragma once

#include <gtest/gtest.h>

#include <ostream>

// Defines how GoogleTest shows a Case c: as the expression shown, made of
// c's fields, such as c.args.
#define SHOW_CASE(Case, shown)                                                 \
    [[maybe_unused]] void PrintTo(const Case &c, std::ostream *os) {           \
        *os << testing::PrintToString(shown);                                  \
    }
