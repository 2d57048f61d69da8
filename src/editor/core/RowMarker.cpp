/*
 * Adds or removes the mark in one row's Operation and, with colour marking on, repaints that cell.
 * markRow and unmarkRow check the row number, let paint do the colours and then rewrite the text;
 * what they return is paint's answer.
 */
#include "RowMarker.h"
#include "CellColourTable.h"
#include "app/RowFormat.h"

namespace vorlen {

// Looks for two marks side by side, anywhere in the text. "★A" has one and becomes "★★A"; a
// further call gives that back unchanged, so marks do not pile up.
std::string markedOperation(std::string_view operation)
{
    std::string twoMarks(kRowMark);
    twoMarks += kRowMark;
    if (operation.find(twoMarks) != std::string_view::npos)
        return std::string(operation);
    return std::string(kRowMark) + std::string(operation);
}

RowMarker::RowMarker(CellColourTable& colours, const std::atomic<bool>& colourMarking)
    : m_colours(colours), m_colourMarking(colourMarking)
{
}

bool RowMarker::paint(EventTable& list, int row, bool marked)
{
    if (!m_colourMarking.load())
        return false;
    if (marked)
        m_colours.setCellColour(list.kind(), list.rowId(row), ColOperation, kWhite, kBlack);
    else
        m_colours.setCellColour(list.kind(), list.rowId(row), ColOperation, kBlack, kWhite);
    list.setSelection(-1);
    return true;
}

bool RowMarker::markRow(EventTable& list, int row)
{
    if (row < 0 || row >= list.rowCount())
        return false;
    const bool coloured = paint(list, row, true);
    list.setText(row, ColOperation, markedOperation(list.text(row, ColOperation)));
    return coloured;
}

bool RowMarker::unmarkRow(EventTable& list, int row)
{
    if (row < 0 || row >= list.rowCount())
        return false;
    const bool coloured = paint(list, row, false);
    list.setText(row, ColOperation, withoutMarks(list.text(row, ColOperation)));
    return coloured;
}

} // namespace vorlen
