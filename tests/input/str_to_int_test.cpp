/*
 * Checks str_to_int against a table of texts: digits give their value modulo 2^32 as a signed
 * number, the empty text gives 0, and a text with any other character gives -1.
 */
#include "input/str_to_int.hpp"
#include "support/cases.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

struct Case {
    std::string text;
    // -1 is ambiguous: "1a" gives it as a refusal, and "4294967295", which is 2^32 - 1, gives it
    // by wrapping.
    std::int32_t value;
};

SHOW_CASE(Case, c.text)

class StrToInt : public testing::TestWithParam<Case> {};

// 2147483648 is 2^31 and wraps to the lowest value, written as -2147483647 - 1 because 2147483648
// does not fit an int. 4294967298 is 2^32 + 2 and gives 2.
TEST_P(StrToInt, AcceptsDigitsOnlyAndWrapsAt32Bits) {
    EXPECT_EQ(str_to_int(GetParam().text), GetParam().value);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Input, StrToInt, testing::Values(
    //   text                                value
    Case{"",                                 0},
    Case{"0",                                0},
    Case{"12",                               12},
    Case{"007",                              7},
    Case{"-5",                               -1},
    Case{"+5",                               -1},
    Case{" 5",                               -1},
    Case{"5 ",                               -1},
    Case{"1a",                               -1},
    Case{"\xc3\xa9",                         -1},
    Case{"1\xe9",                             -1},
    Case{"12\r",                             -1},
    Case{"2147483647",                       2147483647},
    Case{"2147483648",                       -2147483647 - 1},
    Case{"4294967295",                       -1},
    Case{"4294967296",                       0},
    Case{"4294967298",                       2},
    Case{"99999999999999999999999",          -159383553}));
// clang-format on

} // namespace
