#include "SettingsTable.h"
#include "LeadingInteger.h"
#include "SettingsStore.h"

#include <algorithm>

namespace vorlen {

bool loadBool(const SettingsStore& settings, const SettingSpec& setting)
{
    if (!settings.has(setting.key))
        return setting.defaultValue != 0;
    return SettingsStore::parseBool(settings.load(setting.key));
}

int loadInt(const SettingsStore& settings, const SettingSpec& setting)
{
    if (!settings.has(setting.key))
        return setting.defaultValue;
    const long long stored = leadingInteger(settings.load(setting.key));
    return static_cast<int>(std::clamp<long long>(stored, setting.minimum, setting.maximum));
}

std::string loadText(const SettingsStore& settings, const SettingSpec& setting)
{
    return settings.load(setting.key);
}

Status saveBool(SettingsStore& settings, const SettingSpec& setting, bool value)
{
    return settings.save(setting.key, SettingsStore::boolText(value));
}

Status saveInt(SettingsStore& settings, const SettingSpec& setting, int value)
{
    return settings.save(setting.key,
                         std::to_string(std::clamp(value, setting.minimum, setting.maximum)));
}

} // namespace vorlen
