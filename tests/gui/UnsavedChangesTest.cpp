/*
 * Records, edits, saves, closes and reopens scripts, and checks when rows count as unsaved, when
 * the user is asked about them and what is on disk afterwards. Two callbacks take the place of the
 * file menu's dialogs, counting the save questions and supplying the answers. Later tests hand
 * over a script from another start of the program, or leave a recovery script with Ctrl+T and
 * start again. A restart replaces app while the folder and `state` live on, so a test that needs a
 * fresh process clears `state` by hand.
 */
#include "GuiFixture.h"
#include "gui/FileMenu.h"
#include "gui/RecoveryQuestion.h"
#include "platform/VirtualKeys.h"
#include "script/ScriptFile.h"
#include "script/ScriptFiles.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <iterator>

using namespace vorlen;

namespace {

// The window with rows that no file has, a file menu that answers the save question as the
// test says, and a file chooser that picks one path in the test's folder.
struct UnsavedChangesTest : GuiFixture {
    // Runs again at each restart in restartAnswering(), because a new app has a new file menu
    // without these callbacks.
    void SetUp() override
    {
        start();
        // The answer is read when the question comes up, so a test can change it at any time after
        // SetUp().
        app->fileMenu().setSaveQuestion([this](QWidget*) {
            ++questions;
            return answer;
        });
        app->fileMenu().setFileChooser(
            [this](QWidget*, bool) { return dir.filePath(QStringLiteral("saved.qscr")); });
    }

    // One recorded left click, through F1 and the capture as a user makes it.
    void recordAClick()
    {
        state.monitorFlags[2] = true; // "鼠标左键按下"
        // The first F1 starts the recording and the second ends it. The click has to be delivered
        // between them, while the capture is on.
        ASSERT_TRUE(hotkeys().press(112));
        InputEvent press;
        press.kind = InputEventKind::MouseDown;
        press.x = 10;
        press.y = 20;
        // The time comes from the platform's own clock, not from the system's.
        press.timeMs = platform->clock->nowMs();
        capture().deliver(press);
        ASSERT_TRUE(hotkeys().press(112));
        settle();
    }

    // Qt keeps this flag for the "[*]" placeholder in the window title, where it shows the mark
    // for unsaved changes.
    bool marked() const { return app->mainWindow().isWindowModified(); }
    // The title follows the lists once their mirrors have synced.
    bool markerBecomes(bool expected)
    {
        // Returns at once if the marker already has the expected value, so false alone does not
        // show that no change is still on its way.
        return waitFor([&] { return marked() == expected; });
    }
    bool savedFileExists() const
    {
        return QFile::exists(dir.filePath(QStringLiteral("saved.qscr")));
    }

