#include "script/ScriptFiles.h"
#include "app/AppState.h"
#include "app/FileIo.h"
#include "app/SettingsStore.h"
#include "platform/TextCodec.h"
#include "platform/fake/FakeClock.h"
#include "script/ScriptCodec.h"
#include "script/ScriptFile.h"
#include "support/Eventually.h"
#include "support/RecordingView.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace vorlen {
namespace {

using Row = EventTable::Row;

Row makeRow(std::string duration, std::string occurredAt, std::string operation, std::string x,
            std::string y, std::string peer, std::string policy)
{
    return {std::move(duration), std::move(occurredAt), std::move(operation), "7",
            std::move(x),        std::move(y),          std::move(peer),      std::move(policy)};
}

std::vector<Row> rowsOf(const EventTable& table)
{
    std::vector<Row> rows;
    for (int i = 0; i < table.rowCount(); ++i)
        rows.push_back(table.row(i));
    return rows;
}

// What survives a save and an open into `list`: every column but Sequence, which comes back
// empty, and the list's own columns beyond the stored ones, empty.
std::vector<Row> withoutSequence(std::vector<Row> rows, const EventTable& list)
{
    for (Row& row : rows) {
        row[ColSequence].clear();
        row.resize(static_cast<size_t>(list.columnCount()));
    }
    return rows;
}

class ScriptFilesTest : public ::testing::Test {
protected:
    ScriptFilesTest() : m_settings(m_dir.path().toStdString()), m_state(m_clock, m_settings)
    {
        m_state.scriptKey = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0xF0, 0xE1, 0xD2, 0xC3, 0xB4, 0xA5};
        m_state.window.attachView(&m_view);
    }

    std::string path(const std::string& name) const
    {
        return m_dir.path().toStdString() + "/" + name;
    }

    void fill(EventTable& table, const std::vector<Row>& rows) { table.assignRows(rows); }

    // Writes a script of `count` mouse rows and `count` keyboard rows whose operations start
    // with `tag`.
    std::string writeScript(const std::string& name, const std::string& tag, int count)
    {
        std::vector<Row> rows;
        for (int i = 0; i < count; ++i)
            rows.push_back(makeRow(std::to_string(i), "-", tag + std::to_string(i), "1", "2",
                                   std::to_string(i - 1), ""));
        const std::string file = path(name);
        EXPECT_TRUE(writeFileAtomically(
            file, encodeScriptText(buildScriptText(rows, rows), m_state.scriptKey)));
        return file;
    }

    QTemporaryDir m_dir;
    FakeClock m_clock;
    SettingsStore m_settings;
    AppState m_state;
    RecordingView m_view;
    ScriptFiles m_files{m_state};
};

TEST_F(ScriptFilesTest, SaveThenOpenKeepsEveryStoredColumn)
{
    const std::vector<Row> mouse = {
        makeRow("1234", "9:5:7", "鼠标静止", "100", "200", "-1", ""),
        makeRow("...", "12:0:1", "★鼠标移动轨迹", "512_100,512_104", "512_5,512_6", "0", ""),
        makeRow("PS/找图", "-", "鼠标左键按下", "", "", "3",
                "link2=\"\"link=\"C:\\pic\\目标.bmp\"waiting2(3000)L-error90"),
        makeRow("", "", "", "", "", "", ""),
        makeRow("-", "1:2:3", "鼠标中键按下 ", "-5", "+7", "12", "💡 ünïcödé €"),
    };
    const std::vector<Row> keyboard = {
        makeRow("MK/同步", "-", "按下A", "1", "65", "4", "waiting-mouse3"),
        makeRow("80", "99887766", "弹起A", "2", "65", "4", "\"quoted\" <tag>,policy=x"),
        makeRow("-", "5:6:7", "键盘空闲", "", "", "4", ""),
    };
    fill(m_state.mouseList, mouse);
    fill(m_state.keyboardList, keyboard);
    const std::string file = path("round.qscr");
    ASSERT_TRUE(m_files.save(file));

    m_state.mouseList.clear();
    m_state.keyboardList.clear();
    ASSERT_TRUE(m_files.open(file));
    ASSERT_TRUE(m_files.waitUntilOpened());
    EXPECT_EQ(rowsOf(m_state.mouseList), withoutSequence(mouse, m_state.mouseList));
    EXPECT_EQ(rowsOf(m_state.keyboardList), withoutSequence(keyboard, m_state.keyboardList));
}

