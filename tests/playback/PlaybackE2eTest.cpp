// `vorlen play` against a real X server: scripts made with `vorlen encode` or recorded with
// `vorlen record` are played, and an independent RECORD client (the X11 capture) is the
// witness of what the server did.
#include "platform/TextCodec.h"
#include "platform/X11TestSupport.h"
#include "platform/x11/X11InputCapture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

using namespace vorlen;
using namespace vorlen::test;
using namespace std::chrono_literals;

namespace {

// The witness's events of one kind, as text: mouse moves and buttons, or keys. XTEST reports a
// move to where the cursor already is, a user's hand does not: repeated positions are folded,
// starting from (1, 1), where every test puts the cursor first.
struct Seen {
    std::vector<std::string> mouse;
    std::vector<std::string> keys;
};

Seen split(const std::vector<InputEvent>& events)
{
    Seen seen;
    std::string lastMove = "move 1,1";
    for (const InputEvent& event : events) {
        const std::string text = describe(event);
        if (!event.isMouse()) {
            seen.keys.push_back(text);
            continue;
        }
        if (event.kind == InputEventKind::MouseMove) {
            if (text == lastMove)
                continue;
            lastMove = text;
        }
        seen.mouse.push_back(text);
    }
    return seen;
}

// A process of the program with HOME (settings, script key) in a temporary folder.
class Vorlen {
public:
    Vorlen(const QTemporaryDir& home, const QStringList& args)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        m_process.setProcessEnvironment(env);
        m_process.start(QStringLiteral(VORLEN_BINARY), args);
    }
    bool waitForOutput(const char* text)
    {
        return pumpUntil(
                   [&] {
                       m_out += m_process.readAllStandardOutput();
                       m_err += m_process.readAllStandardError();
                       return m_out.contains(text) || m_err.contains(text) ||
                              m_process.state() == QProcess::NotRunning;
                   },
                   20s) &&
               (m_out.contains(text) || m_err.contains(text));
    }
    bool waitForExit()
    {
        return pumpUntil([this] { return m_process.state() == QProcess::NotRunning; }, 60s);
    }
    void write(const QByteArray& input)
    {
        m_process.write(input);
        m_process.closeWriteChannel();
    }
    void signal(int number) { ::kill(static_cast<pid_t>(m_process.processId()), number); }
    int exitCode() const { return m_process.exitCode(); }
    QByteArray output()
    {
        m_out += m_process.readAllStandardOutput();
        return m_out;
    }
    std::string errors()
    {
        m_err += m_process.readAllStandardError();
        return m_err.toStdString();
    }

private:
    QProcess m_process;
    QByteArray m_out;
    QByteArray m_err;
};

class PlaybackE2eTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(xdotool({"mousemove", "1", "1"}), 0);
        ASSERT_TRUE(witness.install([this](const InputEvent& event) { events.push_back(event); }));
        pumpFor(100ms);
        events.clear();
    }
    void TearDown() override { witness.remove(); }

    // Writes the script text (UTF-8 here, code page 936 in the file) with `vorlen encode`.
    QString encode(const std::string& scriptText)
    {
        const QString file = home.filePath(QStringLiteral("script.qscr"));
        Vorlen encoder(home, {QStringLiteral("encode"), QStringLiteral("--cp936")});
        encoder.write(QByteArray::fromStdString(utf8ToCp936(scriptText)));
        EXPECT_TRUE(encoder.waitForExit());
        EXPECT_EQ(encoder.exitCode(), 0) << encoder.errors();
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(encoder.output());
        return file;
    }

    QTemporaryDir home;
    X11InputCapture witness;
    std::vector<InputEvent> events;
};

std::string record(const std::string& operation, const std::string& duration, const std::string& x,
                   const std::string& y)
{
    return "type=" + operation + ",time1=" + duration + ",time2=-,x=" + x + ",y=" + y +
           ",dy=,policy=\\\\";
}

std::string scriptText(const std::vector<std::string>& mouse,
                       const std::vector<std::string>& keyboard)
{
    const auto join = [](const std::vector<std::string>& records) {
        std::string text;
        for (const auto& r : records)
            text += (text.empty() ? "" : "\r\n") + r;
        return text;
    };
    return "mouse:" + join(mouse) + ",keyboard:" + join(keyboard);
}

