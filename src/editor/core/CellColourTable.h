#pragma once
#include "app/EventTable.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace vorlen {

// A colour as the lists store it: red in the low byte, then green, then blue.
using Rgb = uint32_t;
constexpr Rgb rgb(uint8_t r, uint8_t g, uint8_t b)
{
    return static_cast<Rgb>(r) | (static_cast<Rgb>(g) << 8) | (static_cast<Rgb>(b) << 16);
}
inline constexpr Rgb kBlack = rgb(0, 0, 0);
inline constexpr Rgb kWhite = rgb(255, 255, 255);

struct CellColour {
    EventTable::RowId row = 0;
    int column = 0;
    Rgb text = kBlack;
    Rgb background = kWhite;
};

// The colours of single cells of the lists, keyed by the row's id: a colour follows its row
// when rows are inserted, deleted, moved or filtered, and goes with it (a loaded or cleared
// list has new rows). A list's own colours (black on white) are never stored; setting a cell
// to them removes its entry. GUI thread only.
class CellColourTable {
public:
    // Called with the list whose colours changed, so its view repaints.
    void setChangeListener(std::function<void(ListKind)> listener);

    void setCellColour(ListKind list, EventTable::RowId row, int column, Rgb text, Rgb background);
    // Removes every entry of the list.
    void clear(ListKind list);
    std::optional<CellColour> find(ListKind list, EventTable::RowId row, int column) const;
    // The list's entries in insertion order (empty for a list never coloured).
    std::vector<CellColour> entries(ListKind list) const;

private:
    static bool isListsOwn(Rgb text, Rgb background);
    void changed(ListKind list);

    std::map<ListKind, std::vector<CellColour>> m_lists;
    std::function<void(ListKind)> m_listener;
};

} // namespace vorlen
