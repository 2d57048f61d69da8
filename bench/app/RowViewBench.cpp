/*
 * Measures how long a shown ReportListView takes to catch up with rows that a second thread
 * appends to its EventTable. The main thread keeps processing Qt events until the view's model
 * counts all rows, and that span is reported as the iteration's time.
 */
#include "app/EventTable.h"
#include "editor/ReportListView.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

using namespace vorlen;

namespace {

// 100,000 rows appended from a worker while the list is shown: the time until the view
// holds every row (goal: under 1 s).
void BM_AppendRowsWhileShown(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        EventTable table(ListKind::Mouse);
        ReportListView view(table);
        view.resize(232, 348);
        view.show();
        // Handles the events of showing the view before the clock starts.
        QCoreApplication::processEvents();
        const auto start = std::chrono::steady_clock::now();
        std::thread worker([&] {
            for (int i = 0; i < rows; ++i)
                table.appendRow([i](int index, EventTable::Row& cells) {
                    cells[ColDuration] = std::to_string(i % 500);
                    cells[ColOperation] = "鼠标左键按下";
                    cells[ColSequence] = std::to_string(index + 1);
                    cells[ColXData] = "100";
                    cells[ColYData] = "200";
                });
        });
        // Only the row count ends this loop. Joining the worker first would stop event handling
        // while rows come in.
        while (view.model()->rowCount() < rows)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // A std::thread still joinable when destroyed ends the program.
        worker.join();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        state.counters["seconds_until_all_shown"] = seconds;
    }
}
BENCHMARK(BM_AppendRowsWhileShown)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace
