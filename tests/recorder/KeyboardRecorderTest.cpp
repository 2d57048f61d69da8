#include "RecorderFixture.h"
#include "recorder/KeyNames.h"

using namespace vorlen;

namespace {

using KeyboardRecorderTest = RecorderFixture;
using Rows = std::vector<std::string>;

constexpr int kA = 65, kB = 66, kC = 67, kX = 88, kCtrlLeft = 162;

TEST_F(KeyboardRecorderTest, SingleKeyGivesIdlePressReleaseAndPendingIdle)
{
    startAt(1000);
    keyDown(1200, kA);
    keyUp(1300, kA);
    EXPECT_EQ(keyboardRows(), (Rows{
                                  "200|键盘空闲|||0",
                                  "100|按下A键|1|65|0",
                                  "-|弹起A键|2|65|0",
                                  "...|键盘空闲|||0",
                              }));
    stopAt(1500);
    EXPECT_EQ(keyboardRows().back(), "200|键盘空闲|||0");
}

TEST_F(KeyboardRecorderTest, CtrlCTimesEachRowToTheNextKeyEvent)
{
    startAt(1000);
    keyDown(1100, kCtrlLeft);
    keyDown(1250, kC);
    keyUp(1300, kC);
    keyUp(1400, kCtrlLeft);
    stopAt(1500);
    EXPECT_EQ(keyboardRows(), (Rows{
                                  "100|键盘空闲|||0",
                                  "150|按下Ctrl键|1|162|0",
                                  "50|按下C键|1|67|0",
                                  "100|弹起C键|2|67|0",
                                  "-|弹起Ctrl键|2|162|0",
                                  "100|键盘空闲|||0",
                              }));
}

TEST_F(KeyboardRecorderTest, ThreeKeysReleasedInReverseOrder)
{
    startAt(1000);
    keyDown(1100, kA);
    keyDown(1200, kB);
    keyDown(1300, kC);
    keyUp(1400, kC);
    keyUp(1500, kB);
    EXPECT_EQ(keyboardRows().back(), "...|弹起B键|2|66|0"); // waits for the next key event
    keyUp(1600, kA);
    stopAt(1700);
    EXPECT_EQ(keyboardRows(), (Rows{
                                  "100|键盘空闲|||0",
                                  "100|按下A键|1|65|0",
                                  "100|按下B键|1|66|0",
                                  "100|按下C键|1|67|0",
                                  "100|弹起C键|2|67|0",
                                  "100|弹起B键|2|66|0",
                                  "-|弹起A键|2|65|0",
                                  "100|键盘空闲|||0",
                              }));
}

TEST_F(KeyboardRecorderTest, RollingKeysKeepEachPressTimedToTheNextRow)
{
    startAt(1000);
    keyDown(1100, kA);
    keyDown(1200, kB);
    keyUp(1250, kA);
    keyDown(1300, kC); // B still held
    keyUp(1350, kB);
    keyUp(1400, kC);
    EXPECT_EQ(keyboardRows(), (Rows{
                                  "100|键盘空闲|||0",
                                  "100|按下A键|1|65|0",
                                  "50|按下B键|1|66|0",
                                  "50|弹起A键|2|65|0",
                                  "50|按下C键|1|67|0",
                                  "50|弹起B键|2|66|0",
                                  "-|弹起C键|2|67|0",
                                  "...|键盘空闲|||0",
                              }));
}

TEST_F(KeyboardRecorderTest, AutoRepeatYieldsOnePressRow)
{
    startAt(1000);
    keyDown(1100, kA);
    for (int t = 1600; t <= 2000; t += 33)
        keyDown(t, kA);
    keyUp(2100, kA);
    EXPECT_EQ(keyboardRows(), (Rows{
                                  "100|键盘空闲|||0",
                                  "1000|按下A键|1|65|0",
                                  "-|弹起A键|2|65|0",
                                  "...|键盘空闲|||0",
                              }));
}

TEST_F(KeyboardRecorderTest, KeyHeldBeforeTheStartWritesNoReleaseRow)
{
    keyDown(900, kX); // not monitoring yet
    startAt(1000);
    keyDown(1100, kA);
    keyUp(1150, kX);
    keyUp(1200, kA);
    EXPECT_EQ(keyboardRows(), (Rows{
                                  "100|键盘空闲|||0",
                                  "100|按下A键|1|65|0",
                                  "-|弹起A键|2|65|0",
                                  "...|键盘空闲|||0",
                              }));
}

TEST_F(KeyboardRecorderTest, KeyHeldBeforeAnEarlierRecordingCannotTouchOldRows)
{
    startAt(1000);
    keyDown(1100, kA);
    keyDown(1200, kB);
    stopAt(1300);
    startAt(2000);
    keyDown(2100, kC);
    keyUp(2150, kB); // B's press was in the previous recording
    keyDown(2200, kX);
    keyUp(2300, kA);
    const Rows rows = keyboardRows();
    EXPECT_EQ(rows[1], "100|按下A键|1|65|0");
    EXPECT_EQ(rows[2], "100|按下B键|1|66|0");
}

TEST_F(KeyboardRecorderTest, StopWhileAKeyIsHeld)
{
    startAt(1000);
    keyDown(1100, kA);
    stopAt(1300);
    // The press row gets the time from its own press to the stop.
    EXPECT_EQ(keyboardRows(), (Rows{"100|键盘空闲|||0", "200|按下A键|1|65|0"}));
}

TEST_F(KeyboardRecorderTest, StopWithAReleaseWaitingGivesItTheTimeToTheStop)
{
    startAt(1000);
    keyDown(1100, kA);
    keyDown(1200, kB);
    keyUp(1300, kB);
    stopAt(1400);
    EXPECT_EQ(keyboardRows().back(), "100|弹起B键|2|66|0");
}

TEST_F(KeyboardRecorderTest, ProgramHotkeysLeaveNoRowAndNoState)
{
    startAt(1000);
    keyDown(1100, kA);
    for (int vk = 112; vk <= 115; ++vk) {
        keyDown(1150, vk);
        keyUp(1160, vk);
    }
    keyUp(1200, kA);
    EXPECT_EQ(keyboardRows(), (Rows{
                                  "100|键盘空闲|||0",
                                  "100|按下A键|1|65|0",
                                  "-|弹起A键|2|65|0",
                                  "...|键盘空闲|||0",
                              }));
}

TEST_F(KeyboardRecorderTest, KeyWithoutANameGivesTheBareVerbs)
{
    startAt(1000);
    keyDown(1100, 44);
    keyUp(1200, 44);
    EXPECT_EQ(keyboardRows()[1], "100|按下|1|44|0");
    EXPECT_EQ(keyboardRows()[2], "-|弹起|2|44|0");
}

TEST_F(KeyboardRecorderTest, UntickingKeyboardStopsRowsAtOnce)
{
    startAt(1000);
    keyDown(1100, kA);
    setFlag(kKeyboardFlag, false);
    keyUp(1200, kA);
    keyDown(1250, kB);
    EXPECT_EQ(state.keyboardList.rowCount(), 2);
    EXPECT_EQ(keyboardRows().back(), "...|按下A键|1|65|0");
    stopAt(1300);
    EXPECT_EQ(keyboardRows().back(), "200|按下A键|1|65|0");
}

TEST_F(KeyboardRecorderTest, PeerPointsAtTheLastMouseRow)
{
    startAt(1000);
    press(1050, MouseButton::Left, 1, 1);
    keyDown(1100, kA);
    EXPECT_EQ(keyboardRows()[1], "...|按下A键|1|65|1");
}

TEST(KeyNamesTest, TableNamesTheCodesItLists)
{
    const std::vector<std::pair<int, std::string>> cases = {
        {1, "Ctrl键"},     {2, "Shift键"},   {4, "Alt键"},     {3, "Break键"},  {48, "键0"},
        {96, "键0"},       {65, "A键"},      {90, "Z键"},      {112, "F1键"},   {127, "F16键"},
        {13, "回车键"},    {32, "空格键"},   {110, "圆点键"},  {190, "圆点键"}, {220, "斜杠键"},
        {222, "单引号键"}, {160, "Shift键"}, {161, "Shift键"}, {162, "Ctrl键"}, {165, "Alt键"},
        {91, "Win菜单键"}, {93, "菜单键"},   {44, ""},         {128, ""},       {0, ""},
        {255, ""},         {-1, ""},         {1000, ""},
    };
    for (const auto& [vk, name] : cases)
        EXPECT_EQ(keyName(vk), name) << vk;
    int named = 0;
    for (int vk = 0; vk < 256; ++vk)
        named += keyName(vk).empty() ? 0 : 1;
    EXPECT_EQ(named, 113); // 113 items, every code listed once
}

} // namespace
