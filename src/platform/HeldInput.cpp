/*
 * Turns a press or release into eight bytes and back. Encoding checks nothing; decoding does all
 * the validation, so a bad change is dropped at the reading end.
 */
#include "HeldInput.h"

namespace vorlen {

namespace {

// Layout: kind, down, two zero bytes, then the code as 32-bit little-endian.
constexpr unsigned char kMagic = 0;
constexpr int kMaxCode = 0xffff; // virtual-key codes and button values are far below

} // namespace

HeldInputRecord encodeHeldInput(const HeldInputChange& change)
{
    // Going through unsigned keeps the shifts well defined; a negative code becomes a huge number,
    // which decoding rejects as out of range.
    const auto code = static_cast<uint32_t>(change.code);
    // Written byte by byte, so the host's byte order does not matter: pressing key 65 gives 1, 1,
    // 0, 0, 65, 0, 0, 0.
    return {static_cast<unsigned char>(change.kind),
            static_cast<unsigned char>(change.down ? 1 : 0),
            kMagic,
            kMagic,
            static_cast<unsigned char>(code & 0xff),
            static_cast<unsigned char>((code >> 8) & 0xff),
            static_cast<unsigned char>((code >> 16) & 0xff),
            static_cast<unsigned char>((code >> 24) & 0xff)};
}

std::optional<HeldInputChange> decodeHeldInput(const HeldInputRecord& record)
{
    const auto kind = static_cast<HeldInputChange::Kind>(record[0]);
    if (kind != HeldInputChange::Kind::Key && kind != HeldInputChange::Kind::Button)
        return std::nullopt;
    if (record[1] > 1 || record[2] != kMagic || record[3] != kMagic)
        return std::nullopt;
    const uint32_t code = record[4] | (uint32_t{record[5]} << 8) | (uint32_t{record[6]} << 16) |
                          (uint32_t{record[7]} << 24);
    if (code > kMaxCode)
        return std::nullopt;
    // Keeps the later cast to MouseButton within its enumerators, 0 to 3.
    if (kind == HeldInputChange::Kind::Button && code > static_cast<uint32_t>(MouseButton::Other))
        return std::nullopt;
    return HeldInputChange{kind, static_cast<int>(code), record[1] == 1};
}

} // namespace vorlen
