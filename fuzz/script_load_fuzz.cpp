// Decode + split + load: whatever a .qscr file holds, opening it must neither crash nor lose
// a line, and every cell must come out as valid UTF-8. Whatever rows were loaded, the script
// saved from them must pass the check that opening applies.
#include "app/EventTable.h"
#include "app/StopToken.h"
#include "script/ListLoader.h"
#include "script/ScriptCodec.h"
#include "script/ScriptFile.h"
#include "script/ScriptText.h"

#include <QString>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const vorlen::ScriptKeyBytes kKey = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

bool isValidUtf8(const std::string& text)
{
    const QByteArray bytes = QByteArray::fromStdString(text);
    return QString::fromUtf8(bytes).toUtf8() == bytes;
}

std::vector<vorlen::EventTable::Row> load(const std::string& part, vorlen::ListKind kind)
{
    vorlen::EventTable table(kind);
    vorlen::ListLoader loader(part, table);
    vorlen::StopToken stop;
    std::atomic<bool> done{false};
    if (!loader.run(stop, &done) || !done || table.rowCount() != loader.lineCount())
        std::abort();
    for (int row = 0; row < table.rowCount(); ++row) {
        if (!table.text(row, vorlen::ColSequence).empty())
            std::abort();
        for (int column = 0; column < table.columnCount(); ++column)
            if (!isValidUtf8(table.text(row, column)))
                std::abort();
    }
    std::vector<vorlen::EventTable::Row> rows;
    for (int row = 0; row < table.rowCount(); ++row)
        rows.push_back(table.row(row));
    return rows;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte chooses whether the rest is a file to decode or a script text as decoded,
    // so that the splitting and the loaders see structured texts often.
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string text = data[0] & 1 ? vorlen::ScriptCodec(kKey).decode(rest) : rest;
    const vorlen::ScriptParts parts = vorlen::splitScriptText(text);
    const auto mouse = load(parts.mouse, vorlen::ListKind::Mouse);
    const auto keyboard = load(parts.keyboard, vorlen::ListKind::Keyboard);
    if (!vorlen::checkIsScript(vorlen::buildScriptText(mouse, keyboard), "saved"))
        std::abort();
    return 0;
}
