#include "PolicyTestSupport.h"
#include "messages/MessageText.h"

using namespace vorlen;
using namespace vorlen::test;

namespace {

// Which search a picture row uses: FindPicture for main-run rows and timeout-run mouse rows,
// PictureSearch on the file's bytes for timeout-run keyboard rows.
struct RowKind {
    const char* name;
    bool mainRun;
    Side side;
};
constexpr RowKind kRowKinds[] = {{"MainRunMouse", true, Side::Mouse},
                                 {"MainRunKeyboard", true, Side::Keyboard},
                                 {"TimeoutRunMouse", false, Side::Mouse},
                                 {"TimeoutRunKeyboard", false, Side::Keyboard}};

struct WaitCase {
    const char* name;
    std::string kind;
    std::string tolerance;
    bool missingFile;
    bool shownAtStart;
    int toggleAfterPoll; // the picture shows up or goes after this poll (0: never)
    int expectedPolls;   // -1: never ends by itself
};

// Test names show the case, not its bytes.
void PrintTo(const WaitCase& c, std::ostream* os)
{
    *os << c.name;
}

class PictureWaitTest : public PolicyFixture, public ::testing::WithParamInterface<WaitCase> {
protected:
    PlaybackRun& runOf(const RowKind& row)
    {
        return row.mainRun ? playback->mainRun() : playback->timeoutRun();
    }
};

TEST_P(PictureWaitTest, PollsEvery100MsUntilThePictureHasShownUpOrGone)
{
    const WaitCase& c = GetParam();
    for (const RowKind& row : kRowKinds) {
        SCOPED_TRACE(row.name);
        c.shownAtStart ? showPicture() : hidePicture();
        const int before = polls.polls();
        const int grabsBefore = screen.grabCount();
        StopToken stop;
        polls.onPoll = [&](int number) {
            const int poll = number - before;
            if (poll == c.toggleAfterPoll)
                c.shownAtStart ? hidePicture() : showPicture();
            if (poll == 20)
                stop.requestStop(); // what never ends by itself is cut short here
        };
        const std::string path = c.missingFile ? pathOf("missing.bmp") : picturePath;
        evaluator->pictureWait(runOf(row), row.side,
                               picturePolicy("", path, "1", "", c.kind, c.tolerance), stop);
        EXPECT_EQ(polls.polls() - before, c.expectedPolls < 0 ? 20 : c.expectedPolls);
        EXPECT_EQ(stop.stopRequested(), c.expectedPolls < 0);
        if (!c.missingFile) {
            EXPECT_EQ(screen.grabCount() - grabsBefore, polls.polls() - before)
                << "one search per poll";
        }
    }
    EXPECT_EQ(timeoutLogLines(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Waits, PictureWaitTest,
    ::testing::Values(WaitCase{"LFoundAfterSomePolls", "L", "90", false, false, 3, 4},
                      WaitCase{"LAlreadyShown", "L", "90", false, true, 0, 1},
                      WaitCase{"LNeverShown", "L", "90", false, false, 0, -1},
                      WaitCase{"DAbsentEndsAfterOnePoll", "D", "90", false, false, 0, 1},
                      WaitCase{"DGoneAfterSomePolls", "D", "90", false, true, 2, 3},
                      WaitCase{"OtherKindWaitsLikeD", "X", "90", false, true, 2, 3},
                      // An unreadable picture is never found.
                      WaitCase{"DOnAMissingFile", "D", "90", true, false, 0, 1},
                      WaitCase{"LOnAMissingFile", "L", "90", true, false, 0, -1},
                      // 0.9 reads 0: every place matches, so any picture is "on the screen".
                      WaitCase{"FractionToleranceFindsAnything", "L", "0.9", false, false, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// On a desktop that starts left of and above (0, 0), as a Windows virtual screen may, the wait
// looks over the whole desktop: a picture near the grab's corner, at negative desktop
// positions, is found by every kind of row.
TEST_F(PolicyFixture, PictureWaitsLookOverADesktopStartingAtNegativePositions)
{
    screen.setOrigin({-80, -30});
    state.screenLeft = -80;
    state.screenTop = -30;
    showPicture(10, 5);
    for (const RowKind& row : kRowKinds) {
        SCOPED_TRACE(row.name);
        const int before = polls.polls();
        StopToken stop;
        polls.onPoll = [&](int number) {
            if (number - before == 5)
                stop.requestStop();
        };
        PlaybackRun& run = row.mainRun ? playback->mainRun() : playback->timeoutRun();
        evaluator->pictureWait(run, row.side, picturePolicy("", picturePath, "1", "", "L", "100"),
                               stop);
        EXPECT_EQ(polls.polls() - before, 1) << "found at the first poll";
        EXPECT_FALSE(stop.stopRequested());
    }
}

TEST_F(PolicyFixture, PictureSearchRowsReadThePictureFileAfreshAtEveryPoll)
{
    // The file starts as a different picture; it is replaced by the one on the screen after
    // the second poll.
    std::mt19937 random(99);
    ASSERT_TRUE(writeFileAtomically(picturePath, bmp24(randomPicture(16, 12, 10, random))));
    showPicture();
    polls.onPoll = [&](int number) {
        if (number == 2) {
            ASSERT_TRUE(writeFileAtomically(picturePath, bmp24(picture)));
        }
    };
    StopToken stop;
    evaluator->pictureWait(playback->timeoutRun(), Side::Keyboard,
                           picturePolicy("", picturePath, "1", "", "L", "100"), stop);
    EXPECT_EQ(polls.polls(), 3);
}

} // namespace

namespace {

// A long wait says on the status bar what it waits for and for how long, and clears it after.
TEST_F(PolicyFixture, TheStatusBarTellsWhatAPictureWaitWaitsForAndSinceWhen)
{
    hidePicture();
    std::vector<std::string> shown;
    StopToken stop;
    polls.onPoll = [&](int number) {
        shown.push_back(messageTextUtf8(state.window.statusField(0)));
        if (number == 25)
            showPicture();
    };
    evaluator->pictureWait(playback->mainRun(), Side::Mouse,
                           picturePolicy("", picturePath, "1", "", "L", "90"), stop);
    ASSERT_EQ(shown.size(), 26u);
    EXPECT_EQ(shown[0], "等待图片出现：picture.bmp 已等 0 秒");
    EXPECT_EQ(shown[10], "等待图片出现：picture.bmp 已等 1 秒") << "the 100 ms polls add up";
    EXPECT_EQ(shown[25], "等待图片出现：picture.bmp 已等 2 秒");
    EXPECT_EQ(messageTextUtf8(state.window.statusField(0)), "")
        << "cleared once the picture showed up";
}

} // namespace
