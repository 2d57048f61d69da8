#include "editor/core/CellInteger.h"

#include <gtest/gtest.h>

#include <limits>

namespace vorlen {
namespace {

struct DurationCase {
    const char* typed;
    const char* stored;
};

class DurationNormalisation : public ::testing::TestWithParam<DurationCase> {};

TEST_P(DurationNormalisation, WritesTheIntegerValueOrTheNoWaitMarker)
{
    EXPECT_EQ(normalisedDuration(GetParam().typed), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(
    EditedDurations, DurationNormalisation,
    ::testing::Values(DurationCase{"0", "-"}, DurationCase{"", "-"}, DurationCase{"ms250", "-"},
                      DurationCase{"...", "-"}, DurationCase{"250ms", "250"},
                      DurationCase{"１２", "12"},     // full-width digits
                      DurationCase{"－３", "-3"},     // full-width sign
                      DurationCase{"　 ＋４5", "45"}, // ideographic and ASCII blanks
                      DurationCase{"-7", "-7"}, DurationCase{"+7", "7"},
                      DurationCase{" \t 30", "30"}, DurationCase{"- 7", "-"},
                      DurationCase{"--7", "-"}, DurationCase{"00012", "12"},
                      DurationCase{"1,5", "1"}, DurationCase{"-0", "-"},
                      DurationCase{"99999999999999999999", "9223372036854775807"}));

TEST(CellInteger, PeerCellsReadAs32BitRowIndexes)
{
    EXPECT_EQ(cellInteger32("-1"), -1);
    EXPECT_EQ(cellInteger32("17"), 17);
    EXPECT_EQ(cellInteger32(""), 0);
    EXPECT_EQ(cellInteger32("５"), 5);
    EXPECT_EQ(cellInteger32("99999999999"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(cellInteger32("-99999999999"), std::numeric_limits<int32_t>::min());
}

TEST(CellInteger, OtherMultiByteTextIsNotTakenForDigits)
{
    // U+FF1A (full-width colon) shares the first two bytes with the full-width digits.
    EXPECT_EQ(cellInteger("１：２"), 1);
    EXPECT_EQ(cellInteger("鼠标12"), 0);
    // A truncated sequence at the end must not be read past.
    EXPECT_EQ(cellInteger(std::string_view("7\xEF\xBC", 3)), 7);
}

} // namespace
} // namespace vorlen
