#include "CellColourTable.h"

#include <algorithm>

namespace vorlen {

void CellColourTable::setChangeListener(std::function<void(ListKind)> listener)
{
    m_listener = std::move(listener);
}

bool CellColourTable::isListsOwn(Rgb text, Rgb background)
{
    return text == kBlack && background == kWhite;
}

void CellColourTable::setCellColour(ListKind list, EventTable::RowId row, int column, Rgb text,
                                    Rgb background)
{
    auto& cells = m_lists[list];
    const auto found = std::find_if(cells.begin(), cells.end(), [&](const CellColour& c) {
        return c.row == row && c.column == column;
    });
    if (found != cells.end()) {
        if (isListsOwn(text, background)) {
            cells.erase(found);
        } else {
            found->text = text;
            found->background = background;
        }
    } else if (!isListsOwn(text, background)) {
        cells.push_back({row, column, text, background});
    }
    changed(list);
}

void CellColourTable::clear(ListKind list)
{
    const auto found = m_lists.find(list);
    if (found == m_lists.end())
        return;
    found->second.clear();
    changed(list);
}

std::optional<CellColour> CellColourTable::find(ListKind list, EventTable::RowId row,
                                                int column) const
{
    const auto found = m_lists.find(list);
    if (found == m_lists.end())
        return std::nullopt;
    for (const CellColour& cell : found->second)
        if (cell.row == row && cell.column == column)
            return cell;
    return std::nullopt;
}

std::vector<CellColour> CellColourTable::entries(ListKind list) const
{
    const auto found = m_lists.find(list);
    return found == m_lists.end() ? std::vector<CellColour>{} : found->second;
}

void CellColourTable::changed(ListKind list)
{
    if (m_listener)
        m_listener(list);
}

} // namespace vorlen
