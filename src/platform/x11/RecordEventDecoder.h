#pragma once
#include "KeycodeTable.h"
#include "ServerTimeMapper.h"
#include "platform/InputEvent.h"

#include <cstddef>

namespace vorlen {

// Turns one device event as RECORD hands it over (the 32-byte wire event) into an InputEvent:
// the pointer position from the event itself, X buttons 1/3/2 as left/right/middle, key codes
// through the keyboard's table, the time from the event's own `time` field.
class RecordEventDecoder {
public:
    enum class Result {
        Event,      // `out` holds the event
        Ignored,    // wheel, extra buttons, anything but key and pointer events
        UnmappedKey // a key without a virtual-key code
    };

    explicit RecordEventDecoder(const KeycodeTable& keys) : m_keys(keys) {}

    Result decode(const unsigned char* data, size_t size, int64_t localNowMs, InputEvent& out);

private:
    const KeycodeTable& m_keys;
    ServerTimeMapper m_time;
};

} // namespace vorlen
