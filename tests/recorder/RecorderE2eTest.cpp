// The recorder against a real X server, with xdotool as the outside client: once in this
// process (platform + AppState + Monitor, as the program composes them) and once through
// `vorlen record`, whose file `vorlen decode` must show with the same rows.
#include "app/AppState.h"
#include "app/PointTimes.h"
#include "app/SettingsStore.h"
#include "platform/Platform.h"
#include "platform/X11TestSupport.h"
#include "recorder/Monitor.h"
#include "recorder/QtStillTimer.h"
#include "script/ScriptText.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

using namespace vorlen;
using namespace vorlen::test;
using namespace std::chrono_literals;

namespace {

constexpr int kVkF1 = 112;

using Rows = std::vector<EventTable::Row>;

Rows rowsOf(const EventTable& list)
{
    Rows rows;
    for (int i = 0; i < list.rowCount(); ++i)
        rows.push_back(list.row(i));
    return rows;
}

// What a row must hold: operation, x, y exactly; the duration as a marker ("-", "...") or a
// number in [minMs, maxMs].
struct ExpectedRow {
    std::string operation;
    std::string x;
    std::string y;
    std::string duration; // "-" or "#": a number
    int minMs = 0;
    int maxMs = 5000;
};

void expectRows(const Rows& rows, const std::vector<ExpectedRow>& expected, const char* list)
{
    ASSERT_EQ(rows.size(), expected.size()) << list;
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        const auto& want = expected[i];
        SCOPED_TRACE(std::string(list) + " row " + std::to_string(i) + ": " + row[ColOperation]);
        EXPECT_EQ(row[ColOperation], want.operation);
        EXPECT_EQ(row[ColXData], want.x);
        EXPECT_EQ(row[ColYData], want.y);
        if (want.duration == "-") {
            EXPECT_EQ(row[ColDuration], "-");
            continue;
        }
        const std::string& text = row[ColDuration];
        ASSERT_FALSE(text.empty());
        ASSERT_EQ(text.find_first_not_of("0123456789"), std::string::npos) << text;
        const long ms = std::stol(text);
        EXPECT_GE(ms, want.minMs);
        EXPECT_LE(ms, want.maxMs);
    }
}

// The sum of a list's durations ("-" counts 0).
long long durationSum(const Rows& rows)
{
    long long sum = 0;
    for (const auto& row : rows) {
        const std::string& text = row[ColDuration];
        if (text != "-" && !text.empty() &&
            text.find_first_not_of("0123456789") == std::string::npos)
            sum += std::stoll(text);
        else if (text != "-")
            ADD_FAILURE() << "no duration: " << text;
    }
    return sum;
}

// A move, a click, a drag, "ab" with Shift on the b, and F2-F4 (which leave no row). The
// cursor starts at (10, 10); pauses of 300 ms let the still timer close the move.
void performScenario()
{
    pumpFor(300ms);
    xdotool({"mousemove", "100", "200"});
    pumpFor(300ms);
    xdotool({"click", "1"});
    pumpFor(300ms);
    xdotool(
        {"mousedown", "1", "mousemove", "150", "250", "mousemove", "200", "300", "mouseup", "1"});
    pumpFor(300ms);
    xdotool({"key", "a", "keydown", "Shift_L", "key", "b", "keyup", "Shift_L"});
    pumpFor(100ms);
    xdotool({"key", "F2", "F3", "F4"});
    pumpFor(300ms); // everything delivered before F1 stops the recording
}

