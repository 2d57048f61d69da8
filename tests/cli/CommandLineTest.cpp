#include "support/ProgramRunner.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vorlen {
namespace {

struct RefusedCase {
    const char* name;
    QStringList args;
    const char* why; // the start of the one-line reason
};

void PrintTo(const RefusedCase& c, std::ostream* out)
{
    *out << c.name;
}

class CommandLineTest : public ::testing::TestWithParam<RefusedCase> {
protected:
    void SetUp() override
    {
        QFile script(m_home.filePath(QStringLiteral("a.qscr")));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    }

    QTemporaryDir m_home;
};

// None of these may start the window (it would never end here): each prints why and the
// usage, and exits 2.
TEST_P(CommandLineTest, RefusesWithTheUsage)
{
    const RefusedCase& c = GetParam();
    QStringList args = c.args;
    for (QString& arg : args)
        arg.replace(QStringLiteral("$HOME"), m_home.path());
    const testing::ProgramRun run =
        testing::runProgram(QStringLiteral(VORLEN_BINARY), m_home, args);
    EXPECT_EQ(run.exitCode, 2) << run.err;
    EXPECT_EQ(run.err.rfind(std::string("vorlen: ") + c.why, 0), 0u) << run.err;
    EXPECT_NE(run.err.find("usage: vorlen"), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    ::testing::Values(
        RefusedCase{"UnknownVerb",
                    {QStringLiteral("plya"), QStringLiteral("x.qscr")},
                    "no such command or script file: plya"},
        RefusedCase{
            "MissingFile", {QStringLiteral("$HOME/none.qscr")}, "no such command or script file"},
        RefusedCase{"Folder", {QStringLiteral("$HOME")}, "no such command or script file"},
        RefusedCase{"UnknownOption", {QStringLiteral("--verbose")}, "unknown option: --verbose"},
        RefusedCase{
            "Device", {QStringLiteral("/dev/null")}, "no such command or script file: /dev/null"},
        RefusedCase{"FileAndMore",
                    {QStringLiteral("$HOME/a.qscr"), QStringLiteral("more")},
                    "the window takes one script file, not: more"}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

TEST(CommandLineHelpTest, HelpGoesToStdoutAndSucceeds)
{
    QTemporaryDir home;
    const testing::ProgramRun run =
        testing::runProgram(QStringLiteral(VORLEN_BINARY), home, {QStringLiteral("--help")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out.rfind("usage: vorlen", 0), 0u) << run.out;
    for (const char* hotkey : {"F1       record / stop", "F2       play once / stop",
                               "Ctrl+T   quit", "F4       show / hide"})
        EXPECT_NE(run.out.find(hotkey), std::string::npos) << hotkey << " in " << run.out;
}

TEST(CommandLineHelpTest, VersionIsTheProjectVersion)
{
    QTemporaryDir home;
    const testing::ProgramRun run =
        testing::runProgram(QStringLiteral(VORLEN_BINARY), home, {QStringLiteral("--version")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "vorlen " VORLEN_VERSION "\n");
    EXPECT_EQ(run.err, "");
}

} // namespace
} // namespace vorlen
