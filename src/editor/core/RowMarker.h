#pragma once
#include "app/EventTable.h"

#include <atomic>
#include <string>
#include <string_view>

namespace vorlen {

class CellColourTable;

// Puts the mark in front of an Operation, unless it already has two; `withoutMarks`
// removes every one.
std::string markedOperation(std::string_view operation);

// "标记该项" and "取消标记" on one row of a list. With colour marking on, the row's Operation
// cell is also painted white on black (or given back the list's colours) and the list loses
// its selection; the caller then gives the list the keyboard focus.
class RowMarker {
public:
    RowMarker(CellColourTable& colours, const std::atomic<bool>& colourMarking);

    // Both return true when colour marking was on (the selection was cleared). A row the
    // list does not have is left alone.
    bool markRow(EventTable& list, int row);
    bool unmarkRow(EventTable& list, int row);

private:
    bool paint(EventTable& list, int row, bool marked);

    CellColourTable& m_colours;
    const std::atomic<bool>& m_colourMarking;
};

} // namespace vorlen
