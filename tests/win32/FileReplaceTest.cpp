#include "platform/FileReplace.h"
#include "platform/FileIdentity.h"
#include "platform/ReadOnlyFile.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace vorlen {
namespace {

// A folder of its own under the temporary folder, removed with what is in it.
class Win32FileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char base[MAX_PATH];
        ASSERT_GT(GetTempPathA(MAX_PATH, base), 0u);
        m_folder = std::string(base) + "vorlen-files-" + std::to_string(GetCurrentProcessId()) +
                   "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        ASSERT_TRUE(CreateDirectoryA(m_folder.c_str(), nullptr) ||
                    GetLastError() == ERROR_ALREADY_EXISTS);
    }
    void TearDown() override
    {
        WIN32_FIND_DATAA entry{};
        HANDLE search = FindFirstFileA((m_folder + "\\*").c_str(), &entry);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                const std::string file = m_folder + "\\" + entry.cFileName;
                SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileA(file.c_str());
            } while (FindNextFileA(search, &entry));
            FindClose(search);
        }
        RemoveDirectoryA(m_folder.c_str());
    }

    std::string path(const char* name) const { return m_folder + "\\" + name; }

    static std::string read(const std::string& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    int filesInFolder() const
    {
        int count = 0;
        WIN32_FIND_DATAA entry{};
        HANDLE search = FindFirstFileA((m_folder + "\\*").c_str(), &entry);
        if (search == INVALID_HANDLE_VALUE)
            return 0;
        do {
            if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                ++count;
        } while (FindNextFileA(search, &entry));
        FindClose(search);
        return count;
    }

    std::string m_folder;
};

TEST_F(Win32FileTest, ReplacesWholeAndCreatesNewFilesLeavingNoTemporaryBehind)
{
    const std::string file = path("script.qscr");
    EXPECT_EQ(replaceFile(file, "first"), "");
    EXPECT_EQ(read(file), "first");
    EXPECT_EQ(replaceFile(file, std::string("second\0with a zero", 18)), "");
    EXPECT_EQ(read(file), std::string("second\0with a zero", 18));
    EXPECT_EQ(replaceFile(file, ""), "");
    EXPECT_EQ(read(file), "");
    EXPECT_EQ(filesInFolder(), 1);
}

TEST_F(Win32FileTest, AReadOnlyFileOrAFolderIsRefusedAndLeftAsItWas)
{
    const std::string file = path("kept.qscr");
    ASSERT_EQ(replaceFile(file, "old"), "");
    ASSERT_TRUE(SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_NE(replaceFile(file, "new").find("read-only"), std::string::npos);
    EXPECT_EQ(read(file), "old");

    EXPECT_NE(replaceFile(m_folder, "new").find("not a regular file"), std::string::npos);
    EXPECT_NE(replaceFile(path("missing\\x.qscr"), "new"), "");
    EXPECT_EQ(filesInFolder(), 1);
}

TEST_F(Win32FileTest, TemporaryFilesOfEndedSavesAreRemovedByTheNextSave)
{
    // A process id no process has (ids are multiples of four), and our own, which is running.
    const std::string prefix(kSaveTempPrefix);
    const std::string gone = path((prefix + "4294967291.abcdef").c_str());
    const std::string running =
        path((prefix + std::to_string(GetCurrentProcessId()) + ".ghijkl").c_str());
    for (const std::string& leftover : {gone, running})
        std::ofstream(leftover, std::ios::binary) << "partial";
    ASSERT_EQ(replaceFile(path("next.qscr"), "bytes"), "");
    EXPECT_EQ(GetFileAttributesA(gone.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_NE(GetFileAttributesA(running.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(Win32FileTest, AFileReplacedBySavingGetsAnotherIdentity)
{
    const std::string file = path("picture.bmp");
    const auto identityOf = [](const std::string& name) {
        const int fd = _open(name.c_str(), _O_RDONLY | _O_BINARY);
        std::optional<FileIdentity> identity = fileIdentity(fd);
        if (fd >= 0)
            _close(fd);
        return identity;
    };
    ASSERT_EQ(replaceFile(file, "one"), "");
    const std::optional<FileIdentity> first = identityOf(file);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->size, 3);
    EXPECT_EQ(identityOf(file), first); // unchanged file, same identity
    ASSERT_EQ(replaceFile(file, "two"), "");
    const std::optional<FileIdentity> second = identityOf(file);
    ASSERT_TRUE(second.has_value());
    EXPECT_NE(second, first);
    EXPECT_FALSE(fileIdentity(-1).has_value());
}

TEST_F(Win32FileTest, AReadOnlyFileTellsAFileFromAFolderAndANameWithNothingBehindIt)
{
    const std::string file = path("long.qscr");
    ASSERT_EQ(replaceFile(file, std::string(70000, 'x') + "end"), "");
    bool missing = true;
    ReadOnlyFile reader;
    ASSERT_EQ(reader.open(file, missing), "");
    EXPECT_FALSE(missing);
    EXPECT_EQ(reader.type(), FileType::Regular);
    EXPECT_EQ(reader.size(), 70003);
    EXPECT_TRUE(reader.identity().has_value());
    std::string bytes, error;
    char buffer[65536];
    for (int64_t got; (got = reader.read(buffer, sizeof buffer, error)) > 0;)
        bytes.append(buffer, size_t(got));
    EXPECT_EQ(error, "");
    EXPECT_EQ(bytes.size(), 70003u);
    EXPECT_EQ(bytes.substr(bytes.size() - 3), "end");

    ASSERT_EQ(reader.open(m_folder, missing), "");
    EXPECT_EQ(reader.type(), FileType::Folder);

    EXPECT_NE(reader.open(path("absent.qscr"), missing), "");
    EXPECT_TRUE(missing);
}

} // namespace
} // namespace vorlen
