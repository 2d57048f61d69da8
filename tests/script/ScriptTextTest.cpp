/*
 * Checks the script text format in both directions: rows of UTF-8 cells become code page 936 text,
 * and that text is split and parsed back into rows. On the reading side data passes through
 * splitScriptText for the two parts, splitPartLines for the lines and parseScriptRecord for the
 * cells; buildScriptText and appendScriptRecord do the writing. The column count handed to
 * parseScriptRecord decides whether the optional tails for point times and window marks are read,
 * so one line can stand for an older or a newer reader. Small builders stack up rows: a basic one,
 * one with point times added, and one with a window mark added on top.
 */
#include "script/ScriptText.h"
#include "app/ListColumns.h"
#include "app/RowView.h"
#include "app/WindowMark.h"
#include "platform/TextCodec.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace vorlen {
namespace {

// Builds a basic row of eight cells from UTF-8 text. The peer cell is the one a record writes as
// dy. The sequence cell has no parameter because records don't carry it.
EventTable::Row row(std::string duration, std::string occurredAt, std::string operation,
                    std::string x, std::string y, std::string peer, std::string policy)
{
    EventTable::Row cells(8);
    cells[ColDuration] = std::move(duration);
    cells[ColOccurredAt] = std::move(occurredAt);
    cells[ColOperation] = std::move(operation);
    // A non-empty sequence, so a writer that let this column through would change the expected
    // text of the record tests.
    cells[ColSequence] = "42";
    cells[ColXData] = std::move(x);
    cells[ColYData] = std::move(y);
    cells[ColPeer] = std::move(peer);
    cells[ColPolicy] = std::move(policy);
    return cells;
}

// Rows hold UTF-8 while script text holds code page 936, so expected records need the operation
// names already converted.
const std::string kStill = utf8ToCp936("鼠标静止");
const std::string kTrack = utf8ToCp936("鼠标移动轨迹");

TEST(ScriptText, RecordHoldsSevenTaggedFieldsInFileOrderAndNoSequence)
{
    std::string text;
    CellCodec cells;
    appendScriptRecord(text, row("1234", "9:5:7", "鼠标静止", "100", "200", "-1", ""), cells);
    // The C++ literal stands for two backslashes, which end the policy and with it the record,
    // even when the policy is empty.
    EXPECT_EQ(text, "type=" + kStill + ",time1=1234,time2=9:5:7,x=100,y=200,dy=-1,policy=\\\\");
}

TEST(ScriptText, RecordsOfAPartAreSeparatedByCrLfAndThePartsJoinDirectly)
{
    const auto a = row("1", "t1", "鼠标静止", "1", "2", "-1", "");
    const auto b = row("2", "t2", "鼠标静止", "3", "4", "0", "");
    const std::string recordA = "type=" + kStill + ",time1=1,time2=t1,x=1,y=2,dy=-1,policy=\\\\";
    const std::string recordB = "type=" + kStill + ",time1=2,time2=t2,x=3,y=4,dy=0,policy=\\\\";
    EXPECT_EQ(buildScriptText({a}, {}), "mouse:" + recordA + ",keyboard:");
    // CR LF stands only between records. The last mouse record is followed directly by the
    // keyboard marker, and nothing follows the last keyboard record.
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
    // The keyboard marker does double duty: it ends the mouse part and starts the keyboard part.
    // That is why losing it empties both, while losing the mouse marker costs only the mouse part.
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
    // CR LF ends a line rather than opening a new one. So "a\r\n" is one line and a lone CR LF is
    // one empty line, but an empty line between two others is kept. A CR or LF by itself is
    // ordinary text.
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
        // The bound check comes before the look at the next byte; a CR that is the last byte stays
        // part of its line.
        if (part[i] == '\r' && i + 1 < part.size() && part[i + 1] == '\n') {
            lines.push_back(part.substr(lineStart, i - lineStart));
            i += 2;
            lineStart = i;
        } else {
            // A byte from 0x81 up takes the next byte with it, so a CR in second place is never
            // tested as a break. The cast matters where char is signed: 0xB0 would be negative
            // there and would never reach 0x81. If such a byte ends the part, i passes the end:
            // for "a\xB0" it goes 0, 1, 3. That only ends the loop, because the remainder is cut
            // from lineStart.
            i += static_cast<unsigned char>(part[i]) >= 0x81 ? 2 : 1;
        }
    }
    // A part that ends in CR LF leaves lineStart at its size, so no empty last line is added.
    if (lineStart < part.size())
        lines.push_back(part.substr(lineStart));
    return lines;
}