void expectScenarioRows(const Rows& mouse, const Rows& keyboard)
{
    expectRows(mouse,
               {
                   {"鼠标静止", "10", "10", "#", 250}, // rest before the move
                   {"鼠标移动轨迹", "512_100", "512_200", "#", 100, 1000},
                   {"鼠标静止", "100", "200", "#", 100},
                   {"鼠标左键按下", "100", "200", "#", 0, 500},
                   {"鼠标左键放开", "100", "200", "-"},
                   {"鼠标静止", "100", "200", "#", 200},
                   {"鼠标左键按下", "100", "200", "#", 0, 500},
                   {"鼠标移动轨迹", "512_150,512_200", "512_250,512_300", "#", 0, 500},
                   {"鼠标左键放开", "200", "300", "-"},
                   {"鼠标静止", "200", "300", "#", 300},
               },
               "mouse");
    expectRows(keyboard,
               {
                   {"键盘空闲", "", "", "#", 1000},
                   {"按下A键", "1", "65", "#", 0, 500},
                   {"弹起A键", "2", "65", "-"},
                   {"键盘空闲", "", "", "#", 0, 500},
                   {"按下Shift键", "1", "160", "#", 0, 500},
                   {"按下B键", "1", "66", "#", 0, 500},
                   {"弹起B键", "2", "66", "#", 0, 500},
                   {"弹起Shift键", "2", "160", "-"},
                   {"键盘空闲", "", "", "#", 300},
               },
               "keyboard");
    // Both lists run from the start to the stop: replayed together, they end together.
    EXPECT_EQ(durationSum(mouse), durationSum(keyboard));
    for (const auto& row : mouse) {
        if (row[ColOperation] != "鼠标移动轨迹")
            continue;
        const PointTimes times = parsePointTimes(row.at(ColPointTimes));
        const auto points = std::count(row[ColXData].begin(), row[ColXData].end(), ',') + 1;
        EXPECT_EQ(static_cast<long>(times.size()), points) << row[ColXData];
        ASSERT_FALSE(times.empty());
        EXPECT_EQ(times.front(), 0);
        EXPECT_LE(times.back(), durationSum({row}));
    }
    ASSERT_FALSE(mouse.empty());
    EXPECT_EQ(mouse.front()[ColPeer], "-1");
    EXPECT_EQ(keyboard.front()[ColPeer], "0");
    EXPECT_EQ(keyboard.back()[ColPeer], std::to_string(mouse.size() - 1));
}

// Platform, state and monitor as the program composes them, with settings in a temporary
// folder and every kind of event switched on.
struct RecorderE2eTest : ::testing::Test {
    QTemporaryDir dir;
    std::unique_ptr<Platform> platform;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<AppState> state;
    std::unique_ptr<QtStillTimer> timer;
    std::unique_ptr<Monitor> monitor;
    int delivered = 0;

    void SetUp() override
    {
        PlatformResult loaded = loadPlatform();
        ASSERT_TRUE(loaded.platform) << loaded.error;
        platform = std::move(loaded.platform);
        settings = std::make_unique<SettingsStore>(dir.path().toStdString());
        state = std::make_unique<AppState>(*platform->clock, *settings);
        for (auto& flag : state->monitorFlags)
            flag = true;
        timer = std::make_unique<QtStillTimer>(*platform->clock);
        monitor = std::make_unique<Monitor>(
            *state, *timer, [this] { return platform->injector->cursorPos(); },
            platform->capture.get());
        timer->setHandler([this] { monitor->onStillTimer(); });
        ASSERT_TRUE(platform->capture->install([this](const InputEvent& event) {
            ++delivered;
            monitor->handleEvent(event);
        }));
        ASSERT_TRUE(
            platform->hotkeys->registerHotkey(kVkF1, 0, [this] { monitor->toggleFromHotkey(); }));
        ASSERT_EQ(xdotool({"mousemove", "10", "10"}), 0);
        ASSERT_TRUE(pumpUntil([this] { return delivered > 0; }));
    }
    void TearDown() override
    {
        if (platform) {
            platform->hotkeys->unregisterAll();
            platform->capture->remove();
        }
    }
};

