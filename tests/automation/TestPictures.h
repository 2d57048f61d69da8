#pragma once
#include "automation/PixelImage.h"
#include "platform/ScreenGrabber.h"

#include <cstdint>
#include <random>
#include <string>

namespace vorlen::test {

// A picture of random colours drawn from the first `colours` entries of a fixed palette
// (few colours make near matches common, which is where matchers go wrong). The unused
// top byte gets junk, as real screens have.
PixelImage randomPicture(int width, int height, int colours, std::mt19937& random);
// Screens without plain colour, as wallpapers and photographs are: a smooth two-way
// gradient (every colour repeats along short diagonals), the same with camera-like noise
// of ±noise per channel, and pure noise (every pixel random).
PixelImage gradientScreen(int width, int height);
PixelImage photoScreen(int width, int height, int noise, std::mt19937& random);
PixelImage noiseScreen(int width, int height, std::mt19937& random);
// The width × height piece of `from` whose top-left corner is (x, y).
PixelImage cutOut(const PixelImage& from, int x, int y, int width, int height);
// Copies `picture` onto `screen` with its top-left corner at (x, y).
void paste(PixelImage& screen, const PixelImage& picture, int x, int y);
ScreenFrame frameOf(const PixelImage& screen);

// Picture files written byte by byte, so decoding is checked against the formats rather
// than against Qt's own writer. Rows are stored bottom-up unless topDown.
std::string bmp24(const PixelImage& picture, bool topDown = false);
// 32 bits per pixel; with an alpha mask (BI_BITFIELDS) each pixel gets the given alpha.
std::string bmp32(const PixelImage& picture, bool withAlphaMask, uint8_t alpha);
std::string png(const PixelImage& picture);

} // namespace vorlen::test
