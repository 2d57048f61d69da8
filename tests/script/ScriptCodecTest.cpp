#include "script/ScriptCodec.h"
#include "app/FileIo.h"
#include "script/ScriptFile.h"
#include "script/ScriptText.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

namespace vorlen {
namespace {

const ScriptKeyBytes kKey = {0x13, 0x37, 0x00, 0xFF, 0x42, 0x07, 0x99, 0x10,
                             0xAB, 0xCD, 0x01, 0x02, 0x7F, 0x80, 0x55, 0xEE};
const std::string kDigits = "0123456789ABCDEF";

// The encoder as the format spells it out: hex, then sixteen rotation passes.
std::string referenceEncode(const std::string& text, const ScriptKeyBytes& key)
{
    std::vector<int> values;
    for (const char c : text) {
        values.push_back(static_cast<unsigned char>(c) / 16);
        values.push_back(static_cast<unsigned char>(c) % 16);
    }
    for (const uint8_t k : key)
        for (int& v : values)
            v = (v + k + 1) % 16;
    std::string out;
    for (const int v : values)
        out += kDigits[static_cast<size_t>(v)];
    return out;
}

// The decoder as the format spells it out, value 254 for a non-digit included.
std::string referenceDecode(std::string file, const ScriptKeyBytes& key)
{
    file = file.substr(0, file.find('\0'));
    std::vector<int> values;
    for (char c : file) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        const size_t at = kDigits.find(c);
        values.push_back(at == std::string::npos || c == '\0' ? 254 : static_cast<int>(at));
    }
    for (const uint8_t k : key)
        for (int& v : values)
            v = ((v + 16) - ((k + 1) % 16)) % 16;
    std::string out;
    for (size_t i = 0; i + 1 < values.size(); i += 2)
        out += static_cast<char>(16 * values[i] + values[i + 1]);
    return out.substr(0, out.find('\0'));
}

std::string randomBytes(std::mt19937& random, size_t maxLength, bool allowZero)
{
    std::string text(random() % (maxLength + 1), ' ');
    for (char& c : text) {
        c = static_cast<char>(random() % 256);
        if (!allowZero && c == '\0')
            c = '\x01';
    }
    return text;
}

TEST(ScriptCodec, MatchesTheSixteenPassRotationsForAnyKeyAndInput)
{
    std::mt19937 random(3);
    for (int round = 0; round < 300; ++round) {
        ScriptKeyBytes key{};
        for (auto& k : key)
            k = static_cast<uint8_t>(random() % 256);
        const ScriptCodec codec(key);
        const std::string text = randomBytes(random, 64, true);
        ASSERT_EQ(codec.encode(text), referenceEncode(text, key));
        // Arbitrary file bytes: digits in both cases, blanks, line breaks, high bytes, zeros.
        std::string file = randomBytes(random, 64, round % 4 == 0);
        for (char& c : file)
            if (random() % 3 != 0)
                c = "0123456789abcdefABCDEF"[random() % 22];
        ASSERT_EQ(codec.decode(file), referenceDecode(file, key));
    }
}

TEST(ScriptCodec, RandomTextsRoundTrip)
{
    std::mt19937 random(936);
    const ScriptCodec codec(kKey);
    for (int round = 0; round < 500; ++round) {
        const std::string text = randomBytes(random, 300, false);
        const std::string file = codec.encode(text);
        ASSERT_EQ(file.size(), 2 * text.size());
        ASSERT_TRUE(std::all_of(file.begin(), file.end(),
                                [](char c) { return kDigits.find(c) != std::string::npos; }));
        ASSERT_EQ(codec.decode(file), text);
    }
}

TEST(ScriptCodec, LowerCaseDigitsReadTheSame)
{
    const ScriptCodec codec(kKey);
    const std::string text = "mouse:type=\xCA\xF3\xB1\xEA,keyboard:";
    std::string file = codec.encode(text);
    std::transform(file.begin(), file.end(), file.begin(),
                   [](char c) { return static_cast<char>(std::tolower(c)); });
    EXPECT_EQ(codec.decode(file), text);
}

TEST(ScriptCodec, ABlankShiftsEveryFollowingPair)
{
    const ScriptCodec codec(kKey);
    const std::string text = "mouse:,keyboard:";
    const std::string file = codec.encode(text);
    const std::string withBlank = file.substr(0, 8) + " " + file.substr(8);
    const std::string decoded = codec.decode(withBlank);
    EXPECT_EQ(decoded.substr(0, 4), "mous");
    EXPECT_NE(decoded.substr(4), text.substr(4));
    EXPECT_EQ(decoded, referenceDecode(withBlank, kKey));
}

TEST(ScriptCodec, AnOddLengthDropsTheLastDigit)
{
    const ScriptCodec codec(kKey);
    const std::string file = codec.encode("abc");
    EXPECT_EQ(codec.decode(file + "7"), "abc");
    EXPECT_EQ(codec.decode(file.substr(0, 5)), "ab");
}

TEST(ScriptCodec, TextEndsAtTheFirstZeroByteOfTheFileAndOfTheResult)
{
    const ScriptCodec codec(kKey);
    const std::string file = codec.encode("abc");
    EXPECT_EQ(codec.decode(file.substr(0, 4) + std::string(1, '\0') + file.substr(4)), "ab");
    EXPECT_EQ(codec.decode(codec.encode(std::string("ab\0cd", 5))), "ab");
}

TEST(ScriptCodec, PassesThatCancelOutLeaveUpperCaseHex)
{
    // Sixteen passes of +1 each add up to a full turn.
    const ScriptCodec codec(ScriptKeyBytes{});
    EXPECT_EQ(codec.encode("mouse:\xCA\xF3"), "6D6F7573653ACAF3");
}

TEST(ScriptCodec, TwoEmptyListsAreThirtyTwoDigits)
{
    const ScriptCodec codec(kKey);
    const std::string text = buildScriptText({}, {});
    EXPECT_EQ(text, "mouse:,keyboard:");
    const std::string file = codec.encode(text);
    EXPECT_EQ(file.size(), 32u);
    const ScriptParts parts = splitScriptText(codec.decode(file));
    EXPECT_EQ(parts.mouse, "");
    EXPECT_EQ(parts.keyboard, "");
}

} // namespace
} // namespace vorlen

