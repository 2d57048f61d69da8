/*
 * Builds the main window with its workers, menus and tool windows, and turns clicks, hotkeys,
 * signals and scripts sent by another instance into calls on them. The constructor makes and
 * connects the parts; startUp() then prepares the state, takes the single-instance guard, and
 * registers the hotkeys and the capture. Tool windows are made when first asked for and then kept.
 * A script from another instance is checked in canTakeHandOver and again in takeHandOver. Closing
 * the window, the exit hotkey and signals lead to exitProgram, whose m_exiting flag also holds
 * back late callbacks.
 */
#include "Application.h"
#include "FileMenu.h"
#include "GuiMainView.h"
#include "HotkeyRegistration.h"
#include "HotkeySettingsDialog.h"
#include "MainWindow.h"
#include "SettingsMenu.h"
#include "app/SettingsApplier.h"
#include "app/SettingsStore.h"
#include "app/ShownText.h"
#include "app/SignalWatcher.h"
#include "chrome/DialogRunner.h"
#include "chrome/IndicatorWindow.h"
#include "chrome/ShowHideToggle.h"
#include "chrome/SkinEngine.h"
#include "chrome/ToolWindowBackground.h"
#include "chrome/ToolWindowRegistry.h"
#include "core/StartUpSteps.h"
#include "editor/ListEditor.h"
#include "editor/ReportListView.h"
#include "lab/CaptureWindow.h"
#include "lab/LabWindow.h"
#include "lab/core/PolicyIntoRow.h"
#include "platform/ExitRescue.h"
#include "platform/Platform.h"
#include "playback/ui/DelayMethodWindow.h"
#include "recorder/ui/MonitorConfigWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include <cstdio>

