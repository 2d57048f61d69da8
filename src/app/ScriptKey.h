#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vorlen {

class SettingsStore;

using ScriptKeyBytes = std::array<uint8_t, 16>;

// The built-in key: 16 bytes cut at a fixed offset from the PNG image in the resources.
ScriptKeyBytes builtInScriptKey();
// 32 hex digits, or nothing when the text is not exactly that.
std::optional<ScriptKeyBytes> parseScriptKey(std::string_view hex);
// The key of this installation: the setting `scriptkey` when it holds a valid key,
// otherwise the built-in one.
ScriptKeyBytes loadScriptKey(const SettingsStore& settings);

} // namespace vorlen
