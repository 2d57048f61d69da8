#include "app/FileIo.h"
#include "app/SettingsStore.h"
#include "support/FileTestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace vorlen;
using namespace vorlen::test;

namespace {

constexpr const char* kOld = "[ALL]\r\nway=0\r\n";
constexpr const char* kNew = "[ALL]\r\nway=1\r\n";

// Both ways the program saves a file it keeps: a script (written whole) and the settings.
struct Saver {
    const char* name;
    std::function<Status(const std::string& folder)> save;
};
const Saver kSavers[] = {
    {"script",
     [](const std::string& folder) { return writeFileAtomically(folder + "/Vorlen.ini", kNew); }},
    {"settings", [](const std::string& folder) { return SettingsStore(folder).save("way", "1"); }},
};

struct FileSaveTest : ::testing::Test {
    QTemporaryDir dir;
    std::string root = dir.path().toStdString();

    // Files in `folder` other than the ones named, sorted: what a save left behind.
    static std::vector<std::string> strays(const std::string& folder,
                                           const std::set<std::string>& expected)
    {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (!entry.is_directory() && !expected.count(entry.path().filename().string()))
                found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    }
    using Names = std::vector<std::string>;
};

struct SaveCase {
    const char* name;
    mode_t mode;
    bool throughLink;
    bool saved;
    const char* message; // part of the failure's reason
};

TEST_F(FileSaveTest, KeepsTheModeFollowsLinksAndRefusesReadOnlyFiles)
{
    const SaveCase cases[] = {
        {"over a private file", 0600, false, true, ""},
        {"over a shared file", 0664, false, true, ""},
        {"through a link", 0640, true, true, ""},
        {"onto a read-only file", 0444, false, false, "read-only"},
        {"onto a read-only file through a link", 0400, true, false, "read-only"},
    };
    int round = 0;
    for (const Saver& saver : kSavers)
        for (const SaveCase& c : cases) {
            SCOPED_TRACE(std::string(saver.name) + " " + c.name);
            const std::string folder = root + "/" + std::to_string(++round);
            ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
            std::string target = folder + "/Vorlen.ini";
            if (c.throughLink) {
                ASSERT_EQ(::mkdir((folder + "/real").c_str(), 0700), 0);
                target = folder + "/real/kept.ini";
                ASSERT_EQ(::symlink("real/kept.ini", (folder + "/Vorlen.ini").c_str()), 0);
            }
            ASSERT_TRUE(writePlainFile(target, kOld, c.mode));

            const Status status = saver.save(folder);
            EXPECT_EQ(bool(status), c.saved) << status.message;
            EXPECT_NE(status.message.find(c.message), std::string::npos) << status.message;
            EXPECT_EQ(plainFileBytes(target), c.saved ? kNew : kOld);
            EXPECT_EQ(fileMode(target), c.mode);
            struct stat link {};
            ASSERT_EQ(::lstat((folder + "/Vorlen.ini").c_str(), &link), 0);
            EXPECT_EQ(S_ISLNK(link.st_mode), c.throughLink) << "the link was replaced by a file";
            EXPECT_EQ(strays(folder, {"Vorlen.ini"}), Names());
            if (c.throughLink) {
                EXPECT_EQ(strays(folder + "/real", {"kept.ini"}), Names());
            }
        }
}

// A file with a second hard link stays one file: both names show the saved bytes.
TEST_F(FileSaveTest, AHardLinkedFileKeepsItsLinks)
{
    int round = 0;
    for (const Saver& saver : kSavers) {
        SCOPED_TRACE(saver.name);
        const std::string folder = root + "/" + std::to_string(++round);
        ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
        const std::string target = folder + "/Vorlen.ini";
        const std::string other = root + "/linked-" + std::to_string(round) + ".ini";
        ASSERT_TRUE(writePlainFile(target, kOld, 0640));
        ASSERT_EQ(::link(target.c_str(), other.c_str()), 0);

        const Status status = saver.save(folder);
        EXPECT_TRUE(status) << status.message;
        EXPECT_EQ(plainFileBytes(target), kNew);
        EXPECT_EQ(plainFileBytes(other), kNew) << "the other name still shows the old bytes";
        struct stat info {};
        ASSERT_EQ(::stat(target.c_str(), &info), 0);
        EXPECT_EQ(info.st_nlink, 2u);
        EXPECT_EQ(fileMode(target), 0640u);
        EXPECT_EQ(strays(folder, {"Vorlen.ini"}), Names());
    }
}

// The in-place rewrite runs out of disk halfway: the saved name still gets the new bytes (the
// copy replaces it), and the save says truthfully what the other link now holds.
TEST_F(FileSaveTest, AHardLinkedFileRewrittenHalfwayIsSavedWithANotice)
{
    SmallTmpfs disk(root);
    if (!disk.mounted())
        GTEST_SKIP() << "cannot mount a tmpfs here (not root)";
    const std::string target = root + "/script.qscr";
    const std::string other = root + "/other.qscr";
    ASSERT_TRUE(writePlainFile(target, "old", 0600));
    ASSERT_EQ(::link(target.c_str(), other.c_str()), 0);
    disk.fill();
    // Room for the whole copy, but not for a second whole copy in the file itself.
    constexpr off_t kPage = 4096;
    const std::string bytes(6 * kPage, 'n');
    const std::string filler = root + "/filler";
    struct stat full {};
    ASSERT_EQ(::stat(filler.c_str(), &full), 0);
    ASSERT_EQ(::truncate(filler.c_str(), full.st_size - 8 * kPage), 0);

    const Status status = writeFileAtomically(target, bytes);
    EXPECT_TRUE(status) << status.message;
    EXPECT_NE(status.notice.find("partly written"), std::string::npos) << status.notice;
    EXPECT_NE(status.notice.find("No space left on device"), std::string::npos) << status.notice;
    EXPECT_EQ(plainFileBytes(target), bytes);
    EXPECT_NE(plainFileBytes(other), "old") << "nothing was written in place: no fault shown";
    EXPECT_EQ(strays(root, {"script.qscr", "other.qscr", "filler"}), Names());
}

// Until the file itself is rewritten, the copy beside it is the only whole one: a save killed
// meanwhile must not have it removed by the next save's clean-up of dead saves' files.
TEST_F(FileSaveTest, TheCopyIsOutOfTheCleanUpsReachWhileTheFileIsRewritten)
{
    const std::string target = root + "/script.qscr";
    ASSERT_TRUE(writePlainFile(target, "old", 0600));
    ASSERT_EQ(::link(target.c_str(), (root + "/other.qscr").c_str()), 0);
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, root.c_str(),
                                  IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_MODIFY),
              0);

    ASSERT_TRUE(writeFileAtomically(target, kNew));

    // Replays the folder's changes up to the first write into the file itself.
    std::set<std::string> live;
    std::set<std::string> liveAtRewrite;
    bool rewritten = false;
    alignas(inotify_event) char buffer[64 * 1024];
    ssize_t length = 0;
    while (!rewritten && (length = ::read(watch, buffer, sizeof buffer)) > 0) {
        for (ssize_t at = 0; at < length && !rewritten;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            at += ssize_t(sizeof(inotify_event) + event->len);
            const std::string name = event->len ? event->name : "";
            if (event->mask & (IN_CREATE | IN_MOVED_TO))
                live.insert(name);
            else if (event->mask & (IN_DELETE | IN_MOVED_FROM))
                live.erase(name);
            else if ((event->mask & IN_MODIFY) && name == "script.qscr") {
                rewritten = true;
                liveAtRewrite = live;
            }
        }
    }
    ::close(watch);
    ASSERT_TRUE(rewritten) << "the file was not rewritten in place";
    for (const std::string& name : liveAtRewrite)
        EXPECT_NE(name.rfind(std::string(kSaveTempPrefix), 0), 0u)
            << name << " would be removed if this save were killed now";
    EXPECT_EQ(liveAtRewrite.size(), 1u) << "no copy was kept beside the file";
    EXPECT_EQ(strays(root, {"script.qscr", "other.qscr"}), Names());
}

