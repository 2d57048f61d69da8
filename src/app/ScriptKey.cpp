#include "ScriptKey.h"
#include "HexBytes.h"
#include "SettingsStore.h"
#include "SettingsTable.h"

#include <QFile>

static void initScriptKeyResource()
{
    Q_INIT_RESOURCE(vorlen_app);
}

namespace vorlen {

namespace {
constexpr qint64 kKeyOffset = 0x4B;
}

ScriptKeyBytes builtInScriptKey()
{
    initScriptKeyResource();
    ScriptKeyBytes key{};
    QFile image(QStringLiteral(":/vorlen/keysource.png"));
    if (image.open(QIODevice::ReadOnly) && image.seek(kKeyOffset)) {
        const QByteArray bytes = image.read(16);
        for (int i = 0; i < bytes.size() && i < 16; ++i)
            key[static_cast<size_t>(i)] = static_cast<uint8_t>(bytes[i]);
    }
    return key;
}

std::optional<ScriptKeyBytes> parseScriptKey(std::string_view hex)
{
    ScriptKeyBytes key{};
    if (!parseHexBytes(hex, key.data(), key.size()))
        return std::nullopt;
    return key;
}

ScriptKeyBytes loadScriptKey(const SettingsStore& settings)
{
    if (auto configured = parseScriptKey(loadText(settings, Setting::kScriptKey)))
        return *configured;
    return builtInScriptKey();
}

} // namespace vorlen