namespace vorlen {

namespace {

// A translated log line with its one argument.
std::string logLine(const QString& text, const std::string& argument)
{
    return text.arg(QString::fromStdString(argument)).toStdString();
}

} // namespace

Application::Application(Platform& platform, AppState& state)
    : m_platform(platform), m_state(state), m_window(std::make_unique<MainWindow>(state)),
      m_indicator(std::make_unique<IndicatorWindow>()), m_skins(std::make_unique<SkinEngine>())
{
    m_view = new GuiMainView(*m_window);
    // Attached before the parts are made, so what they report while being built already has a view
    // to go to.
    m_state.window.attachView(m_view);
    // The state is only referenced here and may live longer than this object, while the callback
    // uses `this`; the destructor therefore takes it out again.
    m_state.settings.setFailureReporter([this](const std::string& why) {
        m_state.window.appendLog(logLine(tr("设置写入失败：%1"), why));
    });
    createParts();
    createHotkeyRegistration();
    connect(m_window.get(), &MainWindow::closeRequested, this, &Application::closeByUser);
    connect(m_window.get(), &MainWindow::controlsRefreshed, this, &Application::refreshIndicator);
    connect(m_view, &GuiMainView::scriptPathChangedOnGuiThread, this,
            &Application::refreshBalloonTips);
    connectButtons();
}

Application::~Application()
{
    // The rescue's callback saves through scriptFiles(), so it is taken down while the workers
    // still exist.
    m_exitRescue.reset();
    // Workers first: they report through the view and the lists the window shows.
    m_core.reset();
    // The state must not keep a pointer to a view that goes away with the window.
    m_state.window.attachView(nullptr);
    m_state.settings.setFailureReporter(nullptr);
}

void Application::createParts()
{
    m_core = std::make_unique<Core>(m_state, m_platform);
    // The callback passes true, so an exit from this menu writes no recovery script.
    m_fileMenu = new FileMenu(
        m_state, m_core->files(), [this] { exitProgram(true); }, m_window.get());

    // The editor reaches the file menu, the playback and the current policy only through these
    // callbacks. They look the members up when they run, not when they are made.
    EditorActions actions;
    actions.save = [this] { m_fileMenu->saveScript(); };
    actions.open = [this] { m_fileMenu->openScript(); };
    // The row number is dropped here; demoThisItem is told only which list it is.
    actions.demoThisItem = [this](ListKind list, int) { playback().demoThisItem(list); };
    actions.putPolicyIntoRow = [this](ListKind list, int row) { putPolicyIntoRow(list, row); };
    m_editor =
        std::make_unique<ListEditor>(m_state, m_window->mouseList(), m_window->keyboardList(),
                                     m_window->subList(), m_window->logBox(), std::move(actions));
    // The show/hide toggle takes a reference to the registry, so the registry has to be made
    // first.
    m_toolWindows = std::make_unique<ToolWindowRegistry>(*m_window);
    m_showHide =
        std::make_unique<ShowHideToggle>(*m_window, *m_indicator, *m_toolWindows, m_state.window);
}

void Application::connectButtons()
{
    SettingsMenuActions actions;
    // A kept window may still show old values, so it is refreshed each time before it opens. The
    // parameter is `auto` because the windows that pass through here have different types.
    const auto showToolWindow = [this](auto& window) {
        window.refresh();
        m_toolWindows->open(&window);
    };
    // The window is fetched when the entry is chosen, so one that is never opened is never built.
    actions.openMonitorConfig = [this, showToolWindow] { showToolWindow(monitorConfigWindow()); };
    actions.openDelayMethod = [this, showToolWindow] { showToolWindow(delayMethodWindow()); };
    actions.openHotkeySettings = [this] { openHotkeySettings(); };
    actions.clearRowColours = [this] { m_editor->clearRowColours(); };
    actions.chooseSkin = [this](int skin) { chooseSkin(skin); };
    // A null window is how the skin engine is told to switch the effect off.
    actions.setAero = [this](bool on) { m_skins->setAero(on ? m_window.get() : nullptr); };
    m_settingsMenu = new SettingsMenu(m_state, std::move(actions), m_window.get());
    connect(m_window->settingsButton(), &QPushButton::clicked, this, [this] {
        // Settings change only while nothing records or plays.
        if (!m_state.run.controls().quiet)
            return;
        QPushButton* button = m_window->settingsButton();
        // The point (0, height) lies just under the button's lower left corner, so the menu drops
        // down from it.
        m_settingsMenu->popup(button->mapToGlobal(QPoint(0, button->height())));
    });
    connect(m_window->fileButton(), &QPushButton::clicked, this, [this] {
        QPushButton* button = m_window->fileButton();
        m_fileMenu->popUpAt(button->mapToGlobal(QPoint(0, button->height())));
    });
    connect(m_window->labButton(), &QPushButton::clicked, this, [this] { openLab(); });
    connect(m_window->showHideButton(), &QPushButton::clicked, this, &Application::toggleShowHide);
    // The three toggles are connected before the refreshes further down. Qt runs the slots of a
    // signal in the order of connection, so the refresh sees the state the toggle has left.
    connect(m_window->runButton(0), &QPushButton::clicked, this,
            [this] { monitor().toggleFromButton(); });
    connect(m_window->runButton(1), &QPushButton::clicked, this,
            [this] { playback().toggleFromButton(false); });
    connect(m_window->runButton(2), &QPushButton::clicked, this,
            [this] { playback().toggleFromButton(true); });
    // A two-state button shows what the state says, not what the click made of it.
    for (int i = 0; i < 3; ++i)
        connect(m_window->runButton(i), &QPushButton::clicked, this,
                [this] { m_window->refreshControls(); });
}

MonitorConfigWindow& Application::monitorConfigWindow()
{
    // The registry is searched by type: the first call adds the window, later calls find that same
    // one.
    auto* window = m_toolWindows->find<MonitorConfigWindow>();
    if (!window) {
        window = new MonitorConfigWindow(m_state, m_window.get());
        m_toolWindows->add(window, MonitorConfigWindow::kDockRole);
    }
    return *window;
}

DelayMethodWindow& Application::delayMethodWindow()
{
    auto* window = m_toolWindows->find<DelayMethodWindow>();
    if (!window) {
        window = new DelayMethodWindow(m_state, m_window.get());
        m_toolWindows->add(window, DelayMethodWindow::kDockRole);
        // Connected only when the window is made. Doing it at every call would run
        // applyPlayChoices once more per change for each time the window had been opened.
        connect(window, &DelayMethodWindow::playChoicesChanged, this,
                &Application::applyPlayChoices);
    }
    return *window;
}

LabWindow& Application::openLab()
{
    if (!m_lab) {
        LabServices services;
        services.captureScreen = [this] { return captureScreen(); };
        // m_lab is still null when this is made. It is read through `this` when the dialog opens,
        // and by then it is the dialog's parent.
        const auto pictureDialog = [this](QFileDialog::AcceptMode mode) {
            QFileDialog dialog(m_lab, QString(), QString(), tr("无损24位图(bmp) (*.bmp)"));
            dialog.setAcceptMode(mode);
            // Added by Qt when the name has no extension: "shot" is returned as "shot.bmp".
            dialog.setDefaultSuffix(QStringLiteral("bmp"));
            // Opening needs a file that is there, while saving must also take a new name.
            dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                               : QFileDialog::AnyFile);
            // Cancelling gives an empty string, and value(0) does the same for an empty list,
            // where an index would be out of range.
            return runDialog(dialog) == QDialog::Accepted ? dialog.selectedFiles().value(0)
                                                          : QString();
        };
        services.openPicture = [pictureDialog] { return pictureDialog(QFileDialog::AcceptOpen); };
        services.savePicture = [pictureDialog] { return pictureDialog(QFileDialog::AcceptSave); };
        services.openScript = [this] {
            QFileDialog dialog(m_lab, QString(), QString(), FileMenu::scriptFileFilter());
            dialog.setDefaultSuffix(QStringLiteral("qscr"));
            return runDialog(dialog) == QDialog::Accepted ? dialog.selectedFiles().value(0)
                                                          : QString();
        };
        services.logText = [this] { return m_window->logBox()->toPlainText().toStdString(); };
        services.reportStatus = [this](const std::string& text) {
            m_state.window.reportStatus(text);
        };
        services.showError = [this](const QString& text) {
            QMessageBox::critical(m_lab, tr("实验室"), text);
        };
        m_lab = new LabWindow(m_currentPolicy, std::move(services), m_state.menu.skin.load(),
                              m_window.get());
        // Set before the window is first shown, because changing the window flags of a visible
        // widget hides it.
        m_lab->setWindowFlag(Qt::Tool);
        // The lab docks at the main window's right and sends the other tool windows left.
        m_toolWindows->add(m_lab, DockRole{.lab = true});
    }
    m_toolWindows->open(m_lab);
    return *m_lab;
}

