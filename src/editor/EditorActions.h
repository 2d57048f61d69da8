#pragma once
#include "app/ListColumns.h"

#include <functional>

namespace vorlen {

// What the lists' menus and keys start but other parts of the program carry out. An empty
// function makes its entry or key do nothing.
struct EditorActions {
    std::function<void()> save; // "保存" (Ctrl+S)
    std::function<void()> open; // "打开" (Ctrl+O)
    // "演示该项": plays the row of `mouseList` or `subList` alone.
    std::function<void(ListKind list, int row)> demoThisItem;
    // "置入策略": writes the lab's current policy into the row.
    std::function<void(ListKind list, int row)> putPolicyIntoRow;
};

} // namespace vorlen
