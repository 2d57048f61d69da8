#pragma once
#include "app/AppState.h"

#include <QObject>

#include <memory>

namespace vorlen {

struct Platform;
class GuiMainView;
class IndicatorWindow;
class MainWindow;
class SettingsMenu;
class SignalWatcher;
class SkinEngine;

// The composition root of the windowed program: owns the state, the windows and the parts,
// runs the start-up sequence and the one exit path.
class Application : public QObject {
    Q_OBJECT
public:
    Application(Platform& platform, AppState& state);
    ~Application() override;

    // Returns false when another instance of the program already runs: this one must end
    // at once, silently.
    bool startUp();
    // Unregisters the hotkeys, stops playback, removes the capture and ends the event loop
    // with code 0. Nothing is saved.
    void exitProgram();

    MainWindow& mainWindow() const { return *m_window; }
    IndicatorWindow& indicator() const { return *m_indicator; }
    void toggleShowHide();

private:
    void registerHotkeys();
    void connectButtons();
    void applySkinSettings();
    void refreshIndicator();

    Platform& m_platform;
    AppState& m_state;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<IndicatorWindow> m_indicator;
    std::unique_ptr<SkinEngine> m_skins;
    GuiMainView* m_view = nullptr;
    SettingsMenu* m_settingsMenu = nullptr;
    SignalWatcher* m_signals = nullptr;
    bool m_exiting = false;
};

} // namespace vorlen