TEST(ScriptText, LineSplittingAgreesWithTheCharacterByCharacterScanOnRandomParts)
{
    // The fixed seed gives the same parts on each run, so a failure can be reproduced.
    std::mt19937 random(2017);
    // Weighted towards trouble: both break characters, two bytes that start a double-byte
    // character, and 0x80, which lies just below that range and must count as a single byte.
    const char alphabet[] = {'\r', '\n', 'a', ',', '\xB0', '\x81', '\x80', '\\'};
    for (int round = 0; round < 20000; ++round) {
        // Lengths run from 0 to 39, so empty parts and parts cut off in the middle of a character
        // occur too.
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
    // Expected cells are in column order: duration, time, operation, sequence, x, y, peer, policy.
    // A missing tag can cost its neighbour as well: without time2 the duration is empty although
    // time1=1 is there. A policy without its two closing backslashes reads as empty, and tags must
    // match in case.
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

// A mouse row with the point-times column.
EventTable::Row track(std::string times, std::string policy = "")
{
    // The coordinate lists contain commas themselves, so a reader can't end x at the next comma;
    // it has to look for the next tag.
    EventTable::Row cells =
        row("50", "9:5:7", "鼠标移动轨迹", "512_1,512_2", "512_3,512_4", "0", std::move(policy));
    cells.resize(ColPointTimes + 1);
    cells[ColPointTimes] = std::move(times);
    return cells;
}

TEST(ScriptText, PointTimesFollowTheRecordEndWhenTheReaderCouldTakeThemBack)
{
    struct Case {
        std::string times;
        std::string tail;
    };
    // Times are written only as a non-decreasing list of numbers. Anything else is left out
    // entirely and the record simply ends after its policy.
    const Case cases[] = {
        {"0,16,33", "@t=0,16,33"},
        {"0", "@t=0"},
        {"", ""},
        {"16,0", ""},       // decreasing
        {"0,16\r\n33", ""}, // would break the line
        {"0,x=5", ""},      // would hold a tag
    };
    CellCodec cells;
    const std::string end = ",policy=\\\\";
    for (const Case& c : cases) {
        std::string text;
        appendScriptRecord(text, track(c.times), cells);
        // Without this stop a missing end would go unnoticed below: npos plus the 10 characters of
        // the end wraps round to 9, and substr would return an unrelated tail.
        ASSERT_NE(text.find(end), std::string::npos);
        EXPECT_EQ(text.substr(text.find(end) + end.size()), c.tail)
            << ::testing::PrintToString(c.times);
    }
}

TEST(ScriptText, PointTimesAreReadFromAfterTheLastRecordEndOnCharacterBoundaries)
{
    struct Case {
        std::string end; // what follows ",policy=" in the line
        std::string times;
    };
    // The tail counts only when the last pair of backslashes stands directly before its marker and
    // the list runs to the end of the line. Earlier pairs may belong to the policy.
    const Case cases[] = {
        {"\\\\@t=0,16,33", "0,16,33"},
        {"\\\\", ""},
        {"\\\\@t=0,x", ""},
        {"\\\\@t=5,1", ""},
        {"\\\\t=0,1", ""},              // no marker
        {"\\\\@t=0,1\\\\", ""},         // the times are not at the record's end
        {"a\\\\b\\\\@t=0,5", "0,5"},    // a policy cut at backslashes of its own
        {"C:\\dir\\\\\\@t=0,5", "0,5"}, // a policy ending in a backslash
        {"\xB0\\\\@t=0,5", ""},         // the first backslash is the second byte of a character
    };
    CellCodec cells;
    const std::string head = "type=" + kTrack + ",time1=50,time2=,x=512_1,y=512_2,dy=0,policy=";
    for (const Case& c : cases) {
        const EventTable::Row parsed = parseScriptRecord(head + c.end, ColPointTimes + 1, cells);
        EXPECT_EQ(parsed[ColPointTimes], c.times) << ::testing::PrintToString(c.end);
        // Asked for one column less, the parser returns a row with no cell for the times at all,
        // not an empty one.
        EXPECT_EQ(parseScriptRecord(head + c.end, ColPointTimes, cells).size(),
                  static_cast<size_t>(ColPointTimes));
    }
}

// The fields of every record, read as a reader that knows nothing of point times reads them.
std::vector<EventTable::Row> fieldsOf(const std::string& scriptText)
{
    std::vector<EventTable::Row> rows;
    CellCodec cells;
    const ScriptParts parts = splitScriptText(scriptText);
    // The lines are views into parts, which therefore has to stay alive through both loops.
    for (const std::string* part : {&parts.mouse, &parts.keyboard})
        for (const std::string_view line : splitPartLines(*part))
            rows.push_back(parseScriptRecord(line, ColPointTimes, cells));
    return rows;
}

TEST(ScriptText, AReaderThatIgnoresPointTimesReadsTheSameFieldsAndTheTimesComeBack)
{
    // Policies with tags, backslashes and Chinese text; the last mouse record, a track, runs
    // straight into ",keyboard:".
    std::vector<EventTable::Row> mouse = {
        track("0,16,33"),
        track("0,5", "link=\"C:\\pic\\目标.bmp\"waiting2(3000),x=9,dy=8"),
        track("0,7", "C:\\dir\\"),
        row("100", "", "鼠标静止", "2", "4", "0", "<MK>1</MK>"),
        track("0,1,2,40"),
    };
    const std::vector<EventTable::Row> keyboard = {row("5", "", "按下A键", "1", "65", "4", "")};
    const std::string withTimes = buildScriptText(mouse, keyboard);
    // The same rows without the times column, giving the script that would be written if no times
    // had been recorded.
    std::vector<EventTable::Row> plain = mouse;
    for (EventTable::Row& cells : plain)
        cells.resize(ColPointTimes);
    const std::string withoutTimes = buildScriptText(plain, keyboard);
    // Keeps the comparison of fields below from passing for nothing: if no times were written,
    // both scripts would be equal anyway.
    ASSERT_NE(withTimes, withoutTimes);
    ASSERT_NE(withTimes.find("\\\\@t=0,1,2,40,keyboard:"), std::string::npos);
    EXPECT_EQ(fieldsOf(withTimes), fieldsOf(withoutTimes));

    CellCodec cells;
    const ScriptParts parts = splitScriptText(withTimes);
    const auto lines = splitPartLines(parts.mouse);
    ASSERT_EQ(lines.size(), mouse.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        const EventTable::Row parsed = parseScriptRecord(lines[i], ColPointTimes + 1, cells);
        // The row built without times has no such cell to index, so its size is checked first and
        // an empty text is expected.
        EXPECT_EQ(parsed[ColPointTimes],
                  mouse[i].size() > ColPointTimes ? mouse[i][ColPointTimes] : "")
            << i;
    }
}

// A mouse row with the point-times and window columns.
EventTable::Row marked(EventTable::Row cells, std::string window)
{
    // Going straight to the window column also gives a row without point times an empty cell for
    // them, so later code can index that column in each of these rows.
    cells.resize(ColWindow + 1);
    cells[ColWindow] = std::move(window);
    return cells;
}

TEST(ScriptText, WindowMarksRideBeforeThePointTimesAndOlderReadersKeepEverythingElse)
{
    // The title holds a comma, a backslash and the marker of the times tail. Taken literally,
    // these could add a field to the mark or start a false tail, so the formatted mark has to
    // survive them.
    const std::string mark = formatWindowMark({"XTerm", "a\\b,@t=1 记事本", 12, -4});
    std::vector<EventTable::Row> mouse = {
        marked(row("100", "", "鼠标左键按下", "30", "40", "0", "C:\\dir\\"), mark),
        marked(track("0,16,33"), mark),
        marked(track("0,5", "<MK>1</MK>"), "garbled,,"), // not written
        marked(track("0,9"), mark),                      // runs into ",keyboard:"
    };
    const std::vector<EventTable::Row> keyboard = {row("5", "", "按下A键", "1", "65", "4", "")};
    const std::string withMarks = buildScriptText(mouse, keyboard);
    ASSERT_NE(withMarks.find("\\\\@w=" + mark + "\\\\@t=0,9,keyboard:"), std::string::npos);
    EXPECT_EQ(withMarks.find("garbled"), std::string::npos);

    // Drops only the window column. The times stay, so the two scripts differ in nothing but the
    // marks.
    std::vector<EventTable::Row> plain = mouse;
    for (EventTable::Row& cells : plain)
        cells.resize(ColWindow);
    const std::string withoutMarks = buildScriptText(plain, keyboard);
    EXPECT_EQ(fieldsOf(withMarks), fieldsOf(withoutMarks));

    CellCodec cells;
    const auto parts = splitScriptText(withMarks); // the lines are views into it
    const auto lines = splitPartLines(parts.mouse);
    ASSERT_EQ(lines.size(), mouse.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        // A reader that knows the times but not the marks still finds the times.
        EXPECT_EQ(parseScriptRecord(lines[i], ColPointTimes + 1, cells)[ColPointTimes],
                  plain[i][ColPointTimes]);
        const EventTable::Row parsed = parseScriptRecord(lines[i], ColWindow + 1, cells);
        // This holds for the row with the garbled mark too: leaving out its window must not cost
        // it its times "0,5".
        EXPECT_EQ(parsed[ColPointTimes], plain[i][ColPointTimes]);
        EXPECT_EQ(parsed[ColWindow], i == 2 ? "" : mark);
    }
}

TEST(ScriptText, GarbledWindowTailsAreDropped)
{
    struct Case {
        std::string end; // what follows ",policy=" in the line
        std::string window;
    };
    // A mark needs exactly four fields, valid percent escapes and whole numbers at the end;
    // otherwise it is dropped as a unit. The two tails are accepted in either order, although the
    // writer puts the window first.
    const Case cases[] = {
        {"\\\\@w=C,t,1,2", "C,t,1,2"},
        {"\\\\@w=C,t,1,2\\\\@t=0,5", "C,t,1,2"},
        {"\\\\@t=0,5\\\\@w=C,t,1,2", "C,t,1,2"},
        {"\\\\@w=", ""},
        {"\\\\@w=C,t,1", ""},
        {"\\\\@w=C,t,1,2,3", ""},
        {"\\\\@w=C,%ZZ,1,2", ""},
        {"\\\\@w=C,t,1,2x", ""},
        {"\\\\@w=C,t,\xB0,2", ""},
        {"@w=C,t,1,2", ""}, // inside the policy, not after the record's end
        {"\\\\w=C,t,1,2", ""},
    };
    CellCodec cells;
    const std::string head = "type=" + kTrack + ",time1=50,time2=,x=512_1,y=512_2,dy=0,policy=";
    for (const Case& c : cases) {
        const EventTable::Row parsed = parseScriptRecord(head + c.end, ColWindow + 1, cells);
        EXPECT_EQ(parsed[ColWindow], c.window) << ::testing::PrintToString(c.end);
    }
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
            // The count of texts, 7, and 1100 share no factor, so the 1500 texts of a round all
            // differ: number 0 goes with the empty text at i = 0 and with "123" at i = 1100,
            // giving "0" and "1230". Each later round repeats them exactly.
            const std::string utf8 =
                texts[static_cast<size_t>(i) % texts.size()] + std::to_string(i % 1100);
            // A fresh string for each text, since appendCp936 adds to what is already there.
            std::string cp936;
            cells.appendCp936(cp936, utf8);
            ASSERT_EQ(cp936, utf8ToCp936(utf8));
            // The way back is compared with the plain conversion of the same bytes, not with the
            // original text, because a character such as the light bulb has no code in code page
            // 936.
            ASSERT_EQ(cells.toUtf8(cp936), cp936ToUtf8(cp936));
        }
    }
}