namespace vorlen {
namespace {

// Another program's key changes only the shift of every digit: the file of each of the 16
// shifts opens with our key, and says which shift it took; a non-script opens under none.
TEST(ScriptFileKeys, AScriptWrittenUnderAnyOfTheSixteenShiftsOpens)
{
    QTemporaryDir dir;
    const std::string text = "mouse:type=x,time1=5,time2=1,x=1,y=2,dy=-1,policy=\\\\,keyboard:";
    const int own = ScriptCodec::keyShift(kKey);
    for (int shift = 0; shift < ScriptCodec::kShifts; ++shift) {
        ScriptKeyBytes other{}; // sixteen zero bytes turn the digits by 16, that is by 0
        other[0] = static_cast<uint8_t>(shift);
        const std::string path = dir.filePath(QStringLiteral("s%1.qscr").arg(shift)).toStdString();
        const std::string notes = dir.filePath(QStringLiteral("n%1.qscr").arg(shift)).toStdString();
        ASSERT_TRUE(writeFileAtomically(path, referenceEncode(text, other)));
        ASSERT_TRUE(writeFileAtomically(notes, referenceEncode("plain notes, no script", other)));

        std::string decoded;
        int foreignShift = 99;
        EXPECT_TRUE(decodeScriptFile(path, kKey, decoded, &foreignShift)) << shift;
        EXPECT_EQ(decoded, text) << shift;
        EXPECT_EQ(foreignShift, shift == own ? -1 : shift);
        EXPECT_FALSE(decodeScriptFile(notes, kKey, decoded, &foreignShift)) << shift;
        EXPECT_TRUE(decoded.empty());
    }
    // What we write is always under our own key.
    EXPECT_EQ(encodeScriptText(text, kKey), referenceEncode(text, kKey));
}

// A large file is judged by its start: one whose first kScriptPrefixBytes hold no "mouse:"
// under any shift is refused before the rest is read; a script of any size still opens.
TEST(ScriptFileKeys, ALargeFileIsRefusedFromItsStartUnlessItStartsAScript)
{
    QTemporaryDir dir;
    const std::string row = "type=x,time1=5,time2=1,x=1,y=2,dy=-1,policy=\\\\\r\n";
    std::string rows;
    while (rows.size() < kScriptPrefixBytes)
        rows += row;
    ScriptKeyBytes other{};
    other[0] = 5;
    struct Case {
        const char* name;
        std::string text;
        const ScriptKeyBytes& key;
        bool opens;
        const char* why; // part of the refusal
    };
    const std::string junk(kScriptPrefixBytes, 'j');
    const Case cases[] = {
        {"large script", "mouse:" + rows + ",keyboard:", kKey, true, ""},
        {"large script of another key", "mouse:" + rows + ",keyboard:", other, true, ""},
        {"large script, keyboard rows last", "mouse:,keyboard:" + rows, kKey, true, ""},
        {"large text without markers", rows, kKey, false, "near its start"},
        {"markers only past the start", junk + "mouse:,keyboard:", kKey, false, "near its start"},
        {"mouse part but no keyboard part", "mouse:" + rows, kKey, false, "\",keyboard:\""},
        {"small text without markers", "plain notes", kKey, false, "\",keyboard:\""},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.filePath(QString::number(++round)).toStdString();
        ASSERT_TRUE(writeFileAtomically(path, referenceEncode(c.text, c.key)));
        std::string decoded;
        const Status status = decodeScriptFile(path, kKey, decoded);
        EXPECT_EQ(bool(status), c.opens) << status.message;
        EXPECT_NE(status.message.find(c.why), std::string::npos) << status.message;
        EXPECT_EQ(decoded.size(), c.opens ? c.text.size() : 0u);
    }
    // Hex digits of no script at all, as many as a big file has: refused from its start.
    const std::string hexPath = dir.filePath(QStringLiteral("hex")).toStdString();
    std::string hex(8 * 1024 * 1024, '0');
    for (size_t i = 0; i < hex.size(); ++i)
        hex[i] = "0123456789ABCDEF"[(i * 7919 + i / 3) % 16];
    ASSERT_TRUE(writeFileAtomically(hexPath, hex));
    std::string decoded;
    const Status status = decodeScriptFile(hexPath, kKey, decoded);
    EXPECT_FALSE(status);
    EXPECT_NE(status.message.find("near its start"), std::string::npos) << status.message;
}

} // namespace
} // namespace vorlen
