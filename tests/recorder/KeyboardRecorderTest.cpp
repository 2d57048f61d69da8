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

// The quit combination leaves nothing: not the T, not the Ctrl press that began it, not their
// releases; the time they took goes to the row before. The hotkey's own report may come
// before or after the recorder sees the T.
TEST_F(KeyboardRecorderTest, TheQuitCombinationLeavesNoRowsWhicheverReportComesFirst)
{
    constexpr int kT = 84;
    for (const bool hotkeyFirst : {false, true}) {
        SCOPED_TRACE(hotkeyFirst ? "hotkey first" : "key first");
        const int64_t o = hotkeyFirst ? 10000 : 0; // the recorder's times never go back
        state.keyboardList.clear();
        state.mouseList.clear();
        startAt(o + 1000);
        keyDown(o + 1100, kA);
        keyUp(o + 1200, kA);
        keyDown(o + 1300, kCtrlLeft);
        if (hotkeyFirst)
            monitor.hotkeyFired({kT, kModControl});
        keyDown(o + 1400, kT);
        if (!hotkeyFirst)
            monitor.hotkeyFired({kT, kModControl});
        keyDown(o + 1420, kT); // auto-repeat
        keyUp(o + 1450, kT);
        keyUp(o + 1500, kCtrlLeft);
        keyDown(o + 1600, kB);
        stopAt(o + 1700);
        EXPECT_EQ(keyboardRows(), (Rows{
                                      "100|键盘空闲|||0",
                                      "100|按下A键|1|65|0",
                                      "-|弹起A键|2|65|0",
                                      "400|键盘空闲|||0",
                                      "100|按下B键|1|66|0",
                                  }));
    }
}

TEST_F(KeyboardRecorderTest, ACtrlPressFollowedByOtherRowsGivesThemItsTime)
{
    startAt(1000);
    keyDown(1100, kCtrlLeft);
    press(1150, MouseButton::Left, 5, 5);
    keyDown(1200, kX);
    keyUp(1250, kX);
    keyDown(1300, 84);
    stopAt(1400);
    EXPECT_EQ(keyboardRows(), (Rows{
                                  "200|键盘空闲|||0",
                                  "50|按下X键|1|88|1",
                                  "150|弹起X键|2|88|1",
                              }))
        << "the Ctrl row's 100 ms went to the idle row before it";
}

TEST_F(KeyboardRecorderTest, TheChosenHotkeysAreTheOnesLeftOut)
{
    state.ownHotkeys.set(HotkeyAction::Exit, {{84, kModControl}, false});
    state.ownHotkeys.set(HotkeyAction::Demo, {{120, 0}, true});
    startAt(1000);
    for (int vk : {kCtrlLeft, 84}) // Ctrl+T turned off: an ordinary key
        keyDown(1100, vk);
    for (int vk : {84, kCtrlLeft})
        keyUp(1200, vk);
    keyDown(1300, 113); // F2 given back
    keyUp(1350, 113);
    keyDown(1400, 120); // F9 now starts a demonstration
    keyUp(1450, 120);
    stopAt(1500);
    std::vector<std::string> operations;
    for (int i = 0; i < state.keyboardList.rowCount(); ++i)
        operations.push_back(state.keyboardList.text(i, ColOperation));
    EXPECT_EQ(operations, (std::vector<std::string>{"键盘空闲", "按下Ctrl键", "按下T键", "弹起T键",
                                                    "弹起Ctrl键", "键盘空闲", "按下F2键",
                                                    "弹起F2键", "键盘空闲"}));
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
