#include "app/AppState.h"
#include "app/Delay.h"
#include "app/SettingsStore.h"
#include "editor/ListEditor.h"
#include "editor/ReportListView.h"
#include "editor/core/ListFilters.h"
#include "editor/core/LoopPacer.h"
#include "platform/fake/FakeClock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTimer>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

using namespace vorlen;

namespace {

// A recording of n rows as the recorder makes them: every third row a still row, the rest
// tracks and button rows.
void fillMouseList(EventTable& list, int rows)
{
    static const char* const kOperations[] = {"鼠标静止",     "鼠标移动轨迹", "鼠标左键按下",
                                              "鼠标左键放开", "鼠标移动轨迹", "鼠标右键按下"};
    std::vector<EventTable::Row> cells(static_cast<size_t>(rows), EventTable::Row(8));
    for (int i = 0; i < rows; ++i) {
        auto& row = cells[static_cast<size_t>(i)];
        row[ColDuration] = std::to_string(i % 700);
        row[ColOccurredAt] = "12:3:4";
        row[ColOperation] = kOperations[i % 6];
        row[ColSequence] = std::to_string(i + 1);
        row[ColXData] = i % 6 == 1 ? "512_100,512_104,512_111" : "100";
        row[ColYData] = i % 6 == 1 ? "512_200,512_201,512_209" : "200";
        row[ColPeer] = std::to_string(i / 3);
    }
    list.assignRows(std::move(cells));
}

// Counts the paint events of every widget.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// The status bar's progress bar, driven the way the main window drives it.
struct ProgressView : MainView {
    QProgressBar* bar = nullptr;
    void logAppended(const CoreMessage&) override {}
    void statusChanged(int, const CoreMessage&) override {}
    void controlsChanged() override {}
    void progressChanged(long long done, long long total) override
    {
        bar->setVisible(total > 0);
        if (total > 0)
            bar->setValue(
                static_cast<int>(1000.0 * static_cast<double>(done) / static_cast<double>(total)));
    }
    void showMessage(const std::string&, const std::string&, MessageIcon) override {}
    bool confirm(const std::string&, const std::string&) override { return false; }
};

// The main window's lists and progress bar with the editor over them, shown on the
// offscreen platform (or the display), running one pass over 100,000 rows. A 1 ms timer
// measures how long the window went without answering; widget_paints counts the paint
// events (lists, scroll bars, progress bar) handled during the pass.
void runPass(benchmark::State& state, bool filter)
{
    const int rows = static_cast<int>(state.range(0));
    double longestOverall = 0;
    double paintsTotal = 0;
    double rowsTotal = 0;
    for (auto _ : state) {
        state.PauseTiming();
        FakeClock clock;
        SettingsStore settings("/nonexistent-bench-settings");
        AppState app(clock, settings);
        QWidget window;
        window.resize(467, 422);
        auto* mouse = new ReportListView(app.mouseList, &window);
        auto* keyboard = new ReportListView(app.keyboardList, &window);
        auto* sub = new ReportListView(app.subList, &window);
        auto* log = new QPlainTextEdit(&window);
        mouse->setGeometry(0, 24, 232, 348);
        sub->setGeometry(0, 24, 232, 348);
        keyboard->setGeometry(230, 24, 232, 216);
        log->setGeometry(233, 242, 226, 128);
        ProgressView progress;
        progress.bar = new QProgressBar(&window);
        progress.bar->setGeometry(340, 400, 120, 16);
        progress.bar->setRange(0, 1000);
        progress.bar->hide();
        app.window.attachView(&progress);
        ListEditor editor(app, mouse, keyboard, sub, log, {});
        fillMouseList(app.mouseList, rows);
        window.show();
        for (ReportListView* view : {mouse, keyboard, sub})
            view->eventModel()->syncNow();
        QCoreApplication::processEvents();
        PaintCounter paints;
        qApp->installEventFilter(&paints);
        QElapsedTimer sinceTick;
        qint64 longestGapMs = 0;
        QTimer ticker;
        ticker.setTimerType(Qt::PreciseTimer);
        QObject::connect(&ticker, &QTimer::timeout,
                         [&] { longestGapMs = std::max(longestGapMs, sinceTick.restart()); });
        ticker.start(1);
        sinceTick.start();
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        if (filter)
            editor.filterOut("鼠标静止");
        else
            editor.showOnly("鼠标移动轨迹");
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

        state.PauseTiming();
        qApp->removeEventFilter(&paints);
        app.window.attachView(nullptr);
        longestGapMs = std::max(longestGapMs, sinceTick.elapsed());
        state.SetIterationTime(seconds);
        longestOverall = std::max(longestOverall, static_cast<double>(longestGapMs));
        paintsTotal += paints.paints;
        rowsTotal += filter ? app.mouseList.rowCount() : app.subList.rowCount();
        state.ResumeTiming();
    }
    state.counters["longest_unanswered_ms"] = longestOverall; // worst of all iterations
    state.counters["widget_paints"] =
        benchmark::Counter(paintsTotal, benchmark::Counter::kAvgIterations);
    state.counters["rows_after"] =
        benchmark::Counter(rowsTotal, benchmark::Counter::kAvgIterations);
}

void BM_ShowOnlyShown(benchmark::State& state)
{
    runPass(state, false);
}
void BM_FilterOutShown(benchmark::State& state)
{
    runPass(state, true);
}

BENCHMARK(BM_ShowOnlyShown)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilterOutShown)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// What one sync of a shown 100,000-row list costs after rows were deleted (the view is
// rebuilt): the longest single step a filterOut yield can take.
void BM_ShownListRebuildAfterDelete(benchmark::State& state)
{
    FakeClock clock;
    SettingsStore settings("/nonexistent-bench-settings");
    AppState app(clock, settings);
    fillMouseList(app.mouseList, static_cast<int>(state.range(0)));
    ReportListView view(app.mouseList);
    view.resize(232, 348);
    view.show();
    view.eventModel()->syncNow();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        app.mouseList.removeRow(0);
        view.eventModel()->syncNow();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_ShownListRebuildAfterDelete)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same only-view pass yielding after every row with a 1 µs program delay, as a plain
// pause per row would: the cost the paced loop avoids.
void BM_ShowOnlyYieldEveryRow(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        FakeClock clock;
        SettingsStore settings("/nonexistent-bench-settings");
        AppState app(clock, settings);
        fillMouseList(app.mouseList, rows);
        LoopPacer everyRow([] { programDelay(1, DelayUnit::Microsecond); }, nullptr,
                           std::chrono::nanoseconds(0));
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        showOnly(app, "鼠标移动轨迹", everyRow);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_ShowOnlyYieldEveryRow)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
