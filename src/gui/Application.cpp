#include "Application.h"
#include "FileMenu.h"
#include "GuiMainView.h"
#include "MainWindow.h"
#include "SettingsMenu.h"
#include "app/ScriptKey.h"
#include "app/SettingsApplier.h"
#include "app/SettingsStore.h"
#include "app/SignalWatcher.h"
#include "automation/PictureSearch.h"
#include "automation/ScreenAutomation.h"
#include "chrome/IndicatorWindow.h"
#include "chrome/SkinEngine.h"
#include "chrome/ToolWindowBackground.h"
#include "editor/ListEditor.h"
#include "editor/ReportListView.h"
#include "lab/CaptureWindow.h"
#include "lab/LabWindow.h"
#include "lab/core/PolicyIntoRow.h"
#include "platform/Platform.h"
#include "platform/VirtualKeys.h"
#include "playback/Playback.h"
#include "playback/ui/DelayMethodWindow.h"
#include "policy/PolicyEvaluator.h"
#include "recorder/Monitor.h"
#include "recorder/QtStillTimer.h"
#include "recorder/ui/MonitorConfigWindow.h"
#include "script/ScriptFiles.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vorlen {

Application::Application(Platform& platform, AppState& state)
    : m_platform(platform), m_state(state), m_window(std::make_unique<MainWindow>(state)),
      m_indicator(std::make_unique<IndicatorWindow>()), m_skins(std::make_unique<SkinEngine>())
{
    m_view = new GuiMainView(*m_window);
    m_state.window.attachView(m_view);
    m_state.settings.setFailureReporter(
        [this](const std::string& why) { m_state.window.appendLog("设置写入失败：" + why); });
    createParts();
    connect(m_window.get(), &MainWindow::closeRequested, this, &Application::exitProgram);
    connect(m_window.get(), &MainWindow::controlsRefreshed, this, &Application::refreshIndicator);
    connect(m_view, &GuiMainView::scriptPathChangedOnGuiThread, this,
            &Application::refreshBalloonTips);
    connectButtons();
}

Application::~Application()
{
    // Workers first: they report through the view and the lists the window shows.
    m_playback.reset();
    m_files.reset();
    m_state.window.attachView(nullptr);
    m_state.settings.setFailureReporter(nullptr);
}

void Application::createParts()
{
    m_files = std::make_unique<ScriptFiles>(m_state);
    m_stillTimer = std::make_unique<QtStillTimer>(*m_platform.clock);
    InputInjector* injector = m_platform.injector.get();
    m_monitor = std::make_unique<Monitor>(
        m_state, *m_stillTimer, [injector] { return injector->cursorPos(); },
        m_platform.capture.get());
    m_stillTimer->setHandler([this] { m_monitor->onStillTimer(); });
    m_playback = std::make_unique<Playback>(m_state, *m_platform.injector);
    m_automation = std::make_unique<ScreenAutomation>(
        *m_platform.screen, [this](const std::string& line) { m_state.window.appendLog(line); });
    m_pictureSearch = std::make_unique<PictureSearch>(*m_platform.screen);
    // The evaluator outlives the playback workers that call it: ~Application ends them first.
    m_policies = std::make_unique<PolicyEvaluator>(m_state, *m_automation, *m_pictureSearch,
                                                   *m_files, *m_playback);
    m_playback->setPolicyWaiter(*m_policies);
    m_fileMenu = new FileMenu(
        m_state, *m_files, [this] { exitProgram(); }, m_window.get());

    EditorActions actions;
    actions.save = [this] { m_fileMenu->saveScript(); };
    actions.open = [this] { m_fileMenu->openScript(); };
    actions.demoThisItem = [this](ListKind list, int) { m_playback->demoThisItem(list); };
    actions.putPolicyIntoRow = [this](ListKind list, int row) { putPolicyIntoRow(list, row); };
    m_editor =
        std::make_unique<ListEditor>(m_state, m_window->mouseList(), m_window->keyboardList(),
                                     m_window->subList(), m_window->logBox(), std::move(actions));
}

