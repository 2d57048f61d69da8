#include "SettingsTable.h"
#include "LeadingInteger.h"
#include "SettingsStore.h"

#include <algorithm>

namespace vorlen {

bool loadBool(const SettingsStore& settings, const SettingSpec& spec)
{
    if (!settings.has(spec.key))
        return spec.defaultValue != 0;
    return SettingsStore::parseBool(settings.load(spec.key));
}

int loadInt(const SettingsStore& settings, const SettingSpec& spec)
{
    if (!settings.has(spec.key))
        return spec.defaultValue;
    const long long stored = leadingInteger(settings.load(spec.key));
    return static_cast<int>(std::clamp<long long>(stored, spec.minimum, spec.maximum));
}

std::string loadText(const SettingsStore& settings, const SettingSpec& spec)
{
    return settings.load(spec.key);
}

Status saveBool(SettingsStore& settings, const SettingSpec& spec, bool value)
{
    return settings.save(spec.key, SettingsStore::boolText(value));
}

Status saveInt(SettingsStore& settings, const SettingSpec& spec, int value)
{
    return settings.save(spec.key, std::to_string(std::clamp(value, spec.minimum, spec.maximum)));
}

} // namespace vorlen