    // Counts the save questions put through the callback of SetUp(); tests set it back to 0 before
    // a step they want to count alone.
    int questions = 0;
    // Cancel is the answer that leaves rows and files as they are, so a test has to ask for
    // anything else.
    FileMenu::SaveChoice answer = FileMenu::SaveChoice::Cancel;
};

// A change to the rows, made on the test it is given, and the name that appears when its check
// fails.
struct ChangeCase {
    const char* name;
    std::function<void(UnsavedChangesTest&)> change;
};

TEST_F(UnsavedChangesTest, EveryKindOfChangeMarksTheTitleAndASaveClearsIt)
{
    // The recording comes first because it supplies the rows that the later cases edit and remove.
    const ChangeCase changes[] = {
        {"recording", [](UnsavedChangesTest& t) { t.recordAClick(); }},
        {"edit", [](UnsavedChangesTest& t) { t.state.mouseList.setText(0, ColDuration, "7"); }},
        {"delete", [](UnsavedChangesTest& t) { t.state.mouseList.removeRow(0); }},
        {"keyboard row", [](UnsavedChangesTest& t) { t.state.keyboardList.removeRow(0); }},
    };
    EXPECT_FALSE(marked()) << "a fresh window has nothing to lose";
    // windowTitle() returns the text with its "[*]" placeholder, which has to go before the
    // comparison.
    EXPECT_EQ(window().windowTitle().remove(QStringLiteral("[*]")),
              QStringLiteral("脚本模拟 - 纯前台 Vorlen 2017.7-8"));
    for (const ChangeCase& c : changes) {
        c.change(*this);
        EXPECT_TRUE(markerBecomes(true)) << c.name;
        // Each round ends saved, so the next mark can come only from the next change.
        app->fileMenu().saveScript();
        EXPECT_TRUE(markerBecomes(false)) << c.name << ": saved";
    }
    EXPECT_TRUE(savedFileExists());
    EXPECT_EQ(questions, 0) << "saving never asks whether to save";
}

TEST_F(UnsavedChangesTest, SelectingRowsIsNoChange)
{
    recordAClick();
    app->fileMenu().saveScript();
    // These calls alter how the list is shown and used, but none of its rows.
    state.mouseList.setSelection(0);
    state.mouseList.ensureVisible(0);
    state.mouseList.setEnabled(false);
    EXPECT_TRUE(markerBecomes(false));
    // The marker was clear before these calls too, so the unsaved state itself is read once late
    // updates have arrived.
    settle();
    EXPECT_FALSE(state.unsaved.hasUnsavedChanges());
}

// What closing a changed script must lead to for one answer to the save question.
struct CloseCase {
    FileMenu::SaveChoice answer;
    bool listsEmptied;
    bool fileWritten;
};

TEST_F(UnsavedChangesTest, CloseWithChangesAsksAndEachAnswerDoesWhatItSays)
{
    const CloseCase cases[] = {
        {FileMenu::SaveChoice::Cancel, false, false},
        {FileMenu::SaveChoice::Discard, true, false},
        {FileMenu::SaveChoice::Save, true, true},
    };
    for (const CloseCase& c : cases) {
        // Without the old file and path, Save has to go through the chooser, and a file found
        // afterwards was written in this round.
        QFile::remove(dir.filePath(QStringLiteral("saved.qscr")));
        state.currentScriptPath.set({});
        recordAClick();
        // The Cancel round leaves its rows behind, so the number differs between rounds and is
        // only required to be above 0.
        const int rows = state.mouseList.rowCount();
        ASSERT_GT(rows, 0);
        answer = c.answer;
        questions = 0;
        app->fileMenu().closeScript();
        settle();
        EXPECT_EQ(questions, 1);
        EXPECT_EQ(state.mouseList.rowCount() == 0, c.listsEmptied) << static_cast<int>(c.answer);
        EXPECT_EQ(savedFileExists(), c.fileWritten) << static_cast<int>(c.answer);
        // The marker stays exactly where the rows stay: Cancel keeps both, Discard and Save clear
        // both.
        EXPECT_TRUE(markerBecomes(!c.listsEmptied)) << static_cast<int>(c.answer);
    }
    questions = 0;
    app->fileMenu().closeScript();
    EXPECT_EQ(questions, 0) << "nothing unsaved: close does not ask";
}

TEST_F(UnsavedChangesTest, ASaveThatFailsOrIsCancelledKeepsTheLists)
{
    recordAClick();
    answer = FileMenu::SaveChoice::Save;
    // An empty path is how a chooser reports that the user cancelled it.
    app->fileMenu().setFileChooser([](QWidget*, bool) { return QString(); });
    app->fileMenu().closeScript();
    EXPECT_GT(state.mouseList.rowCount(), 0) << "the save dialog was cancelled";
    // This time a path is chosen, but its folder does not exist, so the failure comes from the
    // writing. The rows must survive that as well.
    app->fileMenu().setFileChooser(
        [this](QWidget*, bool) { return dir.filePath(QStringLiteral("no/such/folder.qscr")); });
    app->fileMenu().closeScript();
    EXPECT_GT(state.mouseList.rowCount(), 0) << "the save failed";
    EXPECT_TRUE(markerBecomes(true));
}

TEST_F(UnsavedChangesTest, ClosingTheWindowAsksAndCancelKeepsItRunning)
{
    recordAClick();
    answer = FileMenu::SaveChoice::Cancel;
    // close() runs the window's close handling, and the question with it; Cancel has to stop the
    // exit there.
    window().close();
    settle();
    EXPECT_EQ(questions, 1);
    EXPECT_TRUE(hotkeys().isRegistered(112)) << "the program did not exit";
}

TEST_F(UnsavedChangesTest, OpeningAFileLeavesNoMarkerOnceItIsLoaded)
{
    recordAClick();
    app->fileMenu().saveScript();
    app->fileMenu().setFileChooser(
        [this](QWidget*, bool) { return dir.filePath(QStringLiteral("saved.qscr")); });
    // The first click is in the file; this second one is unsaved, so opening has to ask before it
    // replaces the rows.
    recordAClick();
    answer = FileMenu::SaveChoice::Discard;
    app->fileMenu().openScript();
    EXPECT_EQ(questions, 1);
    // The load may still be under way when openScript() returns. Filling the lists from the file
    // must not count as a change by the user.
    EXPECT_TRUE(app->scriptFiles().waitUntilOpened());
    EXPECT_TRUE(markerBecomes(false));
}

using HandOverTest = UnsavedChangesTest;

TEST_F(HandOverTest, ALaterStartsScriptIsOpenedAndAnEmptyMessageShowsTheWindow)
{
    recordAClick();
    app->fileMenu().saveScript();
    const std::string saved = dir.filePath(QStringLiteral("saved.qscr")).toStdString();
    // Closing empties the lists, so rows seen later can only come from the hand-over.
    app->fileMenu().closeScript();
    // The cast is unchecked and relies on the fixture having put a FakeSingleInstance there.
    // deliver() plays a later start passing its message to this one, and returns whether it was
    // taken.
    auto& instance = static_cast<FakeSingleInstance&>(*platform->instance);
    app->toggleShowHide();
    ASSERT_FALSE(window().isVisible());
    instance.deliver("");
    EXPECT_TRUE(window().isVisible()) << "a start without a file brings the window back";
    EXPECT_EQ(state.mouseList.rowCount(), 0);
    instance.deliver(saved);
    EXPECT_TRUE(app->scriptFiles().waitUntilOpened());
    EXPECT_GT(state.mouseList.rowCount(), 0);
    EXPECT_EQ(state.currentScriptPath.get(), saved);
}

// What the window cannot take is refused before the later start is answered, so that start
// fails instead of reporting a hand-over that never happened.
TEST_F(HandOverTest, AScriptIsRefusedUnderARecordingOrAModalDialog)
{
    // No such file is ever written; the refusal has to come before anything is read.
    const std::string missing = dir.filePath(QStringLiteral("other.qscr")).toStdString();
    auto& instance = static_cast<FakeSingleInstance&>(*platform->instance);
    // A recording runs from here to the second F1, so the first refusal falls within it.
    ASSERT_TRUE(hotkeys().press(112));
    EXPECT_FALSE(instance.deliver(missing));
    EXPECT_TRUE(instance.deliver("")) << "coming to the front is always taken";
    ASSERT_TRUE(hotkeys().press(112));
    EXPECT_TRUE(
        window().logBox()->toPlainText().contains(QStringLiteral("正在监视或演示，未打开")));

    QDialog dialog(&window());
    // Modal and shown with show(), not exec(), so the test goes on while the dialog blocks the
    // window.
    dialog.setModal(true);
    dialog.show();
    ASSERT_TRUE(QApplication::activeModalWidget());
    EXPECT_FALSE(instance.deliver(missing));
    EXPECT_TRUE(
        window().logBox()->toPlainText().contains(QStringLiteral("有对话框未关闭，未打开")));
    dialog.close();
    // Neither refused hand-over may leave its path behind as the current script.
    EXPECT_TRUE(state.currentScriptPath.get().empty());
}

} // namespace