void Application::connectButtons()
{
    SettingsMenuActions actions;
    const auto showToolWindow = [](auto& window) {
        window.refresh();
        window.show();
        window.raise();
    };
    actions.openMonitorConfig = [this, showToolWindow] { showToolWindow(monitorConfigWindow()); };
    actions.openDelayMethod = [this, showToolWindow] { showToolWindow(delayMethodWindow()); };
    actions.clearRowColours = [this] { m_editor->clearRowColours(); };
    actions.chooseSkin = [this](int skin) { chooseSkin(skin); };
    actions.setAero = [this](bool on) { m_skins->setAero(on ? m_window.get() : nullptr); };
    m_settingsMenu = new SettingsMenu(m_state, std::move(actions), m_window.get());
    connect(m_window->settingsButton(), &QPushButton::clicked, this, [this] {
        // Settings change only while nothing records or plays.
        if (!m_state.mouseCaptureOff.load() || m_state.playbackActive.load())
            return;
        QPushButton* button = m_window->settingsButton();
        m_settingsMenu->popup(button->mapToGlobal(QPoint(0, button->height())));
    });
    connect(m_window->fileButton(), &QPushButton::clicked, this, [this] {
        QPushButton* button = m_window->fileButton();
        m_fileMenu->popUpAt(button->mapToGlobal(QPoint(0, button->height())));
    });
    connect(m_window->labButton(), &QPushButton::clicked, this, [this] { openLab(); });
    connect(m_window->showHideButton(), &QPushButton::clicked, this, &Application::toggleShowHide);
    connect(m_window->runButton(0), &QPushButton::clicked, this,
            [this] { m_monitor->toggleFromButton(); });
    connect(m_window->runButton(1), &QPushButton::clicked, this,
            [this] { m_playback->toggleFromButton(false); });
    connect(m_window->runButton(2), &QPushButton::clicked, this,
            [this] { m_playback->toggleFromButton(true); });
    // A two-state button shows what the state says, not what the click made of it.
    for (int i = 0; i < 3; ++i)
        connect(m_window->runButton(i), &QPushButton::clicked, this,
                [this] { m_window->refreshControls(); });
}

MonitorConfigWindow& Application::monitorConfigWindow()
{
    if (!m_monitorConfig) {
        m_monitorConfig = new MonitorConfigWindow(m_state, m_window.get());
        placeToolWindow(m_monitorConfig);
        m_monitorConfig->placeTop(m_window.get(), m_delayMethod);
    }
    return *m_monitorConfig;
}

DelayMethodWindow& Application::delayMethodWindow()
{
    if (!m_delayMethod) {
        m_delayMethod = new DelayMethodWindow(m_state, m_window.get());
        placeToolWindow(m_delayMethod);
        m_delayMethod->placeTop(m_window.get(), m_monitorConfig);
    }
    return *m_delayMethod;
}

LabWindow& Application::openLab()
{
    if (!m_lab) {
        LabServices services;
        services.captureScreen = [this] { return captureScreen(); };
        const auto pictureDialog = [this](QFileDialog::AcceptMode mode) {
            QFileDialog dialog(m_lab, QString(), QString(),
                               QStringLiteral("无损24位图(bmp) (*.bmp)"));
            dialog.setAcceptMode(mode);
            dialog.setDefaultSuffix(QStringLiteral("bmp"));
            dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                               : QFileDialog::AnyFile);
            return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
        };
        services.openPicture = [pictureDialog] { return pictureDialog(QFileDialog::AcceptOpen); };
        services.savePicture = [pictureDialog] { return pictureDialog(QFileDialog::AcceptSave); };
        services.openScript = [this] {
            QFileDialog dialog(m_lab, QString(), QString(), QStringLiteral("(*.qscr)"));
            dialog.setDefaultSuffix(QStringLiteral("qscr"));
            return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
        };
        services.logText = [this] { return m_window->logBox()->toPlainText().toStdString(); };
        services.reportStatus = [this](const std::string& text) {
            m_state.window.reportStatus(text);
        };
        services.showError = [this](const QString& text) {
            QMessageBox::critical(m_lab, QStringLiteral("实验室"), text);
        };
        m_lab = new LabWindow(m_currentPolicy, std::move(services), m_state.menu.skin.load(),
                              m_window.get());
        m_lab->setWindowFlag(Qt::Tool);
        m_lab->move(LabWindow::creationPlace(*m_window));
        // The other tool windows step aside to the main window's left.
        for (QWidget* tool :
             {static_cast<QWidget*>(m_monitorConfig), static_cast<QWidget*>(m_delayMethod)})
            if (tool)
                tool->move(m_window->frameGeometry().left() - tool->frameGeometry().width(),
                           tool->y());
    }
    m_lab->show();
    m_lab->raise();
    return *m_lab;
}

QByteArray Application::captureScreen()
{
    const ScreenGrabber::Copy screen = m_platform.screen->copyScreen();
    if (screen.pixels.empty())
        return {};
    // A deep copy: the overlay must not depend on the lifetime of the grabbed buffer.
    const QImage image = QImage(reinterpret_cast<const uchar*>(screen.pixels.data()), screen.width,
                                screen.height, QImage::Format_RGB32)
                             .copy();
    CaptureWindow overlay(image, nullptr);
    return overlay.exec();
}

