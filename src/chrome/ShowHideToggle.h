#pragma once
#include <QObject>
#include <QPoint>
#include <QTimer>

#include <optional>

class QWidget;

namespace vorlen {

class MainWindowState;
class ToolWindowRegistry;

// "显示/隐藏(F4)": hides the main window with its open tool windows, the indicator standing in
// for them, and shows them again where they were.
class ShowHideToggle : public QObject {
    Q_OBJECT
public:
    ShowHideToggle(QWidget& mainWindow, QWidget& indicator, ToolWindowRegistry& tools,
                   MainWindowState& state);

    void toggle();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // How long a shown window waits for the window manager to place it; a window manager that
    // places it right sends nothing, and a user's move after that must not be undone.
    static constexpr int kPlacementWaitMs = 2000;

    QWidget& m_main;
    QWidget& m_indicator;
    ToolWindowRegistry& m_tools;
    MainWindowState& m_state;
    std::optional<QPoint> m_hiddenFrameCorner; // where the frame was when this hid it
    QTimer m_placementWait;
};

} // namespace vorlen
