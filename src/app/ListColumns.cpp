#include "ListColumns.h"

#include <QtGlobal>

namespace vorlen {

const char* controlName(ListKind kind)
{
    switch (kind) {
    case ListKind::Mouse:
        return "mouseList";
    case ListKind::Keyboard:
        return "keyboardList";
    case ListKind::Sub:
        return "subList";
    case ListKind::PolicyMouse:
        return "policyMouseList";
    case ListKind::PolicyKeyboard:
        return "policyKeyboardList";
    }
    return "";
}

std::vector<ColumnSpec> columnsFor(ListKind kind)
{
    if (kind == ListKind::Sub)
        return {{QT_TRANSLATE_NOOP("ListColumns", "时长[ms]"), 88},
                {QT_TRANSLATE_NOOP("ListColumns", "发生时间"), 0},
                {QT_TRANSLATE_NOOP("ListColumns", "鼠标操作[↓]"), 107},
                {QT_TRANSLATE_NOOP("ListColumns", "序号"), 0},
                {QT_TRANSLATE_NOOP("ListColumns", "x数据3"), 0},
                {QT_TRANSLATE_NOOP("ListColumns", "y数据4"), 0},
                {QT_TRANSLATE_NOOP("ListColumns", "父对应"), 0},
                {QT_TRANSLATE_NOOP("ListColumns", "键盘对应"), 0},
                {QT_TRANSLATE_NOOP("ListColumns", "策略"), 0}};
    const bool mouse = kind == ListKind::Mouse || kind == ListKind::PolicyMouse;
    std::vector<ColumnSpec> columns = {{QT_TRANSLATE_NOOP("ListColumns", "时长[ms]"), 88},
                                       {QT_TRANSLATE_NOOP("ListColumns", "发生时间"), 0},
                                       {mouse ? QT_TRANSLATE_NOOP("ListColumns", "鼠标操作[↓]")
                                              : QT_TRANSLATE_NOOP("ListColumns", "键盘操作[↓]"),
                                        107},
                                       {QT_TRANSLATE_NOOP("ListColumns", "序号"), 0},
                                       {QT_TRANSLATE_NOOP("ListColumns", "x数据3"), 0},
                                       {QT_TRANSLATE_NOOP("ListColumns", "y数据4"), 0},
                                       {mouse ? QT_TRANSLATE_NOOP("ListColumns", "键盘对应")
                                              : QT_TRANSLATE_NOOP("ListColumns", "鼠标对应"),
                                        0},
                                       {QT_TRANSLATE_NOOP("ListColumns", "策略"), 0}};
    if (mouse) {
        columns.push_back({QT_TRANSLATE_NOOP("ListColumns", "点时刻"), 0});
        columns.push_back({QT_TRANSLATE_NOOP("ListColumns", "窗口"), 0});
    }
    return columns;
}

} // namespace vorlen
