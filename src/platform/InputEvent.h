#pragma once
#include <cstdint>

namespace vorlen {

enum class MouseButton { Left, Right, Middle, Other };

enum class InputEventKind { MouseMove, MouseDown, MouseUp, KeyDown, KeyUp };

// One global input event as the server saw it. Mouse events carry the pointer position,
// key events the Windows virtual-key code (0 when the key has none). timeMs is in the
// Clock's domain, taken from the event itself and not from when it was processed. `injected`
// marks synthetic input where the system tells it apart (so a recorder can skip what a
// player produced); a backend that cannot tell leaves it false.
struct InputEvent {
    InputEventKind kind = InputEventKind::MouseMove;
    int x = 0;
    int y = 0;
    MouseButton button = MouseButton::Left;
    int vk = 0;
    int64_t timeMs = 0;
    bool injected = false;

    bool isMouse() const { return kind <= InputEventKind::MouseUp; }
};

} // namespace vorlen
