/*
 * Feeds hand-built X wire events to the decoder and checks the result and the input event that
 * come out. wireEvent() fills the record, and the fixture's decode() passes its bytes on together
 * with the time of handling. Key events are looked up in the fixture's small key table. The tests
 * tell three outcomes apart: a decoded event, one passed over, and a key without a code.
 */
#include "platform/x11/RecordEventDecoder.h"

#include <gtest/gtest.h> // before the X headers, whose None macro it cannot take

#include <X11/X.h>
#include <X11/Xproto.h>
#include <X11/keysym.h>

#include <cstring>

using namespace vorlen;

namespace {

// Fits in 32 bits, so the cast to the wire's CARD32 time loses nothing and expected times can be
// compared directly.
constexpr int64_t kNow = 10'000'000;

// The detail byte carries the button number for button events and the keycode for key events.
xEvent wireEvent(int type, int detail, int x, int y, unsigned state = 0, int64_t time = kNow)
{
    xEvent event;
    // Clears the fields not set below, which would otherwise hold indeterminate values.
    std::memset(&event, 0, sizeof(event));
    event.u.u.type = static_cast<BYTE>(type);
    event.u.u.detail = static_cast<BYTE>(detail);
    event.u.keyButtonPointer.time = static_cast<CARD32>(time);
    event.u.keyButtonPointer.rootX = static_cast<INT16>(x);
    event.u.keyButtonPointer.rootY = static_cast<INT16>(y);
    event.u.keyButtonPointer.eventX = 1; // window-relative: must not be used
    event.u.keyButtonPointer.eventY = 1;
    event.u.keyButtonPointer.state = static_cast<CARD16>(state);
    return event;
}

struct Decoded {
    RecordEventDecoder::Result result;
    InputEvent event;
};

} // namespace

class RecordEventDecoderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        keys.setKeysyms(38, XK_a, XK_A);
        keys.setKeysyms(50, XK_Shift_L, NoSymbol);
        keys.setKeysyms(121, 0x1008ff12 /* XF86AudioMute */, NoSymbol);
        keys.setNumLockMask(Mod2Mask);
    }
    Decoded decode(const xEvent& wire, int64_t now = kNow)
    {
        Decoded out{RecordEventDecoder::Result::Ignored, {}};
        out.result = decoder.decode(reinterpret_cast<const unsigned char*>(&wire), sizeof(wire),
                                    now, out.event);
        return out;
    }
    KeycodeTable keys;
    // Built from keys before SetUp() fills them, so the key test also relies on the decoder seeing
    // entries added later. keys must stay declared first, as members are initialised in that
    // order.
    RecordEventDecoder decoder{keys};
};

TEST_F(RecordEventDecoderTest, PointerEventsCarryRootPositionAndButton)
{
    struct Case {
        int type;
        int detail;
        InputEventKind kind;
        MouseButton button;
    };
    // X numbers the buttons 1 left, 2 middle, 3 right. The button in the motion row is only a
    // filler and is not compared.
    const Case cases[] = {
        {MotionNotify, 0, InputEventKind::MouseMove, MouseButton::Left},
        {ButtonPress, 1, InputEventKind::MouseDown, MouseButton::Left},
        {ButtonRelease, 1, InputEventKind::MouseUp, MouseButton::Left},
        {ButtonPress, 3, InputEventKind::MouseDown, MouseButton::Right},
        {ButtonRelease, 3, InputEventKind::MouseUp, MouseButton::Right},
        {ButtonPress, 2, InputEventKind::MouseDown, MouseButton::Middle},
        {ButtonRelease, 2, InputEventKind::MouseUp, MouseButton::Middle},
    };
    for (const Case& c : cases) {
        const Decoded d = decode(wireEvent(c.type, c.detail, 1919, 1079));
        ASSERT_EQ(d.result, RecordEventDecoder::Result::Event) << c.type << "/" << c.detail;
        EXPECT_EQ(d.event.kind, c.kind);
        EXPECT_EQ(d.event.x, 1919);
        EXPECT_EQ(d.event.y, 1079);
        if (c.type != MotionNotify) {
            EXPECT_EQ(d.event.button, c.button) << c.detail;
        }
    }
}

TEST_F(RecordEventDecoderTest, WheelsExtraButtonsAndOtherEventsArePassedOver)
{
    // Buttons 4 to 7 are the wheel directions by convention, higher ones are extra buttons. Press
    // and release are both passed over, so neither arrives without the other.
    for (int button = 4; button <= 12; ++button) {
        EXPECT_EQ(decode(wireEvent(ButtonPress, button, 5, 5)).result,
                  RecordEventDecoder::Result::Ignored);
        EXPECT_EQ(decode(wireEvent(ButtonRelease, button, 5, 5)).result,
                  RecordEventDecoder::Result::Ignored);
    }
    EXPECT_EQ(decode(wireEvent(EnterNotify, 0, 5, 5)).result, RecordEventDecoder::Result::Ignored);
    const xEvent truncated = wireEvent(MotionNotify, 0, 5, 5);
    InputEvent out;
    // Only half of the 32-byte event is announced, so a valid type byte alone must not be enough.
    EXPECT_EQ(decoder.decode(reinterpret_cast<const unsigned char*>(&truncated), 16, kNow, out),
              RecordEventDecoder::Result::Ignored);
}

TEST_F(RecordEventDecoderTest, KeysBecomeVirtualKeyCodes)
{
    // No ShiftMask here: the state of an X key event describes the modifiers just before it.
    const Decoded shiftDown = decode(wireEvent(KeyPress, 50, 0, 0));
    const Decoded aDown = decode(wireEvent(KeyPress, 38, 0, 0, ShiftMask));
    const Decoded aUp = decode(wireEvent(KeyRelease, 38, 0, 0, ShiftMask));
    ASSERT_EQ(aDown.result, RecordEventDecoder::Result::Event);
    EXPECT_EQ(shiftDown.event.kind, InputEventKind::KeyDown);
    EXPECT_EQ(shiftDown.event.vk, 160);
    EXPECT_EQ(aDown.event.vk, 65);
    EXPECT_EQ(aUp.event.kind, InputEventKind::KeyUp);
    EXPECT_EQ(aUp.event.vk, 65);
    // Keycode 121 has a keysym without a code, and 200 has no keysym at all; both count as
    // unmapped, not as ignored.
    EXPECT_EQ(decode(wireEvent(KeyPress, 121, 0, 0)).result,
              RecordEventDecoder::Result::UnmappedKey);
    EXPECT_EQ(decode(wireEvent(KeyPress, 200, 0, 0)).result,
              RecordEventDecoder::Result::UnmappedKey);
}

TEST_F(RecordEventDecoderTest, TimeComesFromTheEventNotFromWhenItIsHandled)
{
    const Decoded first = decode(wireEvent(MotionNotify, 0, 1, 1, 0, kNow - 17), kNow);
    // Stamped 1 ms after the first event but handled 500 ms later; the times must still lie 1 ms
    // apart.
    const Decoded second = decode(wireEvent(MotionNotify, 0, 2, 2, 0, kNow - 16), kNow + 500);
    EXPECT_EQ(first.event.timeMs, kNow - 17);
    EXPECT_EQ(second.event.timeMs, kNow - 16);
}
