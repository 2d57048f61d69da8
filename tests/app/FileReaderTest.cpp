#include "app/FileReader.h"
#include "support/FileTestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

using namespace vorlen;
using namespace vorlen::test;

namespace {

struct FileReaderTest : ::testing::Test {
    QTemporaryDir dir;
    std::string path(const std::string& name) const
    {
        return dir.path().toStdString() + "/" + name;
    }
};

// Files that would block a reader in open() (a FIFO without a writer) or never end (a
// device): each must be refused at once, whatever kind of file was asked for, with a line that
// says why. The test ends within milliseconds or, on a regression, hangs in the read itself.
TEST_F(FileReaderTest, RefusesWhatIsNotAFileItMayReadAtOnce)
{
    struct Case {
        const char* name;
        std::function<std::string(FileReaderTest&, FileKind)> make; // returns the path to read
        const char* message;
    };
    const Case cases[] = {
        {"a FIFO",
         [](FileReaderTest& t, FileKind) {
             ::mkfifo(t.path("fifo").c_str(), 0600);
             return t.path("fifo");
         },
         "not a regular file"},
        {"/dev/zero", [](FileReaderTest&, FileKind) { return std::string("/dev/zero"); },
         "not a regular file"},
        {"a link to /dev/zero",
         [](FileReaderTest& t, FileKind) {
             ::symlink("/dev/zero", t.path("zero").c_str());
             return t.path("zero");
         },
         "not a regular file"},
        {"a folder", [](FileReaderTest& t, FileKind) { return t.dir.path().toStdString(); },
         "it is a folder"},
        {"a loop of links",
         [](FileReaderTest& t, FileKind) {
             ::symlink(t.path("b").c_str(), t.path("a").c_str());
             ::symlink(t.path("a").c_str(), t.path("b").c_str());
             return t.path("a");
         },
         "Too many levels of symbolic links"},
        {"one byte past the limit",
         [](FileReaderTest& t, FileKind kind) {
             makeSparseFile(t.path("huge"), FileReader::maxBytes(kind) + 1);
             return t.path("huge");
         },
         "larger than the"},
        {"a missing file", [](FileReaderTest& t, FileKind) { return t.path("none"); },
         "No such file or directory"},
    };
    for (const FileKind kind : {FileKind::Script, FileKind::Picture, FileKind::Settings})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", kind " + std::to_string(int(kind)));
            const std::string file = c.make(*this, kind);
            std::string bytes = "stale";
            const Status read = readWholeFile(file, kind, bytes);
            EXPECT_FALSE(read);
            EXPECT_NE(read.message.find(c.message), std::string::npos) << read.message;
            EXPECT_NE(read.message.find(file), std::string::npos) << read.message;
            EXPECT_EQ(read.message.find('\n'), std::string::npos);
            EXPECT_TRUE(bytes.empty());
            for (const char* name : {"fifo", "zero", "a", "b", "huge"})
                ::unlink(path(name).c_str());
        }
}

TEST_F(FileReaderTest, ReadsRegularFilesUpToTheLimitOfTheirKind)
{
    ASSERT_TRUE(writePlainFile(path("plain"), std::string("a\0b", 3)));
    ASSERT_EQ(::symlink("plain", path("link").c_str()), 0);
    for (const char* name : {"plain", "link"}) {
        std::string bytes;
        ASSERT_TRUE(readWholeFile(path(name), FileKind::Script, bytes)) << name;
        EXPECT_EQ(bytes, std::string("a\0b", 3)) << name;
    }
    // The limit itself is allowed: only what lies past it is refused.
    ASSERT_TRUE(makeSparseFile(path("full"), FileReader::kMaxSettingsBytes));
    std::string bytes;
    ASSERT_TRUE(readWholeFile(path("full"), FileKind::Settings, bytes));
    EXPECT_EQ(int64_t(bytes.size()), FileReader::kMaxSettingsBytes);
    EXPECT_LE(FileReader::kMaxSettingsBytes, FileReader::kMaxScriptBytes);

    FileReader reader;
    EXPECT_FALSE(reader.open(path("none"), FileKind::Settings));
    EXPECT_TRUE(reader.missing()) << "a first start, not an unreadable file";
    EXPECT_FALSE(reader.open(dir.path().toStdString(), FileKind::Settings));
    EXPECT_FALSE(reader.missing());
}

} // namespace
