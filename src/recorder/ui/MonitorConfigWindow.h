#pragma once
#include "chrome/core/DockingLayout.h"

#include <QWidget>

#include <array>

class QCheckBox;

namespace vorlen {

class AppState;

// "监视配置": nine check boxes that mirror `monitorFlags`. A click takes effect at once, also
// in a running recording, and is saved at once. Not modal.
class MonitorConfigWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 219;
    static constexpr int kHeight = 160;
    // Docked beside the main window; it opens 91 pixels below the main window's top, or just
    // below an open delay method window, so the two stack.
    static constexpr DockRole kDockRole{.lab = false, .openingOffset = 91, .opensAbove = false};

    MonitorConfigWindow(AppState& state, QWidget* parent = nullptr);

    // Sets every box from its flag.
    void refresh();

    QCheckBox* box(int flagIndex) const { return m_boxes[flagIndex]; }

private:
    AppState& m_state;
    std::array<QCheckBox*, 9> m_boxes{};
};

} // namespace vorlen
