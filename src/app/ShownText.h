#pragma once
#include <QString>

#include <string_view>

namespace vorlen {

// A text the core keeps as its source (UTF-8, marked with QT_TRANSLATE_NOOP in `context`)
// as the window shows it in the chosen language.
QString shownText(const char* context, std::string_view source);

} // namespace vorlen