TEST_F(RecorderE2eTest, F1RecordsMoveClickDragAndTypingUntilF1)
{
    xdotool({"key", "F1"});
    ASSERT_TRUE(pumpUntil([this] { return monitor->isMonitoring(); }));
    performScenario();
    xdotool({"key", "F1"});
    ASSERT_TRUE(pumpUntil([this] { return !monitor->isMonitoring(); }));
    expectScenarioRows(rowsOf(state->mouseList), rowsOf(state->keyboardList));
}

int trackPoints(const EventTable& list)
{
    int points = 0;
    for (int i = 0; i < list.rowCount(); ++i) {
        const std::string x = list.text(i, ColXData);
        if (list.text(i, ColOperation) == "鼠标移动轨迹" && !x.empty())
            points += 1 + static_cast<int>(std::count(x.begin(), x.end(), ','));
    }
    return points;
}

// 10,000 moves from xdotool at about 1,000 a second: every one becomes a track point, and
// the event loop keeps answering a 10 ms timer meanwhile.
TEST_F(RecorderE2eTest, MouseStreamOfAThousandMovesASecondLosesNothing)
{
    constexpr int kMoves = 10000;
    QStringList args;
    for (int i = 0; i < kMoves; ++i) {
        args << QStringLiteral("mousemove") << QString::number(100 + i % 1000)
             << QString::number(100 + i / 1000) << QStringLiteral("sleep")
             << QStringLiteral("0.0009");
    }
    monitor->toggleFromHotkey();
    const int deliveredBefore = delivered;
    QElapsedTimer sinceTick;
    qint64 worstGapMs = 0;
    QTimer ping;
    QObject::connect(&ping, &QTimer::timeout,
                     [&] { worstGapMs = std::max(worstGapMs, sinceTick.restart()); });
    QProcess stream;
    QElapsedTimer elapsed;
    elapsed.start();
    sinceTick.start();
    ping.start(10);
    stream.start(QStringLiteral("xdotool"), args);
    ASSERT_TRUE(pumpUntil([&] { return stream.state() == QProcess::NotRunning; }, 60s));
    const double seconds = elapsed.elapsed() / 1000.0;
    ping.stop();
    pumpFor(400ms); // the last events, and the still timer closing the track
    monitor->toggleFromHotkey();

    EXPECT_EQ(stream.exitCode(), 0);
    EXPECT_EQ(delivered - deliveredBefore, kMoves);
    EXPECT_EQ(trackPoints(state->mouseList), kMoves);
    EXPECT_LT(worstGapMs, 250) << "the event loop stalled";
    std::printf("[ figures  ] %d moves in %.2f s (%.0f per second); event loop worst gap %lld ms "
                "with a 10 ms timer; %d mouse rows\n",
                kMoves, seconds, kMoves / seconds, static_cast<long long>(worstGapMs),
                state->mouseList.rowCount());
}

// `vorlen record` in a process of its own, with HOME (settings, script key) in a temporary
// folder shared with `vorlen decode`.
class RecordCommand {
public:
    RecordCommand(const QTemporaryDir& home, const QString& file, bool all) : m_file(file)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        m_process.setProcessEnvironment(env);
        QStringList args{QStringLiteral("record"), file};
        if (all)
            args << QStringLiteral("--all");
        m_process.start(QStringLiteral(VORLEN_BINARY), args);
    }
    bool waitUntilRecording()
    {
        return pumpUntil([this] {
                   m_stderr += m_process.readAllStandardError();
                   return m_stderr.contains("recording;") ||
                          m_process.state() == QProcess::NotRunning;
               }) &&
               m_stderr.contains("recording;");
    }
    bool waitForExit()
    {
        return pumpUntil([this] { return m_process.state() == QProcess::NotRunning; }, 20s);
    }
    void signal(int number) { ::kill(static_cast<pid_t>(m_process.processId()), number); }
    int exitCode() const { return m_process.exitCode(); }
    std::string output() { return m_process.readAllStandardOutput().toStdString(); }
    std::string errors() { return (m_stderr + m_process.readAllStandardError()).toStdString(); }

    // The rows `vorlen decode` shows for the file.
    bool decode(const QTemporaryDir& home, Rows& mouse, Rows& keyboard) const
    {
        QProcess decoder;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        decoder.setProcessEnvironment(env);
        decoder.start(QStringLiteral(VORLEN_BINARY),
                      {QStringLiteral("decode"), m_file, QStringLiteral("--cp936")});
        if (!decoder.waitForFinished(20000) || decoder.exitCode() != 0)
            return false;
        const std::string text = decoder.readAllStandardOutput().toStdString();
        const ScriptParts parts = splitScriptText(text);
        CellCodec cells;
        for (const auto line : splitPartLines(parts.mouse))
            mouse.push_back(parseScriptRecord(line, ColPointTimes + 1, cells));
        for (const auto line : splitPartLines(parts.keyboard))
            keyboard.push_back(parseScriptRecord(line, ColPointTimes, cells));
        return true;
    }