TEST_F(ScriptFilesTest, TrackPointTimesSurviveSaveAndOpen)
{
    Row track =
        makeRow("250", "9:5:7", "鼠标移动轨迹", "512_1,512_2,512_3", "512_4,512_5,512_6", "-1", "");
    track.push_back("0,16,120");
    Row untimed = makeRow("80", "9:5:8", "鼠标移动轨迹", "512_7", "512_8", "-1", "");
    fill(m_state.mouseList, {track, untimed});
    const std::string file = path("times.qscr");
    ASSERT_TRUE(m_files.save(file));

    m_state.mouseList.clear();
    ASSERT_TRUE(m_files.open(file));
    ASSERT_TRUE(m_files.waitUntilOpened());
    ASSERT_EQ(m_state.mouseList.rowCount(), 2);
    EXPECT_EQ(m_state.mouseList.text(0, ColPointTimes), "0,16,120");
    EXPECT_EQ(m_state.mouseList.text(0, ColXData), "512_1,512_2,512_3");
    EXPECT_EQ(m_state.mouseList.text(1, ColPointTimes), ""); // played evenly, as before
    EXPECT_EQ(m_state.mouseList.text(1, ColDuration), "80");
}

TEST_F(ScriptFilesTest, FileHoldsCodePage936BytesAndTheKeyboardRowsOwnTimes)
{
    fill(m_state.mouseList, {makeRow("1", "mouse-time", "鼠标静止", "1", "2", "-1", "")});
    fill(m_state.keyboardList, {makeRow("2", "keyboard-time", "按下A", "1", "65", "0", "")});
    const std::string file = path("bytes.qscr");
    ASSERT_TRUE(m_files.save(file));
    std::string text;
    ASSERT_TRUE(decodeScriptFile(file, m_state.scriptKey, text));
    EXPECT_EQ(text, "mouse:type=" + utf8ToCp936("鼠标静止") +
                        ",time1=1,time2=mouse-time,x=1,y=2,dy=-1,policy=\\\\,keyboard:type=" +
                        utf8ToCp936("按下A") +
                        ",time1=2,time2=keyboard-time,x=1,y=65,dy=0,policy=\\\\");
    EXPECT_EQ(utf8ToCp936("鼠标静止"), "\xCA\xF3\xB1\xEA\xBE\xB2\xD6\xB9");
}

TEST_F(ScriptFilesTest, OpenAndSaveReportThePathAndUpdateTheTips)
{
    const std::string file = path("a.qscr");
    ASSERT_TRUE(m_files.save(file));
    EXPECT_EQ(m_state.currentScriptPath.get(), file);
    EXPECT_EQ(m_files.balloonTip(), file);
    EXPECT_EQ(m_view.callsExcept({"controls", "progress "}),
              (std::vector<std::string>{"status0 " + file, "log " + file, "tips"}));
    m_view.clear();
    m_state.currentScriptPath.set({});
    ASSERT_TRUE(m_files.open(file));
    EXPECT_EQ(m_state.currentScriptPath.get(), file);
    EXPECT_EQ(m_view.callsExcept({"controls", "progress "}),
              (std::vector<std::string>{"status0 " + file, "log " + file, "tips"}));
}

TEST_F(ScriptFilesTest, CloseForgetsThePathAndEmptiesTheVisibleListsOnly)
{
    EXPECT_EQ(m_files.balloonTip(), "该数据未保存!");
    const std::string file = writeScript("close.qscr", "m", 3);
    ASSERT_TRUE(m_files.open(file));
    ASSERT_TRUE(m_files.waitUntilOpened());
    fill(m_state.subList, {Row(9, "sub")});
    fill(m_state.policyMouseList, {Row(8, "policy")});
    m_view.clear();

    m_files.close();
    EXPECT_EQ(m_state.currentScriptPath.get(), "");
    EXPECT_EQ(m_files.balloonTip(), "无数据！");
    EXPECT_EQ(m_state.mouseList.rowCount(), 0);
    EXPECT_EQ(m_state.keyboardList.rowCount(), 0);
    EXPECT_EQ(m_state.subList.rowCount(), 1);
    EXPECT_EQ(m_state.policyMouseList.rowCount(), 1);
    const auto events = m_view.callsExcept({"controls", "progress "});
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0], "tips");
    EXPECT_EQ(events[1].rfind("status0 已关闭 ", 0), 0u) << events[1];
    EXPECT_EQ(events[2].rfind("log 已关闭 ", 0), 0u) << events[2];
}

