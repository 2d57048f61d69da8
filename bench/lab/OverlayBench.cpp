// A pointer move over the 1920×1080 capture overlay: the controller's message, the frame
// recomposed and the changed part painted and flushed to the window.
#include "lab/CaptureWindow.h"

#include <QApplication>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

using namespace vorlen;

namespace {

// Gives neighbouring pixels different colours, so the frame has no flat areas. qRgb keeps the low
// 8 bits of each channel, so red at x = 40 is 280 - 256 = 24.
QImage busyScreen()
{
    QImage image(1920, 1080, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = qRgb(x * 7, y * 3, (x ^ y) & 0xff);
    }
    return image;
}

void send(CaptureWindow& overlay, QEvent::Type type, QPoint at, Qt::MouseButton button,
          Qt::MouseButtons held)
{
    // The event carries both the widget position and the matching screen position; held is the
    // button state after the event, so a press includes its own button and a release leaves it
    // out.
    QMouseEvent event(type, QPointF(at), overlay.mapToGlobal(QPointF(at)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(&overlay, &event);
}

// Moves the pointer back and forth; each iteration is one move, presented.
void movePointer(benchmark::State& state, CaptureWindow& overlay, QPoint from, int span,
                 Qt::MouseButtons held)
{
    int step = 0;
    for (auto _ : state) {
        // The offset grows by (3, 2) a step and drops to zero after span steps: from (200, 200)
        // with span 300 the pointer reaches (1097, 798), then restarts at (200, 200).
        const QPoint at = from + QPoint((step % span) * 3, (step % span) * 2);
        send(overlay, QEvent::MouseMove, at, Qt::NoButton, held);
        // Delivers the repaint request a move has posted, so painting falls inside the timed
        // iteration instead of being merged with later moves.
        QCoreApplication::sendPostedEvents(&overlay, QEvent::UpdateRequest);
        ++step;
    }
    QApplication::processEvents();
}

struct Overlay {
    CaptureWindow window{busyScreen(), nullptr};
    Overlay()
    {
        window.show();
        // Handles the events that showing the window queued, before any timing starts.
        QApplication::processEvents();
    }
    // Draws and completes a selection.
    void select(QPoint from, QPoint to)
    {
        send(window, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        send(window, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        send(window, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        send(window, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
};

void BM_MagnifierFollowsThePointer(benchmark::State& state)
{
    Overlay overlay;
    movePointer(state, overlay.window, {200, 200}, 300, Qt::NoButton);
}
BENCHMARK(BM_MagnifierFollowsThePointer)->Unit(benchmark::kMillisecond);

void BM_ToolbarHoverOverASelection(benchmark::State& state)
{
    Overlay overlay;
    overlay.select({300, 200}, {1300, 800});
    // Starts 10 pixels below the selection's bottom edge at 800 and runs to (1297, 1008).
    movePointer(state, overlay.window, {1000, 810}, 100, Qt::NoButton);
}
BENCHMARK(BM_ToolbarHoverOverASelection)->Unit(benchmark::kMillisecond);

void BM_RubberBandOfALargeSelection(benchmark::State& state)
{
    Overlay overlay;
    // The press has no release, so every timed move drags the open corner, between (1200, 700) and
    // (1647, 998).
    send(overlay.window, QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton);
    movePointer(state, overlay.window, {1200, 700}, 150, Qt::LeftButton);
}
BENCHMARK(BM_RubberBandOfALargeSelection)->Unit(benchmark::kMillisecond);

void BM_DragALargeSelection(benchmark::State& state)
{
    Overlay overlay;
    overlay.select({300, 200}, {1300, 800});
    // Hovers inside the finished selection before pressing there; the timed moves then run from
    // (600, 400) to (777, 518) with the button held.
    send(overlay.window, QEvent::MouseMove, {700, 500}, Qt::NoButton, Qt::NoButton);
    send(overlay.window, QEvent::MouseButtonPress, {700, 500}, Qt::LeftButton, Qt::LeftButton);
    movePointer(state, overlay.window, {600, 400}, 60, Qt::LeftButton);
}
BENCHMARK(BM_DragALargeSelection)->Unit(benchmark::kMillisecond);

} // namespace