TEST_F(PlaybackE2eTest, AnEncodedScriptPlaysItsMovesClicksDragAndKeysInOrder)
{
    const QString file = encode(scriptText(
        {
            record("鼠标静止", "40", "100", "200"),
            record("鼠标左键按下", "60", "100", "200"),
            record("鼠标左键放开", "40", "100", "200"),
            record("鼠标左键按下", "30", "140", "240"),
            record("鼠标移动轨迹", "90", "512_150,512_160,512_170", "512_250,512_260,512_270"),
            record("鼠标左键放开", "30", "170", "270"),
            record("鼠标右键按下", "30", "300", "310"),
            record("鼠标右键放开", "-", "300", "310"),
        },
        {
            record("按下Shift键", "40", "1", "160"),
            record("按下A键", "30", "1", "65"),
            record("弹起A键", "30", "2", "65"),
            record("弹起Shift键", "-", "2", "160"),
        }));
    Vorlen play(home, {QStringLiteral("play"), file});
    ASSERT_TRUE(play.waitForExit());
    EXPECT_EQ(play.exitCode(), 0) << play.errors();
    pumpFor(200ms);

    const Seen seen = split(events);
    EXPECT_EQ(seen.mouse,
              (std::vector<std::string>{"move 100,200", "down left 100,200", "up left 100,200",
                                        "move 140,240", "down left 140,240", "move 150,250",
                                        "move 160,260", "move 170,270", "up left 170,270",
                                        "move 300,310", "down right 300,310", "up right 300,310"}));
    EXPECT_EQ(seen.keys,
              (std::vector<std::string>{"keydown 160", "keydown 65", "keyup 65", "keyup 160"}));
    const QByteArray log = play.output();
    EXPECT_TRUE(log.contains("开始演示 ") && log.contains("鼠标演示完毕 ") &&
                log.contains("键盘演示完毕 "))
        << log.toStdString();
}