TEST_F(FileSaveTest, NewFilesGetWhatTheUmaskAllows)
{
    const mode_t saved = ::umask(027);
    for (const Saver& saver : kSavers) {
        const std::string folder = root + "/" + saver.name;
        ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
        EXPECT_TRUE(saver.save(folder)) << saver.name;
        EXPECT_EQ(plainFileBytes(folder + "/Vorlen.ini"), kNew) << saver.name;
        EXPECT_EQ(fileMode(folder + "/Vorlen.ini"), mode_t(0640)) << saver.name;
    }
    ::umask(saved);
}

TEST_F(FileSaveTest, AFullDiskIsReportedAndTheOldFileKept)
{
    for (const Saver& saver : kSavers) {
        SCOPED_TRACE(saver.name);
        const std::string folder = root + "/" + saver.name;
        ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
        SmallTmpfs disk(folder);
        if (!disk.mounted())
            GTEST_SKIP() << "cannot mount a tmpfs here (not root)";
        ASSERT_TRUE(writePlainFile(folder + "/Vorlen.ini", kOld, 0600));
        disk.fill();

        const Status status = saver.save(folder);
        EXPECT_FALSE(status);
        EXPECT_NE(status.message.find("No space left on device"), std::string::npos)
            << status.message;
        EXPECT_EQ(plainFileBytes(folder + "/Vorlen.ini"), kOld);
        EXPECT_EQ(fileMode(folder + "/Vorlen.ini"), mode_t(0600));
        EXPECT_EQ(strays(folder, {"Vorlen.ini", "filler"}), Names());
    }
}

TEST_F(FileSaveTest, RefusesToReplaceWhatIsNotAFile)
{
    ASSERT_EQ(::mkfifo((root + "/Vorlen.ini").c_str(), 0600), 0);
    const Status status = writeFileAtomically(root + "/Vorlen.ini", kNew);
    EXPECT_FALSE(status);
    EXPECT_NE(status.message.find("not a regular file"), std::string::npos) << status.message;
    struct stat info {};
    ASSERT_EQ(::lstat((root + "/Vorlen.ini").c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST_F(FileSaveTest, RemovesWhatKilledSavesLeftButNotRunningOnes)
{
    // A process that has ended: its id is free (ids are not reused this soon).
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);
    const std::string prefix(kSaveTempPrefix);
    const std::string dead = prefix + std::to_string(child) + ".AbC123";
    const std::string running = prefix + std::to_string(::getppid()) + ".x";
    const std::string notOurs = prefix + "notes.txt";
    for (const std::string& name : {dead, running, notOurs})
        ASSERT_TRUE(writePlainFile(root + "/" + name, "partial"));

    ASSERT_TRUE(writeFileAtomically(root + "/script.qscr", kNew));
    EXPECT_EQ(strays(root, {"script.qscr"}), Names({running, notOurs}));
}

} // namespace
