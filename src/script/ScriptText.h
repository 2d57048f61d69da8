#pragma once
#include "CellCodec.h"
#include "app/EventTable.h"

#include <string>
#include <string_view>
#include <vector>

namespace vorlen {

// The script text of a .qscr file, in code-page-936 bytes:
//   "mouse:" records ",keyboard:" records
// where a record is type=…,time1=…,time2=…,x=…,y=…,dy=…,policy=… closed by two backslashes,
// and the records of one part are separated by CR LF. Cells are UTF-8 inside the program and
// GB18030 in the file (code page 936's own bytes wherever it has the character).
//
// A track row of a mouse list may carry the times of its points after the two backslashes:
//   ...,policy=…\\@t=0,16,33
// The field reader ends every field at or before the two backslashes, so a reader that
// knows nothing of the times reads the same seven fields from such a record.
//
// A row recorded over a window carries its window mark in a tail of its own, before the
// point times, so a reader that takes the times from the last tail still finds them:
//   ...,policy=…\\@w=XTerm,my%20title,12,40\\@t=0,16,33
// The mark is plain ASCII without backslashes (see WindowMark.h).

inline constexpr std::string_view kMousePartTag = "mouse:";
inline constexpr std::string_view kKeyboardPartTag = ",keyboard:";
inline constexpr std::string_view kRecordEnd = "\\\\";
inline constexpr std::string_view kLineBreak = "\r\n";
// Starts the point times after a record's end; no tag contains "@".
inline constexpr std::string_view kPointTimesTag = "@t=";
inline constexpr std::string_view kWindowTag = "@w=";

// Appends the record of one row (columns 2, 0, 1, 4, 5, 6, 7 in that order; column 3 is not
// stored), without the line break; then the window mark of a row whose ColWindow holds a
// well-formed one, and the point times of a row whose ColPointTimes holds well-formed times.
void appendScriptRecord(std::string& scriptText, const EventTable::Row& row, CellCodec& cells);

// Appends the records of `count` rows, rowAt(i) giving row i, separated by CR LF.
template <typename RowAt>
void appendScriptPart(std::string& scriptText, int count, RowAt&& rowAt, CellCodec& cells)
{
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            scriptText.append(kLineBreak);
        appendScriptRecord(scriptText, rowAt(i), cells);
    }
}

// The whole script text of two lists of rows.
std::string buildScriptText(const std::vector<EventTable::Row>& mouseRows,
                            const std::vector<EventTable::Row>& keyboardRows);

struct ScriptParts {
    std::string mouse;
    std::string keyboard;
};

// The two parts as the reader finds them with textBetween: without ",keyboard:" both are
// empty; without "mouse:" only the mouse part is.
ScriptParts splitScriptText(std::string_view scriptText);

// The lines of one part: split at CR LF on character boundaries; an empty part has no lines,
// an empty text after the last CR LF is no line, two CR LF in a row give an empty line.
std::vector<std::string_view> splitPartLines(std::string_view part);

// The row one record line describes, UTF-8 cells, `columnCount` of them; a field whose tag or
// end marker is missing stays empty, as does column 3. With a ColPointTimes column, the point
// times after the record's last two backslashes, if well-formed; with a ColWindow column, the
// last well-formed window mark among the tails.
EventTable::Row parseScriptRecord(std::string_view line, int columnCount, CellCodec& cells);

} // namespace vorlen
