#include "SettingsMenu.h"
#include "app/AppState.h"
#include "app/SettingsApplier.h"
#include "app/SettingsStore.h"
#include "app/SettingsTable.h"

namespace vorlen {

SettingsMenu::SettingsMenu(AppState& state, SettingsMenuActions actions, QWidget* parent)
    : QMenu(parent), m_state(state), m_actions(std::move(actions))
{
    setObjectName(QStringLiteral("settingsMenu"));
    addAction(tr("监视类型"), this, [this] {
        if (m_actions.openMonitorConfig)
            m_actions.openMonitorConfig();
    })->setObjectName(QStringLiteral("monitorTypes"));
    addAction(tr("延时方式"), this, [this] {
        if (m_actions.openDelayMethod)
            m_actions.openDelayMethod();
    })->setObjectName(QStringLiteral("delayMethod"));
    addAction(tr("热键设置"), this, [this] {
        if (m_actions.openHotkeySettings)
            m_actions.openHotkeySettings();
    })->setObjectName(QStringLiteral("hotkeySettings"));
    m_colour = addCheckable(this, "colourMarking", tr("颜色标记"), [this] {
        if (m_state.menu.colourMarking.load() && m_actions.clearRowColours)
            m_actions.clearRowColours();
        toggleColourMarking(m_state);
    });
    QMenu* timeMenu = addMenu(tr("记录发生时间"));
    timeMenu->menuAction()->setObjectName(QStringLiteral("timeSource"));
    m_systemTime = addCheckable(timeMenu, "systemTime", tr("系统时间(时分秒)"),
                                [this] { chooseTimeSource(m_state, false); });
    m_tickTime = addCheckable(timeMenu, "tickTime", tr("windows启动至今时间(毫秒)"),
                              [this] { chooseTimeSource(m_state, true); });
    m_sync = addCheckable(this, "mouseKeyboardSync", tr("鼠键同步"), [this] { toggleSync(); });
    m_follow = addCheckable(this, "followWindows", tr("跟随窗口"),
                            [this] { toggleFollowWindows(m_state); });
    QMenu* skinMenu = addMenu(tr("皮肤"));
    skinMenu->menuAction()->setObjectName(QStringLiteral("skins"));
    struct SkinEntry {
        const char* id;
        QString caption;
        int index;
    };
    const SkinEntry skins[] = {{"clearSkin", tr("清除皮肤"), -1},
                               {"skinBlue", tr("蓝色至简"), 0},
                               {"skinRose", tr("情意绵绵"), 1}};
    for (const auto& [id, text, index] : skins)
        skinMenu
            ->addAction(text, this,
                        [this, skin = index] {
                            if (skin >= 0)
                                m_state.menu.skin =
                                    skin; // "清除皮肤" keeps the index until the next start
                            if (m_actions.chooseSkin)
                                m_actions.chooseSkin(skin);
                            saveInt(m_state.settings, Setting::kSkin, skin);
                        })
            ->setObjectName(QLatin1String(id));
    m_aero = addCheckable(skinMenu, "aero", tr("加载Aero"), [this] {
        const bool on = !m_state.menu.aero.load();
        m_state.menu.aero = on;
        if (m_actions.setAero)
            m_actions.setAero(on);
        saveBool(m_state.settings, Setting::kAero, on);
    });
    addLanguageMenu();
    connect(this, &QMenu::aboutToShow, this, &SettingsMenu::refreshChecks);
    refreshChecks();
}

QAction* SettingsMenu::addCheckable(QMenu* menu, const char* id, const QString& text,
                                    std::function<void()> handler)
{
    QAction* action = menu->addAction(text);
    action->setObjectName(QLatin1String(id));
    action->setCheckable(true);
    connect(action, &QAction::triggered, this, [this, handler = std::move(handler)] {
        handler();
        refreshChecks();
    });
    return action;
}

void SettingsMenu::addLanguageMenu()
{
    // Each language is named in itself, so a user who cannot read the other finds their own.
    QMenu* menu = addMenu(tr("语言"));
    menu->menuAction()->setObjectName(QStringLiteral("language"));
    const std::pair<Language, QString> languages[] = {
        {Language::Chinese, QStringLiteral("中文")},
        {Language::English, QStringLiteral("English")}};
    for (const auto& [language, name] : languages) {
        const std::string_view token = languageToken(language);
        QAction* action = menu->addAction(name, this, [this, token] {
            m_state.settings.save(Setting::kLanguage.key, token);
            m_state.window.appendLog(tr("语言将在下次启动时生效").toStdString());
            refreshChecks();
        });
        action->setCheckable(true);
        action->setObjectName(QLatin1String(token.data(), static_cast<qsizetype>(token.size())));
        m_languages.push_back({action, language});
    }
}

void SettingsMenu::refreshChecks()
{
    const auto stored = languageFromToken(loadText(m_state.settings, Setting::kLanguage));
    for (const auto& [action, language] : m_languages)
        action->setChecked(stored == language);
    m_colour->setChecked(m_state.menu.colourMarking.load());
    m_systemTime->setChecked(!m_state.menu.tickTimeSource.load());
    m_tickTime->setChecked(m_state.menu.tickTimeSource.load());
    m_sync->setChecked(m_state.menu.mouseKeyboardSync.load());
    m_follow->setChecked(m_state.menu.followWindows.load());
    m_aero->setChecked(m_state.menu.aero.load());
}

QAction* SettingsMenu::entry(const char* id) const
{
    for (QAction* action : findChildren<QAction*>())
        if (action->objectName() == QLatin1String(id))
            return action;
    return nullptr;
}

void SettingsMenu::toggleSync()
{
    if (!toggleMouseKeyboardSync(m_state))
        return;
    if (auto* view = m_state.window.view())
        view->showMessage(tr("信息").toStdString(),
                          tr("鼠键同步开启后配合实验室策略延迟稳定性更高哦！\n"
                             "注：开启鼠键同步后请勿随意增删列表项！")
                              .toStdString(),
                          MessageIcon::Information);
}

} // namespace vorlen
