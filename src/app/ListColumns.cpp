#include "ListColumns.h"

namespace vorlen {

const char* controlName(ListKind kind)
{
    switch (kind) {
    case ListKind::Mouse:
        return "超级列表框1";
    case ListKind::Keyboard:
        return "超级列表框3";
    case ListKind::Sub:
        return "超级列表框2";
    case ListKind::PolicyMouse:
        return "策略鼠标";
    case ListKind::PolicyKeyboard:
        return "策略键盘";
    }
    return "";
}

std::vector<ColumnSpec> columnsFor(ListKind kind)
{
    if (kind == ListKind::Sub)
        return {{"时长[ms]", 88}, {"发生时间", 0}, {"鼠标操作[↓]", 107}, {"序号", 0}, {"x数据3", 0},
                {"y数据4", 0},    {"父对应", 0},   {"键盘对应", 0},      {"策略", 0}};
    const bool mouse = kind == ListKind::Mouse || kind == ListKind::PolicyMouse;
    std::vector<ColumnSpec> columns = {{"时长[ms]", 88},
                                       {"发生时间", 0},
                                       {mouse ? "鼠标操作[↓]" : "键盘操作[↓]", 107},
                                       {"序号", 0},
                                       {"x数据3", 0},
                                       {"y数据4", 0},
                                       {mouse ? "键盘对应" : "鼠标对应", 0},
                                       {"策略", 0}};
    if (mouse)
        columns.push_back({"点时刻", 0});
    return columns;
}

} // namespace vorlen
