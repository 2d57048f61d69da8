#include "Application.h"
#include "GuiMainView.h"
#include "MainWindow.h"
#include "SettingsMenu.h"
#include "app/SettingsApplier.h"
#include "app/ScriptKey.h"
#include "app/SettingsStore.h"
#include "app/SignalWatcher.h"
#include "chrome/IndicatorWindow.h"
#include "chrome/SkinEngine.h"
#include "editor/ReportListView.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vorlen {

namespace {
constexpr int kVkF1 = 112;
constexpr int kVkF2 = 113;
constexpr int kVkF3 = 114;
constexpr int kVkF4 = 115;
constexpr int kVkT = 84;
} // namespace

Application::Application(Platform& platform, AppState& state)
    : m_platform(platform), m_state(state), m_window(std::make_unique<MainWindow>(state)),
      m_indicator(std::make_unique<IndicatorWindow>()), m_skins(std::make_unique<SkinEngine>())
{
    m_view = new GuiMainView(*m_window);
    m_state.window.attachView(m_view);
    m_state.settings.setFailureReporter([this](const std::string& why) {
        m_state.window.appendLog("设置写入失败：" + why);
    });
    connect(m_window.get(), &MainWindow::closeRequested, this, &Application::exitProgram);
    connectButtons();
}

Application::~Application()
{
    m_state.window.attachView(nullptr);
    m_state.settings.setFailureReporter(nullptr);
}

void Application::connectButtons()
{
    SettingsMenuActions actions;
    actions.chooseSkin = [this](int skin) {
        if (skin < 0)
            m_skins->detach();
        else
            m_skins->attach(skin);
    };
    actions.setAero = [this](bool on) { m_skins->setAero(on ? m_window.get() : nullptr); };
    m_settingsMenu = new SettingsMenu(m_state, std::move(actions), m_window.get());
    connect(m_window->settingsButton(), &QPushButton::clicked, this, [this] {
        // Settings change only while nothing records or plays.
        if (!m_state.mouseCaptureOff.load() || m_state.playbackActive.load())
            return;
        QPushButton* button = m_window->settingsButton();
        m_settingsMenu->popup(button->mapToGlobal(QPoint(0, button->height())));
    });
    connect(m_window->showHideButton(), &QPushButton::clicked, this, &Application::toggleShowHide);
    // The two-state buttons flip only when their action says so.
    for (int i = 0; i < 3; ++i)
        connect(m_window->runButton(i), &QPushButton::clicked, this,
                [this] { m_window->refreshControls(); });
    connect(m_window.get(), &MainWindow::controlsRefreshed, this, &Application::refreshIndicator);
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
    m_state.screenWidth = m_platform.screen->screenWidth();
    m_state.screenHeight = m_platform.screen->screenHeight();
    m_window->resize(MainWindow::kWidth, MainWindow::kHeight);
    registerHotkeys();
    m_window->refreshBalloonTips();
    m_platform.capture->install([](const InputEvent&) {});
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
    hotkeys.registerHotkey(kVkF1, 0, [] {});
    hotkeys.registerHotkey(kVkF2, 0, [] {});
    hotkeys.registerHotkey(kVkF3, 0, [] {});
    hotkeys.registerHotkey(kVkT, kModControl, [this] { exitProgram(); });
    hotkeys.registerHotkey(kVkF4, 0, [this] { toggleShowHide(); });
}

void Application::toggleShowHide()
{
    const bool show = !m_window->isVisible();
    m_window->setVisible(show);
    m_state.window.setMainWindowVisible(show);
    m_indicator->setVisible(!show);
}

void Application::refreshIndicator()
{
    m_indicator->setText(QString::fromStdString(m_state.window.indicatorText()));
    m_indicator->setVisible(m_state.window.indicatorVisible());
}

void Application::exitProgram()
{
    if (m_exiting)
        return;
    m_exiting = true;
    m_platform.hotkeys->unregisterAll();
    if (m_platform.capture->isInstalled())
        m_platform.capture->remove();
    QCoreApplication::exit(0);
}

} // namespace vorlen
