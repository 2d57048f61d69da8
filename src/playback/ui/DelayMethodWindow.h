#pragma once
#include "chrome/core/DockingLayout.h"

#include <QWidget>

class QDoubleSpinBox;
class QRadioButton;
class QSpinBox;

namespace vorlen {

class AppState;

// "延时方式": chooses how recorded durations are waited (DelayMode), the replay speed and how
// many passes a loop makes. A click takes effect at the next wait of a running playback and is
// saved at once; speed and passes apply from the next start. Not modal.
class DelayMethodWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 219;
    static constexpr int kHeight = 112;
    // Docked beside the main window; it opens level with the main window's top, or just above
    // an open monitor configuration window, so the two stack.
    static constexpr DockRole kDockRole{.lab = false, .openingOffset = 0, .opensAbove = true};

    DelayMethodWindow(AppState& state, QWidget* parent = nullptr);

    // Selects the radio button of the current DelayMode: the system delay only for exactly 1.
    void refresh();

    QRadioButton* systemDelayButton() const { return m_system; }
    QRadioButton* programDelayButton() const { return m_program; }
    QDoubleSpinBox* speedBox() const { return m_speed; }
    QSpinBox* loopPassesBox() const { return m_loopPasses; }

signals:
    // The speed or the passes of a loop changed (in the state and the settings file).
    void playChoicesChanged();

private:
    AppState& m_state;
    QRadioButton* m_system;
    QRadioButton* m_program;
    QDoubleSpinBox* m_speed;
    QSpinBox* m_loopPasses;
};

} // namespace vorlen
