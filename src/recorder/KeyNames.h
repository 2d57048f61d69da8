#pragma once
#include <string>

namespace vorlen {

// The name of a virtual-key code as keyboard rows show it ("A键", "回车键", ...); empty for a
// code the table does not name (for example Print Screen, 44).
const std::string& keyName(int vk);

} // namespace vorlen
