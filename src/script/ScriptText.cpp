#include "ScriptText.h"
#include "MarkedText.h"
#include "app/ListColumns.h"
#include "app/TextCodec.h"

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

bool isAscii(std::string_view text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// Most cells are plain ASCII numbers, which are the same bytes in both encodings.
void appendCp936(std::string& out, std::string_view utf8) {
    if (isAscii(utf8))
        out.append(utf8);
    else
        out.append(utf8ToCp936(utf8));
}

std::string toUtf8(std::string bytes) {
    return isAscii(bytes) ? bytes : cp936ToUtf8(bytes);
}

void appendPart(std::string& out, const std::vector<EventTable::Row>& rows) {
    appendScriptPart(out, static_cast<int>(rows.size()), [&rows](int i) -> const EventTable::Row& {
        return rows[static_cast<size_t>(i)];
    });
}

} // namespace

void appendScriptRecord(std::string& scriptText, const EventTable::Row& row) {
    static const std::string empty;
    for (const Field& field : kFields) {
        scriptText.append(field.tag);
        const auto column = static_cast<size_t>(field.column);
        appendCp936(scriptText, column < row.size() ? row[column] : empty);
    }
    scriptText.append(kRecordEnd);
}

std::string buildScriptText(const std::vector<EventTable::Row>& mouseRows,
                            const std::vector<EventTable::Row>& keyboardRows) {
    std::string text(kMousePartTag);
    appendPart(text, mouseRows);
    text.append(kKeyboardPartTag);
    appendPart(text, keyboardRows);
    return text;
}

ScriptParts splitScriptText(std::string_view scriptText) {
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

std::vector<std::string_view> splitPartLines(std::string_view part) {
    std::vector<std::string_view> lines;
    size_t lineStart = 0;
    size_t i = 0;
    while (i < part.size()) {
        const auto byte = static_cast<unsigned char>(part[i]);
        if (byte == '\r' && i + 1 < part.size() && part[i + 1] == '\n') {
            lines.push_back(part.substr(lineStart, i - lineStart));
            i += 2;
            lineStart = i;
        } else {
            i += byte >= 0x81 ? 2 : 1;
        }
    }
    if (lineStart < part.size())
        lines.push_back(part.substr(lineStart));
    return lines;
}

EventTable::Row parseScriptRecord(std::string_view line, int columnCount) {
    EventTable::Row row(static_cast<size_t>(columnCount > 0 ? columnCount : 0));
    for (const Field& field : kFields) {
        if (field.column < columnCount)
            row[static_cast<size_t>(field.column)] =
                toUtf8(textBetween(line, field.tag, field.end));
    }
    return row;
}

} // namespace vorlen
