#include "RecorderFixture.h"

using namespace vorlen;

namespace {

using MouseRecorderTest = RecorderFixture;
using Rows = std::vector<std::string>;

TEST_F(MouseRecorderTest, ClickGivesPressHeldUntilReleaseThenPendingStill)
{
    startAt(1000, 5, 6);
    press(1500, MouseButton::Left, 100, 200);
    release(1620, MouseButton::Left, 100, 200);
    EXPECT_EQ(mouseRows(), (Rows{
                               "500|鼠标静止|5|6|-1",
                               "120|鼠标左键按下|100|200|0",
                               "-|鼠标左键放开|100|200|0",
                               "...|鼠标静止|100|200|0",
                           }));
    stopAt(2000);
    EXPECT_EQ(mouseRows().back(), "380|鼠标静止|100|200|0");
    EXPECT_EQ(keyboardRows(), (Rows{"1000|键盘空闲|||0"}));
}

TEST_F(MouseRecorderTest, DragTimesThePressUntilTheFirstMoveAndTheTrackUntilTheRelease)
{
    startAt(1000);
    press(1200, MouseButton::Left, 10, 10);
    move(1300, 20, 20);
    EXPECT_TRUE(timer.isRunning());
    move(1310, 30, 25);
    move(1320, 40, 30);
    release(1500, MouseButton::Left, 40, 30);
    EXPECT_FALSE(timer.isRunning());
    stopAt(1600);
    EXPECT_EQ(mouseRows(), (Rows{
                               "200|鼠标静止|0|0|-1",
                               "100|鼠标左键按下|10|10|0",
                               "200|鼠标移动轨迹|512_20,512_30,512_40|512_20,512_25,512_30|0",
                               "-|鼠标左键放开|40|30|0",
                               "100|鼠标静止|40|30|0",
                           }));
}

TEST_F(MouseRecorderTest, DragThatRestsBeforeTheReleaseKeepsThePressTime)
{
    startAt(1000);
    press(1200, MouseButton::Right, 10, 10);
    move(1300, 20, 20);
    timerFiresAt(1400, 20, 20);
    release(1700, MouseButton::Right, 20, 20);
    EXPECT_EQ(mouseRows(), (Rows{
                               "200|鼠标静止|0|0|-1",
                               "100|鼠标右键按下|10|10|0",
                               "100|鼠标移动轨迹|512_20|512_20|0",
                               "300|鼠标静止|20|20|0",
                               "-|鼠标右键放开|20|20|0",
                               "...|鼠标静止|20|20|0",
                           }));
}

TEST_F(MouseRecorderTest, PlainMovesAndRestsAlternateTrackAndStillRows)
{
    startAt(1000, 0, 0);
    move(2000, 1, 1);
    move(2050, 2, 2);
    timerFiresAt(2150, 2, 2);
    EXPECT_FALSE(timer.isRunning());
    timerFiresAt(2300, 2, 2); // no longer armed: nothing happens
    move(3000, 3, 3);
    timerFiresAt(3100, 3, 3);
    stopAt(3500);
    EXPECT_EQ(mouseRows(), (Rows{
                               // a still row ends at the next move: its rest before the
                               // timer fired lies in the track row before it
                               "1000|鼠标静止|0|0|-1",
                               "150|鼠标移动轨迹|512_1,512_2|512_1,512_2|0",
                               "850|鼠标静止|2|2|0",
                               "100|鼠标移动轨迹|512_3|512_3|0",
                               "400|鼠标静止|3|3|0",
                           }));
}

TEST_F(MouseRecorderTest, StopWithinAMoveRunClosesTheTrack)
{
    startAt(1000);
    move(1100, 7, 8);
    move(1120, 9, 9);
    stopAt(1150);
    EXPECT_FALSE(timer.isRunning());
    EXPECT_EQ(mouseRows().back(), "50|鼠标移动轨迹|512_7,512_9|512_8,512_9|0");
}

// With the release unticked the still row opened at the release ends the press row.
class SecondPressTest : public RecorderFixture,
                        public ::testing::WithParamInterface<std::tuple<MouseButton, int>> {};

TEST_P(SecondPressTest, FirstPressRowLastsUntilTheStillRowOfItsRelease)
{
    const auto [button, releaseFlag] = GetParam();
    setFlag(releaseFlag, false);
    startAt(1000);
    press(1100, button, 1, 1);
    release(1150, button, 1, 1);
    press(1400, button, 2, 2);
    const std::string pressName(kOperationNames[releaseFlag - 1]);
    EXPECT_EQ(mouseRows(), (Rows{
                               "100|鼠标静止|0|0|-1",
                               "50|" + pressName + "|1|1|0",
                               "250|鼠标静止|1|1|0",
                               "...|" + pressName + "|2|2|0",
                           }));
}

INSTANTIATE_TEST_SUITE_P(Buttons, SecondPressTest,
                         ::testing::Values(std::make_tuple(MouseButton::Left, 3),
                                           std::make_tuple(MouseButton::Right, 5),
                                           std::make_tuple(MouseButton::Middle, 7)));

TEST_F(MouseRecorderTest, LeftRightOverlapGivesEachPressTheTimeToTheNextRow)
{
    startAt(1000);
    press(1100, MouseButton::Left, 10, 10);
    press(1200, MouseButton::Right, 10, 10);
    release(1500, MouseButton::Left, 10, 10);
    release(1700, MouseButton::Right, 10, 10);
    stopAt(2000);
    // Each press row keeps the time to the row after it once that is known: a later release
    // does not overwrite it with its hold time.
    EXPECT_EQ(mouseRows(), (Rows{
                               "100|鼠标静止|0|0|-1",
                               "100|鼠标左键按下|10|10|0",
                               "300|鼠标右键按下|10|10|0",
                               "-|鼠标左键放开|10|10|0",
                               "200|鼠标静止|10|10|0",
                               "-|鼠标右键放开|10|10|0",
                               "300|鼠标静止|10|10|0",
                           }));
}

TEST_F(MouseRecorderTest, MiddlePressTextKeepsItsTrailingBlank)
{
    startAt(1000);
    press(1010, MouseButton::Middle, 3, 4);
    release(1030, MouseButton::Middle, 3, 4);
    EXPECT_EQ(mouseRows()[1], "20|鼠标中键按下 |3|4|0");
    EXPECT_EQ(mouseRows()[2], "-|鼠标中键放开|3|4|0");
}

TEST_F(MouseRecorderTest, ExtraButtonsNeitherWriteRowsNorCloseARun)
{
    startAt(1000);
    move(1100, 1, 1);
    press(1150, MouseButton::Other, 1, 1);
    release(1160, MouseButton::Other, 1, 1);
    EXPECT_TRUE(timer.isRunning());
    move(1170, 2, 2);
    timerFiresAt(1270, 2, 2);
    EXPECT_EQ(mouseRows()[1], "170|鼠标移动轨迹|512_1,512_2|512_1,512_2|0");
    EXPECT_EQ(state.mouseList.rowCount(), 3);
}

TEST_F(MouseRecorderTest, WithMovesOffTheMovingTimeLiesInTheStillRow)
{
    setFlag(1, false);
    startAt(1000);
    move(1050, 1, 1); // only the first move of a recording can close a still row
    press(1100, MouseButton::Left, 1, 1);
    release(1200, MouseButton::Left, 1, 1);
    move(1300, 5, 5);
    move(1400, 9, 9);
    EXPECT_FALSE(timer.isRunning());
    press(1600, MouseButton::Left, 9, 9);
    EXPECT_EQ(mouseRows()[3], "400|鼠标静止|1|1|0");
    EXPECT_EQ(state.mouseList.rowCount(), 5);
}

TEST_F(MouseRecorderTest, UntickingMovesDuringARunEndsTheTrackAtTheNextRow)
{
    startAt(1000);
    move(1100, 1, 1);
    setFlag(1, false);
    press(1300, MouseButton::Left, 2, 2);
    release(1400, MouseButton::Left, 2, 2);
    stopAt(1500);
    EXPECT_EQ(mouseRows(), (Rows{
                               "100|鼠标静止|0|0|-1",
                               "200|鼠标移动轨迹|512_1|512_1|0",
                               "100|鼠标左键按下|2|2|0",
                               "-|鼠标左键放开|2|2|0",
                               "100|鼠标静止|2|2|0",
                           }));
}

TEST_F(MouseRecorderTest, AllFlagsOffRecordOnlyTheTwoInitialRows)
{
    setAllFlags(false);
    startAt(1000, 4, 4);
    move(1100, 1, 1);
    press(1200, MouseButton::Left, 1, 1);
    release(1300, MouseButton::Left, 1, 1);
    keyDown(1400, 65);
    keyUp(1500, 65);
    stopAt(2000);
    EXPECT_EQ(mouseRows(), (Rows{"1000|鼠标静止|4|4|-1"}));
    EXPECT_EQ(keyboardRows(), (Rows{"1000|键盘空闲|||0"}));
}

TEST_F(MouseRecorderTest, EventsDeliveredLateAfterATimerTickNeverGiveNegativeDurations)
{
    startAt(1000);
    move(1100, 1, 1);
    timerFiresAt(1210, 1, 1);
    // The rest was reached at 1200; this press happened before that, delivered after it.
    press(1195, MouseButton::Left, 1, 1);
    EXPECT_EQ(mouseRows()[2], "0|鼠标静止|1|1|0");
}

} // namespace

TEST_F(MouseRecorderTest, ButtonRowsAndTheFirstPointOfATrackKeepTheirWindow)
{
    windows.setWindows({{"XTerm", "notes", 100, 50, 400, 300}, {"Big", "desk", 0, 0, 2000, 2000}});
    startAt(1000, 5, 6);
    press(1100, MouseButton::Left, 130, 90);
    release(1150, MouseButton::Left, 130, 90);
    move(1200, 20, 30); // over the other window
    move(1210, 140, 95);
    press(1300, MouseButton::Right, 3000, 3000); // over no window
    stopAt(1400);
    std::vector<std::string> marks;
    for (int i = 0; i < state.mouseList.rowCount(); ++i)
        marks.push_back(state.mouseList.text(i, ColOperation) + "|" +
                        state.mouseList.text(i, ColWindow));
    EXPECT_EQ(marks, (Rows{
                         "鼠标静止|",
                         "鼠标左键按下|XTerm,notes,30,40",
                         "鼠标左键放开|XTerm,notes,30,40",
                         "鼠标静止|",
                         "鼠标移动轨迹|Big,desk,20,30",
                         "鼠标右键按下|",
                     }));
}
