#pragma once
#include <QPoint>

class QWidget;

namespace vorlen {

class MainWindowState;
class ToolWindowRegistry;

// "显示/隐藏(F4)": hides the main window with its open tool windows, the indicator standing in
// for them, and shows them again where they were.
class ShowHideToggle {
public:
    ShowHideToggle(QWidget& mainWindow, QWidget& indicator, ToolWindowRegistry& tools,
                   MainWindowState& state);

    void toggle();

private:
    QWidget& m_main;
    QWidget& m_indicator;
    ToolWindowRegistry& m_tools;
    MainWindowState& m_state;
    QPoint m_hiddenFrameCorner;
};

} // namespace vorlen
