/*
 * Defines the playback logging category, which lets warnings and above through by default.
 */
#include "PlaybackLog.h"

Q_LOGGING_CATEGORY(lcPlayback, "vorlen.playback", QtWarningMsg)
