// Each list keeps the recording's timeline: the durations of the rows before a row add up to
// the time of that row's event since the start, and all of them to the recording's length.
#include "RecorderFixture.h"

#include <functional>

using namespace vorlen;

namespace {

using Lines = std::vector<std::string>;
using F = RecorderFixture;

constexpr int64_t kStart = 1000;
constexpr int kStill = 0, kMove = 1, kLeftPress = 2, kLeftRelease = 3;
constexpr int kA = 65, kB = 66, kC = 67, kX = 88, kCtrl = 162;

// Each row as "operation@ms since the start", its start being the sum of the durations before
// it ("-" counts 0), then "end@" the sum of all. A row left without a number shows as "?".
Lines timeline(const EventTable& list)
{
    Lines lines;
    int64_t at = 0;
    bool known = true;
    for (int i = 0; i < list.rowCount(); ++i) {
        const std::string duration = list.text(i, ColDuration);
        lines.push_back(list.text(i, ColOperation) + "@" + (known ? std::to_string(at) : "?"));
        if (duration == "-")
            continue;
        if (duration.empty() || duration.find_first_not_of("0123456789") != std::string::npos)
            known = false;
        else
            at += std::stoll(duration);
    }
    lines.push_back("end@" + (known ? std::to_string(at) : "?"));
    return lines;
}

// The point times of the track rows, in order.
Lines trackTimes(const EventTable& list)
{
    Lines times;
    for (int i = 0; i < list.rowCount(); ++i)
        if (list.text(i, ColOperation) == "鼠标移动轨迹")
            times.push_back(list.text(i, ColPointTimes));
    return times;
}

struct Case {
    const char* name;
    std::function<void(F&)> events; // between the start at kStart and the stop
    int64_t stop;
    Lines mouse;
    Lines keyboard; // empty: only the idle row, lasting the whole recording
    Lines tracks;
};

class RecorderTimelineTest : public RecorderFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(RecorderTimelineTest, DurationsAddUpToEachRowsTime)
{
    const Case& c = GetParam();
    startAt(kStart);
    c.events(*this);
    stopAt(c.stop);
    const std::string end = "end@" + std::to_string(c.stop - kStart);
    Lines mouse = c.mouse;
    mouse.push_back(end);
    Lines keyboard = c.keyboard.empty() ? Lines{"键盘空闲@0"} : c.keyboard;
    keyboard.push_back(end);
    EXPECT_EQ(timeline(state.mouseList), mouse);
    EXPECT_EQ(timeline(state.keyboardList), keyboard);
    EXPECT_EQ(trackTimes(state.mouseList), c.tracks);
}

const Case kCases[] = {
    {"Rest", [](F&) {}, 1750, {"鼠标静止@0"}, {}, {}},
    {"MovesClosedByTheTimerThenStop",
     [](F& f) {
         f.move(2000, 1, 1);
         f.move(2050, 2, 2);
         f.timerFiresAt(2160, 2, 2); // the event loop ran 10 ms late
         f.move(3000, 3, 3);
     },
     3500,
     {"鼠标静止@0", "鼠标移动轨迹@1000", "鼠标静止@1150", "鼠标移动轨迹@2000"},
     {},
     {"0,50", "0"}},
    {"MovesClosedByAPress",
     [](F& f) {
         f.move(2000, 1, 1);
         f.move(2030, 2, 2);
         f.press(2080, MouseButton::Left, 2, 2);
         f.release(2200, MouseButton::Left, 2, 2);
     },
     2500,
     {"鼠标静止@0", "鼠标移动轨迹@1000", "鼠标左键按下@1080", "鼠标左键放开@1200", "鼠标静止@1200"},
     {},
     {"0,30"}},
    {"OneMoveRestedThenClicked",
     [](F& f) {
         f.move(2000, 1, 1);
         f.timerFiresAt(2100, 1, 1);
         f.press(2300, MouseButton::Left, 1, 1);
         f.release(2350, MouseButton::Left, 1, 1);
     },
     2400,
     {"鼠标静止@0", "鼠标移动轨迹@1000", "鼠标静止@1100", "鼠标左键按下@1300", "鼠标左键放开@1350",
      "鼠标静止@1350"},
     {},
     {"0"}},
    {"Drag",
     [](F& f) {
         f.press(1200, MouseButton::Left, 1, 1);
         f.move(1300, 2, 2);
         f.move(1310, 3, 3);
         f.move(1320, 4, 4);
         f.release(1500, MouseButton::Left, 4, 4);
     },
     1600,
     {"鼠标静止@0", "鼠标左键按下@200", "鼠标移动轨迹@300", "鼠标左键放开@500", "鼠标静止@500"},
     {},
     {"0,10,20"}},
    {"TwoButtonsOverlapping",
     [](F& f) {
         f.press(1100, MouseButton::Left, 1, 1);
         f.press(1200, MouseButton::Right, 1, 1);
         f.release(1500, MouseButton::Left, 1, 1);
         f.release(1700, MouseButton::Right, 1, 1);
     },
     2000,
     {"鼠标静止@0", "鼠标左键按下@100", "鼠标右键按下@200", "鼠标左键放开@500", "鼠标静止@500",
      "鼠标右键放开@700", "鼠标静止@700"},
     {},
     {}},
    {"RollingKeys",
     [](F& f) {
         f.keyDown(1100, kA);
         f.keyDown(1200, kB);
         f.keyUp(1250, kA);
         f.keyDown(1300, kC);
         f.keyDown(1320, kB); // auto-repeat of a held key
         f.keyUp(1350, kB);
         f.keyUp(1400, kC);
     },
     1600,
     {"鼠标静止@0"},
     {"键盘空闲@0", "按下A键@100", "按下B键@200", "弹起A键@250", "按下C键@300", "弹起B键@350",
      "弹起C键@400", "键盘空闲@400"},
     {}},
    {"CtrlC",
     [](F& f) {
         f.keyDown(1100, kCtrl);
         f.keyDown(1250, kC);
         f.keyUp(1300, kC);
         f.keyUp(1400, kCtrl);
     },
     1500,
     {"鼠标静止@0"},
     {"键盘空闲@0", "按下Ctrl键@100", "按下C键@250", "弹起C键@300", "弹起Ctrl键@400",
      "键盘空闲@400"},
     {}},
    {"StopWhileHeld",
     [](F& f) {
         f.keyDown(1100, kA);
         f.press(1150, MouseButton::Left, 1, 1);
         f.keyDown(1200, kB);
         f.keyUp(1300, kB); // A still held: this release waits for the next key event
     },
     1400,
     {"鼠标静止@0", "鼠标左键按下@150"},
     {"键盘空闲@0", "按下A键@100", "按下B键@200", "弹起B键@300"},
     {}},
    {"StopWithin100msOfAMove",
     [](F& f) {
         f.move(1100, 1, 1);
         f.move(1120, 2, 2);
     },
     1150,
     {"鼠标静止@0", "鼠标移动轨迹@100"},
     {},
     {"0,20"}},
    {"ReleasesUnticked",
     [](F& f) {
         f.setFlag(kLeftRelease, false);
         f.press(1100, MouseButton::Left, 1, 1);
         f.release(1150, MouseButton::Left, 1, 1);
         f.press(1400, MouseButton::Left, 2, 2);
         f.release(1450, MouseButton::Left, 2, 2);
     },
     1500,
     {"鼠标静止@0", "鼠标左键按下@100", "鼠标静止@150", "鼠标左键按下@400", "鼠标静止@450"},
     {},
     {}},
    {"StillUntickedReleaseRowsHoldTheGaps",
     [](F& f) {
         f.setFlag(kStill, false);
         f.press(1100, MouseButton::Left, 1, 1);
         f.release(1200, MouseButton::Left, 1, 1);
         f.move(1300, 2, 2);
         f.move(1350, 3, 3);
         f.press(1600, MouseButton::Left, 3, 3);
     },
     1800,
     {"鼠标静止@0", "鼠标左键按下@100", "鼠标左键放开@200", "鼠标移动轨迹@300", "鼠标左键按下@600"},
     {},
     {"0,50"}},
    {"StillUntickedWhileARestIsOpen",
     [](F& f) {
         f.press(1100, MouseButton::Left, 1, 1);
         f.release(1200, MouseButton::Left, 1, 1);
         f.setFlag(kStill, false);
         f.press(1500, MouseButton::Left, 1, 1);
     },
     1600,
     {"鼠标静止@0", "鼠标左键按下@100", "鼠标左键放开@200", "鼠标静止@200", "鼠标左键按下@500"},
     {},
     {}},
    {"MovesUntickedDuringARun",
     [](F& f) {
         f.move(1100, 1, 1);
         f.setFlag(kMove, false);
         f.move(1200, 2, 2);
         f.press(1300, MouseButton::Left, 2, 2);
         f.release(1400, MouseButton::Left, 2, 2);
         f.move(1450, 3, 3); // no track: this time stays in the still row
         f.press(1700, MouseButton::Left, 3, 3);
     },
     1800,
     {"鼠标静止@0", "鼠标移动轨迹@100", "鼠标左键按下@300", "鼠标左键放开@400", "鼠标静止@400",
      "鼠标左键按下@700"},
     {},
     {"0"}},
    {"PressUnticked",
     [](F& f) {
         f.setFlag(kLeftPress, false);
         f.move(1100, 1, 1);
         f.press(1150, MouseButton::Left, 1, 1); // ends the track, writes no row
         f.release(1300, MouseButton::Left, 1, 1);
     },
     1400,
     {"鼠标静止@0", "鼠标移动轨迹@100", "鼠标左键放开@300", "鼠标静止@300"},
     {},
     {"0"}},
    {"KeyboardUntickedWhileHeld",
     [](F& f) {
         f.keyDown(1100, kA);
         f.setFlag(kKeyboardFlag, false);
         f.keyUp(1200, kA);
         f.keyDown(1250, kB);
     },
     1300,
     {"鼠标静止@0"},
     {"键盘空闲@0", "按下A键@100"},
     {}},
    {"KeyHeldBeforeTheStart",
     [](F& f) {
         f.keyUp(1150, kX); // pressed before the recording: no row, no time taken
         f.keyDown(1300, kA);
         f.keyUp(1350, kA);
     },
     1500,
     {"鼠标静止@0"},
     {"键盘空闲@0", "按下A键@300", "弹起A键@350", "键盘空闲@350"},
     {}},
    {"PressDeliveredAfterTheTimerFired",
     [](F& f) {
         f.move(1100, 1, 1);
         f.timerFiresAt(1210, 1, 1);
         f.press(1195, MouseButton::Left, 1, 1); // before the rest was reached: counts as then
     },
     1300,
     {"鼠标静止@0", "鼠标移动轨迹@100", "鼠标静止@200", "鼠标左键按下@200"},
     {},
     {"0"}},
};

INSTANTIATE_TEST_SUITE_P(Patterns, RecorderTimelineTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

using RecorderTimelineMixTest = RecorderFixture;

// Mouse and keys interleaved, both lists with a row open at the stop: both sums are the
// recording's length, so the two lists replayed from one start end together.
TEST_F(RecorderTimelineMixTest, TwoListsRecordedOverTheSameTimeEndTogether)
{
    startAt(kStart);
    int64_t t = 1013;
    for (int i = 0; i < 20; ++i) {
        move(t, i, i);
        keyDown(t + 3, kA + i % 3);
        move(t + 7, i + 1, i);
        if (i % 4 == 0)
            timerFiresAt(t + 107, i + 1, i);
        press(t + 111, MouseButton::Left, i + 1, i);
        keyUp(t + 113, kA + i % 3);
        release(t + 117, MouseButton::Left, i + 1, i);
        t += 131;
    }
    keyDown(t, kB);
    move(t + 5, 0, 0);
    stopAt(t + 29);
    const std::string end = "end@" + std::to_string(t + 29 - kStart);
    EXPECT_EQ(timeline(state.mouseList).back(), end);
    EXPECT_EQ(timeline(state.keyboardList).back(), end);
}

} // namespace
