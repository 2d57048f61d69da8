/*
 * Draws the screens that picture search is measured on and returns them as packed 32-bit pixels.
 * drawBenchScreens calls each of four generators twice, once for a screen and once for its changed
 * form. Desktop, text page and photo are painted with QPainter and copied out by toPixels, while
 * plasma computes its pixels directly. The painting helpers share one generator by reference, so
 * each goes on where the last one stopped, and an added, removed or reordered draw changes what is
 * painted after it. What differs between the two desktops or the two text pages takes no random
 * numbers, which keeps the rest of the picture equal.
 */
#include "BenchScreens.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include <cmath>

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

namespace vorlen::bench {

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// Words are picked by remainder of the list's size, so adding, removing or moving one changes the
// text on the desktop and the text page.
const QStringList kWords = {
    QStringLiteral("the"),      QStringLiteral("picture"),  QStringLiteral("search"),
    QStringLiteral("screen"),   QStringLiteral("window"),   QStringLiteral("of"),
    QStringLiteral("and"),      QStringLiteral("a"),        QStringLiteral("recorder"),
    QStringLiteral("playback"), QStringLiteral("keyboard"), QStringLiteral("mouse"),
    QStringLiteral("to"),       QStringLiteral("when"),     QStringLiteral("policy"),
    QStringLiteral("timeout"),  QStringLiteral("row"),      QStringLiteral("list"),
    QStringLiteral("is"),       QStringLiteral("in"),       QStringLiteral("script"),
    QStringLiteral("waits"),    QStringLiteral("until"),    QStringLiteral("found"),
    QStringLiteral("脚本"),     QStringLiteral("演示"),     QStringLiteral("监视"),
    QStringLiteral("策略"),     QStringLiteral("实验室"),   QStringLiteral("识图")};

// Needs an image with 32 bits per pixel, since each line is read as uint32_t. Going through
// constScanLine leaves any line padding behind, so pixel (x, y) ends up at y * width + x.
PixelImage toPixels(const QImage& image)
{
    PixelImage pixels{image.width(), image.height(), {}};
    pixels.pixels.resize(size_t(image.width()) * size_t(image.height()));
    for (int y = 0; y < image.height(); ++y)
        std::copy_n(reinterpret_cast<const uint32_t*>(image.constScanLine(y)), image.width(),
                    pixels.pixels.data() + size_t(y) * size_t(image.width()));
    return pixels;
}

// Takes one random number per word, and words may repeat. The count must be settled by the caller,
// who may draw it from the same generator first.
QString randomLine(std::mt19937& random, int words)
{
    QStringList picked;
    for (int i = 0; i < words; ++i)
        picked << kWords[int(random() % unsigned(kWords.size()))];
    return picked.join(QLatin1Char(' '));
}

// Takes two random numbers, for hue and saturation. The inner ellipse is inset by a quarter on
// each side, so a 48-pixel box gets a 24-pixel one. The painter is left without a pen, and text
// drawn next needs one set again.
void drawIcon(QPainter& painter, std::mt19937& random, QRect box)
{
    const QColor base = QColor::fromHsv(int(random() % 360), 160 + int(random() % 80), 200);
    painter.setPen(Qt::NoPen);
    painter.setBrush(base);
    painter.drawRoundedRect(box, box.width() / 6.0, box.height() / 6.0);
    painter.setBrush(base.lighter(150));
    painter.drawEllipse(
        box.adjusted(box.width() / 4, box.height() / 4, -box.width() / 4, -box.height() / 4));
}

// Paints a 32-pixel title bar, a light body and lines of random words down to the bottom edge.
// With code set, lines get random ink and indent; otherwise they are dark on striped rows. The two
// modes take different amounts of random numbers, so switching one window also changes whatever is
// drawn after it.
void drawWindow(QPainter& painter, std::mt19937& random, QRect frame, const QString& title,
                bool code)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x2b, 0x2b, 0x2b));
    painter.drawRect(frame.x(), frame.y(), frame.width(), 32);
    painter.setBrush(QColor(0xf6, 0xf6, 0xf6));
    painter.drawRect(frame.x(), frame.y() + 32, frame.width(), frame.height() - 32);
    painter.setPen(Qt::white);
    painter.setFont(QFont(QStringLiteral("WenQuanYi Micro Hei"), 11));
    painter.drawText(QRect(frame.x() + 12, frame.y(), frame.width() - 24, 32),
                     Qt::AlignVCenter | Qt::AlignLeft, title);
    // Placed from the right edge leftwards, 24 pixels apart, with hues 0, 40 and 80.
    for (int i = 0; i < 3; ++i) {
        painter.setBrush(QColor::fromHsv(i * 40, 180, 220));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(frame.right() - 26 - 24 * i, frame.y() + 9, 14, 14);
    }
    painter.setFont(code ? QFont(QStringLiteral("DejaVu Sans Mono"), 10)
                         : QFont(QStringLiteral("WenQuanYi Micro Hei"), 10));
    const QColor inks[] = {QColor(0x20, 0x20, 0x20), QColor(0x00, 0x55, 0xaa),
                           QColor(0xa0, 0x30, 0x30), QColor(0x30, 0x80, 0x30)};
    // A row is drawn only if 20 pixels below its top still lie above the frame's last line. The
    // frame at y = 120 with height 160 has its bottom at 279, so rows start at 160, 182, 204, 226
    // and 248; 270 would reach 290.
    for (int y = frame.y() + 40, row = 0; y + 20 < frame.bottom(); y += 22, ++row) {
        if (!code && row % 2) {
            painter.fillRect(frame.x() + 1, y - 2, frame.width() - 2, 22, QColor(0xea, 0xee, 0xf4));
        }
        // The generator is asked only for code windows; plain ones use the first ink.
        painter.setPen(inks[code ? random() % 4 : 0]);
        const int indent = code ? int(random() % 4) * 24 : 0;
        painter.drawText(frame.x() + 12 + indent, y + 14,
                         randomLine(random, 3 + int(random() % 7)));
    }
}

