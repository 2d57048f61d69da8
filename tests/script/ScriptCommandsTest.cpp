#include "app/ScriptKey.h"
#include "platform/TextCodec.h"
#include "script/ScriptCodec.h"
#include "support/ProgramRunner.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>

namespace vorlen {
namespace {

using testing::ProgramRun;

// Runs the program with HOME in a fresh folder, so the settings (and the key) are the test's.
class ScriptCommandsTest : public ::testing::Test {
protected:
    ProgramRun run(const QStringList& args, const std::string& input = {})
    {
        return testing::runProgram(QStringLiteral(VORLEN_BINARY), m_home, args, input);
    }

    QString file(const char* name) const { return m_home.filePath(QString::fromUtf8(name)); }

    void writeFile(const QString& path, const std::string& bytes)
    {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    QTemporaryDir m_home;
};

const std::string kText = "mouse:type=" + utf8ToCp936("鼠标静止") +
                          ",time1=5,time2=1,x=1,y=2,dy=-1,policy=\\\\,keyboard:";

TEST_F(ScriptCommandsTest, EncodeThenDecodeGivesTheTextBack)
{
    const ProgramRun encoded = run({QStringLiteral("encode"), QStringLiteral("--cp936")}, kText);
    ASSERT_EQ(encoded.exitCode, 0) << encoded.err;
    EXPECT_EQ(encoded.out, ScriptCodec(builtInScriptKey()).encode(kText));
    writeFile(file("a.qscr"), encoded.out);

    const ProgramRun decoded =
        run({QStringLiteral("decode"), file("a.qscr"), QStringLiteral("--cp936")});
    EXPECT_EQ(decoded.exitCode, 0) << decoded.err;
    EXPECT_EQ(decoded.out, kText);
    const ProgramRun asUtf8 =
        run({QStringLiteral("decode"), QStringLiteral("--utf8"), file("a.qscr")});
    EXPECT_EQ(asUtf8.out, cp936ToUtf8(kText));

    writeFile(file("a.txt"), cp936ToUtf8(kText));
    const ProgramRun fromUtf8 =
        run({QStringLiteral("encode"), file("a.txt"), QStringLiteral("--utf8")});
    EXPECT_EQ(fromUtf8.out, encoded.out);
}

TEST_F(ScriptCommandsTest, TheKeyComesFromTheSettings)
{
    const std::string keyHex = "00112233445566778899AABBCCDDEEFF";
    ASSERT_TRUE(QDir(m_home.path()).mkpath(QStringLiteral("Documents")));
    writeFile(file("Documents/Vorlen.ini"), "[ALL]\r\nscriptkey=" + keyHex + "\r\n");
    const ProgramRun encoded = run({QStringLiteral("encode"), QStringLiteral("--cp936")}, kText);
    ASSERT_EQ(encoded.exitCode, 0) << encoded.err;
    EXPECT_EQ(encoded.out, ScriptCodec(*parseScriptKey(keyHex)).encode(kText));
}

TEST_F(ScriptCommandsTest, ErrorsAreOneLineOnStandardErrorWithAFailingExitCode)
{
    struct Case {
        QStringList args;
        const char* expected;
    };
    const Case cases[] = {
        {{QStringLiteral("decode"), file("missing.qscr")}, "missing.qscr"},
        {{QStringLiteral("decode")}, "no script file"},
        {{QStringLiteral("decode"), file("a"), file("b")}, "unexpected argument"},
        {{QStringLiteral("encode"), file("missing.txt")}, "missing.txt"},
        {{QStringLiteral("encode"), QStringLiteral("--bogus")}, "unexpected argument"},
        {{QStringLiteral("decode"), file("fifo")}, "not a regular file"},
        {{QStringLiteral("decode"), QStringLiteral("/dev/zero")}, "not a regular file"},
        {{QStringLiteral("encode"), QStringLiteral("/dev/zero")}, "not a regular file"},
        {{QStringLiteral("decode"), file("notes.txt")}, "is not a script"},
        {{QStringLiteral("encode"), file("plain.txt")}, "is not a script"},
    };
    writeFile(file("plain.txt"), "type=no markers\n");
    ASSERT_EQ(::mkfifo(file("fifo").toLocal8Bit().constData(), 0600), 0);
    writeFile(file("notes.txt"), ScriptCodec(builtInScriptKey()).encode("plain notes"));
    for (const Case& c : cases) {
        const ProgramRun result = run(c.args);
        EXPECT_NE(result.exitCode, 0) << c.expected;
        EXPECT_TRUE(result.out.empty()) << c.expected;
        EXPECT_NE(result.err.find(c.expected), std::string::npos) << result.err;
        EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
    }
}

// Bytes the conversion cannot read fail the command with their offset; --lossy lets them
// through as '?' (encode) or U+FFFD (decode). The terminal's UTF-8 behaves as --utf8.
TEST_F(ScriptCommandsTest, BytesOutsideTheCharsetFailWithTheirOffsetUnlessLossy)
{
    const std::string badUtf8 = "mouse:type=caf\xE9,time1=5,keyboard:";
    const std::string badCp936 = "mouse:type=\xFF,time1=5,keyboard:";
    writeFile(file("bad.txt"), badUtf8);
    writeFile(file("bad.qscr"), ScriptCodec(builtInScriptKey()).encode(badCp936));
    struct Case {
        const char* name;
        QStringList args;
        std::string input;
        const char* utf8Locale; // LC_ALL for the run
        int exitCode;
        const char* errorPart; // in stderr when failing; in stdout when it succeeds
    };
    const Case cases[] = {
        {"encode stdin --utf8",
         {QStringLiteral("encode"), QStringLiteral("--utf8")},
         badUtf8,
         "C.UTF-8",
         1,
         "not valid UTF-8 at byte 14"},
        {"encode file, terminal",
         {QStringLiteral("encode"), file("bad.txt")},
         {},
         "C.UTF-8",
         1,
         "not valid UTF-8 at byte 14"},
        {"encode --lossy",
         {QStringLiteral("encode"), QStringLiteral("--utf8"), QStringLiteral("--lossy")},
         badUtf8,
         "C.UTF-8",
         0,
         ""},
        {"decode --utf8",
         {QStringLiteral("decode"), file("bad.qscr"), QStringLiteral("--utf8")},
         {},
         "C.UTF-8",
         1,
         "not valid code page 936 at byte 11"},
        {"decode, terminal",
         {QStringLiteral("decode"), file("bad.qscr")},
         {},
         "C.UTF-8",
         1,
         "not valid code page 936 at byte 11"},
        {"decode --lossy",
         {QStringLiteral("decode"), file("bad.qscr"), QStringLiteral("--lossy")},
         {},
         "C.UTF-8",
         0,
         "type=\xEF\xBF\xBD,"},
        {"decode --cp936 keeps the bytes",
         {QStringLiteral("decode"), file("bad.qscr"), QStringLiteral("--cp936")},
         {},
         "C.UTF-8",
         0,
         "type=\xFF,"},
    };
    for (const Case& c : cases) {
        const ProgramRun result =
            testing::runProgram(QStringLiteral(VORLEN_BINARY), m_home, c.args, c.input,
                                {QStringLiteral("LC_ALL=") + QString::fromLatin1(c.utf8Locale)});
        EXPECT_EQ(result.exitCode, c.exitCode) << c.name << ": " << result.err;
        if (c.exitCode != 0) {
            EXPECT_TRUE(result.out.empty()) << c.name;
            EXPECT_NE(result.err.find(c.errorPart), std::string::npos)
                << c.name << ": " << result.err;
        } else {
            EXPECT_NE(result.out.find(c.errorPart), std::string::npos)
                << c.name << ": " << result.out;
        }
    }
}

TEST_F(ScriptCommandsTest, ASettingsFileThatIsAPipeNeverHangsACommand)
{
    ASSERT_TRUE(QDir(m_home.path()).mkpath(QStringLiteral("Documents")));
    ASSERT_EQ(::mkfifo(file("Documents/Vorlen.ini").toLocal8Bit().constData(), 0600), 0);
    const ProgramRun encoded = run({QStringLiteral("encode"), QStringLiteral("--cp936")}, kText);
    ASSERT_EQ(encoded.exitCode, 0) << encoded.err;
    EXPECT_EQ(encoded.out, ScriptCodec(builtInScriptKey()).encode(kText));
}

// Editors here write LF lines and end the file with one; the file is the same as from the
// CR LF text the program itself writes.
TEST_F(ScriptCommandsTest, LfLinesEncodeToTheSameFileAsCrLfLines)
{
    const std::string row =
        "type=" + utf8ToCp936("鼠标静止") + ",time1=5,time2=1,x=1,y=2,dy=-1,policy=\\\\";
    const std::string crLf = "mouse:" + row + "\r\n" + row + ",keyboard:" + row;
    const std::string lf = "mouse:" + row + "\n" + row + "\n,keyboard:" + row + "\n";
    const ProgramRun fromCrLf = run({QStringLiteral("encode"), QStringLiteral("--cp936")}, crLf);
    const ProgramRun fromLf = run({QStringLiteral("encode"), QStringLiteral("--cp936")}, lf);
    ASSERT_EQ(fromLf.exitCode, 0) << fromLf.err;
    EXPECT_EQ(fromLf.out, fromCrLf.out);
    EXPECT_EQ(fromCrLf.out, ScriptCodec(builtInScriptKey()).encode(crLf));
}

TEST_F(ScriptCommandsTest, TheTerminalsCharacterSetIsTheDefault)
{
    writeFile(file("a.qscr"), ScriptCodec(builtInScriptKey()).encode(kText));
    const ProgramRun decoded = testing::runProgram(QStringLiteral(VORLEN_BINARY), m_home,
                                                   {QStringLiteral("decode"), file("a.qscr")}, {},
                                                   {QStringLiteral("LC_ALL=C.UTF-8")});
    EXPECT_EQ(decoded.exitCode, 0) << decoded.err;
    EXPECT_EQ(decoded.out, cp936ToUtf8(kText));
    const ProgramRun encoded =
        testing::runProgram(QStringLiteral(VORLEN_BINARY), m_home, {QStringLiteral("encode")},
                            cp936ToUtf8(kText), {QStringLiteral("LC_ALL=C.UTF-8")});
    EXPECT_EQ(encoded.out, ScriptCodec(builtInScriptKey()).encode(kText));
}

TEST_F(ScriptCommandsTest, HelpListsBothCommands)
{
    const ProgramRun help = run({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("vorlen decode FILE"), std::string::npos);
    EXPECT_NE(help.out.find("vorlen encode"), std::string::npos);
}

} // namespace
} // namespace vorlen
