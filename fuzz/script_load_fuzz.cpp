// Decode + split + load: whatever a .qscr file holds, opening it must neither crash nor lose
// a line, and every cell must come out as valid UTF-8. A track's point times after a record
// and its window mark never change the fields a reader without them sees, and survive being
// written again.
// Whatever rows were loaded, the script saved from them must pass the check opening applies.
#include "app/EventTable.h"
#include "app/PointTimes.h"
#include "app/StopToken.h"
#include "app/WindowMark.h"
#include "script/ListLoader.h"
#include "script/ScriptCodec.h"
#include "script/ScriptFile.h"
#include "script/ScriptText.h"

#include <QString>

#include <algorithm>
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

// Every line of a mouse part: the fields read with and without the times and window columns
// agree, the times and the mark are well-formed or absent, and a record written from the row
// gives them back.
void checkPointTimes(const std::string& part)
{
    vorlen::CellCodec cells;
    for (const std::string_view line : vorlen::splitPartLines(part)) {
        const vorlen::EventTable::Row timed =
            vorlen::parseScriptRecord(line, vorlen::ColWindow + 1, cells);
        const vorlen::EventTable::Row plain =
            vorlen::parseScriptRecord(line, vorlen::ColPointTimes, cells);
        if (!std::equal(plain.begin(), plain.end(), timed.begin()))
            std::abort();
        const std::string& times = timed[vorlen::ColPointTimes];
        if (!times.empty() && vorlen::formatPointTimes(vorlen::parsePointTimes(times)) != times)
            std::abort();
        const std::string& window = timed[vorlen::ColWindow];
        const auto mark = vorlen::parseWindowMark(window);
        if (!window.empty() && (!mark || vorlen::formatWindowMark(*mark) != window))
            std::abort();
        std::string record;
        vorlen::appendScriptRecord(record, timed, cells);
        const vorlen::EventTable::Row again =
            vorlen::parseScriptRecord(record, vorlen::ColWindow + 1, cells);
        if (again[vorlen::ColPointTimes] != times || again[vorlen::ColWindow] != window)
            std::abort();
    }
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
    checkPointTimes(parts.mouse);
    const auto keyboard = load(parts.keyboard, vorlen::ListKind::Keyboard);
    if (!vorlen::checkIsScript(vorlen::buildScriptText(mouse, keyboard), "saved"))
        std::abort();
    return 0;
}
