#include "ShownText.h"

#include <QCoreApplication>

#include <string>

namespace vorlen {

QString shownText(const char* context, std::string_view source)
{
    // translate() wants a terminated string; the views come from literals or table cells.
    const std::string text(source);
    return QCoreApplication::translate(context, text.c_str());
}

} // namespace vorlen
