#pragma once
#include "app/WindowMark.h"

#include <string>

namespace vorlen {

// The texts playback shows and logs about followed windows, kept together.

// The status bar while a followed row waits for its window ("等待窗口出现：…").
std::string windowWaitText(const WindowMark& mark);
// The log line when the window did not come and the row played at its recorded place.
std::string windowMissingText(const WindowMark& mark);

} // namespace vorlen
