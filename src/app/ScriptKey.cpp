#include "ScriptKey.h"
#include "SettingsStore.h"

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
    if (hex.size() != 32)
        return std::nullopt;
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    };
    ScriptKeyBytes key{};
    for (size_t i = 0; i < 16; ++i) {
        const int high = digit(hex[2 * i]);
        const int low = digit(hex[2 * i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        key[i] = static_cast<uint8_t>(high * 16 + low);
    }
    return key;
}

ScriptKeyBytes loadScriptKey(const SettingsStore& settings)
{
    if (auto configured = parseScriptKey(settings.load("scriptkey")))
        return *configured;
    return builtInScriptKey();
}

} // namespace vorlen