QByteArray Application::captureScreen()
{
    // The pixels are read below as Format_RGB32, four bytes each with no gap between rows: a
    // screen 1920 wide takes 7680 bytes a row. A copy without pixels ends in an empty array and no
    // overlay is made.
    const ScreenGrabber::Copy screen = m_platform.screen->copyScreen();
    if (screen.pixels.empty())
        return {};
    // A deep copy: the overlay must not depend on the lifetime of the grabbed buffer.
    const QImage image = QImage(reinterpret_cast<const uchar*>(screen.pixels.data()), screen.width,
                                screen.height, QImage::Format_RGB32)
                             .copy();
    CaptureWindow overlay(image, nullptr, nullptr, screen.origin);
    return overlay.exec();
}

void Application::putPolicyIntoRow(ListKind list, int row)
{
    // The `vorlen::` is needed, since inside the class the plain name finds this method and not
    // the free function. Only a missing policy brings up a message; other results end here
    // silently.
    if (vorlen::putPolicyIntoRow(m_state.list(list), row, m_currentPolicy) ==
        PutPolicyResult::NoPolicy)
        QMessageBox::critical(m_window.get(), tr("实验室"), tr("策略或策略名为空！"));
}

void Application::chooseSkin(int skin)
{
    // Each choice of a skin puts an existing lab window back to its standard size.
    if (m_lab)
        m_lab->resize(LabWindow::kWidth, LabWindow::kHeight);
    // A negative number means no skin. The loop below still runs then, so the open tool windows
    // lose the old colours as well.
    if (skin < 0)
        m_skins->detach();
    else
        m_skins->attach(skin);
    // The tool windows already open take the new skin's colours too; after the style sheet,
    // which polishes every widget again and would put their own palette back.
    for (QWidget* tool : m_toolWindows->windows()) {
        // The lab has a skin function of its own; the other tool windows share one.
        if (tool == m_lab)
            applySkinToLab(tool, skin);
        else
            applySkinToToolWindow(tool, skin);
    }
}