// Clock, date and cornerIconHue take nothing from the generator, so two desktops differ only in
// the tray corner. A 64 × 43 picture cut from the bottom right starts at (1856, 1037), which lies
// in the clock and date boxes; the coloured dot, at x 1816 to 1837, stays outside it.
void drawTaskbar(QPainter& painter, std::mt19937& random, const QString& clock, const QString& date,
                 int cornerIconHue)
{
    painter.fillRect(0, kHeight - 44, kWidth, 44, QColor(0x20, 0x24, 0x28));
    for (int i = 0; i < 8; ++i)
        drawIcon(painter, random, QRect(60 + 52 * i, kHeight - 38, 32, 32));
    for (int i = 0; i < 5; ++i)
        drawIcon(painter, random, QRect(kWidth - 240 + 26 * i, kHeight - 31, 18, 18));
    // The corner of the tray: a notification icon and the clock, as on most desktops.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromHsv(cornerIconHue, 200, 230));
    painter.drawEllipse(QRect(kWidth - 104, kHeight - 34, 22, 22));
    painter.setPen(Qt::white);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 10, QFont::Bold));
    painter.drawText(QRect(kWidth - 78, kHeight - 44, 76, 22), Qt::AlignCenter, clock);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
    painter.drawText(QRect(kWidth - 78, kHeight - 22, 76, 22), Qt::AlignCenter, date);
}

