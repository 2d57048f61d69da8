#include "HotkeyRegistration.h"

namespace vorlen {

HotkeyRegistration::HotkeyRegistration(HotkeyRegistry& registry, const OwnHotkeys& chosen,
                                       Hooks hooks, QObject* parent)
    : QObject(parent), m_registry(registry), m_chosen(chosen), m_hooks(std::move(hooks))
{
    m_retryTimer.setInterval(kRetryIntervalMs);
    connect(&m_retryTimer, &QTimer::timeout, this, &HotkeyRegistration::retryMissing);
}

bool HotkeyRegistration::registerOne(HotkeyAction action)
{
    const HotkeyKey key = m_chosen.choice(action).key;
    return m_registry.registerHotkey(key.vk, key.modifiers, [this, action, key] {
        if (m_hooks.fired)
            m_hooks.fired(key);
        // The action may register the hotkeys again, which replaces this very function.
        const std::function<void()> run = m_hooks.actions[static_cast<size_t>(action)];
        if (run)
            run();
    });
}

void HotkeyRegistration::registerAll()
{
    m_registry.unregisterAll();
    m_missing.clear();
    const HotkeyChoices choices = m_chosen.choices();
    for (const HotkeyDefinition& definition : kHotkeyDefinitions)
        if (choices[static_cast<size_t>(definition.action)].enabled &&
            !registerOne(definition.action))
            m_missing.push_back(definition.action);
    if (!m_missing.empty() && m_hooks.report)
        m_hooks.report(tr("热键已被其他程序占用，在此无效：%1")
                           .arg(QString::fromStdString(namesOf(m_missing)))
                           .toStdString());
    if (m_missing.empty())
        m_retryTimer.stop();
    else
        m_retryTimer.start();
}

void HotkeyRegistration::retryMissing()
{
    if (m_missing.empty())
        return;
    std::vector<HotkeyAction> regained;
    std::erase_if(m_missing, [&](HotkeyAction action) {
        if (!registerOne(action))
            return false;
        regained.push_back(action);
        return true;
    });
    if (!regained.empty() && m_hooks.report)
        m_hooks.report(
            tr("热键已可用：%1").arg(QString::fromStdString(namesOf(regained))).toStdString());
    if (m_missing.empty())
        m_retryTimer.stop();
}

void HotkeyRegistration::unregisterAll()
{
    m_retryTimer.stop();
    m_missing.clear();
    m_registry.unregisterAll();
}

std::string HotkeyRegistration::namesOf(const std::vector<HotkeyAction>& actions) const
{
    std::string names;
    for (HotkeyAction action : actions) {
        const HotkeyKey key = m_chosen.choice(action).key;
        names += (names.empty() ? "" : " ") + hotkeyText(key.vk, key.modifiers);
    }
    return names;
}

} // namespace vorlen