bool Application::startUp()
{
    // The log starts empty, before the shared steps put the platform's notices in it.
    m_window->logBox()->clear();
    // Comes before the steps below that read the state, such as the skin, the play speed and the
    // loop passes.
    prepareState(m_state, m_platform);
    applySkinSettings();
    m_window->subList()->move(m_window->subList()->x(), 24);
    // A second instance leaves here, before it has registered a hotkey or installed the capture,
    // so it does not compete with the first one for them.
    if (!m_platform.instance->acquire(kInstanceGuard))
        return false;
    m_platform.instance->setHandOverCheck(
        [this](const std::string& script) { return canTakeHandOver(script); });
    m_platform.instance->setMessageHandler(
        [this](const std::string& script) { takeHandOver(script); });
    // The scripts are only named in the log here; offerRecoveryScripts asks what to do with each.
    for (const std::string& recovery : scriptFiles().existingRecoveryScripts())
        m_state.window.appendLog(logLine(tr("发现上次未保存的记录，存在恢复脚本：%1"), recovery));
    // The lists have fixed places: a larger window would only show empty space.
    m_window->setFixedSize(MainWindow::kWidth, MainWindow::kHeight);
    restoreWindowPlace();
    applyPlayChoices();
    m_hotkeys->registerAll();
    refreshBalloonTips();
    installCapture();
    m_indicator->move(0, 0);
    m_signals =
        new SignalWatcher([this](int) { exitProgram(); }, this, SignalWatcher::BrokenPipe::Ignore);
    m_exitRescue = std::make_unique<ExitRescue>([this] {
        // Whichever thread the X server's end reached: the window's widgets are not touched.
        m_state.window.attachView(nullptr);
        (void)scriptFiles().saveRecoveryScript();
    });
    // The hook may be empty. It is called after m_exitRescue is made, so the rescue is already in
    // place.
    if (m_platform.catchDesktopLoss)
        m_platform.catchDesktopLoss();
    refreshIndicator();
    return true;
}

void Application::restoreWindowPlace()
{
    bool xRead = false;
    bool yRead = false;
    const int x = QString::fromStdString(m_state.settings.load(kWindowXKey)).toInt(&xRead);
    const int y = QString::fromStdString(m_state.settings.load(kWindowYKey)).toInt(&yRead);
    // An entry that is missing or is not a number fails toInt, and one good coordinate alone is
    // not used: the window stays where it is.
    if (!xRead || !yRead)
        return;
    // A place on a screen that is no longer there would put the window out of reach.
    const QRect frame(QPoint(x, y), m_window->frameGeometry().size());
    // The point tested lies kTitleGrip to the right of and below the stored corner, so part of the
    // title bar can be reached with the mouse. The first screen that contains it settles the
    // matter; if none does, the window is not moved.
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().contains(frame.topLeft() +
                                                 QPoint(kTitleGrip, kTitleGrip))) {
            m_window->move(x, y);
            return;
        }
}

void Application::saveWindowPlace()
{
    // A hidden or minimized window has no useful place, so the one saved earlier is kept.
    if (!m_window->isVisible() || m_window->isMinimized())
        return;
    // The corner of the frame is stored because QWidget::move places the frame too. With
    // geometry() the window would come back lower by the height of its title bar at each start.
    const QPoint place = m_window->frameGeometry().topLeft();
    m_state.settings.save(kWindowXKey, std::to_string(place.x()));
    m_state.settings.save(kWindowYKey, std::to_string(place.y()));
}

void Application::applySkinSettings()
{
    const int skin = m_state.menu.skin.load();
    // Any other stored number leaves the window without a skin.
    if (skin == SkinEngine::kBlue || skin == SkinEngine::kPink)
        m_skins->attach(skin);
    if (m_state.menu.aero.load())
        m_skins->setAero(m_window.get());
}

void Application::createHotkeyRegistration()
{
    HotkeyRegistration::Hooks hooks;
    // The functions are told apart only by their position, so changing the order here changes
    // which hotkey does what.
    hooks.actions = {[this] { monitor().toggleFromHotkey(); },
                     [this] { playback().toggleFromHotkey(false); },
                     [this] { playback().toggleFromHotkey(true); }, [this] { exitProgram(); },
                     [this] { toggleShowHide(); }};
    hooks.fired = [this](HotkeyKey key) { monitor().hotkeyFired(key); };
    hooks.report = [this](const std::string& line) { m_state.window.appendLog(line); };
    m_hotkeys =
        new HotkeyRegistration(*m_platform.hotkeys, m_state.ownHotkeys, std::move(hooks), this);
    // A run starting, and the user coming back to the window, are when another program may
    // have let go of a key.
    connect(m_window.get(), &MainWindow::controlsRefreshed, m_hotkeys,
            &HotkeyRegistration::retryMissing);
    // Sends the window's events through eventFilter below, which waits for its activation.
    m_window->installEventFilter(this);
}