// Paints from back to front: wallpaper, icons with labels, three overlapping windows, then the
// taskbar. The fixed seed makes both calls paint the same scene up to the arguments.
QImage desktop(const QString& clock, const QString& date, int cornerIconHue)
{
    std::mt19937 random(17);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    // A wallpaper gradient with the slight noise of a photograph.
    for (int y = 0; y < kHeight; ++y) {
        auto* line = reinterpret_cast<uint32_t*>(image.scanLine(y));
        for (int x = 0; x < kWidth; ++x) {
            // One value from -2 to 2 is added to all three channels, so the noise changes
            // brightness more than colour.
            const int noise = int(random() % 5) - 2;
            const int r = 30 + 30 * x / kWidth + noise;
            const int g = 60 + 70 * y / kHeight + noise;
            const int b = 110 + 50 * (x + y) / (kWidth + kHeight) + noise;
            // No clamping is needed: with noise, red stays within 28 to 61, green within 58 to 131
            // and blue within 108 to 161, so no channel spills into its neighbour.
            line[x] = 0xff000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
        }
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(QFont(QStringLiteral("WenQuanYi Micro Hei"), 9));
    for (int i = 0; i < 10; ++i) {
        drawIcon(painter, random, QRect(28, 20 + 96 * i, 48, 48));
        painter.setPen(Qt::white);
        painter.drawText(QRect(4, 70 + 96 * i, 96, 20), Qt::AlignCenter, randomLine(random, 1));
    }
    drawWindow(painter, random, QRect(260, 90, 900, 620), QStringLiteral("文件 - Files"), false);
    drawWindow(painter, random, QRect(820, 300, 1000, 660), QStringLiteral("editor.cpp"), true);
    drawWindow(painter, random, QRect(1480, 120, 380, 160), QStringLiteral("提示"), false);
    drawTaskbar(painter, random, clock, date, cornerIconHue);
    return image;
}

// A page of justified text from edge to edge, so the bottom-right corner holds words.
QImage textPage(const QString& lastWords)
{
    // Both pages start from this seed and the last line draws nothing from it, so all lines above
    // the last are equal.
    std::mt19937 random(23);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QFont font(QStringLiteral("WenQuanYi Micro Hei"), 12);
    painter.setFont(font);
    painter.setPen(QColor(0x10, 0x10, 0x10));
    const QFontMetrics metrics(font);
    const int left = 24;
    const int right = kWidth - 10;
    for (int baseline = 24; baseline < kHeight - 4; baseline += 20) {
        QStringList words;
        int used = 0;
        // Baselines run 24, 44 and so on below 1076. At 1044 the next one, 1064, still fits; at
        // 1064 the next would be 1084, so that line is the last.
        const bool last = baseline + 20 >= kHeight - 4;
        if (last)
            words = lastWords.split(QLatin1Char(' '));
        // Left only through the break. The word that no longer fits is dropped, though its random
        // number is used up.
        while (!last) {
            const QString word = kWords[int(random() % unsigned(kWords.size()))];
            const int width =
                metrics.horizontalAdvance(word) + metrics.horizontalAdvance(QLatin1Char(' '));
            // Each width includes a space, so after justification the gaps in these lines are
            // never narrower than a space.
            if (left + used + width > right)
                break;
            words << word;
            used += width;
        }
        int textWidth = 0;
        for (const auto& word : words)
            textWidth += metrics.horizontalAdvance(word);
        // Spreads the spare room so that the last word ends at the right margin. With 1886 pixels
        // between the margins, 11 words of 1286 pixels in total get gaps of 60. A single word gets
        // no gap, which avoids dividing by zero. The given last words are not checked for fit: if
        // wider than 1886 together, they would overlap.
        const double gap =
            words.size() > 1 ? double(right - left - textWidth) / (words.size() - 1) : 0;
        // Kept as a double so that fractions of the gap add up instead of being lost at each word.
        double x = left;
        for (const auto& word : words) {
            painter.drawText(QPointF(x, baseline), word);
            x += metrics.horizontalAdvance(word) + gap;
        }
    }
    return image;
}

// Diamond-square midpoint displacement, each channel on its own, as plasma generators do;
// the displacement halves a little slower than the step, so fine grain remains.
PixelImage plasma(unsigned seed)
{
    // Must be a power of two, so that the step halves evenly down to 1, and at least as large as
    // the screen, which is cut from the grid's top-left part. The extra row and column in kSize
    // hold the far corners.
    constexpr int kSide = 2048;
    constexpr int kSize = kSide + 1;
    std::mt19937 random(seed);
    std::array<std::vector<float>, 3> channels;
    for (auto& values : channels) {
        values.assign(size_t(kSize) * kSize, 0.0f);
        auto at = [&values](int x, int y) -> float& { return values[size_t(y) * kSize + x]; };
        std::uniform_real_distribution<float> full(0.0f, 255.0f);
        at(0, 0) = full(random);
        at(kSide, 0) = full(random);
        at(0, kSide) = full(random);
        at(kSide, kSide) = full(random);
        float scale = 160.0f;
        // Eleven passes, with steps from 2048 to 2. The displacement goes 160, 92.8, 53.8 and so
        // on, down to about 0.7 in the last pass.
        for (int step = kSide; step > 1; step /= 2, scale *= 0.58f) {
            std::uniform_real_distribution<float> shift(-scale, scale);
            const int half = step / 2;
            // Sets the centre of each square from its four corners. This must come before the edge
            // midpoints, which read these centres.
            for (int y = half; y < kSize; y += step)
                for (int x = half; x < kSize; x += step)
                    at(x, y) = (at(x - half, y - half) + at(x + half, y - half) +
                                at(x - half, y + half) + at(x + half, y + half)) /
                                   4 +
                               shift(random);
            // Sets the edge midpoints, whose columns alternate by row. At step 2048, rows 0 and
            // 2048 start at x = 1024 and row 1024 starts at x = 0.
            for (int y = 0; y < kSize; y += half)
                for (int x = (y / half) % 2 ? 0 : half; x < kSize; x += step) {
                    // Points on the border have only three neighbours inside the grid, so the sum
                    // is divided by the number found, not by 4.
                    float sum = 0;
                    int n = 0;
                    for (auto [dx, dy] : {std::pair{-half, 0}, {half, 0}, {0, -half}, {0, half}})
                        if (x + dx >= 0 && x + dx < kSize && y + dy >= 0 && y + dy < kSize) {
                            sum += at(x + dx, y + dy);
                            ++n;
                        }
                    at(x, y) = sum / float(n) + shift(random);
                }
        }
    }
    PixelImage image{kWidth, kHeight, std::vector<uint32_t>(size_t(kWidth) * kHeight)};
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            uint32_t pixel = 0xff000000u;
            for (int c = 0; c < 3; ++c) {
                const float v = channels[size_t(c)][size_t(y) * kSize + size_t(x)];
                // Displacement can push values out of the byte range, and unclamped they would
                // corrupt other channels. Shifts of 16, 8 and 0 place the channels as red, green
                // and blue.
                pixel |= uint32_t(std::clamp(int(v), 0, 255)) << (16 - 8 * c);
            }
            image.pixels[size_t(y) * kWidth + size_t(x)] = pixel;
        }
    return image;
}