private:
    QString m_file;
    QProcess m_process;
    QByteArray m_stderr;
};

TEST(RecordCommandE2eTest, RecordsUntilF1AndDecodeShowsTheRows)
{
    QTemporaryDir home;
    const QString file = home.filePath(QStringLiteral("recorded.qscr"));
    ASSERT_EQ(xdotool({"mousemove", "10", "10"}), 0);
    RecordCommand record(home, file, true);
    ASSERT_TRUE(record.waitUntilRecording()) << record.errors();
    performScenario();
    xdotool({"key", "F1"});
    ASSERT_TRUE(record.waitForExit()) << record.errors();
    EXPECT_EQ(record.exitCode(), 0) << record.errors();
    EXPECT_EQ(record.output(), file.toStdString() + ": 10 mouse rows, 9 keyboard rows\n");
    Rows mouse, keyboard;
    ASSERT_TRUE(record.decode(home, mouse, keyboard));
    expectScenarioRows(mouse, keyboard);
}

TEST(RecordCommandE2eTest, SignalsStopAndSaveWithTheSettingsOrAllFlags)
{
    struct Case {
        int signal;
        bool all;
        bool settingsTickNoKind; // else no settings file: a first start records every kind
        size_t mouseRows;        // settings that tick no kind: nothing but the start rows
    };
    const Case cases[] = {{SIGINT, true, true, 4},
                          {SIGTERM, true, true, 4},
                          {SIGINT, false, true, 1},
                          {SIGINT, false, false, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE("signal " + std::to_string(c.signal) + (c.all ? " --all" : "") +
                     (c.settingsTickNoKind ? " with settings" : ""));
        QTemporaryDir home;
        if (c.settingsTickNoKind) {
            ASSERT_TRUE(SettingsStore(home.filePath(QStringLiteral("Documents")).toStdString())
                            .save("colour", SettingsStore::kFalse));
        }
        const QString file = home.filePath(QStringLiteral("signalled.qscr"));
        ASSERT_EQ(xdotool({"mousemove", "300", "400"}), 0);
        RecordCommand record(home, file, c.all);
        ASSERT_TRUE(record.waitUntilRecording()) << record.errors();
        xdotool({"click", "3"});
        pumpFor(200ms);
        record.signal(c.signal);
        ASSERT_TRUE(record.waitForExit()) << record.errors();
        EXPECT_EQ(record.exitCode(), 0) << record.errors();
        Rows mouse, keyboard;
        ASSERT_TRUE(record.decode(home, mouse, keyboard));
        ASSERT_EQ(mouse.size(), c.mouseRows);
        EXPECT_EQ(keyboard.size(), 1u);
        if (c.mouseRows > 1) {
            EXPECT_EQ(mouse[1][ColOperation], "鼠标右键按下");
            EXPECT_EQ(mouse[1][ColXData], "300");
            EXPECT_EQ(mouse[2][ColOperation], "鼠标右键放开");
        }
        for (const auto& row : mouse)
            EXPECT_NE(row[ColDuration], "...") << row[ColOperation];
    }
}

} // namespace
