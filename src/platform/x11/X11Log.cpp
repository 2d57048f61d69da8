/*
 * Defines the log category, silent below warnings unless logging rules enable more.
 */
#include "X11Log.h"

Q_LOGGING_CATEGORY(lcX11, "vorlen.platform.x11", QtWarningMsg)