bool Application::eventFilter(QObject* watched, QEvent* event)
{
    // Once exitProgram has given the keys back, a late activation must not register them again.
    if (watched == m_window.get() && event->type() == QEvent::WindowActivate && !m_exiting)
        m_hotkeys->retryMissing();
    // The base class returns false, so the window still gets the event itself.
    return QObject::eventFilter(watched, event);
}

// Does not wait for the user: open() returns at once, and the choices are taken over when the
// dialog is accepted. The dialog deletes itself on closing, so the returned pointer is good only
// until then.
HotkeySettingsDialog* Application::openHotkeySettings()
{
    auto* dialog = new HotkeySettingsDialog(m_state.ownHotkeys.choices(), m_hotkeys->missing(),
                                            m_window.get());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        if (m_exiting)
            return;
        const HotkeyChoices chosen = dialog->choices();
        // Read at acceptance and not at opening, so the comparison is with the choices in force
        // now. Only keys that differ are set: after one change, setHotkey runs once.
        const HotkeyChoices before = m_state.ownHotkeys.choices();
        for (const HotkeyDefinition& definition : kHotkeyDefinitions) {
            const auto i = static_cast<size_t>(definition.action);
            if (chosen[i] != before[i])
                setHotkey(m_state, definition.action, chosen[i]);
        }
        // Registered after all the choices are in the state, so that two actions swapping their
        // keys are not handled with only one of them changed.
        m_hotkeys->registerAll();
    });
    dialog->open();
    return dialog;
}

// Hands the stored speed and number of passes to the playback, at the start and whenever the delay
// window reports a change.
void Application::applyPlayChoices()
{
    playback().setSpeed(m_state.playSpeed.load());
    playback().setLoopPasses(m_state.loopPasses.load());
}

void Application::installCapture()
{
    InputCapture& capture = *m_platform.capture;
    // Without the capture the program still runs; the reason goes to the log. That is why
    // exitProgram asks isInstalled before it removes anything.
    if (!capture.install([this](const InputEvent& event) { monitor().handleEvent(event); })) {
        m_state.window.appendLog(
            CoreMessage::about(MessageKind::CaptureUnavailable, capture.failure()));
        return;
    }
    capture.setActive(false); // each recording switches it on
}

bool Application::handOverToRunningWindow(const std::string& script)
{
    // Uses the same guard as startUp. An empty script is allowed and only brings the other window
    // to the front.
    if (m_platform.instance->sendToHolder(kInstanceGuard, script))
        return true;
    std::fprintf(stderr, "vorlen: another instance holds this desktop but did not take the "
                         "hand-over (not answering, or not this user's); nothing opened\n");
    return false;
}

bool Application::canTakeHandOver(const std::string& script)
{
    // An empty path only asks for the window and replaces nothing, so neither a dialog nor a run
    // stands in its way.
    if (script.empty())
        return true;
    // Every dialog runs an event loop of its own: a hand-over taken inside it would stack
    // another question, or open a file under the first one's feet.
    if (m_handOverAsking || QApplication::activeModalWidget()) {
        m_state.window.appendLog(logLine(tr("有对话框未关闭，未打开：%1"), script));
        return false;
    }
    // Opening replaces the lists: not under a recording or a playback.
    return !handOverMeetsARun(script);
}

// Answers and logs in one step, so a caller that gets true has nothing more to report.
bool Application::handOverMeetsARun(const std::string& script)
{
    if (m_state.run.controls().quiet)
        return false;
    m_state.window.appendLog(logLine(tr("正在监视或演示，未打开：%1"), script));
    return true;
}

