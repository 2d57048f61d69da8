#pragma once
#include "ScriptText.h"
#include "app/ScriptKey.h"
#include "app/Status.h"

#include <optional>
#include <string>
#include <string_view>

namespace vorlen {

class AppState;
class EventTable;

// How much of a file is looked at before it is read whole: a script's text begins with its
// mouse part, so half of this (two characters a byte) is ample room for what may precede it.
inline constexpr size_t kScriptPrefixBytes = 64 * 1024;

// The characters a .qscr file holds for the script text.
std::string encodeScriptText(std::string_view scriptText, const ScriptKeyBytes& key);

// Whether a decoded text is a script: it holds "mouse:" and, after it, ",keyboard:". Anything
// else (an empty file included) would load as two empty lists, which a later save would then
// write over a file that was never a script.
Status checkIsScript(std::string_view scriptText, const std::string& path);

// The script text of the file at `path`. A file that cannot be read or is
// not a script (see checkIsScript) fails with the reason and leaves `scriptText` empty.
// A file written by a program with another key is read too: the key only shifts the digits,
// so when our own shift gives no script the other shifts are tried, and `foreignShift` (when
// given) tells which one opened it, or -1 for our own. A file longer than
// kScriptPrefixBytes whose start holds no "mouse:" under any shift is refused before the rest
// of it is read.
Status decodeScriptFile(const std::string& path, const ScriptKeyBytes& key, std::string& scriptText,
                        int* foreignShift = nullptr);

// The script text of the two lists, read row by row. On the event-loop thread it lets events
// through every few milliseconds, so the window stays responsive while a long list is written.
std::string serializeLists(const EventTable& mouseList, const EventTable& keyboardList);

// Writes `mouseList` and `keyboardList` to `path` under the state's script key,
// through a temporary file renamed over the target, so a failure leaves the old file as it
// was. Reports nothing and leaves `currentScriptPath` alone: callers decide what to show. With
// `mode`, the file gets exactly that mode (see writeFileAtomically).
Status saveScript(AppState& state, const std::string& path,
                  std::optional<unsigned> mode = std::nullopt);

} // namespace vorlen