// Whatever is not a script must not load as two empty lists: a later "保存" would write an
// empty script over it. Files that cannot be read at all must not block the open.
TEST_F(ScriptFilesTest, WhatIsNotAReadableScriptIsReportedAndChangesNothing)
{
    const auto encoded = [&](const std::string& text) {
        return encodeScriptText(text, m_state.scriptKey);
    };
    // `shown`: what the status says after the path; none: the system's words as they are.
    constexpr const char* kEmpty = " 是空文件，不是脚本";
    constexpr const char* kNotScript = " 不是脚本(没有鼠标和键盘两部分)";
    struct Case {
        const char* name;
        std::optional<std::string> bytes; // none: made below, or missing
        const char* message;
        const char* shown;
    };
    const Case cases[] = {
        {"empty.qscr", "", "is empty, not a script", kEmpty},
        {"notes.txt", "shopping list\r\n", "is not a script", kNotScript},
        {"other.qscr", encoded("hello, world"), "is not a script", kNotScript},
        {"half.qscr", encoded("mouse:type=x,time1=1\\\\"), "is not a script", kNotScript},
        {"reversed.qscr", encoded(",keyboard:mouse:"), "is not a script", kNotScript},
        {"missing.qscr", {}, "No such file", nullptr},
        {"fifo.qscr", {}, "not a regular file", nullptr},
        {"folder", {}, "folder", nullptr},
    };
    ASSERT_EQ(::mkfifo(path("fifo.qscr").c_str(), 0600), 0);
    ASSERT_EQ(::mkdir(path("folder").c_str(), 0700), 0);
    fill(m_state.mouseList, {Row(8, "kept")});
    m_state.currentScriptPath.set("/earlier.qscr");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = path(c.name);
        if (c.bytes)
            ASSERT_TRUE(writeFileAtomically(file, *c.bytes));
        m_view.clear();
        const Status opened = m_files.open(file);
        EXPECT_FALSE(opened);
        EXPECT_NE(opened.message.find(c.message), std::string::npos) << opened.message;
        EXPECT_NE(opened.message.find(file), std::string::npos) << opened.message;
        EXPECT_EQ(m_state.mouseList.rowCount(), 1);
        EXPECT_EQ(m_state.currentScriptPath.get(), "/earlier.qscr");
        const auto events = m_view.callsExcept({"controls", "progress "});
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(events[0], "status0 打开失败：" + (c.shown ? file + c.shown : opened.message));
    }
    // The two empty lists of a real script are a script all the same.
    ASSERT_TRUE(writeFileAtomically(path("none.qscr"), encoded("mouse:,keyboard:")));
    ASSERT_TRUE(m_files.open(path("none.qscr")));
    ASSERT_TRUE(m_files.waitUntilOpened());
    EXPECT_EQ(m_state.mouseList.rowCount(), 0);
}

bool waitUntilSet(const std::atomic<bool>& flag)
{
    return test::eventually([&] { return flag.load(); });
}

// Makes every write beyond `bytes` fail in this process, as a full disk would.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_saved{};
    void (*m_handler)(int) = nullptr;
};

