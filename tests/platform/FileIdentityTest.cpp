// The identity PictureCache compares to know whether a picture file must be decoded again.
#include "platform/FileIdentity.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

using namespace vorlen;

namespace {

class FileIdentityTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char folder[] = "/tmp/vorlen-identity-XXXXXX";
        ASSERT_NE(::mkdtemp(folder), nullptr);
        m_folder = folder;
    }
    void TearDown() override
    {
        for (const char* name : {"a", "b"})
            ::unlink((m_folder + "/" + name).c_str());
        ::rmdir(m_folder.c_str());
    }

    std::string path(const char* name) const { return m_folder + "/" + name; }
    static void write(const std::string& file, const std::string& bytes, int flags)
    {
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | flags, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), ssize_t(bytes.size()));
        ::close(fd);
    }
    static std::optional<FileIdentity> identityOf(const std::string& file)
    {
        const int fd = ::open(file.c_str(), O_RDONLY);
        auto identity = fileIdentity(fd);
        if (fd >= 0)
            ::close(fd);
        return identity;
    }

    std::string m_folder;
};

TEST_F(FileIdentityTest, TheSameFileKeepsItsIdentityAndAChangedOneLosesIt)
{
    write(path("a"), "picture", O_TRUNC);
    const auto before = identityOf(path("a"));
    ASSERT_TRUE(before);
    EXPECT_EQ(identityOf(path("a")), before);
    EXPECT_EQ(before->size, 7);

    // Replaced by a rename, with the same size: another file.
    write(path("b"), "PICTURE", O_TRUNC);
    ASSERT_EQ(std::rename(path("b").c_str(), path("a").c_str()), 0);
    const auto renamed = identityOf(path("a"));
    ASSERT_TRUE(renamed);
    EXPECT_NE(renamed, before);

    // Grown in place.
    write(path("a"), "more", O_APPEND);
    const auto grown = identityOf(path("a"));
    ASSERT_TRUE(grown);
    EXPECT_NE(grown, renamed);
    EXPECT_EQ(grown->file, renamed->file);
}

TEST_F(FileIdentityTest, ADescriptorThatIsNotOpenHasNone)
{
    EXPECT_FALSE(fileIdentity(-1));
    EXPECT_FALSE(identityOf(path("missing")));
}

} // namespace