namespace {

using RecoveryTest = UnsavedChangesTest;

TEST_F(RecoveryTest, CtrlTWritesUnsavedRowsToAPrivateRecoveryScriptThatTheNextStartNames)
{
    recordAClick();
    const int rows = state.mouseList.rowCount();
    ASSERT_TRUE(hotkeys().press(vk::kT, kModControl));
    EXPECT_EQ(questions, 0) << "Ctrl+T never waits for an answer";
    const std::string recovery = app->scriptFiles().recoveryScriptPath();
    EXPECT_EQ(recovery, dir.filePath(QStringLiteral("Vorlen-recovery.qscr")).toStdString());
    // The word struct is needed because stat is also the name of the function called below.
    struct stat info {};
    ASSERT_EQ(::stat(recovery.c_str(), &info), 0);
    // The mask keeps the permission bits; 0600 lets the owner read and write and gives nobody else
    // access.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    std::string text;
    // The file is encoded, so it is decoded with the key in `state` before its mouse part is
    // split. That part must hold one line for each row of the list.
    ASSERT_TRUE(decodeScriptFile(recovery, state.scriptKey, text));
    EXPECT_EQ(splitPartLines(splitScriptText(text).mouse).size(), static_cast<size_t>(rows));

    // The first program is destroyed before the second is built. The folder stays, so the new
    // start finds the recovery script.
    app.reset();
    start();
    EXPECT_NE(window().logBox()->toPlainText().indexOf(QString::fromStdString(recovery)), -1)
        << "the next start says where the recovery script is";
}

TEST_F(RecoveryTest, NothingIsWrittenWhenNothingIsUnsavedOrTheUserDiscardedIt)
{
    // Taken while the program is still running, before the closed window ends it.
    const std::string recovery = app->scriptFiles().recoveryScriptPath();
    recordAClick();
    answer = FileMenu::SaveChoice::Discard;
    window().close();
    settle();
    EXPECT_EQ(questions, 1);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(recovery)));
}

