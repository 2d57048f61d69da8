#pragma once
#include <QWidget>

class QRadioButton;

namespace vorlen {

class AppState;

// "延时方式": chooses how recorded durations are waited (DelayMode). A click takes effect at
// the next wait of a running playback and is saved at once. Not modal.
class DelayMethodWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 219;
    static constexpr int kHeight = 90;

    DelayMethodWindow(AppState& state, QWidget* parent = nullptr);

    // Selects the radio button of the current DelayMode: the system delay only for exactly 1.
    void refresh();
    // The top edge at creation: just above the monitor configuration window when it exists
    // (the two stack), else level with the main window's top. The left edge belongs to the
    // docking logic.
    void placeTop(const QWidget* mainWindow, const QWidget* monitorConfigWindow);
    // The top as of the last handled move, for the docking logic.
    int lastTop() const { return m_lastTop; }
    void setLastTop(int top) { m_lastTop = top; }

    QRadioButton* systemDelayButton() const { return m_system; }
    QRadioButton* programDelayButton() const { return m_program; }

private:
    AppState& m_state;
    QRadioButton* m_system;
    QRadioButton* m_program;
    int m_lastTop = 0;
};

} // namespace vorlen
