// Picture search on realistic 1920 × 1080 screens for a 64 × 43 picture cut from the
// bottom-right corner (the last place in scan order): present, and absent (the corner
// redrawn). OpenCV's matchTemplate on the same data is the reference when it is installed.
#include "BenchScreens.h"
#include "automation/PictureMatcher.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#ifdef VORLEN_BENCH_OPENCV
#include <opencv2/imgproc.hpp>
#endif

#include <cstdio>
#include <memory>

namespace vorlen::bench {

namespace {

constexpr int kPictureWidth = 64;
constexpr int kPictureHeight = 43;

const BenchScreens& screens()
{
    static const BenchScreens drawn = drawBenchScreens();
    return drawn;
}

const PixelImage& screenFor(bool text, bool present)
{
    const BenchScreens& all = screens();
    if (text)
        return present ? all.textPage : all.textPageChanged;
    return present ? all.desktop : all.desktopChanged;
}

PixelImage pictureFor(bool text)
{
    const PixelImage& from = text ? screens().textPage : screens().desktop;
    PixelImage picture{kPictureWidth, kPictureHeight, {}};
    for (int y = 0; y < kPictureHeight; ++y)
        for (int x = 0; x < kPictureWidth; ++x)
            picture.pixels.push_back(
                from.at(from.width - kPictureWidth + x, from.height - kPictureHeight + y) &
                0x00ffffff);
    return picture;
}

ScreenFrame frameOf(const PixelImage& screen)
{
    return ScreenFrame{screen.width, screen.height, screen.width, screen.pixels.data()};
}

// Args: text page?, picture present?, similarity in %, delta per channel, threads (0: all).
void BM_PictureSearch(benchmark::State& state)
{
    const bool text = state.range(0) != 0;
    const bool present = state.range(1) != 0;
    const double similarity = double(state.range(2)) / 100.0;
    const auto delta = uint8_t(state.range(3));
    const int threads = int(state.range(4));
    const PixelImage& screen = screenFor(text, present);
    const PixelImage picture = pictureFor(text);
    PictureMatcher matcher(fastestKernels(), threads);
    const SearchRect whole{0, 0, screen.width, screen.height};
    PicturePoint found =
        matcher.find(frameOf(screen), whole, picture, {delta, delta, delta}, similarity);
    // At 90 % a picture of mostly flat colour also matches a pixel or two off its place,
    // and the first place in scan order wins; it must still be that corner.
    const int slack = similarity < 1.0 ? 3 : 0;
    const int cornerX = screen.width - kPictureWidth;
    const int cornerY = screen.height - kPictureHeight;
    const bool right = present ? found.x >= cornerX - slack && found.x <= cornerX &&
                                     found.y >= cornerY - slack && found.y <= cornerY
                               : !found.found();
    if (!right) {
        const std::string why = std::string("found (") + std::to_string(found.x) + ", " +
                                std::to_string(found.y) + ") " +
                                (present ? "far from the corner" : "though it is absent");
        state.SkipWithError(why.c_str());
        return;
    }
    for (auto _ : state) {
        found = matcher.find(frameOf(screen), whole, picture, {delta, delta, delta}, similarity);
        benchmark::DoNotOptimize(found);
    }
    state.SetLabel(std::string(text ? "text page" : "desktop") +
                   (present
                        ? ", found at " + std::to_string(found.x) + "," + std::to_string(found.y)
                        : ", absent") +
                   ", " + fastestKernels().name);
}

void searchArgs(benchmark::internal::Benchmark* bench)
{
    bench->ArgNames({"text", "present", "sim", "delta", "threads"});
    for (int text : {0, 1})
        for (int present : {1, 0})
            for (auto [sim, delta] : {std::pair{100, 0}, {100, 16}, {90, 0}, {90, 16}})
                bench->Args({text, present, sim, delta, 0});
    // One core, to show what the second one adds.
    for (int text : {0, 1})
        bench->Args({text, 0, 90, 0, 1});
}

BENCHMARK(BM_PictureSearch)->Apply(searchArgs)->Unit(benchmark::kMillisecond)->UseRealTime();

#ifdef VORLEN_BENCH_OPENCV
cv::Mat toMat(const PixelImage& image)
{
    cv::Mat mat(image.height, image.width, CV_8UC3);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const uint32_t p = image.at(x, y);
            mat.at<cv::Vec3b>(y, x) = cv::Vec3b(uchar(p), uchar(p >> 8), uchar(p >> 16));
        }
    return mat;
}

// The reference: the usual way to find a picture with OpenCV, best match by squared
// difference. It does not stop early, so present and absent cost the same.
void BM_OpenCvMatchTemplate(benchmark::State& state)
{
    const bool text = state.range(0) != 0;
    const cv::Mat screen = toMat(screenFor(text, true));
    const cv::Mat picture = toMat(pictureFor(text));
    cv::Mat result;
    cv::Point best;
    for (auto _ : state) {
        cv::matchTemplate(screen, picture, result, cv::TM_SQDIFF);
        double lowest = 0;
        cv::minMaxLoc(result, &lowest, nullptr, &best, nullptr);
        benchmark::DoNotOptimize(best);
    }
    if (best != cv::Point(screen.cols - kPictureWidth, screen.rows - kPictureHeight))
        state.SkipWithError("matchTemplate did not find the picture");
    state.SetLabel(text ? "text page" : "desktop");
}

BENCHMARK(BM_OpenCvMatchTemplate)
    ->ArgName("text")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
#endif

} // namespace

} // namespace vorlen::bench

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
