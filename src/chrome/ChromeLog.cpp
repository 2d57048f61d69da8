/*
 * Defines the logging category; by default, messages below warning stay off.
 */
#include "ChromeLog.h"

Q_LOGGING_CATEGORY(lcChrome, "vorlen.chrome", QtWarningMsg)
