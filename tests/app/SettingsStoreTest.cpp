/*
 * Exercises the settings from the raw bytes on disk up to the application state. SettingsStore
 * answers loads from the copy it read first, while a save changes one key in the file's current
 * content. Typed helpers add defaults and bounds to the stored text, and loadSettings and the
 * setter functions carry values between the store and AppState. A second store or AppState over
 * the same folder plays the part of a restart.
 */
#include "app/SettingsStore.h"
#include "app/AppState.h"
#include "app/FileIo.h"
#include "app/SettingsApplier.h"
#include "app/SettingsTable.h"
#include "platform/fake/FakeClock.h"
#include "support/FileTestSupport.h"
#include "support/RecordingView.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

using namespace vorlen;
using namespace vorlen::test;

namespace {

// The declaration order matters: the folder comes from dir, the store from the folder, and the
// state from the clock and the store. Each test gets a temporary folder of its own.
struct SettingsFixture : ::testing::Test {
    QTemporaryDir dir;
    std::string folder = dir.path().toStdString();
    SettingsStore settings{folder};
    FakeClock clock;
    AppState state{clock, settings};

    // Reading and writing here go around the store, so a test can see or plant exact bytes, code
    // page included.
    std::string fileBytes() const { return plainFileBytes(settings.path()); }
    void writeFile(const std::string& bytes) const { writePlainFile(settings.path(), bytes); }
};

TEST_F(SettingsFixture, BooleansAreCodePage936BytesOnDisk)
{
    ASSERT_TRUE(settings.save("colour", SettingsStore::boolText(true)));
    ASSERT_TRUE(settings.save("aero", SettingsStore::boolText(false)));
    // √ is A1 CC and × is A1 C1 in code page 936, while load() gives UTF-8 back. The file did not
    // exist before, so the first save also had to create the [ALL] section.
    EXPECT_EQ(fileBytes(), "[ALL]\r\ncolour=\xA1\xCC\r\naero=\xA1\xC1\r\n");
    EXPECT_EQ(settings.load("colour"), "√");
    EXPECT_EQ(settings.path(), folder + "/Vorlen.ini");
}

TEST_F(SettingsFixture, MissingFileGivesTheDefaults)
{
    loadSettings(state);
    EXPECT_FALSE(state.menu.mouseKeyboardSync);
    EXPECT_FALSE(state.menu.colourMarking);
    EXPECT_FALSE(state.menu.tickTimeSource) << "system time is ticked";
    EXPECT_EQ(state.menu.skin, 0);
    EXPECT_FALSE(state.menu.aero);
    EXPECT_EQ(state.delayMode.load(), DelayMode::System)
        << "an absent `way` starts with the system delay";
    for (const auto& flag : state.monitorFlags)
        EXPECT_TRUE(flag) << "a first recording records every kind";
    EXPECT_EQ(state.ownHotkeys.choices(), defaultHotkeyChoices());
    EXPECT_FALSE(state.menu.followWindows);
    EXPECT_EQ(state.windowWaitSeconds, 10);
}

TEST_F(SettingsFixture, FollowWindowsIsStoredAndTheWindowWaitIsClamped)
{
    toggleFollowWindows(state);
    EXPECT_TRUE(state.menu.followWindows);
    EXPECT_EQ(settings.load("follow-windows"), "√");
    struct Case {
        const char* stored;
        int seconds;
    };
    // The wait is kept within 0 and 86400 seconds, which is one day. The text x has no leading
    // number and reads as 0, not as the default of 10 that an absent key gives.
    const Case cases[] = {{"30", 30}, {"0", 0}, {"-5", 0}, {"999999", 86400}, {"x", 0}};
    for (const Case& c : cases) {
        ASSERT_TRUE(settings.save("window-wait", c.stored));
        AppState restarted{clock, settings};
        loadSettings(restarted);
        EXPECT_TRUE(restarted.menu.followWindows);
        EXPECT_EQ(restarted.windowWaitSeconds, c.seconds) << c.stored;
    }
    toggleFollowWindows(state);
    EXPECT_EQ(settings.load("follow-windows"), "×");
}

TEST_F(SettingsFixture, AFileWithoutMonitorKeysKeepsEveryKindOff)
{
    // One unrelated key is enough for the file to count as present, so the rule that turns every
    // kind on for a missing file no longer applies.
    writeFile("[ALL]\r\ncolour=\xA1\xCC\r\n");
    loadSettings(state);
    for (const auto& flag : state.monitorFlags)
        EXPECT_FALSE(flag);
}

TEST_F(SettingsFixture, HotkeysAreStoredByNameOrAsOff)
{
    setHotkey(state, HotkeyAction::Exit, {{84, kModControl}, false});
    setHotkey(state, HotkeyAction::Demo, {{120, kModControl | kModShift}, true});
    EXPECT_EQ(settings.load("hotkey-exit"), "×");
    EXPECT_EQ(settings.load("hotkey-demo"), "Ctrl+Shift+F9");
    ASSERT_TRUE(settings.save("hotkey-loop", "Ctrl+Esc")) << "a key no hotkey can be";

    AppState restarted{clock, settings};
    loadSettings(restarted);
    HotkeyChoices expected = defaultHotkeyChoices();
    // The stored × carries no key, so the key comes from the defaults and only the off state from
    // the file.
    expected[static_cast<size_t>(HotkeyAction::Exit)].enabled = false;
    expected[static_cast<size_t>(HotkeyAction::Demo)].key = {120, kModControl | kModShift};
    EXPECT_EQ(restarted.ownHotkeys.choices(), expected) << "the unreadable one keeps F3";
}

TEST_F(SettingsFixture, StoredValuesAreReadAndGarbageIsFalseOrTheLeadingNumber)
{
    // Planted as bytes, so that texts the program's own saves would not produce, such as -1abc or
    // a value with blanks around it, reach the reader.
    writeFile(
        "[ALL]\r\nmouse-keyboard=\xA1\xCC\r\nway=0\r\ncolour=1\r\nwindowsstartime=\xA1\xCC\r\n"
        "skin=-1abc\r\naero=true\r\nmouse-stop=\xA1\xCC\r\nmouse-move=\xA1\xC1\r\n"
        "keyboard-all= \xA1\xCC \r\n");
    loadSettings(state);
    EXPECT_TRUE(state.menu.mouseKeyboardSync);
    EXPECT_EQ(state.delayMode.load(), DelayMode::Program)
        << "a stored program delay survives a restart";
    EXPECT_FALSE(state.menu.colourMarking) << "1 is not √";
    EXPECT_TRUE(state.menu.tickTimeSource);
    EXPECT_EQ(state.menu.skin, -1);
    EXPECT_FALSE(state.menu.aero) << "the word true is not √";
    // The flags are indexed by kind: mouse-stop is 0, mouse-move is 1 and keyboard-all is 8.
    EXPECT_TRUE(state.monitorFlags[0]);
    EXPECT_FALSE(state.monitorFlags[1]);
    EXPECT_TRUE(state.monitorFlags[8]) << "blanks around a value are not part of it";
}

// Absent keys read as the table's defaults; stored numbers are clamped to the bounds; a save
// writes the stored token the next start reads back.
TEST_F(SettingsFixture, TheTableGivesDefaultsBoundsAndRoundTrips)
{
    // Made up for this test: a default of 50 with bounds 0 and 100. The default lies away from
    // both bounds, so it cannot be mistaken for a clamped value.
    constexpr SettingSpec kPercent{"percent", SettingType::Int, 50, 0, 100};
    // On by default, so that a stored × can be told from an absent key.
    constexpr SettingSpec kOnByDefault{"on", SettingType::Bool, 1};
    EXPECT_EQ(loadInt(settings, kPercent), 50);
    EXPECT_TRUE(loadBool(settings, kOnByDefault));
    EXPECT_EQ(loadInt(settings, Setting::kDelayWay), static_cast<int>(DelayMode::System));

    struct Case {
        const char* stored;
        int read;
    };
    // Text without a number reads as 0 and not as the default. A number beyond the int range ends
    // at the upper bound, so it must not wrap on the way.
    for (const Case& c : {Case{"7", 7}, Case{"250", 100}, Case{"-3", 0}, Case{"x", 0},
                          Case{"99999999999999", 100}}) {
        ASSERT_TRUE(settings.save(kPercent.key, c.stored));
        // A new store reads the file again, so this checks what was written and not what the first
        // store remembers.
        EXPECT_EQ(loadInt(SettingsStore(folder), kPercent), c.read) << c.stored;
    }
    // The bounds hold for writing too: 1000 reaches the file as 100.
    ASSERT_TRUE(saveInt(settings, kPercent, 1000));
    EXPECT_EQ(settings.load("percent"), "100");
    ASSERT_TRUE(saveBool(settings, kOnByDefault, false));
    EXPECT_FALSE(loadBool(SettingsStore(folder), kOnByDefault)) << "a stored × beats the default";
    EXPECT_EQ(loadInt(settings, Setting::kSkin), 0);
    ASSERT_TRUE(settings.save("skin", "99999999999"));
    EXPECT_EQ(loadInt(settings, Setting::kSkin), INT_MAX) << "saturates at the int range";
}

TEST_F(SettingsFixture, WritingKeepsKeysAndSectionsWeDoNotKnow)
{
    // [ALL] stands between two other sections. The existing key is changed in place, and the new
    // one goes after the last key of [ALL], before the blank line that precedes [Tail].
    writeFile(
        "; comment\r\n[Other]\r\nfoo=bar\r\n[ALL]\r\nmystery=42\r\nway=0\r\n\r\n[Tail]\r\nx=1\r\n");
    ASSERT_TRUE(settings.save("way", "1"));
    ASSERT_TRUE(settings.save("colour", "√"));
    EXPECT_EQ(fileBytes(), "; comment\r\n[Other]\r\nfoo=bar\r\n[ALL]\r\nmystery=42\r\nway=1\r\n"
                           "colour=\xA1\xCC\r\n\r\n[Tail]\r\nx=1\r\n");
}

TEST_F(SettingsFixture, AFailedWriteIsReportedOnceAndTheChoiceStillApplies)
{
    RecordingView view;
    state.window.attachView(&view);
    // Reports go to the log and so to the view, which lets the test count them as view calls.
    settings.setFailureReporter([&](const std::string& why) { state.window.appendLog(why); });
    // Without write permission on the folder no new file can be created in it, so the save fails.
    // The permission is given back at the end so that the temporary folder can be removed.
    ASSERT_EQ(::chmod(folder.c_str(), 0500), 0);
    if (::geteuid() == 0) {
        // root writes anyway; make the target a folder so the rename fails
        ::chmod(folder.c_str(), 0700);
        ::mkdir(settings.path().c_str(), 0700);
    }
    setMonitorFlag(state, 2, true);
    setMonitorFlag(state, 3, true);
    EXPECT_TRUE(state.monitorFlags[2]);
    EXPECT_TRUE(state.monitorFlags[3]);
    // Two saves failed, but only the first is reported.
    ASSERT_EQ(view.calls().size(), 1u);
    EXPECT_EQ(view.calls()[0].rfind("log ", 0), 0u);
    ::chmod(folder.c_str(), 0700);
}

// Reading waits for the next start, but a save never writes back an old copy: what the file
// holds when it saves is kept, with its own key changed.
TEST_F(SettingsFixture, TheFileIsReadOnceAndASaveChangesItsKeyInWhatTheFileHoldsThen)
{
    writeFile("[ALL]\r\nway=0\r\n[Mine]\r\nkept=1\r\n");
    EXPECT_EQ(settings.load("way"), "0");
    writeFile("[ALL]\r\nway=1\r\ncolour=\xA1\xCC\r\n[Mine]\r\nkept=2\r\n");
    EXPECT_EQ(settings.load("way"), "0");
    EXPECT_FALSE(settings.has("colour"));
    EXPECT_EQ(SettingsStore(folder).load("way"), "1") << "a new start reads the file again";
    // The store still remembers way=0 and knows no colour, yet the result must hold way=1, colour
    // and kept=2 from the second writing, with only aero added.
    ASSERT_TRUE(settings.save("aero", "×"));
    EXPECT_EQ(fileBytes(),
              "[ALL]\r\nway=1\r\ncolour=\xA1\xCC\r\naero=\xA1\xC1\r\n[Mine]\r\nkept=2\r\n");
}

// Two windows sharing a HOME: each one's saves keep what the other saved meanwhile.
TEST_F(SettingsFixture, TwoStoresOnOneFileKeepEachOthersKeys)
{
    SettingsStore other(folder);
    // Both stores look at the still missing file before the first save, so from then on each holds
    // a copy that lacks what the other writes.
    EXPECT_FALSE(settings.has("way"));
    EXPECT_FALSE(other.has("way"));
    ASSERT_TRUE(settings.save("way", "1"));
    ASSERT_TRUE(other.save("aero", "×"));
    ASSERT_TRUE(settings.save("colour", "√"));
    ASSERT_TRUE(other.save("way", "0"));
    const SettingsStore next(folder);
    EXPECT_EQ(next.load("way"), "0") << "the last save of a key wins";
    EXPECT_EQ(next.load("aero"), "×");
    EXPECT_EQ(next.load("colour"), "√");
}

// A settings file we cannot read holds settings we do not know: writing what we hold over it
// would wipe them. The choice applies for the run and the log says once why it is not kept.
TEST_F(SettingsFixture, AFileThatCannotBeReadIsNeverReplaced)
{
    // `make` places something at the store's path that exists but cannot be read as settings.
    struct Case {
        const char* name;
        std::function<void(const std::string& file)> make;
    };
    // A FIFO with no writer would block a plain open for reading, so this case also shows that the
    // store does not hang on one. The last file is one byte over the limit and sparse, so it takes
    // hardly any disk space.
    std::vector<Case> cases = {
        {"a folder", [](const std::string& file) { ::mkdir(file.c_str(), 0700); }},
        {"a FIFO", [](const std::string& file) { ::mkfifo(file.c_str(), 0600); }},
        {"a file past the limit",
         [](const std::string& file) { makeSparseFile(file, FileReader::kMaxSettingsBytes + 1); }},
    };
    // root can read a file whatever its mode, so this case is added for other users only.
    if (::geteuid() != 0)
        cases.push_back({"a file we may not read", [](const std::string& file) {
                             // Mode 0200 allows writing but not reading, so the file's own mode
                             // does not forbid the write that must not happen.
                             writePlainFile(file, "[ALL]\r\nway=0\r\n", 0200);
                         }});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir caseDir;
        SettingsStore store(caseDir.path().toStdString());
        // Placed after the store is constructed, which works because the store reads its file at
        // first use and not in the constructor.
        c.make(store.path());
        struct stat before {};
        ASSERT_EQ(::stat(store.path().c_str(), &before), 0);
        std::vector<std::string> reports;
        store.setFailureReporter([&](const std::string& why) { reports.push_back(why); });

        EXPECT_FALSE(store.save("way", "1"));
        EXPECT_FALSE(store.save("colour", "√"));
        EXPECT_EQ(store.load("way"), "1") << "the change applies for the run";
        EXPECT_EQ(store.load("colour"), "√");
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_NE(reports[0].find("could not be read"), std::string::npos) << reports[0];
        struct stat after {};
        ASSERT_EQ(::stat(store.path().c_str(), &after), 0);
        // A replacement by rename would show as another inode, and a write in place as another
        // size or modification time.
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_size, before.st_size);
        EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    }
}

TEST_F(SettingsFixture, SyncEntryTogglesAndLeavesItsTipToTheWindow)
{
    RecordingView view;
    state.window.attachView(&view);
    // The return value is the new state. The view gets no call, so a caller that wants to show a
    // tip has to use this value.
    EXPECT_TRUE(toggleMouseKeyboardSync(state));
    EXPECT_EQ(settings.load("mouse-keyboard"), "√");
    EXPECT_FALSE(toggleMouseKeyboardSync(state));
    EXPECT_EQ(settings.load("mouse-keyboard"), "×");
    EXPECT_TRUE(view.calls().empty());
}

} // namespace
