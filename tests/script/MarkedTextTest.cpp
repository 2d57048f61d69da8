#include "script/MarkedText.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace vorlen {
namespace {

enum class Routine { TextBetween, FindText, MidText };

struct MarkedTextCase {
    const char* name;
    Routine routine;
    std::string text;
    std::string left;  // TextBetween's left marker, FindText's pattern
    std::string right; // TextBetween's right marker
    int position;      // TextBetween's position in, FindText's and MidText's start
    int length;        // MidText's length
    std::string expectedText;
    int expectedPosition; // TextBetween's position out, FindText's result
};

// "\xB0" starts a double-byte character: "\xB0" "a" is one character whose second byte is 'a'.
const MarkedTextCase kCases[] = {
    {"first occurrence wins", Routine::TextBetween, "a=1,b=2,a=3", "a=", ",", 0, 0, "1", 5},
    {"continues from a position", Routine::TextBetween, "a=1,b=2,a=3,", "a=", ",", 5, 0, "3", 13},
    {"right marker missing after left", Routine::TextBetween, "a=1,b=2,a=3", "a=", ",", 5, 0, "",
     0},
    {"right marker missing", Routine::TextBetween, "a=1", "a=", ";", 0, 0, "", 0},
    {"left marker missing", Routine::TextBetween, "b=1;", "a=", ";", 0, 0, "", 0},
    {"right searched only after left", Routine::TextBetween, ",x=5,y=6", ",y=", ",x=", 0, 0, "", 0},
    {"adjacent markers", Routine::TextBetween, "a=,b", "a=", ",", 0, 0, "", 4},
    {"empty left marker", Routine::TextBetween, "abc", "", "c", 0, 0, "", 0},
    {"empty right marker", Routine::TextBetween, "abc", "a", "", 0, 0, "", 0},
    {"empty text", Routine::TextBetween, "", "a", "b", 0, 0, "", 0},
    {"start beyond last match", Routine::TextBetween, "a=1,", "a=", ",", 3, 0, "", 0},
    {"start far beyond the text", Routine::TextBetween, "a=1,", "a=", ",", 100, 0, "", 0},
    {"negative start searches from the first byte", Routine::TextBetween, "a=1,", "a=", ",", -5, 0,
     "1", 5},
    {"case-sensitive", Routine::TextBetween, "Type=x,time1=", "type=", ",time1=", 0, 0, "", 0},
    {"left marker on a second byte is skipped", Routine::TextBetween,
     "\xB0"
     "a=X;a=Y;",
     "a=", ";", 0, 0, "Y", 10},
    {"right marker on a second byte is skipped", Routine::TextBetween, "k=\xB0;x;", "k=", ";", 0, 0,
     "\xB0;x", 7},
    {"two lead bytes make one character", Routine::TextBetween,
     "\xB0\xB0"
     "a=1,",
     "a=", ",", 0, 0, "1", 7},
    {"odd run of lead bytes", Routine::TextBetween,
     "\xB0\xB0\xB0"
     "a=2,a=3,",
     "a=", ",", 0, 0, "3", 12},
    {"0x80 is a character by itself", Routine::TextBetween,
     "\x80"
     "a=1,",
     "a=", ",", 0, 0, "1", 6},
    {"double-byte value kept whole", Routine::TextBetween, "type=\xCA\xF3\xB1\xEA,", "type=", ",",
     0, 0, "\xCA\xF3\xB1\xEA", 11},

    {"found", Routine::FindText, "abcabc", "bc", "", 3, 0, "", 5},
    {"found at the start position", Routine::FindText, "abc", "c", "", 3, 0, "", 3},
    {"start below one", Routine::FindText, "abc", "c", "", -7, 0, "", 3},
    {"start after the match", Routine::FindText, "abc", "c", "", 4, 0, "", -1},
    {"whole text", Routine::FindText, "abc", "abc", "", 1, 0, "", 1},
    {"pattern longer than the rest", Routine::FindText, "abc", "bcd", "", 2, 0, "", -1},
    {"pattern longer than the text", Routine::FindText, "abc", "abcd", "", 1, 0, "", -1},
    {"empty pattern", Routine::FindText, "abc", "", "", 1, 0, "", -1},
    {"empty text", Routine::FindText, "", "a", "", 1, 0, "", -1},
    {"only match on a second byte", Routine::FindText,
     "\xB0"
     "a",
     "a", "", 1, 0, "", -1},
    {"match after a second-byte candidate", Routine::FindText,
     "\xB0"
     "aa",
     "a", "", 1, 0, "", 3},
    {"start inside a double-byte character", Routine::FindText,
     "\xB0"
     "ab",
     "ab", "", 2, 0, "", -1},
    {"double-byte pattern", Routine::FindText, "x\xB0\xA1", "\xB0\xA1", "", 1, 0, "", 2},

    {"middle", Routine::MidText, "abcdef", "", "", 2, 3, "bcd", 0},
    {"whole", Routine::MidText, "abcdef", "", "", 1, 6, "abcdef", 0},
    {"length clamped", Routine::MidText, "abcdef", "", "", 6, 10, "f", 0},
    {"start zero", Routine::MidText, "abcdef", "", "", 0, 3, "", 0},
    {"start past the end", Routine::MidText, "abcdef", "", "", 7, 1, "", 0},
    {"zero length", Routine::MidText, "abcdef", "", "", 2, 0, "", 0},
    {"negative length", Routine::MidText, "abcdef", "", "", 2, -1, "", 0},
    {"empty text", Routine::MidText, "", "", "", 1, 1, "", 0},
    {"counts bytes, not characters", Routine::MidText, "\xB0\xA1x", "", "", 2, 2, "\xA1x", 0},
};

class MarkedTextTable : public ::testing::TestWithParam<MarkedTextCase> {};

TEST_P(MarkedTextTable, GivesTheByteExactResult)
{
    const MarkedTextCase& c = GetParam();
    switch (c.routine) {
    case Routine::TextBetween: {
        int position = c.position;
        EXPECT_EQ(textBetween(c.text, c.left, c.right, position), c.expectedText);
        EXPECT_EQ(position, c.expectedPosition);
        break;
    }
    case Routine::FindText:
        EXPECT_EQ(findText(c.text, c.left, c.position), c.expectedPosition);
        break;
    case Routine::MidText:
        EXPECT_EQ(midText(c.text, c.position, c.length), c.expectedText);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MarkedTextTable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<MarkedTextCase>& info) {
                             std::string name = std::to_string(info.index) + "_" + info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

// The search as the format describes it: rescan from the first byte for every candidate.
int referenceFindText(const std::string& text, const std::string& pattern, int start)
{
    const int length = static_cast<int>(text.size());
    const int patternLength = static_cast<int>(pattern.size());
    if (length == 0 || patternLength == 0)
        return -1;
    const int b = start - 1 < 0 ? 0 : start - 1;
    if (patternLength > length - b)
        return -1;
    for (int p = b + 1; p <= length - patternLength + 1; ++p) {
        if (text.compare(static_cast<size_t>(p - 1), pattern.size(), pattern) != 0)
            continue;
        int i = 1;
        bool secondByte = false;
        while (i <= p - 1) {
            const bool lead = static_cast<unsigned char>(text[static_cast<size_t>(i - 1)]) >= 0x81;
            secondByte = lead && i + 1 == p;
            i += lead ? 2 : 1;
        }
        if (!secondByte)
            return p;
    }
    return -1;
}

TEST(MarkedText, FindTextAgreesWithTheRescanningSearchOnRandomTexts)
{
    std::mt19937 random(936);
    // Few distinct bytes, half of them lead bytes, so candidates on second bytes are common.
    const char alphabet[] = {'a', 'b', ',', '\xB0', '\xA1', '\x81', '\x80', '='};
    auto randomText = [&](int maxLength) {
        std::string text(random() % (maxLength + 1), ' ');
        for (char& c : text)
            c = alphabet[random() % sizeof alphabet];
        return text;
    };
    for (int round = 0; round < 20000; ++round) {
        const std::string text = randomText(48);
        const std::string pattern = randomText(3);
        const int start = static_cast<int>(random() % 30) - 3;
        ASSERT_EQ(findText(text, pattern, start), referenceFindText(text, pattern, start))
            << "text " << ::testing::PrintToString(text) << " pattern "
            << ::testing::PrintToString(pattern) << " start " << start;
    }
}

} // namespace
} // namespace vorlen
