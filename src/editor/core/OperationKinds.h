#pragma once
#include <array>
#include <string_view>

namespace vorlen {

// One entry of the "鼠标" submenus of "只看" and "过滤": its ASCII id (the entry's object
// name), the caption's source text (translated in the "OperationKind" context) and the
// stored text a row's Operation must contain to be of that kind.
struct OperationKind {
    std::string_view id;
    const char* caption;
    std::string_view key;
};

inline constexpr const char* kOperationKindContext = "OperationKind";

// The five kinds, in menu order.
const std::array<OperationKind, 5>& operationKinds();

// True when the Operation text contains the key. Both are UTF-8, so a match can never
// start inside a character; a leading mark "★" does not hide the kind.
bool operationHasKind(std::string_view operation, std::string_view key);

} // namespace vorlen
