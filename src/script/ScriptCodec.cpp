#include "ScriptCodec.h"

#include <cstring>

namespace vorlen {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";
// The value the format gives a character that is not a digit; 254 = 14 (mod 16).
constexpr int kNotADigit = 254;

int digitValue(unsigned char c)
{
    if (c >= 'a' && c <= 'z')
        c = static_cast<unsigned char>(c - 'a' + 'A');
    const char* found = c ? std::strchr(kHexDigits, c) : nullptr;
    return found ? static_cast<int>(found - kHexDigits) : kNotADigit;
}

} // namespace

int ScriptCodec::keyShift(const ScriptKeyBytes& key)
{
    // Each forward pass adds (k + 1) mod 16, each backward pass takes it away again.
    int shift = 0;
    for (const uint8_t k : key)
        shift = (shift + k + 1) % kShifts;
    return shift;
}

ScriptCodec::ScriptCodec(int shift)
{
    shift = ((shift % kShifts) + kShifts) % kShifts;
    const auto rotate = [shift](int value) { return kHexDigits[(value + shift) % 16]; };
    for (int byte = 0; byte < 256; ++byte) {
        m_encodePairs[2 * byte] = rotate(byte / 16);
        m_encodePairs[2 * byte + 1] = rotate(byte % 16);
    }
    for (int c = 0; c < 256; ++c) {
        const int value = digitValue(static_cast<unsigned char>(c)) % 16;
        m_digitValue[c] = static_cast<unsigned char>((value + 16 - shift) % 16);
    }
}

std::string ScriptCodec::encode(std::string_view scriptText) const
{
    std::string out(scriptText.size() * 2, '\0');
    char* to = out.data();
    for (const char c : scriptText) {
        const char* pair = &m_encodePairs[2 * static_cast<unsigned char>(c)];
        *to++ = pair[0];
        *to++ = pair[1];
    }
    return out;
}

std::string ScriptCodec::decode(std::string_view fileBytes) const
{
    const size_t zero = fileBytes.find('\0');
    const std::string_view digits = fileBytes.substr(0, zero);
    std::string out(digits.size() / 2, '\0');
    size_t length = out.size();
    for (size_t i = 0; i < out.size(); ++i) {
        const unsigned high = m_digitValue[static_cast<unsigned char>(digits[2 * i])];
        const unsigned low = m_digitValue[static_cast<unsigned char>(digits[2 * i + 1])];
        const char byte = static_cast<char>(high * 16 + low);
        if (byte == '\0') {
            length = i;
            break;
        }
        out[i] = byte;
    }
    out.resize(length);
    return out;
}

} // namespace vorlen
