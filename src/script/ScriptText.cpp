#include "ScriptText.h"
#include "MarkedText.h"
#include "app/ListColumns.h"
#include "app/PointTimes.h"

#include <cstring>

namespace vorlen {

namespace {

// A record's fields: the tag written before the value, the marker the reader ends it at (y
// ends at ",dy", the start of the next tag), and the column.
struct Field {
    std::string_view tag;
    std::string_view end;
    int column;
};

constexpr Field kFields[] = {
    {"type=", ",time1=", ColOperation},
    {",time1=", ",time2=", ColDuration},
    {",time2=", ",x=", ColOccurredAt},
    {",x=", ",y=", ColXData},
    {",y=", ",dy", ColYData},
    {",dy=", ",policy=", ColPeer},
    {",policy=", kRecordEnd, ColPolicy},
};

// The text after the line's last record end, found on character boundaries as the field
// reader finds its markers. The last end, not the first: a policy cut at two backslashes
// of its own still leaves the times to the record's real end.
std::string_view recordTail(std::string_view line)
{
    size_t tail = std::string_view::npos;
    for (size_t at = 0; at + kRecordEnd.size() <= line.size();
         at = nextCharacterStart(line, at, at + 1)) {
        if (line.substr(at, kRecordEnd.size()) == kRecordEnd)
            tail = at + kRecordEnd.size();
    }
    return tail == std::string_view::npos ? std::string_view() : line.substr(tail);
}

std::string pointTimesOf(std::string_view line)
{
    const std::string_view tail = recordTail(line);
    if (!tail.starts_with(kPointTimesTag))
        return {};
    const PointTimes times = parsePointTimes(tail.substr(kPointTimesTag.size()));
    return times.empty() ? std::string() : formatPointTimes(times);
}

void appendPart(std::string& out, const std::vector<EventTable::Row>& rows, CellCodec& cells)
{
    appendScriptPart(
        out, static_cast<int>(rows.size()),
        [&rows](int i) -> const EventTable::Row& { return rows[static_cast<size_t>(i)]; }, cells);
}

} // namespace

void appendScriptRecord(std::string& scriptText, const EventTable::Row& row, CellCodec& cells)
{
    static const std::string empty;
    for (const Field& field : kFields) {
        scriptText.append(field.tag);
        const auto column = static_cast<size_t>(field.column);
        cells.appendCp936(scriptText, column < row.size() ? row[column] : empty);
    }
    scriptText.append(kRecordEnd);
    constexpr auto kTimes = static_cast<size_t>(ColPointTimes);
    if (row.size() > kTimes && !row[kTimes].empty()) {
        // Only what the reader takes back: a malformed cell could hold a line break or a tag.
        const PointTimes times = parsePointTimes(row[kTimes]);
        if (!times.empty())
            scriptText.append(kPointTimesTag).append(formatPointTimes(times));
    }
}

std::string buildScriptText(const std::vector<EventTable::Row>& mouseRows,
                            const std::vector<EventTable::Row>& keyboardRows)
{
    CellCodec cells;
    std::string text(kMousePartTag);
    appendPart(text, mouseRows, cells);
    text.append(kKeyboardPartTag);
    appendPart(text, keyboardRows, cells);
    return text;
}

ScriptParts splitScriptText(std::string_view scriptText)
{
    ScriptParts parts;
    parts.mouse = textBetween(scriptText, kMousePartTag, kKeyboardPartTag);
    // The reader closes the text with a marker of its own so the keyboard part runs to the end.
    static constexpr std::string_view kStop = "[STOP]";
    std::string closed;
    closed.reserve(scriptText.size() + kStop.size());
    closed.append(scriptText).append(kStop);
    parts.keyboard = textBetween(closed, kKeyboardPartTag, kStop);
    return parts;
}

std::vector<std::string_view> splitPartLines(std::string_view part)
{
    std::vector<std::string_view> lines;
    if (part.empty())
        return lines;
    size_t lineStart = 0;
    size_t characterStart = 0;
    size_t at = 0;
    // A CR LF counts only where a character starts: a CR can be the second byte of one.
    while (const void* hit = std::memchr(part.data() + at, '\r', part.size() - at)) {
        at = static_cast<size_t>(static_cast<const char*>(hit) - part.data());
        if (at + 1 < part.size() && part[at + 1] == '\n') {
            characterStart = nextCharacterStart(part, characterStart, at);
            if (characterStart == at) {
                lines.push_back(part.substr(lineStart, at - lineStart));
                at += kLineBreak.size();
                lineStart = characterStart = at;
                continue;
            }
        }
        ++at;
    }
    if (lineStart < part.size())
        lines.push_back(part.substr(lineStart));
    return lines;
}

EventTable::Row parseScriptRecord(std::string_view line, int columnCount, CellCodec& cells)
{
    EventTable::Row row(static_cast<size_t>(columnCount > 0 ? columnCount : 0));
    for (const Field& field : kFields) {
        if (field.column < columnCount)
            row[static_cast<size_t>(field.column)] =
                cells.toUtf8(textBetween(line, field.tag, field.end));
    }
    if (ColPointTimes < columnCount)
        row[static_cast<size_t>(ColPointTimes)] = pointTimesOf(line);
    return row;
}

} // namespace vorlen
