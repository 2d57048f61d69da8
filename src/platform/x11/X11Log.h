#pragma once
#include <QLoggingCategory>

// The X11 layer's log: why capture, injection or a hotkey is not available.
Q_DECLARE_LOGGING_CATEGORY(lcX11)
