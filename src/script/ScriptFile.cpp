#include "ScriptFile.h"
#include "MarkedText.h"
#include "ScriptCodec.h"
#include "app/AppState.h"
#include "app/Delay.h"
#include "app/EventTable.h"
#include "app/FileIo.h"
#include "app/FileReader.h"

#include <chrono>

namespace vorlen {

namespace {

// Yielding after every row, as a plain loop would, costs far more than the rows themselves;
// yielding every few milliseconds keeps the window as responsive.
class PeriodicYield {
public:
    void operator()()
    {
        const auto now = std::chrono::steady_clock::now();
        if (now - m_last < kInterval)
            return;
        programDelay(1, DelayUnit::Microsecond);
        m_last = std::chrono::steady_clock::now();
    }

private:
    static constexpr std::chrono::milliseconds kInterval{8};
    std::chrono::steady_clock::time_point m_last = std::chrono::steady_clock::now();
};

void appendList(std::string& text, const EventTable& list, PeriodicYield& yield, CellCodec& cells)
{
    appendScriptPart(
        text, list.rowCount(),
        [&](int i) {
            yield();
            return list.row(i);
        },
        cells);
}

} // namespace

std::string encodeScriptText(std::string_view scriptText, const ScriptKeyBytes& key)
{
    return ScriptCodec(key).encode(scriptText);
}

Status checkIsScript(std::string_view scriptText, const std::string& path)
{
    if (scriptText.empty())
        return Status::refused(FileRefusal::EmptyFile, path + " is empty, not a script");
    const int mouse = findText(scriptText, kMousePartTag, 1);
    if (mouse < 1 || findText(scriptText, kKeyboardPartTag, mouse + int(kMousePartTag.size())) < 1)
        return Status::refused(FileRefusal::NotAScript,
                               path + " is not a script (no \"" + std::string(kMousePartTag) +
                                   "\" and \"" + std::string(kKeyboardPartTag) + "\" in it)");
    return Status::success();
}

namespace {

bool anyShiftStartsAScript(std::string_view prefix)
{
    for (int shift = 0; shift < ScriptCodec::kShifts; ++shift)
        if (findText(ScriptCodec(shift).decode(prefix), kMousePartTag, 1) >= 1)
            return true;
    return false;
}

} // namespace

Status decodeScriptFile(const std::string& path, const ScriptKeyBytes& key, std::string& scriptText,
                        int* foreignShift)
{
    scriptText.clear();
    if (foreignShift)
        *foreignShift = -1;
    const int own = ScriptCodec::keyShift(key);
    FileReader reader;
    std::string bytes;
    Status read = reader.open(path, FileKind::Script);
    if (read)
        read = reader.readPrefix(kScriptPrefixBytes, bytes);
    if (!read)
        return read;
    if (!reader.atEnd()) {
        // A large file is judged by its start before all of it is read and decoded sixteen
        // ways: a script begins with its mouse part.
        if (!anyShiftStartsAScript(bytes))
            return Status::refused(FileRefusal::NotAScript, path + " is not a script (no \"" +
                                                                std::string(kMousePartTag) +
                                                                "\" near its start)");
        read = reader.readRest(bytes);
        if (!read)
            return read;
    }
    std::string text = ScriptCodec(own).decode(bytes);
    Status isScript = checkIsScript(text, path);
    for (int step = 1; !isScript && !text.empty() && step < ScriptCodec::kShifts; ++step) {
        const int shift = (own + step) % ScriptCodec::kShifts;
        std::string other = ScriptCodec(shift).decode(bytes);
        if (checkIsScript(other, path)) {
            text = std::move(other);
            isScript = Status::success();
            if (foreignShift)
                *foreignShift = shift;
        }
    }
    if (isScript)
        scriptText = std::move(text);
    return isScript;
}

std::string serializeLists(const EventTable& mouseList, const EventTable& keyboardList)
{
    PeriodicYield yield;
    CellCodec cells;
    std::string text(kMousePartTag);
    appendList(text, mouseList, yield, cells);
    text.append(kKeyboardPartTag);
    appendList(text, keyboardList, yield, cells);
    return text;
}

Status saveScript(AppState& state, const std::string& path, std::optional<unsigned> mode)
{
    const std::string text = serializeLists(state.mouseList, state.keyboardList);
    return writeFileAtomically(path, encodeScriptText(text, state.scriptKey), mode);
}

} // namespace vorlen
