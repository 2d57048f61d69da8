#include "automation/ScreenAutomation.h"
#include "TestPictures.h"
#include "app/FileIo.h"
#include "automation/PictureSearch.h"
#include "platform/fake/FakeScreenGrabber.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <mutex>
#include <random>
#include <thread>

using namespace vorlen;
using namespace vorlen::test;

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 200;

class ScreenAutomationTest : public ::testing::Test {
protected:
    ScreenAutomationTest()
        : m_automation(m_screen, [this](const std::string& line) {
              std::lock_guard lock(m_logMutex);
              m_log.push_back(line);
          })
    {
        std::mt19937 random(42);
        m_desktop = randomPicture(kWidth, kHeight, 10, random);
        m_picture = randomPicture(24, 16, 10, random);
        for (auto& pixel : m_picture.pixels)
            pixel &= 0x00ffffff;
    }

    std::string path(const char* name) const
    {
        return m_dir.filePath(QString::fromUtf8(name)).toStdString();
    }

    std::string writePicture(const char* name, const std::string& bytes)
    {
        const std::string file = path(name);
        EXPECT_TRUE(writeFileAtomically(file, bytes));
        return file;
    }

    void show(const PixelImage& picture, int x, int y)
    {
        PixelImage screen = m_desktop;
        paste(screen, picture, x, y);
        m_screen.setPixels(screen.pixels);
    }

    PicturePoint poll(const std::string& file, double sim = 0.9, const char* delta = "000000")
    {
        return m_automation.FindPicture(0, 0, kWidth, kHeight, file, delta, sim, 0);
    }

    std::vector<std::string> log()
    {
        std::lock_guard lock(m_logMutex);
        return m_log;
    }

    QTemporaryDir m_dir;
    FakeScreenGrabber m_screen{kWidth, kHeight};
    std::mutex m_logMutex;
    std::vector<std::string> m_log;
    ScreenAutomation m_automation;
    PixelImage m_desktop;
    PixelImage m_picture;
};

TEST_F(ScreenAutomationTest, FindsAPictureFileAtItsPlace)
{
    show(m_picture, 201, 77);
    EXPECT_EQ(poll(writePicture("shown.bmp", bmp24(m_picture))), (PicturePoint{201, 77}));
    EXPECT_EQ(poll(writePicture("shown.png", png(m_picture)), 1.0), (PicturePoint{201, 77}));
    show(m_picture, 0, 0);
    EXPECT_EQ(poll(path("shown.bmp")), (PicturePoint{0, 0}));
    m_screen.setPixels(m_desktop.pixels);
    EXPECT_EQ(poll(path("shown.bmp")), (PicturePoint{}));
    EXPECT_TRUE(log().empty());
}

