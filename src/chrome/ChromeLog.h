#pragma once
#include <QLoggingCategory>

// Why the tool windows moved: the frames the window manager reported and the moves answered.
Q_DECLARE_LOGGING_CATEGORY(lcChrome)
