#pragma once
#include <QLoggingCategory>

// Playback's diagnostics ("vorlen.playback"), off unless QT_LOGGING_RULES switches them on.
Q_DECLARE_LOGGING_CATEGORY(lcPlayback)
