#include "ScriptText.h"
#include "MarkedText.h"
#include "app/ListColumns.h"
#include "app/PointTimes.h"
#include "app/WindowMark.h"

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

// The texts after each record end of the line, each up to the next end, found on character
// boundaries as the field reader finds its markers. The last one holds the point times: a
// policy cut at two backslashes of its own still leaves the times to the record's real end.
std::vector<std::string_view> recordTails(std::string_view line)
{
    std::vector<size_t> ends;
    for (size_t at = 0; at + kRecordEnd.size() <= line.size();
         at = nextCharacterStart(line, at, at + 1)) {
        if (line.substr(at, kRecordEnd.size()) == kRecordEnd)
            ends.push_back(at);
    }
    std::vector<std::string_view> tails;
    for (size_t i = 0; i < ends.size(); ++i) {
        const size_t from = ends[i] + kRecordEnd.size();
        const size_t to = i + 1 < ends.size() ? ends[i + 1] : line.size();
        tails.push_back(line.substr(from, to > from ? to - from : 0));
    }
    return tails;
}

std::string pointTimesOf(const std::vector<std::string_view>& tails)
{
    if (tails.empty() || !tails.back().starts_with(kPointTimesTag))
        return {};
    const PointTimes times = parsePointTimes(tails.back().substr(kPointTimesTag.size()));
    return times.empty() ? std::string() : formatPointTimes(times);
}

std::string windowMarkOf(const std::vector<std::string_view>& tails)
{
    for (auto tail = tails.rbegin(); tail != tails.rend(); ++tail) {
        if (!tail->starts_with(kWindowTag))
            continue;
        if (const auto mark = parseWindowMark(tail->substr(kWindowTag.size())))
            return formatWindowMark(*mark);
    }
    return {};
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
    constexpr auto kWindow = static_cast<size_t>(ColWindow);
    bool markWritten = false;
    if (row.size() > kWindow && !row[kWindow].empty()) {
        // Written again from what was parsed, so a malformed cell never reaches the file.
        if (const auto mark = parseWindowMark(row[kWindow])) {
            scriptText.append(kWindowTag).append(formatWindowMark(*mark));
            markWritten = true;
        }
    }
    constexpr auto kTimes = static_cast<size_t>(ColPointTimes);
    if (row.size() > kTimes && !row[kTimes].empty()) {
        // Only what the reader takes back: a malformed cell could hold a line break or a tag.
        const PointTimes times = parsePointTimes(row[kTimes]);
        if (!times.empty()) {
            if (markWritten)
                scriptText.append(kRecordEnd); // the times stay in the last tail
            scriptText.append(kPointTimesTag).append(formatPointTimes(times));
        }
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
    if (ColPointTimes < columnCount) {
        const std::vector<std::string_view> tails = recordTails(line);
        row[static_cast<size_t>(ColPointTimes)] = pointTimesOf(tails);
        if (ColWindow < columnCount)
            row[static_cast<size_t>(ColWindow)] = windowMarkOf(tails);
    }
    return row;
}

} // namespace vorlen
