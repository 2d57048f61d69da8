#pragma once
#include "chrome/core/DockingLayout.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QWidget;

namespace vorlen {

// The tool windows of the main window: which exist, where they dock and when they show. It
// feeds the docking rules the outer frames of the windows as they move and makes the moves
// the rules answer through the window manager (QWidget::move of a top-level window places its
// frame). A window the user closed stays closed until it is opened again.
class ToolWindowRegistry : public QObject {
    Q_OBJECT
public:
    explicit ToolWindowRegistry(QWidget& mainWindow, QObject* parent = nullptr);

    // Registers a tool window, closed. The registry does not own it.
    void add(QWidget* window, DockRole role);
    // Shows the window at its opening place, docked; an open window is only raised.
    void open(QWidget* window);
    bool isOpen(const QWidget* window) const;
    // Every registered window that still exists, open or closed, in the order added.
    std::vector<QWidget*> windows() const;
    // The registered window of that class, or null.
    template <typename Window> Window* find() const
    {
        for (QWidget* window : windows())
            if (auto* found = qobject_cast<Window*>(window))
                return found;
        return nullptr;
    }
    // Where the windows are kept reachable (default: the available area of the main window's
    // screen). Tests of the docking alone give a desktop larger than any window they move.
    void setAreaSource(std::function<DockRect()> source) { m_areaSource = std::move(source); }
    // Open windows show exactly while the main window shows and is not minimised.
    void followMainWindow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int idOf(const QObject* window) const;
    // Whether a move or resize of the window is one to dock by, rather than one the window
    // manager passes through while it maps the window.
    bool isPlacedByUser(int id, const QWidget& window);
    void mainChanged();
    void apply(const std::vector<DockMove>& moves);
    void refreshArea();

    QWidget& m_main;
    DockingLayout m_layout;
    std::vector<QPointer<QWidget>> m_windows; // by their ids in m_layout
    std::vector<bool> m_decorated;            // by id: once seen in a window manager's frame
    std::function<DockRect()> m_areaSource;
};

} // namespace vorlen