TEST_F(ScriptFilesTest, FailedSaveLeavesTheOldFileAndThePathAsTheyWere)
{
    const std::string file = writeScript("old.qscr", "old", 2);
    std::string before;
    ASSERT_TRUE(readWholeFile(file, FileKind::Script, before));
    m_state.currentScriptPath.set("/earlier.qscr");
    std::vector<Row> many(500, makeRow("1", "2", "鼠标静止", "3", "4", "5", ""));
    fill(m_state.mouseList, many);

    Status saved;
    {
        FileSizeLimit limit(before.size() + 100);
        saved = m_files.save(file);
    }
    EXPECT_FALSE(saved);
    std::string after;
    ASSERT_TRUE(readWholeFile(file, FileKind::Script, after));
    EXPECT_EQ(after, before);
    EXPECT_EQ(m_state.currentScriptPath.get(), "/earlier.qscr");
    EXPECT_EQ(m_view.callsExcept({"controls", "progress "}),
              (std::vector<std::string>{"status0 保存失败：" + saved.message,
                                        "log 保存失败：" + saved.message}));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1)
        << "temporary file left behind";

    EXPECT_FALSE(m_files.save(path("no/such/folder/x.qscr")));
    EXPECT_EQ(m_state.currentScriptPath.get(), "/earlier.qscr");
}

TEST_F(ScriptFilesTest, SavingKeepsAPrivateScriptPrivateAndLeavesReadOnlyOnesAlone)
{
    fill(m_state.mouseList, {makeRow("1", "2", "鼠标静止", "3", "4", "5", "")});
    const std::string privateFile = writeScript("private.qscr", "old", 1);
    ASSERT_EQ(::chmod(privateFile.c_str(), 0600), 0);
    ASSERT_TRUE(m_files.save(privateFile));
    struct stat info {};
    ASSERT_EQ(::stat(privateFile.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u) << "recorded keystrokes stay private";

    const std::string readOnly = writeScript("read-only.qscr", "old", 1);
    ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
    std::string before;
    ASSERT_TRUE(readWholeFile(readOnly, FileKind::Script, before));
    m_view.clear();
    const Status saved = m_files.save(readOnly);
    EXPECT_FALSE(saved);
    EXPECT_EQ(m_view.callsExcept({"controls", "progress "}).at(0),
              "status0 保存失败：" + saved.message);
    EXPECT_EQ(m_state.currentScriptPath.get(), privateFile);
    std::string after;
    ASSERT_TRUE(readWholeFile(readOnly, FileKind::Script, after));
    EXPECT_EQ(after, before);
}

// With and without the loaders' yield after each row (a headless replay loads without).
TEST_F(ScriptFilesTest, QuickSuccessiveOpensNeverMixRows)
{
    const std::string big = writeScript("big.qscr", "A", 3000);
    const std::string small = writeScript("small.qscr", "B", 5);
    for (int round = 0; round < 40; ++round) {
        m_files.setYieldPerRow(round % 2 == 0);
        ASSERT_TRUE(m_files.open(big));
        // Let the first load get anywhere from nowhere to a few hundred rows in.
        std::this_thread::sleep_for(std::chrono::microseconds(round / 2 * 150));
        ASSERT_TRUE(m_files.open(small));
        ASSERT_TRUE(m_files.waitUntilOpened());
        for (EventTable* list : {&m_state.mouseList, &m_state.keyboardList}) {
            ASSERT_EQ(list->rowCount(), 5);
            for (int i = 0; i < 5; ++i)
                ASSERT_EQ(list->text(i, ColOperation), "B" + std::to_string(i));
        }
    }
}

TEST_F(ScriptFilesTest, ProgressRisesToTheWholeLoadAndThenHides)
{
    const std::string file = writeScript("progress.qscr", "p", 400);
    ASSERT_TRUE(m_files.open(file));
    ASSERT_TRUE(m_files.waitUntilOpened());
    m_files.stop(); // joins the loaders, so their last report has arrived
    const auto progress = m_view.progress();
    ASSERT_GE(progress.size(), 2u);
    EXPECT_EQ(progress[progress.size() - 2], (std::pair<long long, long long>{800, 800}));
    EXPECT_EQ(progress.back(), (std::pair<long long, long long>{0, 0}));
    EXPECT_LE(progress.size(), 102u);
}

TEST_F(ScriptFilesTest, PolicyLoadSetsEachFlagAfterItsListIsComplete)
{
    std::vector<Row> rows(50, makeRow("1", "2", "鼠标静止", "3", "4", "5", ""));
    fill(m_state.mouseList, rows);
    const std::string file = path("policy.qscr");
    ASSERT_TRUE(m_files.save(file)); // mouse rows only: the keyboard part is empty
    fill(m_state.policyKeyboardList, {Row(8, "stale")});

    ASSERT_TRUE(m_files.loadScriptIntoPolicyLists(file));
    const LoadDone& done = m_files.policyLoadDone();
    // Until a flag is set its list may still be short; once set the list must be complete.
    ASSERT_TRUE(waitUntilSet(done.mouse));
    EXPECT_EQ(m_state.policyMouseList.rowCount(), 50);
    ASSERT_TRUE(waitUntilSet(done.keyboard));
    EXPECT_EQ(m_state.policyKeyboardList.rowCount(), 0);
    EXPECT_EQ(m_state.mouseList.rowCount(), 50) << "visible lists untouched";

    EXPECT_FALSE(m_files.loadScriptIntoPolicyLists(path("missing.qscr")));
    // An unreadable file loads as an empty script, so a caller's wait for the flags still ends.
    EXPECT_TRUE(waitUntilSet(done.mouse));
    EXPECT_TRUE(waitUntilSet(done.keyboard));
    EXPECT_EQ(m_state.policyMouseList.rowCount(), 0);
}

TEST_F(ScriptFilesTest, StoppingAtExitEndsALoadHalfWay)
{
    const std::string file = writeScript("long.qscr", "L", 20000);
    ASSERT_TRUE(m_files.open(file));
    m_files.stop();
    const int rows = m_state.mouseList.rowCount();
    EXPECT_LT(rows, 20000);
    EXPECT_FALSE(m_files.waitUntilOpened());
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(m_state.mouseList.rowCount(), rows) << "a stopped loader went on appending";
}

} // namespace
} // namespace vorlen