void Application::takeHandOver(const std::string& script)
{
    comeToFront();
    if (script.empty())
        return;
    // The single instance asked canTakeHandOver just before. The question lets the user start
    // a run, so the state is checked again after it.
    m_handOverAsking = true;
    // This may wait for the user's answer while events go on being handled. Meanwhile the flag
    // makes canTakeHandOver turn further scripts away.
    const bool settled = m_fileMenu->settleUnsavedChanges();
    m_handOverAsking = false;
    // `settled` is tested first, so a user who cancels gets no log line about a run. The program
    // may also have been told to exit during the question, and then nothing is opened.
    if (settled && !handOverMeetsARun(script) && !m_exiting)
        openScript(script);
}

void Application::comeToFront()
{
    // The toggle would hide a window that is visible, so it is used only on a hidden one.
    if (!m_window->isVisible())
        toggleShowHide();
    // Takes away only the minimized bit and leaves the other window states as they are.
    m_window->setWindowState(m_window->windowState() & ~Qt::WindowMinimized);
    m_window->raise();
    m_window->activateWindow();
}

void Application::openScript(const std::string& path)
{
    m_fileMenu->openFile(path);
}

// Returns true only when a script was really restored; a failed restore counts as none.
bool Application::offerRecoveryScripts()
{
    bool restored = false;
    for (const std::string& path : scriptFiles().existingRecoveryScripts()) {
        RecoveryScript recovery;
        // An unreadable script is logged and passed over, and the remaining ones are still
        // offered.
        if (const Status read = scriptFiles().describeRecoveryScript(path, recovery); !read) {
            m_state.window.appendLog(logLine(tr("恢复脚本无法读取：%1"), read.message));
            continue;
        }
        switch (m_recoveryQuestion(m_window.get(), recovery)) {
        // Once a script is restored, the test of `restored` stops here, so the user is not asked
        // about unsaved changes again and the new lists are not replaced. If the user cancels that
        // question, a later script can still be restored.
        case RecoveryChoice::Restore:
            // One script fills the lists; the others are offered at the next start.
            if (!restored && m_fileMenu->settleUnsavedChanges())
                restored = scriptFiles().restoreRecoveryScript(recovery).ok;
            break;
        case RecoveryChoice::Discard:
            scriptFiles().discardRecoveryScript(path);
            m_state.window.appendLog(logLine(tr("已丢弃恢复脚本：%1"), path));
            break;
        case RecoveryChoice::Keep:
            break;
        }
    }
    return restored;
}

void Application::toggleShowHide()
{
    m_showHide->toggle();
}

// Takes text and visibility afresh from the state at every controlsRefreshed, so nothing has to be
// remembered between calls.
void Application::refreshIndicator()
{
    m_indicator->setText(shownText("RunState", m_state.window.indicatorText()));
    m_indicator->setVisible(m_state.window.indicatorVisible());
}

void Application::refreshBalloonTips()
{
    m_window->setBalloonTip(shownText("ScriptFiles", scriptFiles().balloonTip()));
    m_window->showScriptName(QString::fromStdString(m_state.currentScriptPath.get()));
    // Saves, opens and closes change the path: the lists now match a file, or none.
    m_window->refreshUnsavedMarker();
}

void Application::closeByUser()
{
    // When the user cancels the question nothing happens and the window stays open. Otherwise the
    // changes are settled, and true tells exitProgram to write no recovery script.
    if (m_fileMenu->settleUnsavedChanges())
        exitProgram(true);
}

void Application::exitProgram(bool unsavedSettled)
{
    if (m_exiting)
        return;
    // Set before the other steps, so a second call, from a signal or a hotkey for instance,
    // returns at once.
    m_exiting = true;
    // Has to run while the window is still shown, since the place of a hidden one is not saved.
    saveWindowPlace();
    // The keys go before the playback is interrupted, so that a key press cannot start another run
    // during the exit.
    m_hotkeys->unregisterAll();
    playback().interruptDemo(true);
    if (m_platform.capture->isInstalled())
        m_platform.capture->remove();
    scriptFiles().stop();
    // When the user was not asked about unsaved changes, the lists are kept in a recovery script.
    // This comes after playback, capture and file work have been told to stop.
    if (!unsavedSettled)
        (void)scriptFiles().saveRecoveryScript();
    scriptFiles().settleRestoredRecovery();
    // Only tells the event loop to end and then returns; the workers and the view are taken down
    // later, in the destructor.
    QCoreApplication::exit(0);
}

} // namespace vorlen
