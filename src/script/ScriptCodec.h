#pragma once
#include "app/ScriptKey.h"

#include <array>
#include <string>
#include <string_view>

namespace vorlen {

// The .qscr layers below the script text: every byte as two upper-case hex digits, each digit
// rotated within "0123456789ABCDEF" under the 16-byte script key. The sixteen rotation passes
// of the format add up to one shift per digit, so a codec computes its tables once.
class ScriptCodec {
public:
    // How far a key turns every digit: the sum of (k + 1) over its bytes, modulo 16. Keys with
    // the same shift write the same files, so there are only this many kinds of file.
    static constexpr int kShifts = 16;
    static int keyShift(const ScriptKeyBytes& key);

    explicit ScriptCodec(const ScriptKeyBytes& key) : ScriptCodec(keyShift(key)) {}
    explicit ScriptCodec(int shift);

    // The file's characters for the script text: exactly twice as many as its bytes.
    std::string encode(std::string_view scriptText) const;
    // The script text held by the file's bytes: read up to the first zero byte, lower-case
    // digits accepted, any other character taken as the value 254 (which shifts the pairs that
    // follow), an unpaired last digit dropped, the result cut at its first zero byte.
    std::string decode(std::string_view fileBytes) const;

private:
    std::array<char, 512> m_encodePairs{};         // byte -> its two file characters
    std::array<unsigned char, 256> m_digitValue{}; // file character -> decoded digit value
};

} // namespace vorlen