// script -> rows -> script gives the same bytes for each kind of list a script fills, awkward
// cells included; the rows read back through the row views as the recorder meant them.
TEST(ScriptText, RoundTripThroughTheRowsOfEachListKind)
{
    // The cells include durations that aren't plain numbers, full-width digits, empty coordinates
    // and a star before an operation. Only the middle record carries times, so its neighbours show
    // that none are invented.
    const std::string mousePart =
        "type=" + utf8ToCp936("★鼠标左键按下") +
        ",time1=PS/pic,time2=9:5:7,x=100,y=200,dy=3,policy=<PS>p</PS>\\\\\r\n" + "type=" + kTrack +
        ",time1=...,time2=,x=512_1,512_2,y=512_3,512_4,dy=-1,policy=\\\\@t=0,16\r\n" +
        "type=" + kStill + ",time1=" + utf8ToCp936("１２") + ",time2=-,x=,y=,dy=,policy=\\\\";
    const std::string keyboardPart =
        "type=" + utf8ToCp936("按下A") + ",time1=-,time2=1,x=1,y=65,dy=2,policy=\\\\\r\n" +
        "type=" + utf8ToCp936("键盘空闲") + ",time1=MK/1,time2=,x=,y=,dy=0,policy=<MK>e1]</MK>\\\\";
    const std::string script = "mouse:" + mousePart + ",keyboard:" + keyboardPart;
    const ScriptParts parts = splitScriptText(script);
    for (const auto& [mouseKind, keyboardKind] :
         {std::pair{ListKind::Mouse, ListKind::Keyboard},
          std::pair{ListKind::PolicyMouse, ListKind::PolicyKeyboard}}) {
        CellCodec cells;
        // The list kind supplies the column count. For the script to come back unchanged, both
        // mouse kinds need enough columns to hold the point times of the middle record.
        const auto rowsOf = [&](std::string_view part, ListKind kind) {
            std::vector<EventTable::Row> rows;
            for (std::string_view line : splitPartLines(part))
                rows.push_back(
                    parseScriptRecord(line, static_cast<int>(columnsFor(kind).size()), cells));
            return rows;
        };
        const auto mouse = rowsOf(parts.mouse, mouseKind);
        const auto keyboard = rowsOf(parts.keyboard, keyboardKind);
        // The counts are asserted because the checks further down index these rows directly.
        ASSERT_EQ(mouse.size(), 3u);
        ASSERT_EQ(keyboard.size(), 2u);
        EXPECT_EQ(buildScriptText(mouse, keyboard), script) << static_cast<int>(mouseKind);

        // The star doesn't hide the left press, and a duration of "PS/pic" is read as a picture
        // policy.
        const MouseRowView press = MouseRowView::of(mouse[0]);
        EXPECT_EQ(press.operation, MouseOperation::LeftPress);
        EXPECT_EQ(press.duration.policy, PolicyKind::Picture);
        EXPECT_EQ(press.peer, 3);
        EXPECT_TRUE(MouseRowView::of(mouse[1]).duration.pending);
        // The full-width "１２" gives 0 ms rather than 12, yet the cell itself goes back into the
        // script unchanged.
        EXPECT_EQ(MouseRowView::of(mouse[2]).duration.ms, 0);
        const KeyRowView key = KeyRowView::of(keyboard[0]);
        EXPECT_EQ(key.action, KeyAction::Press);
        // For a key row the y field holds the virtual key, here 65, and a duration of "-" means no
        // wait.
        EXPECT_EQ(key.virtualKey, 65);
        EXPECT_TRUE(key.duration.noWait);
        EXPECT_EQ(KeyRowView::of(keyboard[1]).duration.policy, PolicyKind::Sync);
    }
}

} // namespace
} // namespace vorlen
