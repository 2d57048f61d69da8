#include "RecordEventDecoder.h"

#include <X11/X.h>
#include <X11/Xproto.h>

#include <cstring>

namespace vorlen {

namespace {

bool buttonOf(int xButton, MouseButton& button)
{
    switch (xButton) {
    case Button1:
        button = MouseButton::Left;
        return true;
    case Button2:
        button = MouseButton::Middle;
        return true;
    case Button3:
        button = MouseButton::Right;
        return true;
    default: // 4 to 7 are the wheels, above that extra buttons: passed over
        return false;
    }
}

} // namespace

RecordEventDecoder::Result RecordEventDecoder::decode(const unsigned char* data, size_t size,
                                                      int64_t localNowMs, InputEvent& out)
{
    xEvent wire;
    if (size < sizeof(wire))
        return Result::Ignored;
    std::memcpy(&wire, data, sizeof(wire));
    const int type = wire.u.u.type & 0x7f;
    const int detail = wire.u.u.detail;
    const auto& fields = wire.u.keyButtonPointer;

    InputEvent event;
    switch (type) {
    case KeyPress:
    case KeyRelease:
        event.kind = type == KeyPress ? InputEventKind::KeyDown : InputEventKind::KeyUp;
        event.vk = m_keys.vkForKeycode(detail, fields.state);
        if (event.vk == 0)
            return Result::UnmappedKey;
        break;
    case ButtonPress:
    case ButtonRelease:
        if (!buttonOf(detail, event.button))
            return Result::Ignored;
        event.kind = type == ButtonPress ? InputEventKind::MouseDown : InputEventKind::MouseUp;
        break;
    case MotionNotify:
        event.kind = InputEventKind::MouseMove;
        break;
    default:
        return Result::Ignored;
    }
    event.x = fields.rootX;
    event.y = fields.rootY;
    event.timeMs = m_time.toLocalMs(fields.time, localNowMs);
    out = event;
    return Result::Event;
}

} // namespace vorlen