// Adds a restart to the unsaved-changes tests: leaveARecoveryScript() ends one run with unsaved
// rows, and restartAnswering() begins the next with empty lists and a ready answer to the recovery
// question.
struct RecoveryRestoreTest : UnsavedChangesTest {
    // Rows saved to a file, one more recorded, then Ctrl+T: the recovery script holds them.
    void leaveARecoveryScript()
    {
        recordAClick();
        // The save gives the rows a file of their own, so the recovery script has an original to
        // lead back to. The click after it makes the rows unsaved again.
        app->fileMenu().saveScript();
        ASSERT_EQ(state.currentScriptPath.get(), saved());
        recordAClick();
        ASSERT_TRUE(hotkeys().press(vk::kT, kModControl));
        recovery = app->scriptFiles().recoveryScriptPath();
        // Kept so that a later save of the restored rows can be compared byte for byte. bytesOf()
        // gives an empty string for a file it cannot open, so the next check also proves that the
        // file exists.
        recoveryBytes = bytesOf(recovery);
        ASSERT_FALSE(recoveryBytes.empty());
    }
    // The next start, answering the recovery question with `choice`.
    bool restartAnswering(RecoveryChoice choice)
    {
        // The old app goes first, so it no longer sees the lists being emptied. They belong to the
        // fixture and would otherwise carry the old rows into the new start.
        app.reset();
        state.mouseList.clear();
        state.keyboardList.clear();
        state.unsaved.markSaved(); // a fresh process: empty lists, nothing unsaved
        SetUp();
        // Set on the new app before offerRecoveryScripts(), which puts the question through it.
        // Each script asked about is noted in `asked`.
        app->setRecoveryQuestion([this, choice](QWidget*, const RecoveryScript& found) {
            asked.push_back(found);
            return choice;
        });
        // True for Restore with a script to restore; false for Keep and Discard.
        return app->offerRecoveryScripts();
    }
    std::string saved() const { return dir.filePath(QStringLiteral("saved.qscr")).toStdString(); }
    static std::string bytesOf(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        // Stream buffer iterators take each byte as it is, white space included, which the >>
        // operator would skip.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static bool exists(const std::string& path)
    {
        return QFile::exists(QString::fromStdString(path));
    }

    // Path and content of the recovery script, filled in by leaveARecoveryScript().
    std::string recovery;
    std::string recoveryBytes;
    // The scripts the question was put for, in order. It grows from restart to restart unless a
    // test clears it.
    std::vector<RecoveryScript> asked;
};

TEST_F(RecoveryRestoreTest, ARestoredScriptSavesToItsOriginalFileAndIsThenRemoved)
{
    leaveARecoveryScript();
    // Counted before the restart, which empties both lists.
    const int mouseRows = state.mouseList.rowCount();
    const int keyboardRows = state.keyboardList.rowCount();
    // A second file goes with the recovery script, under the same path plus a suffix; the two must
    // disappear together.
    ASSERT_TRUE(exists(recovery + ScriptFiles::kRecoverySourceSuffix));

    ASSERT_TRUE(restartAnswering(RecoveryChoice::Restore));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].path, recovery);
    EXPECT_EQ(asked[0].sourcePath, saved());
    EXPECT_EQ(asked[0].mouseRows, mouseRows);
    EXPECT_EQ(asked[0].keyboardRows, keyboardRows);
    EXPECT_GT(asked[0].writtenAtSecs, 0);
    ASSERT_TRUE(app->scriptFiles().waitUntilOpened());
    settle();
    EXPECT_EQ(state.mouseList.rowCount(), mouseRows);
    // The path is that of the original file, not of the recovery script, so a plain save goes back
    // to where the rows came from.
    EXPECT_EQ(state.currentScriptPath.get(), saved());
    EXPECT_TRUE(markerBecomes(true)) << "the restored rows are in no file yet";
    EXPECT_TRUE(exists(recovery)) << "kept until its rows are safe";

    app->fileMenu().saveScript(); // "保存": no file chooser, the original file
    // Equal bytes show that neither the restore nor the save lost or altered a row.
    EXPECT_EQ(bytesOf(saved()), recoveryBytes);
    EXPECT_FALSE(exists(recovery));
    EXPECT_FALSE(exists(recovery + ScriptFiles::kRecoverySourceSuffix));
    EXPECT_TRUE(markerBecomes(false));
}

