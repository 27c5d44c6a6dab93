#include "input/str_to_int.hpp"
#include "support/cases.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

struct Case {
    std::string text;
    std::int32_t value;
};

SHOW_CASE(Case, c.text)

class StrToInt : public testing::TestWithParam<Case> {};

TEST_P(StrToInt, AcceptsDigitsOnlyAndWrapsAt32Bits) {
    EXPECT_EQ(str_to_int(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    LineInput, StrToInt,
    testing::Values(
        Case{.text = "", .value = 0}, Case{.text = "0", .value = 0},
        Case{.text = "12", .value = 12}, Case{.text = "007", .value = 7},
        Case{.text = "-5", .value = -1}, Case{.text = "+5", .value = -1},
        Case{.text = " 5", .value = -1}, Case{.text = "5 ", .value = -1},
        Case{.text = "1a", .value = -1}, Case{.text = "\xc3\xa9", .value = -1},
        Case{.text = "1\xe9", .value = -1}, Case{.text = "12\r", .value = -1},
        Case{.text = "2147483647", .value = 2147483647},
        Case{.text = "2147483648", .value = -2147483647 - 1},
        Case{.text = "4294967295", .value = -1},
        Case{.text = "4294967296", .value = 0},
        Case{.text = "4294967298", .value = 2},
        Case{.text = "99999999999999999999999", .value = -159383553}));

} // namespace
