#include "app/CharsetCheck.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vorlen {
namespace {

struct CharsetCase {
    const char* name;
    std::string bytes;
    std::optional<size_t> firstInvalid;
};

void PrintTo(const CharsetCase& c, std::ostream* out)
{
    *out << c.name;
}

class Utf8CheckTest : public ::testing::TestWithParam<CharsetCase> {};

TEST_P(Utf8CheckTest, FindsTheFirstInvalidByte)
{
    EXPECT_EQ(firstInvalidUtf8(GetParam().bytes), GetParam().firstInvalid);
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, Utf8CheckTest,
    ::testing::Values(
        CharsetCase{"Empty", "", std::nullopt}, CharsetCase{"Ascii", "type=x,", std::nullopt},
        CharsetCase{"ChineseAndEmoji", "鼠标静止 \xF0\x9F\x98\x80", std::nullopt},
        CharsetCase{"LoneContinuation", "ab\x80", 2}, CharsetCase{"Latin1Byte", "caf\xE9 ok", 3},
        CharsetCase{"CutOffAtTheEnd", "x\xE9\xBC", 1}, CharsetCase{"Overlong", "\xC0\xAF", 0},
        CharsetCase{"Surrogate", "ok\xED\xA0\x80", 2},
        CharsetCase{"PastTheLastCodePoint", "\xF4\x90\x80\x80", 0},
        CharsetCase{"NotALeadByte", "a\xFF", 1}, CharsetCase{"AfterValidChinese", "标\x80", 3}),
    [](const ::testing::TestParamInfo<CharsetCase>& info) { return std::string(info.param.name); });

class Gb18030CheckTest : public ::testing::TestWithParam<CharsetCase> {};

TEST_P(Gb18030CheckTest, FindsTheFirstInvalidByte)
{
    EXPECT_EQ(firstInvalidGb18030(GetParam().bytes), GetParam().firstInvalid);
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, Gb18030CheckTest,
    ::testing::Values(
        CharsetCase{"Empty", "", std::nullopt}, CharsetCase{"Ascii", "type=x,", std::nullopt},
        // 鼠标 in code page 936.
        CharsetCase{"TwoByte", "\xCA\xF3\xB1\xEA", std::nullopt},
        CharsetCase{"TwoByteLowTrail", "\x81\x40", std::nullopt},
        // U+0080 and U+1F600 in their four-byte forms, and the very last code point.
        CharsetCase{"FourByteBmp", "\x81\x30\x81\x30", std::nullopt},
        CharsetCase{"FourByteSupplementary", "\x94\x39\xFC\x36", std::nullopt},
        CharsetCase{"LastCodePoint", "\xE3\x32\x9A\x35", std::nullopt},
        CharsetCase{"PastTheLastCodePoint", "\xE3\x32\x9A\x36", 0},
        CharsetCase{"BetweenThePlanes", "\x85\x30\x81\x30", 0}, CharsetCase{"Byte80", "ab\x80", 2},
        CharsetCase{"ByteFF", "\xFF", 0}, CharsetCase{"BadTrail", "x\xCA\x7F", 1},
        CharsetCase{"CutOffLead", "ok\xCA", 2}, CharsetCase{"CutOffFourByte", "\x81\x30\x87", 0},
        CharsetCase{"BadFourByteThird", "\x81\x30\x30\x30", 0},
        CharsetCase{"AfterValidTwoByte", "\xCA\xF3\xFF", 2}),
    [](const ::testing::TestParamInfo<CharsetCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace vorlen
