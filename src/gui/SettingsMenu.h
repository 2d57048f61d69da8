#pragma once
#include "app/Language.h"

#include <QMenu>

#include <functional>
#include <utility>
#include <vector>

namespace vorlen {

class AppState;

// What the "设置" menu asks of the rest of the program.
struct SettingsMenuActions {
    std::function<void()> openMonitorConfig;  // "监视类型"
    std::function<void()> openDelayMethod;    // "延时方式"
    std::function<void()> openHotkeySettings; // "热键设置"
    std::function<void()> clearRowColours;    // before "颜色标记" is switched off
    std::function<void(int skin)> chooseSkin; // 0, 1, or -1 for "清除皮肤"
    std::function<void(bool on)> setAero;
};

// The "设置" menu with its entries and check marks, which show the live settings.
class SettingsMenu : public QMenu {
    Q_OBJECT
public:
    SettingsMenu(AppState& state, SettingsMenuActions actions, QWidget* parent = nullptr);

    // Re-reads every check mark from the state.
    void refreshChecks();
    // The entry (in any submenu) whose object name is this ASCII id.
    QAction* entry(const char* id) const;

private:
    // "语言": the stored choice; the window changes language at the next start.
    void addLanguageMenu();
    // Switches the mouse-and-keyboard sync and gives its tip when it is switched on.
    void toggleSync();
    QAction* addCheckable(QMenu* menu, const char* id, const QString& text,
                          std::function<void()> handler);

    AppState& m_state;
    SettingsMenuActions m_actions;
    QAction* m_colour;
    QAction* m_systemTime;
    QAction* m_tickTime;
    QAction* m_sync;
    QAction* m_follow;
    QAction* m_aero;
    std::vector<std::pair<QAction*, Language>> m_languages;
};

} // namespace vorlen
