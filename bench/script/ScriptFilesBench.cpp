#include "app/AppState.h"
#include "app/Delay.h"
#include "app/SettingsStore.h"
#include "app/StopToken.h"
#include "editor/ReportListView.h"
#include "platform/TextCodec.h"
#include "platform/fake/FakeClock.h"
#include "script/ScriptCodec.h"
#include "script/ScriptFile.h"
#include "script/ScriptFiles.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <string>
#include <vector>

using namespace vorlen;

namespace {

const ScriptKeyBytes kKey = {0x3A, 0x91, 0x07, 0xC4, 0x5E, 0x22, 0xF0, 0x18,
                             0x6B, 0xD9, 0x40, 0x8C, 0x13, 0x77, 0xAE, 0x05};

// A recording as the recorder makes it: mostly presses, releases and rests with coordinates,
// every tenth row a track of twenty points, some Chinese in every operation.
std::vector<EventTable::Row> mouseRows(int count)
{
    std::string trackX;
    std::string trackY;
    for (int p = 0; p < 20; ++p) {
        trackX += (p ? "," : "") + std::string("512_") + std::to_string(300 + p * 7);
        trackY += (p ? "," : "") + std::string("512_") + std::to_string(200 + p * 3);
    }
    std::vector<EventTable::Row> rows;
    rows.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const bool track = i % 10 == 0;
        rows.push_back({std::to_string(i % 700), "12:" + std::to_string(i % 60) + ":5",
                        track ? "鼠标移动轨迹" : (i % 2 ? "鼠标左键按下" : "鼠标左键放开"),
                        std::to_string(i + 1), track ? trackX : std::to_string(i % 1920),
                        track ? trackY : std::to_string(i % 1080), std::to_string(i / 2 - 1), ""});
    }
    return rows;
}

std::vector<EventTable::Row> keyboardRows(int count)
{
    std::vector<EventTable::Row> rows;
    rows.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        rows.push_back({std::to_string(i % 300), "12:0:" + std::to_string(i % 60),
                        i % 2 ? "弹起A" : "按下A", std::to_string(i + 1), i % 2 ? "2" : "1", "65",
                        std::to_string(i * 2), ""});
    return rows;
}

// About `bytes` of script text made of whole records.
std::string scriptTextOfSize(size_t bytes)
{
    const std::vector<EventTable::Row> rows = mouseRows(1000);
    std::string text = buildScriptText(rows, rows);
    const std::string unit = text;
    while (text.size() < bytes)
        text += unit;
    text.resize(bytes);
    return text;
}

void BM_EncodeScriptText(benchmark::State& state)
{
    const std::string text = scriptTextOfSize(static_cast<size_t>(state.range(0)));
    const ScriptCodec codec(kKey);
    for (auto _ : state)
        benchmark::DoNotOptimize(codec.encode(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_EncodeScriptText)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

void BM_DecodeScriptText(benchmark::State& state)
{
    const ScriptCodec codec(kKey);
    const std::string file = codec.encode(scriptTextOfSize(static_cast<size_t>(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(codec.decode(file));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size() / 2));
}
BENCHMARK(BM_DecodeScriptText)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

// CPU time of every thread of the process, to tell the work from the waiting for a core.
double processCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A program's worth of state over a folder of its own.
struct Program {
    QTemporaryDir dir;
    FakeClock clock;
    SettingsStore settings{dir.path().toStdString()};
    AppState state{clock, settings};
    ScriptFiles files{state};
    Program() { state.scriptKey = kKey; }
    std::string path(const char* name) const
    {
        return dir.filePath(QString::fromUtf8(name)).toStdString();
    }
};

// "打开" of a script of range(0) rows, half mouse and half keyboard, until both lists and
// their views hold every row (goal: under 1 s for 100,000 rows).
void BM_OpenScriptUntilShown(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    Program program;
    program.state.mouseList.assignRows(mouseRows(rows / 2));
    program.state.keyboardList.assignRows(keyboardRows(rows - rows / 2));
    const std::string file = program.path("big.qscr");
    if (!program.files.save(file)) {
        state.SkipWithError("cannot write the script");
        return;
    }
    ReportListView mouseView(program.state.mouseList);
    ReportListView keyboardView(program.state.keyboardList);
    mouseView.show();
    keyboardView.show();
    double listsTotal = 0;
    double cpuTotal = 0;
    for (auto _ : state) {
        program.state.mouseList.clear();
        program.state.keyboardList.clear();
        QCoreApplication::processEvents();
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = processCpuSeconds();
        program.files.open(file);
        double listsSeconds = 0;
        while (mouseView.model()->rowCount() < rows / 2 ||
               keyboardView.model()->rowCount() < rows - rows / 2) {
            if (listsSeconds == 0 &&
                program.state.mouseList.rowCount() + program.state.keyboardList.rowCount() == rows)
                listsSeconds = secondsSince(start);
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        // The lists alone, when they were seen full before their views.
        listsTotal += listsSeconds;
        cpuTotal += processCpuSeconds() - cpuStart;
        state.SetIterationTime(secondsSince(start));
    }
    program.files.stop();
    state.counters["rows"] = rows;
    state.counters["lists_full_s"] =
        benchmark::Counter(listsTotal, benchmark::Counter::kAvgIterations);
    state.counters["process_cpu_s"] =
        benchmark::Counter(cpuTotal, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OpenScriptUntilShown)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// "保存" of range(0) rows, half mouse and half keyboard, to a file on disk (goal: under 0.5 s
// for 100,000 rows).
void BM_SaveScript(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    Program program;
    program.state.mouseList.assignRows(mouseRows(rows / 2));
    program.state.keyboardList.assignRows(keyboardRows(rows - rows / 2));
    const std::string file = program.path("saved.qscr");
    for (auto _ : state) {
        if (!program.files.save(file))
            state.SkipWithError("cannot write the script");
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_SaveScript)->Arg(100000)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// The parsing side of a load alone: one part of range(0) lines into rows.
void BM_ParseRecords(benchmark::State& state)
{
    const std::vector<EventTable::Row> rows = mouseRows(static_cast<int>(state.range(0)));
    const ScriptParts parts = splitScriptText(buildScriptText(rows, {}));
    CellCodec cells;
    for (auto _ : state) {
        for (const std::string_view line : splitPartLines(parts.mouse))
            benchmark::DoNotOptimize(parseScriptRecord(line, 8, cells));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ParseRecords)->Arg(50000)->Unit(benchmark::kMillisecond);

// What one yield of a loader costs on a worker thread.
void BM_LoaderYield(benchmark::State& state)
{
    StopToken stop;
    for (auto _ : state)
        programDelay(1, 1, &stop);
}
BENCHMARK(BM_LoaderYield)->Threads(1);

} // namespace
