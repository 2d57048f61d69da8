#pragma once
#include "app/OwnHotkeys.h"

#include <QObject>
#include <QTimer>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace vorlen {

// Keeps the program's own hotkeys registered as the user chose them. A hotkey another program
// holds is tried again when that program may have let go: at the start of a run, when the
// window is activated, and every few seconds while one is missing (no timer runs otherwise).
class HotkeyRegistration : public QObject {
    Q_OBJECT
public:
    using Actions = std::array<std::function<void()>, kHotkeyActionCount>;
    struct Hooks {
        Actions actions;                                // by HotkeyAction
        std::function<void(HotkeyKey)> fired;           // before any action runs
        std::function<void(const std::string&)> report; // a log line
    };
    static constexpr int kRetryIntervalMs = 5000;

    HotkeyRegistration(HotkeyRegistry& registry, const OwnHotkeys& chosen, Hooks hooks,
                       QObject* parent = nullptr);

    // Registers every enabled hotkey afresh, as now chosen: a key given up reaches other
    // programs again. Logs those another program holds.
    void registerAll();
    // Tries again the hotkeys another program held; costs nothing when none is missing.
    void retryMissing();
    void unregisterAll();
    // The enabled hotkeys another program holds now.
    const std::vector<HotkeyAction>& missing() const { return m_missing; }

private:
    bool registerOne(HotkeyAction action);
    std::string namesOf(const std::vector<HotkeyAction>& actions) const;

    HotkeyRegistry& m_registry;
    const OwnHotkeys& m_chosen;
    Hooks m_hooks;
    std::vector<HotkeyAction> m_missing;
    QTimer m_retryTimer;
};

} // namespace vorlen
