#include "script/ScriptText.h"
#include "app/ListColumns.h"
#include "app/TextCodec.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace vorlen {
namespace {

EventTable::Row row(std::string duration, std::string occurredAt, std::string operation,
                    std::string x, std::string y, std::string peer, std::string policy)
{
    EventTable::Row cells(8);
    cells[ColDuration] = std::move(duration);
    cells[ColOccurredAt] = std::move(occurredAt);
    cells[ColOperation] = std::move(operation);
    cells[ColSequence] = "42";
    cells[ColXData] = std::move(x);
    cells[ColYData] = std::move(y);
    cells[ColPeer] = std::move(peer);
    cells[ColPolicy] = std::move(policy);
    return cells;
}

const std::string kStill = utf8ToCp936("鼠标静止");

TEST(ScriptText, RecordHoldsSevenTaggedFieldsInFileOrderAndNoSequence)
{
    std::string text;
    CellCodec cells;
    appendScriptRecord(text, row("1234", "9:5:7", "鼠标静止", "100", "200", "-1", ""), cells);
    EXPECT_EQ(text, "type=" + kStill + ",time1=1234,time2=9:5:7,x=100,y=200,dy=-1,policy=\\\\");
}

TEST(ScriptText, RecordsOfAPartAreSeparatedByCrLfAndThePartsJoinDirectly)
{
    const auto a = row("1", "t1", "鼠标静止", "1", "2", "-1", "");
    const auto b = row("2", "t2", "鼠标静止", "3", "4", "0", "");
    const std::string recordA = "type=" + kStill + ",time1=1,time2=t1,x=1,y=2,dy=-1,policy=\\\\";
    const std::string recordB = "type=" + kStill + ",time1=2,time2=t2,x=3,y=4,dy=0,policy=\\\\";
    EXPECT_EQ(buildScriptText({a}, {}), "mouse:" + recordA + ",keyboard:");
    EXPECT_EQ(buildScriptText({a, b}, {b}),
              "mouse:" + recordA + "\r\n" + recordB + ",keyboard:" + recordB);
}

TEST(ScriptText, SplittingFollowsTheMarkers)
{
    struct Case {
        std::string text;
        std::string mouse;
        std::string keyboard;
    };
    const Case cases[] = {
        {"mouse:M1\r\nM2,keyboard:K1", "M1\r\nM2", "K1"},
        {"mouse:,keyboard:", "", ""},
        {"mouse:M,keyboard:", "M", ""},
        {"mouse:,keyboard:K", "", "K"},
        {"mouse:M", "", ""},          // without ",keyboard:" both parts are empty
        {"xx:M,keyboard:K", "", "K"}, // without "mouse:" only the mouse part is
        {"", "", ""},
    };
    for (const Case& c : cases) {
        const ScriptParts parts = splitScriptText(c.text);
        EXPECT_EQ(parts.mouse, c.mouse) << c.text;
        EXPECT_EQ(parts.keyboard, c.keyboard) << c.text;
    }
}

TEST(ScriptText, PartsSplitIntoLinesAtCrLfOnCharacterBoundaries)
{
    using Lines = std::vector<std::string_view>;
    struct Case {
        std::string part;
        Lines lines;
    };
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\r\n", {"a"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"\r\n", {""}},
        {"a\rb\nc", {"a\rb\nc"}},
        // The CR is the second byte of a double-byte character, so no break there.
        {"\xB0\r\nb\r\nc", {"\xB0\r\nb", "c"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(splitPartLines(c.part), c.lines) << ::testing::PrintToString(c.part);
}

// Splitting as the format describes it: character by character.
std::vector<std::string_view> referenceLines(std::string_view part)
{
    std::vector<std::string_view> lines;
    size_t lineStart = 0;
    size_t i = 0;
    while (i < part.size()) {
        if (part[i] == '\r' && i + 1 < part.size() && part[i + 1] == '\n') {
            lines.push_back(part.substr(lineStart, i - lineStart));
            i += 2;
            lineStart = i;
        } else {
            i += static_cast<unsigned char>(part[i]) >= 0x81 ? 2 : 1;
        }
    }
    if (lineStart < part.size())
        lines.push_back(part.substr(lineStart));
    return lines;
}

TEST(ScriptText, LineSplittingAgreesWithTheCharacterByCharacterScanOnRandomParts)
{
    std::mt19937 random(2017);
    const char alphabet[] = {'\r', '\n', 'a', ',', '\xB0', '\x81', '\x80', '\\'};
    for (int round = 0; round < 20000; ++round) {
        std::string part(random() % 40, ' ');
        for (char& c : part)
            c = random() % 3 ? alphabet[random() % sizeof alphabet] : 'x';
        ASSERT_EQ(splitPartLines(part), referenceLines(part)) << ::testing::PrintToString(part);
    }
}

TEST(ScriptText, RecordFieldsAreReadByTheirFirstTagsAndMissingOnesStayEmpty)
{
    struct Case {
        std::string line;
        EventTable::Row expected;
    };
    const Case cases[] = {
        {"type=" + kStill + ",time1=5,time2=9:5:7,x=1,y=2,dy=-1,policy=\\\\",
         {"5", "9:5:7", "鼠标静止", "", "1", "2", "-1", ""}},
        // x comes from the first ",x=" even when the policy holds another one.
        {"type=A,time1=1,time2=2,x=3,y=4,dy=5,policy=p,x=9,y=8\\\\",
         {"1", "2", "A", "", "3", "4", "5", "p,x=9,y=8"}},
        // A policy is cut at two backslashes.
        {"type=A,time1=1,time2=2,x=3,y=4,dy=5,policy=a\\\\b\\\\",
         {"1", "2", "A", "", "3", "4", "5", "a"}},
        {"type=A,time1=1,x=3,y=4,dy=5,policy=\\\\", {"", "", "A", "", "3", "4", "5", ""}},
        {"type=A,time1=1,time2=2,x=3,y=4,dy=5,policy=p", {"1", "2", "A", "", "3", "4", "5", ""}},
        {"", {"", "", "", "", "", "", "", ""}},
        {"TYPE=A,time1=1", {"", "", "", "", "", "", "", ""}},
    };
    CellCodec cells;
    for (const Case& c : cases)
        EXPECT_EQ(parseScriptRecord(c.line, 8, cells), c.expected)
            << ::testing::PrintToString(c.line);
}

TEST(ScriptText, CellsConvertLikeTheTextCodecHoweverOftenTheyRepeat)
{
    const std::vector<std::string> texts = {"",
                                            "123",
                                            "鼠标左键按下",
                                            "★鼠标静止",
                                            "💡 € ü",
                                            std::string(40, 'x') + "长的文字",
                                            std::string(100, 'x') + "\xF0\x9F"};
    CellCodec cells;
    // Enough distinct texts to overflow what the codec remembers, then the same ones again.
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 1500; ++i) {
            const std::string utf8 =
                texts[static_cast<size_t>(i) % texts.size()] + std::to_string(i % 1100);
            std::string cp936;
            cells.appendCp936(cp936, utf8);
            ASSERT_EQ(cp936, utf8ToCp936(utf8));
            ASSERT_EQ(cells.toUtf8(cp936), cp936ToUtf8(cp936));
        }
    }
}

} // namespace
} // namespace vorlen