TEST_F(PlaybackE2eTest, WindowMarksChangeNothingUnlessFollowedAndAMissingWindowIsLogged)
{
    // The same rows with and without window marks (of a window that is not open) after their
    // records' ends, as a reader that ignores the marks reads them.
    const std::string mark = "\\\\@w=NoSuchClass,gone%20away,5,6";
    const auto scriptWith = [](const std::string& tail) {
        return scriptText(
            {
                record("鼠标静止", "40", "100", "200"),
                record("鼠标左键按下", "30", "140", "240") + tail,
                record("鼠标移动轨迹", "60", "512_150,512_160", "512_250,512_260") + tail +
                    "\\\\@t=0,20",
                record("鼠标左键放开", "-", "160", "260") + tail,
            },
            {record("按下A键", "50", "1", "65"), record("弹起A键", "-", "2", "65")});
    };
    const auto playSeen = [&](const std::string& text, QStringList extra) {
        const QString file = encode(text);
        events.clear();
        Vorlen play(home, QStringList{QStringLiteral("play"), file} + extra);
        EXPECT_TRUE(play.waitForExit());
        EXPECT_EQ(play.exitCode(), 0) << play.errors();
        pumpFor(200ms);
        const Seen seen = split(events);
        xdotool({"mousemove", "1", "1"}); // where the next play starts from
        pumpFor(100ms);
        return std::make_pair(seen, play.output().toStdString());
    };
    const auto [plain, plainLog] = playSeen(scriptWith(""), {});
    ASSERT_EQ(plain.mouse,
              (std::vector<std::string>{"move 100,200", "move 140,240", "down left 140,240",
                                        "move 150,250", "move 160,260", "up left 160,260"}));
    const auto [marked, markedLog] = playSeen(scriptWith(mark), {});
    EXPECT_EQ(marked.mouse, plain.mouse);
    EXPECT_EQ(marked.keys, plain.keys);

    // Followed, the window is looked for and, when it does not come, the rows play where they
    // were recorded.
    QDir(home.path()).mkpath(QStringLiteral("Documents"));
    QFile ini(home.filePath(QStringLiteral("Documents/Vorlen.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[ALL]\r\nwindow-wait=0\r\n");
    ini.close();
    const auto [followed, followedLog] =
        playSeen(scriptWith(mark), {QStringLiteral("--follow-windows")});
    EXPECT_EQ(followed.mouse, plain.mouse);
    EXPECT_EQ(followed.keys, plain.keys);
    EXPECT_NE(followedLog.find("未找到窗口 NoSuchClass \"gone away\""), std::string::npos)
        << followedLog;
}

TEST_F(PlaybackE2eTest, InterruptsReleaseWhatThePlayHoldsAndExitNonZero)
{
    struct Case {
        const char* how;
        int expectedExit;
    };
    const Case cases[] = {{"SIGINT", 130}, {"SIGTERM", 143}, {"F2", 130}, {"F3", 130}};
    const QString file = encode(scriptText({record("鼠标左键按下", "30000", "50", "60")},
                                           {record("按下B键", "30000", "1", "66")}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        events.clear();
        Vorlen play(home, {QStringLiteral("play"), file, QStringLiteral("--loop")});
        ASSERT_TRUE(pumpUntil(
            [&] { return split(events).keys.size() == 1 && split(events).mouse.size() == 2; }, 20s))
            << describe(events) << play.errors();
        const std::string how = c.how;
        if (how == "SIGINT")
            play.signal(SIGINT);
        else if (how == "SIGTERM")
            play.signal(SIGTERM);
        else
            xdotool({"key", how});
        ASSERT_TRUE(play.waitForExit());
        EXPECT_EQ(play.exitCode(), c.expectedExit) << play.errors();
        pumpFor(200ms);
        std::vector<InputEvent> played;
        for (const InputEvent& event : events)
            if (event.isMouse() || (event.vk != 113 && event.vk != 114)) // the hotkey's own press
                played.push_back(event);
        const Seen seen = split(played);
        EXPECT_EQ(seen.mouse,
                  (std::vector<std::string>{"move 50,60", "down left 50,60", "up left 50,60"}));
        EXPECT_EQ(seen.keys, (std::vector<std::string>{"keydown 66", "keyup 66"}));
        EXPECT_TRUE(play.output().contains("已中断演示 ")) << play.output().toStdString();
        ASSERT_EQ(xdotool({"mousemove", "1", "1"}), 0);
        pumpFor(100ms);
    }
}

TEST_F(PlaybackE2eTest, PlayingARecordingReproducesIt)
{
    const QString file = home.filePath(QStringLiteral("recorded.qscr"));
    Vorlen recorder(home, {QStringLiteral("record"), file, QStringLiteral("--all")});
    ASSERT_TRUE(recorder.waitForOutput("recording;")) << recorder.errors();
    pumpFor(300ms);
    xdotool({"mousemove", "100", "200"});
    pumpFor(300ms);
    xdotool({"click", "1"});
    pumpFor(300ms);
    xdotool(
        {"mousedown", "1", "mousemove", "150", "250", "mousemove", "180", "290", "mouseup", "1"});
    pumpFor(300ms);
    xdotool({"click", "3"});
    pumpFor(200ms);
    xdotool({"key", "a", "keydown", "Shift_L", "key", "b", "keyup", "Shift_L"});
    pumpFor(300ms);
    recorder.signal(SIGINT);
    ASSERT_TRUE(recorder.waitForExit());
    ASSERT_EQ(recorder.exitCode(), 0) << recorder.errors();
    pumpFor(100ms);
    const Seen recorded = split(events);

    ASSERT_EQ(xdotool({"mousemove", "1", "1"}), 0);
    pumpFor(200ms);
    events.clear();
    Vorlen play(home, {QStringLiteral("play"), file});
    ASSERT_TRUE(play.waitForExit());
    EXPECT_EQ(play.exitCode(), 0) << play.errors();
    pumpFor(200ms);
    const Seen played = split(events);

    EXPECT_EQ(played.mouse, recorded.mouse);
    EXPECT_EQ(played.keys, recorded.keys);
    EXPECT_EQ(recorded.keys, (std::vector<std::string>{"keydown 65", "keyup 65", "keydown 160",
                                                       "keydown 66", "keyup 66", "keyup 160"}));
}

// A terminal whose input lands in a file: `cat` writes each line once Return is typed.
class TerminalWitness {
public:
    TerminalWitness(const QString& file, int x, int y) : m_file(file)
    {
        m_process.start(QStringLiteral("xterm"),
                        {QStringLiteral("-geometry"), QStringLiteral("30x8+%1+%2").arg(x).arg(y),
                         QStringLiteral("-e"), QStringLiteral("sh"), QStringLiteral("-c"),
                         QStringLiteral("exec cat > '%1'").arg(file)});
    }
    ~TerminalWitness()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    bool started()
    {
        return pumpUntil([&] { return QFile::exists(m_file); }, 20s);
    }
    QByteArray text() const
    {
        QFile in(m_file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    bool waitForText(const QByteArray& expected)
    {
        return pumpUntil([&] { return text() == expected; }, 20s);
    }

private:
    QString m_file;
    QProcess m_process;
};

TEST_F(PlaybackE2eTest, KeysTypedIntoTwoWindowsGoBackToTheirOwnWindows)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xterm")).isEmpty())
        GTEST_SKIP() << "xterm is not installed (scripts/setup.sh installs it)";
    // With the server's default focus, keys go to the window under the pointer: a key replayed
    // before the move into the second window would land in the first.
    TerminalWitness first(home.filePath(QStringLiteral("first.txt")), 20, 20);
    TerminalWitness second(home.filePath(QStringLiteral("second.txt")), 400, 20);
    ASSERT_TRUE(first.started() && second.started());
    pumpFor(1000ms); // mapped and drawn

    const QString file = home.filePath(QStringLiteral("two-windows.qscr"));
    Vorlen recorder(home, {QStringLiteral("record"), file, QStringLiteral("--all")});
    ASSERT_TRUE(recorder.waitForOutput("recording;")) << recorder.errors();
    pumpFor(300ms);
    xdotool({"mousemove", "100", "60"});
    pumpFor(200ms);
    xdotool({"type", "--delay", "60", "ab"});
    xdotool({"key", "Return"});
    pumpFor(150ms);
    xdotool({"mousemove", "480", "60"});
    pumpFor(120ms);
    xdotool({"click", "1"});
    xdotool({"type", "--delay", "60", "cD"});
    xdotool({"key", "Return"});
    pumpFor(300ms);
    recorder.signal(SIGINT);
    ASSERT_TRUE(recorder.waitForExit());
    ASSERT_EQ(recorder.exitCode(), 0) << recorder.errors();
    ASSERT_TRUE(first.waitForText("ab\n")) << first.text().toStdString();
    ASSERT_TRUE(second.waitForText("cD\n")) << second.text().toStdString();

    ASSERT_EQ(xdotool({"mousemove", "1", "1"}), 0);
    pumpFor(200ms);
    Vorlen play(home, {QStringLiteral("play"), file});
    ASSERT_TRUE(play.waitForExit());
    EXPECT_EQ(play.exitCode(), 0) << play.errors();
    EXPECT_TRUE(first.waitForText("ab\nab\n")) << first.text().toStdString();
    EXPECT_TRUE(second.waitForText("cD\ncD\n")) << second.text().toStdString();
}

TEST_F(PlaybackE2eTest, SpeedDividesTheRecordedTimesAndABadSpeedIsAUsageError)
{
    const QString file = encode(scriptText({record("鼠标静止", "1500", "100", "100"),
                                            record("鼠标静止", "1500", "200", "200"),
                                            record("鼠标静止", "-", "300", "300")},
                                           {}));
    Vorlen play(home,
                {QStringLiteral("play"), file, QStringLiteral("--speed"), QStringLiteral("2")});
    ASSERT_TRUE(play.waitForExit());
    EXPECT_EQ(play.exitCode(), 0) << play.errors();
    pumpFor(200ms);
    std::vector<int64_t> moves;
    for (const InputEvent& event : events)
        if (event.kind == InputEventKind::MouseMove && event.x == event.y && event.x % 100 == 0)
            moves.push_back(event.timeMs);
    ASSERT_EQ(moves.size(), 3u) << describe(events);
    // 3 s recorded, 1.5 s at speed 2; the upper bound leaves room for a loaded machine.
    EXPECT_GE(moves.back() - moves.front(), 1450);
    EXPECT_LT(moves.back() - moves.front(), 2900);

    for (const char* bad : {"0", "0.05", "11", "abc", "", "1e1", "nan", "-2"}) {
        SCOPED_TRACE(bad);
        Vorlen refused(home, {QStringLiteral("play"), file, QStringLiteral("--speed"),
                              QString::fromUtf8(bad)});
        ASSERT_TRUE(refused.waitForExit());
        EXPECT_EQ(refused.exitCode(), 2);
        EXPECT_NE(refused.errors().find("--speed"), std::string::npos) << refused.errors();
    }
    Vorlen missing(home, {QStringLiteral("play"), file, QStringLiteral("--speed")});
    ASSERT_TRUE(missing.waitForExit());
    EXPECT_EQ(missing.exitCode(), 2);
}

} // namespace
