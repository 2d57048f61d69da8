#include "app/PointTimes.h"

#include <gtest/gtest.h>

#include <string>

namespace vorlen {
namespace {

TEST(PointTimes, WellFormedTextsRoundTrip)
{
    const std::string texts[] = {"0", "0,16,33", "0,0,0,5", "7", "0,9223372036854775807"};
    for (const std::string& text : texts)
        EXPECT_EQ(formatPointTimes(parsePointTimes(text)), text) << text;
    EXPECT_EQ(parsePointTimes("0,16,33"), (PointTimes{0, 16, 33}));
    EXPECT_EQ(formatPointTimes({}), "");
}

// Anything else gives no times, so the track falls back to even spacing.
TEST(PointTimes, MalformedTextsGiveNoTimes)
{
    const std::string texts[] = {
        "",        ",",   "0,",  ",0", "0,,5",        "-1",
        "0,-5",    "5,4", " 1",  "1 ", "+1",          "1.5",
        "0x10",    "a",   "1,b", "１", "0,16,\r\n33", "99999999999999999999",
        "0,5,5,4",
    };
    for (const std::string& text : texts)
        EXPECT_TRUE(parsePointTimes(text).empty()) << ::testing::PrintToString(text);
}

TEST(PointTimes, ScalingFollowsTheNewDurationAndStaysNonDecreasing)
{
    struct Case {
        PointTimes times;
        int64_t from;
        int64_t to;
        PointTimes scaled;
    };
    const Case cases[] = {
        {{0, 50, 100}, 200, 400, {0, 100, 200}},
        {{0, 50, 100}, 200, 100, {0, 25, 50}},
        {{0, 1, 2, 3}, 300, 100, {0, 0, 1, 1}}, // rounded to the nearest millisecond
        {{0, 10}, 100, 0, {0, 0}},
        {{0, 10}, 0, 100, {0, 10}},  // from no duration: nothing to scale by
        {{0, 10}, 100, -5, {0, 10}}, // a negative duration changes nothing
        {{}, 100, 200, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scalePointTimes(c.times, c.from, c.to), c.scaled)
            << formatPointTimes(c.times) << " " << c.from << "->" << c.to;
}

} // namespace
} // namespace vorlen
