/*
 * Holds the fixed table of mouse kinds and the plain substring test that tells whether a row's
 * Operation is of one kind.
 */
#include "OperationKinds.h"
#include "app/RowFormat.h"

#include <QtGlobal>

namespace vorlen {

const std::array<OperationKind, 5>& operationKinds()
{
    static constexpr std::array<OperationKind, 5> kinds{{
        {"still", QT_TRANSLATE_NOOP("OperationKind", "鼠标静止"),
         operationName(MouseOperation::Still)},
        {"track", QT_TRANSLATE_NOOP("OperationKind", "鼠标轨迹"),
         operationName(MouseOperation::Track)},
        {"left", QT_TRANSLATE_NOOP("OperationKind", "鼠标左键"), "鼠标左键"},
        {"right", QT_TRANSLATE_NOOP("OperationKind", "鼠标右键"), "鼠标右键"},
        {"middle", QT_TRANSLATE_NOOP("OperationKind", "鼠标中键"), "鼠标中键"},
    }};
    return kinds;
}

// An empty key is found in every text, even an empty one, so it matches all rows.
bool operationHasKind(std::string_view operation, std::string_view key)
{
    return operation.find(key) != std::string_view::npos;
}

} // namespace vorlen
