#include "automation/PictureDecoder.h"
#include "TestPictures.h"
#include "automation/ColorDelta.h"
#include "automation/PictureCache.h"
#include "automation/PlainBmp.h"
#include "support/FileTestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <random>
#include <sys/stat.h>

using namespace vorlen;
using namespace vorlen::test;

namespace {

PixelImage sample()
{
    std::mt19937 random(1);
    // Odd width: 24-bit rows then need padding to four bytes.
    PixelImage picture = randomPicture(13, 7, 10, random);
    for (auto& pixel : picture.pixels)
        pixel &= 0x00ffffff;
    return picture;
}

TEST(PictureDecoder, ReadsEveryFormatThePicturesComeIn)
{
    const PixelImage original = sample();
    struct {
        const char* name;
        std::string bytes;
    } const files[] = {
        {"24-bit BMP", bmp24(original)},
        {"24-bit BMP stored top-down", bmp24(original, true)},
        {"32-bit BMP", bmp32(original, false, 0)},
        {"32-bit BMP with an opaque alpha mask", bmp32(original, true, 255)},
        // Alpha is not part of matching: even a fully transparent pixel keeps its colour.
        {"32-bit BMP with a transparent alpha mask", bmp32(original, true, 0)},
        {"PNG", png(original)},
    };
    for (const auto& file : files) {
        PixelImage decoded;
        const Status status = decodePicture(file.bytes, decoded);
        ASSERT_TRUE(status) << file.name << ": " << status.message;
        EXPECT_EQ(decoded.width, original.width) << file.name;
        EXPECT_EQ(decoded.height, original.height) << file.name;
        EXPECT_EQ(decoded.pixels, original.pixels) << file.name;
    }
}

// The command line reads the lab's BMPs without Qt Gui; it must see the same pixels as the
// window, and leave every other file to the full decoder.
TEST(PlainBmp, ReadsTheLabsBmpsAsTheFullDecoderAndLeavesTheRest)
{
    std::mt19937 random(2);
    const PixelImage wide = randomPicture(64, 43, 10, random);
    std::string truncated = bmp24(sample());
    truncated.resize(truncated.size() - 1);
    struct {
        const char* name;
        std::string bytes;
        bool plain;
    } const files[] = {
        {"24-bit BMP, odd width", bmp24(sample()), true},
        {"24-bit BMP stored top-down", bmp24(sample(), true), true},
        {"24-bit BMP, 64x43", bmp24(wide), true},
        {"32-bit BMP", bmp32(sample(), false, 0), true},
        {"32-bit BMP with an alpha mask", bmp32(sample(), true, 255), false},
        {"truncated 24-bit BMP", truncated, false},
        {"PNG", png(sample()), false},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        PixelImage plain;
        ASSERT_EQ(decodePlainBmp(file.bytes, plain), file.plain);
        if (!file.plain) {
            EXPECT_TRUE(plain.pixels.empty());
            continue;
        }
        PixelImage full;
        ASSERT_TRUE(decodePicture(file.bytes, full));
        EXPECT_EQ(plain.width, full.width);
        EXPECT_EQ(plain.height, full.height);
        EXPECT_EQ(plain.pixels, full.pixels);
    }
}

TEST(PictureDecoder, RefusesWhatIsNotAPicture)
{
    const std::string good = bmp24(sample());
    std::string wrongSize = good;
    wrongSize[18] = char(0xff); // width 255 + ...: far more pixels than the file holds
    wrongSize[19] = char(0xff);
    std::string hugeHeader = png(sample());
    // IHDR width and height of 65535 × 65535: refused before anything is allocated.
    for (int i = 16; i < 24; ++i)
        hugeHeader[size_t(i)] = i % 4 < 2 ? '\0' : char(0xff);
    const std::string cases[] = {
        "",         "BM",     "not a picture at all", good.substr(0, 40), std::string(200, '\0'),
        hugeHeader, wrongSize};
    for (const auto& bytes : cases) {
        PixelImage decoded;
        EXPECT_FALSE(decodePicture(bytes, decoded)) << bytes.size() << " bytes";
    }
}

TEST(PictureDecoder, TruncatedFilesAreRefused)
{
    // Qt would fill the missing rows of a short BMP with black: a damaged picture must not
    // pass for a different one.
    for (const std::string& whole :
         {bmp24(sample()), bmp24(sample(), true), bmp32(sample(), true, 255)})
        for (size_t length = 0; length < whole.size(); ++length) {
            PixelImage decoded;
            EXPECT_FALSE(decodePicture(whole.substr(0, length), decoded)) << length;
        }
    PixelImage decoded;
    const std::string whole = bmp24(sample());
    const Status cut = decodePicture(whole.substr(0, whole.size() - 1), decoded);
    EXPECT_NE(cut.message.find("shorter than its header says"), std::string::npos) << cut.message;
    EXPECT_TRUE(decodePicture(whole + "trailing bytes are harmless", decoded));
    // A header whose rows times row length passes 64 bits is short, not an overflow.
    std::string huge = whole;
    const auto put = [&huge](size_t at, uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            huge[at + size_t(i)] = char((value >> (8 * i)) & 0xFF);
    };
    put(18, 0x7FFFFFFF, 4); // width
    put(22, 0x7FFFFFFF, 4); // height
    put(28, 0xFFFF, 2);     // bits per pixel
    const Status hostile = decodePicture(huge, decoded);
    EXPECT_NE(hostile.message.find("shorter than its header says"), std::string::npos)
        << hostile.message;
    // Other formats carry no length to check against: they never crash.
    const std::string picture = png(sample());
    for (size_t length = 0; length < picture.size(); ++length)
        if (decodePicture(picture.substr(0, length), decoded)) {
            EXPECT_EQ(decoded.pixels.size(), size_t(decoded.width) * size_t(decoded.height));
        }
}

// An 8- or 4-bit BMP of two colours whose pixel data is run-length compressed `data`.
std::string rleBmp(int32_t width, int32_t height, uint32_t compression, const std::string& data)
{
    constexpr uint32_t kDataOffset = 14 + 40 + 2 * 4;
    std::string file(kDataOffset, '\0');
    const auto put = [&file](size_t at, uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            file[at + size_t(i)] = char((value >> (8 * i)) & 0xFF);
    };
    file[0] = 'B';
    file[1] = 'M';
    put(2, kDataOffset + uint32_t(data.size()), 4);
    put(10, kDataOffset, 4);
    put(14, 40, 4);
    put(18, uint32_t(width), 4);
    put(22, uint32_t(height), 4);
    put(26, 1, 2);
    put(28, compression == 1 ? 8 : 4, 2);
    put(30, compression, 4);
    put(34, uint32_t(data.size()), 4);
    put(46, 2, 4);
    put(54, 0x112233, 4); // the palette: blue, green, red, zero
    put(58, 0x445566, 4);
    return file + data;
}

// Run-length compressed BMPs decode, but one whose small data declares a huge picture (its
// escapes skip pixels for free) is refused before anything is allocated for it.
TEST(PictureDecoder, RunLengthBmpsAreHeldToWhatTheirDataCanGive)
{
    // Bottom-up: four pixels of colour 1, end of line; two of 0, two of 1, end of picture.
    const std::string rle8 = std::string("\x04\x01\x00\x00\x02\x00\x02\x01\x00\x01", 10);
    PixelImage decoded;
    const Status small = decodePicture(rleBmp(4, 2, 1, rle8), decoded);
    ASSERT_TRUE(small) << small.message;
    EXPECT_EQ(decoded.pixels, (std::vector<uint32_t>{0x112233, 0x112233, 0x445566, 0x445566,
                                                     0x445566, 0x445566, 0x445566, 0x445566}));
    struct Bomb {
        const char* name;
        int32_t width, height;
        uint32_t compression;
        std::string data;
    };
    const std::string endOfPicture("\x00\x01", 2);
    std::string endsOfLines;
    while (endsOfLines.size() < 1024)
        endsOfLines += std::string("\x00\x00", 2);
    const Bomb bombs[] = {
        {"RLE8 5000x5000 in 1 KB", 5000, 5000, 1, endsOfLines + endOfPicture},
        {"RLE4 5000x5000 in 2 bytes", 5000, 5000, 2, endOfPicture},
        {"RLE8 top-down 30000x800", 30000, -800, 1, endsOfLines},
        {"RLE8 without data", 64, 64, 1, ""},
    };
    for (const Bomb& bomb : bombs) {
        const Status status =
            decodePicture(rleBmp(bomb.width, bomb.height, bomb.compression, bomb.data), decoded);
        EXPECT_FALSE(status) << bomb.name;
        EXPECT_NE(status.message.find("cannot hold"), std::string::npos)
            << bomb.name << ": " << status.message;
    }
}

// A picture wait polls ten times a second on a playback worker: a policy naming a pipe, a
// device or a damaged picture must be refused at every poll, never block or pass, and the
// picture put right in its place must be found at the next poll.
TEST(PictureCache, RefusesHostilePictureFilesAndTakesTheRepairedOne)
{
    QTemporaryDir dir;
    const std::string fifo = dir.filePath(QStringLiteral("fifo.bmp")).toStdString();
    const std::string cut = dir.filePath(QStringLiteral("cut.bmp")).toStdString();
    const std::string whole = bmp24(sample());
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_TRUE(writePlainFile(cut, whole.substr(0, whole.size() - 3)));
    PictureCache cache;
    const std::pair<std::string, const char*> cases[] = {
        {fifo, "not a regular file"},
        {"/dev/zero", "not a regular file"},
        {cut, "shorter than its header says"},
    };
    for (int poll = 0; poll < 2; ++poll)
        for (const auto& [path, message] : cases) {
            Status why;
            EXPECT_EQ(cache.load(path, why), nullptr) << path;
            EXPECT_NE(why.message.find(message), std::string::npos) << why.message;
        }
    ASSERT_TRUE(writePlainFile(cut, whole));
    Status why;
    const auto picture = cache.load(cut, why);
    ASSERT_NE(picture, nullptr) << why.message;
    EXPECT_EQ(picture->pixels, sample().pixels);
}

TEST(ColorDelta, ReadsSixHexDigitsOnly)
{
    EXPECT_EQ(ColorDelta::parse("000000")->packed(), 0u);
    EXPECT_EQ(ColorDelta::parse("0a1B2c")->packed(), 0x0a1b2cu);
    EXPECT_EQ(ColorDelta::parse("FFFFFF")->packed(), 0xffffffu);
    for (const char* bad : {"", "00000", "0000000", "00000g", " 00000", "0x0000"})
        EXPECT_FALSE(ColorDelta::parse(bad)) << bad;
}

} // namespace