namespace vorlen {
namespace {

// Rows that could not be kept otherwise go to a recovery script: never over an earlier one
// (each takes the next free number), in a folder made when missing; a folder that cannot be
// made is reported, not passed over.
TEST(ScriptFilesRecoveryTest, EachRecoveryTakesAFreeNameInAFolderMadeForIt)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/not/yet";
    SettingsStore settings(folder);
    FakeClock clock;
    AppState state(clock, settings);
    RecordingView view;
    state.window.attachView(&view);
    ScriptFiles files(state);
    const std::vector<std::string> expected = {folder + "/Vorlen-recovery.qscr",
                                               folder + "/Vorlen-recovery-2.qscr",
                                               folder + "/Vorlen-recovery-3.qscr"};
    for (int round = 1; round <= 3; ++round) {
        state.mouseList.assignRows(
            {makeRow("5", "-", "round" + std::to_string(round), "1", "2", "-1", "")});
        const Status saved = files.saveRecoveryScript();
        ASSERT_TRUE(saved) << saved.message;
    }
    EXPECT_EQ(files.existingRecoveryScripts(), expected);
    for (int round = 1; round <= 3; ++round) {
        std::string text;
        ASSERT_TRUE(decodeScriptFile(expected[size_t(round - 1)], state.scriptKey, text));
        EXPECT_NE(text.find("round" + std::to_string(round)), std::string::npos) << text;
        struct stat info {};
        ASSERT_EQ(::stat(expected[size_t(round - 1)].c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, ScriptFiles::kPrivateMode);
    }
    state.window.attachView(nullptr);

    // A file where the folder should be.
    const std::string blocked = dir.path().toStdString() + "/file";
    ASSERT_TRUE(writeFileAtomically(blocked, "x"));
    SettingsStore blockedSettings(blocked + "/sub");
    AppState blockedState(clock, blockedSettings);
    RecordingView blockedView;
    blockedState.window.attachView(&blockedView);
    ScriptFiles blockedFiles(blockedState);
    blockedState.mouseList.assignRows({makeRow("5", "-", "lost?", "1", "2", "-1", "")});
    const Status failed = blockedFiles.saveRecoveryScript();
    EXPECT_FALSE(failed);
    EXPECT_NE(failed.message.find("cannot make the folder"), std::string::npos) << failed.message;
    const auto lines = blockedView.logLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("恢复脚本保存失败"), std::string::npos) << lines.back();
    blockedState.window.attachView(nullptr);
}

} // namespace
} // namespace vorlen
