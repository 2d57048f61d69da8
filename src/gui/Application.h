#pragma once
#include "RecoveryQuestion.h"
#include "app/AppState.h"
#include "core/Core.h"
#include "lab/core/CurrentPolicy.h"

#include <QObject>
#include <QPointer>

#include <memory>

namespace vorlen {

struct Platform;
class FileMenu;
class HotkeyRegistration;
class HotkeySettingsDialog;
class GuiMainView;
class IndicatorWindow;
class LabWindow;
class ListEditor;
class MainWindow;
class DelayMethodWindow;
class ExitRescue;
class MonitorConfigWindow;
class SettingsMenu;
class ShowHideToggle;
class SignalWatcher;
class SkinEngine;
class ToolWindowRegistry;

// The composition root of the windowed program: owns the state, the windows and the parts,
// runs the start-up sequence and the one exit path.
class Application : public QObject {
    Q_OBJECT
public:
    Application(Platform& platform, AppState& state);
    ~Application() override;

    // Returns false when another instance of the program already runs: this one must end
    // at once, silently, after handOverToRunningWindow.
    bool startUp();
    // One window per user and desktop: the running one opens `script` (an absolute path) as
    // "打开" does, or only comes to the front when it is empty. False, said on stderr, when no
    // window of this user took it.
    bool handOverToRunningWindow(const std::string& script);
    // Unregisters the hotkeys, stops playback, removes the capture and ends the event loop
    // with code 0. Nothing is saved.
    // Without `unsavedSettled` (Ctrl+T, a signal) rows no file has go to the recovery script
    // first; the window's own ways out have asked about them already.
    void exitProgram(bool unsavedSettled = false);
    // Closing the window: asks about unsaved changes first, then exits unless cancelled.
    void closeByUser();
    // "打开" of a file named on the command line.
    void openScript(const std::string& path);
    // Asks about each recovery script an earlier run left (once the window shows): restore
    // it (only one can be), discard it, or keep it for later. True when one was restored.
    bool offerRecoveryScripts();
    // Replaces the question (tests).
    void setRecoveryQuestion(RecoveryQuestion question)
    {
        m_recoveryQuestion = std::move(question);
    }

    MainWindow& mainWindow() const { return *m_window; }
    IndicatorWindow& indicator() const { return *m_indicator; }
    Monitor& monitor() const { return m_core->monitor(); }
    Playback& playback() const { return m_core->playback(); }
    ScriptFiles& scriptFiles() const { return m_core->files(); }
    FileMenu& fileMenu() const { return *m_fileMenu; }
    ListEditor& listEditor() const { return *m_editor; }
    ScreenAutomation& screenAutomation() const { return m_core->automation(); }
    // The monitor configuration window, made on first use.
    MonitorConfigWindow& monitorConfigWindow();
    // The delay method window, made on first use.
    DelayMethodWindow& delayMethodWindow();
    // The tool windows docked to the main window.
    ToolWindowRegistry& toolWindows() const { return *m_toolWindows; }
    // "实验室": shows the one lab window, making it when none is open.
    LabWindow& openLab();
    // The last generated policy; it outlives the lab window.
    CurrentPolicy& currentPolicy() { return m_currentPolicy; }
    void toggleShowHide();
    // "热键设置": the hotkeys as the user chooses them, stored and registered once accepted.
    HotkeySettingsDialog* openHotkeySettings();
    HotkeyRegistration& hotkeyRegistration() const { return *m_hotkeys; }

private:
    static constexpr const char* kInstanceGuard = "BAN!";
    // Where the window's frame was at the last exit, in "Vorlen.ini".
    static constexpr const char* kWindowXKey = "windowx";
    static constexpr const char* kWindowYKey = "windowy";
    // How far into its title bar a restored window must lie on a screen.
    static constexpr int kTitleGrip = 20;

    // Whether a later start's message can be taken now; says in the log why not.
    bool canTakeHandOver(const std::string& script);
    // A recording or a playback runs: the script is not opened, and the log says so.
    bool handOverMeetsARun(const std::string& script);
    void takeHandOver(const std::string& script);
    void comeToFront();
    void createHotkeyRegistration();
    // The speed and loop passes chosen in "延时方式", for the window's runs.
    void applyPlayChoices();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void installCapture();
    void connectButtons();
    void applySkinSettings();
    void restoreWindowPlace();
    void saveWindowPlace();
    void refreshIndicator();
    void refreshBalloonTips();
    void createParts();
    void chooseSkin(int skin);
    void putPolicyIntoRow(ListKind list, int row);
    QByteArray captureScreen();

    Platform& m_platform;
    AppState& m_state;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<IndicatorWindow> m_indicator;
    std::unique_ptr<SkinEngine> m_skins;
    std::unique_ptr<Core> m_core;
    std::unique_ptr<ListEditor> m_editor;
    std::unique_ptr<ToolWindowRegistry> m_toolWindows;
    std::unique_ptr<ShowHideToggle> m_showHide;
    FileMenu* m_fileMenu = nullptr;
    // Closing the lab deletes it; the pointer then reads null.
    QPointer<LabWindow> m_lab;
    CurrentPolicy m_currentPolicy;
    GuiMainView* m_view = nullptr;
    SettingsMenu* m_settingsMenu = nullptr;
    HotkeyRegistration* m_hotkeys = nullptr;
    SignalWatcher* m_signals = nullptr;
    // Armed while this window holds the desktop: a lost X server keeps the unsaved rows.
    std::unique_ptr<ExitRescue> m_exitRescue;
    bool m_exiting = false;
    // A hand-over is asking whether to save the rows: later ones are refused meanwhile.
    bool m_handOverAsking = false;
    RecoveryQuestion m_recoveryQuestion = &askToRestore;
};

} // namespace vorlen