TEST_F(ScreenAutomationTest, UnreadablePictureIsLoggedOncePerPath)
{
    show(m_picture, 10, 10);
    const std::string missing = path("missing.bmp");
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(poll(missing), (PicturePoint{}));
    const std::string corrupt = writePicture("corrupt.bmp", "BM this is no bitmap");
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(poll(corrupt), (PicturePoint{}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(poll(""), (PicturePoint{}));
    ASSERT_EQ(log().size(), 3u);
    EXPECT_NE(log()[0].find(missing), std::string::npos) << log()[0];
    EXPECT_NE(log()[1].find(corrupt), std::string::npos) << log()[1];

    // Once the file reads again the complaint is re-armed for the next failure.
    writePicture("missing.bmp", bmp24(m_picture));
    EXPECT_EQ(poll(missing), (PicturePoint{10, 10}));
    std::remove(missing.c_str());
    EXPECT_EQ(poll(missing), (PicturePoint{}));
    EXPECT_EQ(poll(missing), (PicturePoint{}));
    EXPECT_EQ(log().size(), 4u);
}

TEST_F(ScreenAutomationTest, ReplacedFileIsDecodedAgain)
{
    std::mt19937 random(8);
    const PixelImage other = randomPicture(24, 16, 10, random);
    show(m_picture, 40, 30);
    const std::string file = writePicture("changing.bmp", bmp24(m_picture));
    EXPECT_EQ(poll(file, 1.0), (PicturePoint{40, 30}));
    // Same size, different pixels, saved the way the lab saves (a new file renamed over).
    writePicture("changing.bmp", bmp24(cutOut(m_desktop, 100, 100, 24, 16)));
    EXPECT_EQ(poll(file, 1.0), (PicturePoint{100, 100}));
}

TEST_F(ScreenAutomationTest, BadToleranceTextFindsNothing)
{
    show(m_picture, 40, 30);
    const std::string file = writePicture("p.bmp", bmp24(m_picture));
    EXPECT_EQ(poll(file, 0.9, "00000"), (PicturePoint{}));
    EXPECT_EQ(poll(file, 0.9, "zz0000"), (PicturePoint{}));
    EXPECT_EQ(poll(file, 0.9, "zz0000"), (PicturePoint{}));
    EXPECT_EQ(log().size(), 2u);
    EXPECT_EQ(poll(file, 0.9, "0a0A0a"), (PicturePoint{40, 30}));
}

TEST_F(ScreenAutomationTest, RectangleComesFromTheCallerAndIsClamped)
{
    show(m_picture, 200, 150);
    const std::string file = writePicture("p.bmp", bmp24(m_picture));
    EXPECT_EQ(m_automation.FindPicture(0, 0, 224, 166, file, "000000", 1.0, 0),
              (PicturePoint{200, 150}));
    EXPECT_EQ(m_automation.FindPicture(0, 0, 223, 166, file, "000000", 1.0, 0), (PicturePoint{}));
    EXPECT_EQ(m_automation.FindPicture(-100, -100, 5000, 5000, file, "000000", 1.0, 0),
              (PicturePoint{200, 150}));
}

TEST_F(ScreenAutomationTest, SeveralWaitsSearchAtOnce)
{
    std::vector<std::string> files;
    std::vector<PicturePoint> places;
    PixelImage screen = m_desktop;
    std::mt19937 random(77);
    for (int i = 0; i < 4; ++i) {
        const PixelImage picture = randomPicture(20, 12, 10, random);
        places.push_back({30 + 60 * i, 20 + 40 * i});
        paste(screen, picture, places.back().x, places.back().y);
        const std::string name = "p" + std::to_string(i) + ".bmp";
        files.push_back(writePicture(name.c_str(), bmp24(picture)));
    }
    files.push_back(path("absent.bmp"));
    places.push_back({});
    m_screen.setPixels(screen.pixels);
    std::vector<std::thread> waits;
    std::vector<int> wrong(files.size(), 0);
    for (size_t i = 0; i < files.size(); ++i)
        waits.emplace_back([&, i] {
            for (int poll = 0; poll < 20; ++poll)
                if (m_automation.FindPicture(0, 0, kWidth, kHeight, files[i], "000000", 0.9, 0) !=
                    places[i])
                    ++wrong[i];
        });
    for (auto& wait : waits)
        wait.join();
    for (size_t i = 0; i < files.size(); ++i)
        EXPECT_EQ(wrong[i], 0) << files[i];
    EXPECT_EQ(log().size(), 1u);
}

class UnreadableScreen final : public ScreenGrabber {
public:
    int screenWidth() const override { return 100; }
    int screenHeight() const override { return 100; }
    bool withFrame(const std::function<void(const ScreenFrame&)>&) override { return false; }
};

TEST(ScreenAutomation, UnreadableScreenFindsNothingAndSaysSoOnce)
{
    QTemporaryDir dir;
    std::mt19937 random(1);
    const std::string file = dir.filePath(QStringLiteral("p.bmp")).toStdString();
    ASSERT_TRUE(writeFileAtomically(file, bmp24(randomPicture(4, 4, 3, random))));
    UnreadableScreen screen;
    int complaints = 0;
    ScreenAutomation automation(screen, [&](const std::string&) { ++complaints; });
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(automation.FindPicture(0, 0, 100, 100, file, "000000", 0.0, 0), (PicturePoint{}));
    EXPECT_EQ(complaints, 1);
}

TEST_F(ScreenAutomationTest, PictureSearchWorksOnFileBytes)
{
    PictureSearch search(m_screen);
    PixelImage damaged = m_picture;
    for (int i = 0; i < 30; ++i) // 30 of 384 pixels: about 92 % still match
        damaged.pixels[size_t(i * 13)] = 0x010203;
    show(m_picture, 150, 90);
    EXPECT_EQ(search.find(0, 0, kWidth, kHeight, bmp24(damaged), 90), (PicturePoint{150, 90}));
    EXPECT_EQ(search.find(0, 0, kWidth, kHeight, bmp24(damaged), 95), (PicturePoint{}));
    EXPECT_EQ(search.find(0, 0, kWidth, kHeight, png(m_picture), 100), (PicturePoint{150, 90}));
    EXPECT_EQ(search.find(0, 0, 170, kHeight, png(m_picture), 100), (PicturePoint{}));
    EXPECT_EQ(search.find(0, 0, kWidth, kHeight, "garbage", 90), (PicturePoint{}));
    EXPECT_EQ(search.find(0, 0, kWidth, kHeight, "", 0), (PicturePoint{}));
}

} // namespace