// Sky, hills and soft blobs of colour, then the noise of a camera sensor (±3 per channel).
PixelImage photo(unsigned noiseSeed)
{
    // The scene has its own fixed seed, apart from noiseSeed, so both photos show the same hills
    // and blobs and differ in noise alone.
    std::mt19937 random(31);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0, QColor(0x5a, 0x8c, 0xd2));
    sky.setColorAt(0.55, QColor(0xd8, 0xe4, 0xf0));
    sky.setColorAt(1, QColor(0x6a, 0x7a, 0x3a));
    painter.fillRect(image.rect(), sky);
    for (int hill = 0; hill < 4; ++hill) {
        // The outline starts at the bottom left, follows the crest in steps of 8, which land
        // exactly on 1920, and ends at the bottom right, where filling closes it. Each later hill
        // has its base 110 pixels lower and covers the earlier ones.
        QPainterPath path(QPointF(0, kHeight));
        const double base = 500 + 110 * hill;
        const double phase = double(random() % 1000) / 100.0;
        for (int x = 0; x <= kWidth; x += 8)
            path.lineTo(x, base + 60 * std::sin(x / (180.0 + 40 * hill) + phase) +
                               25 * std::sin(x / 47.0 + 2 * phase));
        path.lineTo(kWidth, kHeight);
        QLinearGradient green(0, base - 80, 0, kHeight);
        green.setColorAt(0, QColor::fromHsv(80 + 15 * hill, 140, 170 - 25 * hill));
        green.setColorAt(1, QColor::fromHsv(60 + 10 * hill, 190, 60));
        painter.fillPath(path, green);
    }
    for (int blob = 0; blob < 60; ++blob) {
        const QPointF centre(double(random() % kWidth), double(random() % kHeight));
        const double radius = 20 + double(random() % 160);
        QRadialGradient soft(centre, radius);
        const QColor colour = QColor::fromHsv(int(random() % 360), 60 + int(random() % 150),
                                              80 + int(random() % 170), 200);
        soft.setColorAt(0, colour);
        soft.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(soft);
        // The height is 0.5 to 1.49 times the width, but the gradient stays round. A taller
        // ellipse is clear beyond the radius, while a flatter one cuts the gradient off.
        painter.drawEllipse(centre, radius, radius * (0.5 + double(random() % 100) / 100.0));
    }
    // The noise goes over the finished scene, so painting ends before the lines are written
    // directly.
    painter.end();
    std::mt19937 noise(noiseSeed);
    for (int y = 0; y < kHeight; ++y) {
        auto* line = reinterpret_cast<uint32_t*>(image.scanLine(y));
        for (int x = 0; x < kWidth; ++x) {
            uint32_t pixel = 0xff000000u;
            for (int shift = 0; shift <= 16; shift += 8) {
                // Adds -3 to 3 to one channel; 254 + 3 is clamped to 255 instead of carrying into
                // the next one. The top byte is set beforehand and gets no noise.
                const int v = int(line[x] >> shift & 0xff) + int(noise() % 7) - 3;
                pixel |= uint32_t(std::clamp(v, 0, 255)) << shift;
            }
            line[x] = pixel;
        }
    }
    return toPixels(image);
}

} // namespace

// The values must follow the field order of BenchScreens, each screen before its changed form. All
// fields have the same type, so a swapped pair would still compile.
BenchScreens drawBenchScreens()
{
    // textPage splits this at single spaces, so the first literal needs its trailing space to keep
    // the words at the join apart.
    const QString lastWords = QStringLiteral(
        "playback of the script waits until the picture is found in the list of rows and "
        "the keyboard row of the policy ends the timeout 识图 实验室 策略");
    // Only the last three words differ from lastWords, which puts the change at the end of the
    // line, in the corner the picture is cut from.
    const QString otherWords = QStringLiteral(
        "playback of the script waits until the picture is found in the list of rows and "
        "the keyboard row of the policy ends the timeout 监视 演示 row");
    return {toPixels(desktop(QStringLiteral("14:32"), QStringLiteral("2024/05/17"), 10)),
            toPixels(desktop(QStringLiteral("09:05"), QStringLiteral("2023/11/28"), 200)),
            toPixels(textPage(lastWords)),
            toPixels(textPage(otherWords)),
            plasma(5),
            plasma(6),
            photo(41),
            photo(42)};
}

} // namespace vorlen::bench
