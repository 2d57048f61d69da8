#include "SettingsMenu.h"
#include "app/AppState.h"
#include "app/SettingsApplier.h"
#include "app/SettingsStore.h"

namespace vorlen {

SettingsMenu::SettingsMenu(AppState& state, SettingsMenuActions actions, QWidget* parent)
    : QMenu(parent), m_state(state), m_actions(std::move(actions))
{
    setObjectName(QStringLiteral("设置菜单"));
    addAction(QStringLiteral("监视类型"), this, [this] {
        if (m_actions.openMonitorConfig)
            m_actions.openMonitorConfig();
    });
    addAction(QStringLiteral("延时方式"), this, [this] {
        if (m_actions.openDelayMethod)
            m_actions.openDelayMethod();
    });
    addAction(QStringLiteral("热键设置"), this, [this] {
        if (m_actions.openHotkeySettings)
            m_actions.openHotkeySettings();
    });
    m_colour = addCheckable(this, QStringLiteral("颜色标记"), [this] {
        if (m_state.menu.colourMarking.load() && m_actions.clearRowColours)
            m_actions.clearRowColours();
        toggleColourMarking(m_state);
    });
    QMenu* timeMenu = addMenu(QStringLiteral("记录发生时间"));
    m_systemTime = addCheckable(timeMenu, QStringLiteral("系统时间(时分秒)"),
                                [this] { chooseTimeSource(m_state, false); });
    m_tickTime = addCheckable(timeMenu, QStringLiteral("windows启动至今时间(毫秒)"),
                              [this] { chooseTimeSource(m_state, true); });
    m_sync = addCheckable(this, QStringLiteral("鼠键同步"),
                          [this] { toggleMouseKeyboardSync(m_state); });
    QMenu* skinMenu = addMenu(QStringLiteral("皮肤"));
    const std::pair<const char*, int> skins[] = {
        {"清除皮肤", -1}, {"蓝色至简", 0}, {"情意绵绵", 1}};
    for (const auto& [text, index] : skins)
        skinMenu->addAction(QString::fromUtf8(text), this, [this, skin = index] {
            if (skin >= 0)
                m_state.menu.skin = skin; // "清除皮肤" keeps the index until the next start
            if (m_actions.chooseSkin)
                m_actions.chooseSkin(skin);
            m_state.settings.save("skin", std::to_string(skin));
        });
    m_aero = addCheckable(skinMenu, QStringLiteral("加载Aero"), [this] {
        const bool on = !m_state.menu.aero.load();
        m_state.menu.aero = on;
        if (m_actions.setAero)
            m_actions.setAero(on);
        m_state.settings.save("aero", SettingsStore::boolText(on));
    });
    connect(this, &QMenu::aboutToShow, this, &SettingsMenu::refreshChecks);
    refreshChecks();
}

QAction* SettingsMenu::addCheckable(QMenu* menu, const QString& text, std::function<void()> handler)
{
    QAction* action = menu->addAction(text);
    action->setCheckable(true);
    connect(action, &QAction::triggered, this, [this, handler = std::move(handler)] {
        handler();
        refreshChecks();
    });
    return action;
}

void SettingsMenu::refreshChecks()
{
    m_colour->setChecked(m_state.menu.colourMarking.load());
    m_systemTime->setChecked(!m_state.menu.tickTimeSource.load());
    m_tickTime->setChecked(m_state.menu.tickTimeSource.load());
    m_sync->setChecked(m_state.menu.mouseKeyboardSync.load());
    m_aero->setChecked(m_state.menu.aero.load());
}

QAction* SettingsMenu::entry(const QString& text) const
{
    for (QAction* action : findChildren<QAction*>())
        if (action->text() == text)
            return action;
    return nullptr;
}

} // namespace vorlen
