#include "platform/TextCodec.h"

#include <gtest/gtest.h>

namespace vorlen {
namespace {

TEST(Win32TextCodec, TheProgramsOwnTextsRoundTripThroughCodePage936Bytes)
{
    struct Case {
        const char* utf8;
        const char* bytes;
    };
    const Case cases[] = {
        {"", ""},
        {"type=", "type="},
        {"鼠标左键按下", "\xCA\xF3\xB1\xEA\xD7\xF3\xBC\xFC\xB0\xB4\xCF\xC2"},
        {"脚本模拟 - 纯前台", "\xBD\xC5\xB1\xBE\xC4\xA3\xC4\xE2 - \xB4\xBF\xC7\xB0\xCC\xA8"},
        {"√×…", "\xA1\xCC\xA1\xC1\xA1\xAD"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8ToCp936(c.utf8), c.bytes) << c.utf8;
        EXPECT_EQ(cp936ToUtf8(c.bytes), c.utf8) << c.utf8;
    }
}

TEST(Win32TextCodec, EachBadByteBecomesOneReplacementAndGoodTextAroundItStays)
{
    const std::string replacement = "\xEF\xBF\xBD";
    struct Case {
        std::string bytes;
        std::string utf8;
    };
    const Case cases[] = {
        {"a\xFF"
         "b",
         "a" + replacement + "b"},
        {"\xBD\xC5\xFF\xB1\xBE", "脚" + replacement + "本"},
        {"\xB1", replacement},          // a lead byte cut off at the end
        {"\xB1 x", replacement + " x"}, // a lead byte followed by no trail byte
        {"x\xFF\xFF", "x" + replacement + replacement},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cp936ToUtf8(c.bytes), c.utf8);
}

} // namespace
} // namespace vorlen
