#include "OperationKinds.h"

namespace vorlen {

const std::array<OperationKind, 5>& operationKinds()
{
    static constexpr std::array<OperationKind, 5> kinds{{
        {"鼠标静止", "鼠标静止"},
        {"鼠标轨迹", "鼠标移动轨迹"},
        {"鼠标左键", "鼠标左键"},
        {"鼠标右键", "鼠标右键"},
        {"鼠标中键", "鼠标中键"},
    }};
    return kinds;
}

bool operationHasKind(std::string_view operation, std::string_view key)
{
    return operation.find(key) != std::string_view::npos;
}

} // namespace vorlen
