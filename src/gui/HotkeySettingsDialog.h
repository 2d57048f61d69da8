#pragma once
#include "app/OwnHotkeys.h"

#include <QDialog>

#include <array>
#include <optional>
#include <vector>

class QCheckBox;
class QDialogButtonBox;
class QKeyCombination;
class QKeySequenceEdit;
class QLabel;

namespace vorlen {

// The key a Qt key combination names, if a hotkey can be it (F1 to F24, letters, digits, with
// Ctrl, Alt and Shift).
std::optional<HotkeyKey> hotkeyOfCombination(QKeyCombination combination);

// "热键设置": one line per hotkey with a box that turns it off and the key to press. Two
// enabled hotkeys on one key cannot be accepted; a key another program holds is shown so.
class HotkeySettingsDialog : public QDialog {
    Q_OBJECT
public:
    // `taken`: the hotkeys another program holds now.
    HotkeySettingsDialog(const HotkeyChoices& choices, const std::vector<HotkeyAction>& taken,
                         QWidget* parent = nullptr);

    HotkeyChoices choices() const { return m_choices; }
    // Sets a line as the user would (the tests use it).
    void choose(HotkeyAction action, HotkeyChoice choice);

private:
    struct Line {
        QCheckBox* enabled = nullptr;
        QKeySequenceEdit* key = nullptr;
        QLabel* note = nullptr;
        bool taken = false;
    };

    void keyEdited(size_t index);
    void refresh();

    HotkeyChoices m_choices;
    std::array<Line, kHotkeyActionCount> m_lines;
    QDialogButtonBox* m_buttons = nullptr;
};

} // namespace vorlen