TEST_F(RecoveryRestoreTest, DiscardRemovesTheScriptKeepAsksAgainNextTime)
{
    leaveARecoveryScript();
    // Keep loads nothing and leaves the file, so the next start below asks about the same script
    // again.
    EXPECT_FALSE(restartAnswering(RecoveryChoice::Keep));
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_TRUE(exists(recovery));
    EXPECT_EQ(state.mouseList.rowCount(), 0);

    asked.clear();
    EXPECT_FALSE(restartAnswering(RecoveryChoice::Discard));
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_FALSE(exists(recovery));
    EXPECT_FALSE(exists(recovery + ScriptFiles::kRecoverySourceSuffix));

    asked.clear();
    // Restore is the answer held ready, but with both files gone the question must not come up at
    // all.
    restartAnswering(RecoveryChoice::Restore);
    EXPECT_TRUE(asked.empty());
}

TEST_F(RecoveryRestoreTest, ClosingTheRestoredRowsLeavesNothingUnsavedAndRemovesTheScript)
{
    leaveARecoveryScript();
    ASSERT_TRUE(restartAnswering(RecoveryChoice::Restore));
    ASSERT_TRUE(app->scriptFiles().waitUntilOpened());
    // The restored rows are still unsaved, so closing asks; Discard then gives up the recovery
    // script along with them.
    answer = FileMenu::SaveChoice::Discard;
    app->fileMenu().closeScript(); // "关闭", the rows not wanted
    EXPECT_FALSE(exists(recovery));
}

} // namespace

namespace {

using HandOverQuestionTest = UnsavedChangesTest;

// The question about unsaved rows runs an event loop: a hand-over arriving then is refused
// (never a second question), and what happened while it was open is looked at again after it.
TEST_F(HandOverQuestionTest, AHandOverDuringTheQuestionIsRefusedAndTheRunStateIsCheckedAfterIt)
{
    recordAClick();
    app->fileMenu().saveScript();
    const std::string saved = dir.filePath(QStringLiteral("saved.qscr")).toStdString();
    auto& instance = static_cast<FakeSingleInstance&>(*platform->instance);
    // duringTheQuestion runs inside the save question, while the outer hand-over waits for its
    // answer. opened says whether that hand-over may still go through afterwards.
    struct Case {
        const char* name;
        std::function<void()> duringTheQuestion;
        bool opened;
    };
    const Case cases[] = {
        {"nothing else", [] {}, true},
        {"a second hand-over", [&] { EXPECT_FALSE(instance.deliver(saved)); }, true},
        {"a replay started", [&] { state.run.apply(RunCommand::Demo); }, false},
        {"a recording started", [&] { state.run.apply(RunCommand::Monitor); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears away the last round with an uncounted question. Closing also drops the current
        // path, without which a refused round could still find `saved` there. The click after it
        // makes sure that the hand-over has to ask.
        app->fileMenu().setSaveQuestion([](QWidget*) { return FileMenu::SaveChoice::Discard; });
        app->fileMenu().closeScript();
        recordAClick();
        questions = 0;
        app->fileMenu().setSaveQuestion([&](QWidget*) {
            ++questions;
            c.duringTheQuestion();
            return FileMenu::SaveChoice::Discard;
        });
        instance.deliver(saved);
        EXPECT_EQ(questions, 1);
        EXPECT_EQ(state.currentScriptPath.get() == saved, c.opened);
        app->scriptFiles().waitUntilOpened();
        // One case leaves a recording on and another a replay, so both are ended before the next
        // round.
        state.run.apply(RunCommand::StopMonitor);
        state.run.apply(RunCommand::Interrupt);
    }
}

} // namespace