void Application::putPolicyIntoRow(ListKind list, int row)
{
    if (vorlen::putPolicyIntoRow(m_state.list(list), row, m_currentPolicy,
                                 m_state.operationNames[kTrackOperationIndex]) ==
        PutPolicyResult::NoPolicy)
        QMessageBox::critical(m_window.get(), QStringLiteral("实验室"),
                              QStringLiteral("策略或策略名为空！"));
}

void Application::placeToolWindow(QWidget* window)
{
    // Tool windows stand just right of the main window; their tops come from their own rules.
    window->setWindowFlag(Qt::Tool);
    window->move(m_window->frameGeometry().right() + 1, window->y());
}

void Application::chooseSkin(int skin)
{
    if (m_lab)
        m_lab->resize(LabWindow::kWidth, LabWindow::kHeight);
    if (skin < 0) {
        m_skins->detach();
        return;
    }
    for (QWidget* tool :
         {static_cast<QWidget*>(m_monitorConfig), static_cast<QWidget*>(m_delayMethod)})
        if (tool)
            setToolWindowBackground(tool, skin == kLightSkinIndex);
    m_skins->attach(skin);
}

bool Application::startUp()
{
    fillOperationNames(m_state);
    loadSettings(m_state);
    applySkinSettings();
    m_window->subList()->move(m_window->subList()->x(), 24);
    m_window->logBox()->clear();
    m_state.mouseCaptureOff = true;
    m_state.keyboardCaptureOff = true;
    m_state.scriptKey = loadScriptKey(m_state.settings);
    if (!m_platform.instance->acquire("BAN!"))
        return false;
    m_automation->prepare();
    m_automation->create();
    m_state.screenWidth = m_platform.screen->screenWidth();
    m_state.screenHeight = m_platform.screen->screenHeight();
    m_window->resize(MainWindow::kWidth, MainWindow::kHeight);
    registerHotkeys();
    refreshBalloonTips();
    m_platform.capture->install([this](const InputEvent& event) { m_monitor->handleEvent(event); });
    m_indicator->move(0, 0);
    m_signals = new SignalWatcher([this](int) { exitProgram(); }, this);
    refreshIndicator();
    return true;
}

void Application::applySkinSettings()
{
    const int skin = m_state.menu.skin.load();
    if (skin == SkinEngine::kBlue || skin == SkinEngine::kPink)
        m_skins->attach(skin);
    if (m_state.menu.aero.load())
        m_skins->setAero(m_window.get());
}

void Application::registerHotkeys()
{
    HotkeyRegistry& hotkeys = *m_platform.hotkeys;
    hotkeys.registerHotkey(vk::kF1, 0, [this] { m_monitor->toggleFromHotkey(); });
    hotkeys.registerHotkey(vk::kF2, 0, [this] { m_playback->toggleFromHotkey(false); });
    hotkeys.registerHotkey(vk::kF3, 0, [this] { m_playback->toggleFromHotkey(true); });
    hotkeys.registerHotkey(vk::kT, kModControl, [this] { exitProgram(); });
    hotkeys.registerHotkey(vk::kF4, 0, [this] { toggleShowHide(); });
}

void Application::openScript(const std::string& path)
{
    m_files->open(path);
}

void Application::toggleShowHide()
{
    const bool show = !m_window->isVisible();
    m_window->setVisible(show);
    m_state.window.setMainWindowVisible(show);
    m_indicator->setVisible(!show);
    // Existing tool windows share the main window's visibility.
    for (QWidget* tool : {static_cast<QWidget*>(m_delayMethod),
                          static_cast<QWidget*>(m_monitorConfig), static_cast<QWidget*>(m_lab)})
        if (tool)
            tool->setVisible(show);
}

void Application::refreshIndicator()
{
    m_indicator->setText(QString::fromStdString(m_state.window.indicatorText()));
    m_indicator->setVisible(m_state.window.indicatorVisible());
}

void Application::refreshBalloonTips()
{
    m_window->setBalloonTip(QString::fromStdString(m_files->balloonTip()));
}

void Application::exitProgram()
{
    if (m_exiting)
        return;
    m_exiting = true;
    m_platform.hotkeys->unregisterAll();
    m_playback->interruptDemo(true);
    if (m_platform.capture->isInstalled())
        m_platform.capture->remove();
    m_files->stop();
    QCoreApplication::exit(0);
}

} // namespace vorlen
