#pragma once
#include "platform/Platform.h"

#include <string>

namespace vorlen {

// The X11 backend. Returns null and a one-line reason when no X display can be opened
// (including a Wayland session without XWayland).
std::unique_ptr<Platform> makeX11Platform(std::string& error);
// The screen grab alone, failing the same way.
std::unique_ptr<ScreenGrabber> makeX11ScreenGrabber(std::string& error);

} // namespace vorlen
