/*
 * Checks formatWindowMark and parseWindowMark against each other: a mark becomes four
 * comma-separated fields, two texts and two integers, and must parse back equal. Texts that break
 * this pattern must give an empty optional.
 */
#include "app/WindowMark.h"

#include <gtest/gtest.h>

using namespace vorlen;

namespace {

TEST(WindowMark, AwkwardClassesAndTitlesRoundTripAsPlainAscii)
{
    struct Case {
        WindowMark mark;
        std::string text;
    };
    // Escaping works on bytes, so 记 becomes its three UTF-8 bytes, %E8%AE%B0. A comma inside a
    // field becomes %2C, which leaves bare commas to separate fields.
    const Case cases[] = {
        {{"XTerm", "follow-me", 12, 40}, "XTerm,follow-me,12,40"},
        {{"", "", 0, 0}, ",,0,0"},
        {{"a,b", "x\\\\y", -3, 7}, "a%2Cb,x%5C%5Cy,-3,7"},
        {{"C", "@w=1,2\\\\@t=0", 1, 1}, "C,%40w%3D1%2C2%5C%5C%40t%3D0,1,1"},
        {{"P", "100% done\r\n", 5, 5}, "P,100%25%20done%0D%0A,5,5"},
        {{"Notepad", "记事本", 8, 9}, "Notepad,%E8%AE%B0%E4%BA%8B%E6%9C%AC,8,9"},
        {{"K", "mouse:,keyboard:", 0, -1}, "K,mouse%3A%2Ckeyboard%3A,0,-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string text = formatWindowMark(c.mark);
        EXPECT_EQ(text, c.text);
        for (const char ch : text)
            EXPECT_TRUE(ch > ' ' && ch < 0x7F && ch != '\\') << "byte " << int(ch);
        EXPECT_EQ(parseWindowMark(text), c.mark);
    }
    EXPECT_EQ(parseWindowMark("a%2cb,t,1,2")->windowClass, "a,b") << "lower-case escapes";
}

TEST(WindowMark, GarbledTextsAreNoMark)
{
    // Empty texts are valid but empty numbers are not: ",,0,0" parses and ",,," does not. Numbers
    // are also limited in range, since 99999999 would fit a 32-bit int and is still refused.
    const char* const garbled[] = {
        "",
        ",,,",
        "a,b,1",
        "a,b,1,2,3",
        "a,b,x,2",
        "a,b,1,",
        "a,b,1.5,2",
        "a,b,+1,2",
        "a%,b,1,2",
        "a%4,b,1,2",
        "a%GG,b,1,2",
        "a b,t,1,2",
        "a,t\\,1,2",
        "a,b,99999999,1",
        "a,b,1,-9999999",
        "a,b, 1,2",
        "a,\xE8\xAE\xB0,1,2",
    };
    for (const char* text : garbled)
        EXPECT_FALSE(parseWindowMark(text).has_value()) << ::testing::PrintToString(text);
}

} // namespace
