// `vorlen find-picture` as a process on the fake platform, whose screen is all black: the
// command must take only the screen from it and keep its promises on exit codes and waits.
#include "TestPictures.h"
#include "support/ProgramRunner.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>

namespace vorlen {
namespace {

struct WaitCase {
    const char* name;
    uint32_t colour; // of the 8 × 8 picture; the screen is black
    QStringList options;
    int exitCode;
    const char* printed;
    bool waitsOut; // whether it must have used up the time given
};

void PrintTo(const WaitCase& c, std::ostream* out)
{
    *out << c.name;
}

class FindPictureCommand : public ::testing::TestWithParam<WaitCase> {};

TEST_P(FindPictureCommand, ExitsAsPromised)
{
    const WaitCase& c = GetParam();
    QTemporaryDir home;
    const QString file = home.filePath(QStringLiteral("picture.bmp"));
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        const std::string bytes =
            test::bmp24(PixelImage{8, 8, std::vector<uint32_t>(64, c.colour)});
        out.write(bytes.data(), qint64(bytes.size()));
    }
    const auto start = std::chrono::steady_clock::now();
    const testing::ProgramRun run =
        testing::runProgram(QStringLiteral(VORLEN_BINARY), home,
                            QStringList{QStringLiteral("find-picture"), file} + c.options, {},
                            {QStringLiteral("VORLEN_PLATFORM=fake")});
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    EXPECT_EQ(run.out, std::string(c.printed) + "\n");
    if (c.waitsOut)
        EXPECT_GE(elapsed, std::chrono::milliseconds(400));
    else
        EXPECT_LT(elapsed, std::chrono::seconds(20)) << "waited for a condition already met";
}

const QString kWait = QStringLiteral("--wait");
const QString kGone = QStringLiteral("--gone");

INSTANTIATE_TEST_SUITE_P(
    Table, FindPictureCommand,
    ::testing::Values(
        WaitCase{"FoundAtOnce", 0x000000, {}, 0, "0 0", false},
        WaitCase{"NotFound", 0xffffff, {}, 1, "-1 -1", false},
        WaitCase{"WaitEndsWhenFound", 0x000000, {kWait, QStringLiteral("60")}, 0, "0 0", false},
        WaitCase{"WaitRunsOut", 0xffffff, {kWait, QStringLiteral("0.4")}, 1, "-1 -1", true},
        WaitCase{"GoneAlready", 0xffffff, {kWait, QStringLiteral("60"), kGone}, 0, "-1 -1", false},
        WaitCase{"NeverGone", 0x000000, {kWait, QStringLiteral("0.4"), kGone}, 1, "0 0", true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vorlen
