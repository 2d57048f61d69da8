// Picture search on realistic 1920 × 1080 screens for a 64 × 43 picture cut from the
// bottom-right corner (the last place in scan order): present, and absent (the corner
// redrawn). OpenCV's matchTemplate on the same data is the reference when it is installed.
#include "BenchScreens.h"
#include "automation/PictureMatcher.h"
#include "support/ProcessCpu.h"

#include <QGuiApplication>
#include <QImage>
#include <benchmark/benchmark.h>

#ifdef VORLEN_BENCH_OPENCV
#include <opencv2/imgproc.hpp>
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace vorlen::bench {

namespace {

constexpr int kPictureWidth = 64;
constexpr int kPictureHeight = 43;

const BenchScreens& screens()
{
    static const BenchScreens drawn = drawBenchScreens();
    return drawn;
}

// The screens searched, by the benchmarks' "screen" argument. The last one is the plasma
// searched for a picture of random noise.
enum Screen { Desktop, TextPage, Plasma, Photo, PlasmaNoise, ScreenCount };
const char* const kScreenNames[] = {"desktop", "text page", "plasma", "photo",
                                    "plasma, noise picture"};

const PixelImage& screenFor(int kind, bool present)
{
    const BenchScreens& all = screens();
    switch (kind) {
    case TextPage:
        return present ? all.textPage : all.textPageChanged;
    case Plasma:
    case PlasmaNoise:
        return present ? all.plasma : all.plasmaChanged;
    case Photo:
        return present ? all.photo : all.photoChanged;
    default:
        return present ? all.desktop : all.desktopChanged;
    }
}

PixelImage pictureFor(int kind)
{
    PixelImage picture{kPictureWidth, kPictureHeight, {}};
    if (kind == PlasmaNoise) {
        std::mt19937 random(64);
        for (int i = 0; i < kPictureWidth * kPictureHeight; ++i)
            picture.pixels.push_back(random() & 0x00ffffff);
        return picture;
    }
    const PixelImage& from = screenFor(kind, true);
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

// Args: screen, picture present?, similarity in %, delta per channel, threads (0: all).
void BM_PictureSearch(benchmark::State& state)
{
    const int kind = int(state.range(0));
    const bool present = state.range(1) != 0 && kind != PlasmaNoise;
    const double similarity = double(state.range(2)) / 100.0;
    const auto delta = uint8_t(state.range(3));
    const int threads = int(state.range(4));
    const PixelImage& screen = screenFor(kind, present);
    const PixelImage picture = pictureFor(kind);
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
    state.SetLabel(std::string(kScreenNames[kind]) +
                   (present
                        ? ", found at " + std::to_string(found.x) + "," + std::to_string(found.y)
                        : ", absent") +
                   ", " + fastestKernels().name);
}

void searchArgs(benchmark::internal::Benchmark* bench)
{
    bench->ArgNames({"screen", "present", "sim", "delta", "threads"});
    for (int kind : {Desktop, TextPage})
        for (int present : {1, 0})
            for (auto [sim, delta] : {std::pair{100, 0}, {100, 16}, {90, 0}, {90, 16}})
                bench->Args({kind, present, sim, delta, 0});
    // Screens without plain colours. With a tolerance a piece of a smooth screen also
    // matches places beside its own, so the tolerance is tried with the noise picture.
    for (int kind : {Plasma, Photo})
        for (int present : {1, 0})
            for (int sim : {100, 99, 90, 80})
                bench->Args({kind, present, sim, 0, 0});
    for (int delta : {0, 16})
        bench->Args({PlasmaNoise, 0, 90, delta, 0});
    // One core, to show what the second one adds.
    for (int kind : {Desktop, TextPage, Plasma, Photo})
        bench->Args({kind, 0, 90, 0, 1});
}

BENCHMARK(BM_PictureSearch)->Apply(searchArgs)->Unit(benchmark::kMillisecond)->UseRealTime();

// The yardstick for exact search: one pass reading every pixel of the screen.
void BM_OneMemoryPass(benchmark::State& state)
{
    const PixelImage& screen = screenFor(int(state.range(0)), false);
    for (auto _ : state) {
        uint64_t sum = 0;
        for (const uint32_t pixel : screen.pixels)
            sum += pixel;
        benchmark::DoNotOptimize(sum);
    }
    state.SetLabel(kScreenNames[state.range(0)]);
}

BENCHMARK(BM_OneMemoryPass)
    ->ArgName("screen")
    ->DenseRange(0, Photo)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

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
    const int kind = int(state.range(0));
    const cv::Mat screen = toMat(screenFor(kind, true));
    const cv::Mat picture = toMat(pictureFor(kind));
    cv::Mat result;
    cv::Point best;
    for (auto _ : state) {
        cv::matchTemplate(screen, picture, result, cv::TM_SQDIFF);
        double lowest = 0;
        cv::minMaxLoc(result, &lowest, nullptr, &best, nullptr);
        benchmark::DoNotOptimize(best);
    }
    if (kind != PlasmaNoise &&
        best != cv::Point(screen.cols - kPictureWidth, screen.rows - kPictureHeight))
        state.SkipWithError("matchTemplate did not find the picture");
    state.SetLabel(kScreenNames[kind]);
}

BENCHMARK(BM_OpenCvMatchTemplate)
    ->ArgName("screen")
    ->DenseRange(0, ScreenCount - 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
#endif

// The first search of a fresh process against the next one, at similarity 0.9 with the
// picture absent: each round forks a child (the screens are already drawn, as a grabbed
// screen would be) that times two searches and reports them through a pipe.
void printFirstSearches(int rounds)
{
    for (int kind = 0; kind < ScreenCount; ++kind) {
        const PixelImage& screen = screenFor(kind, false);
        const PixelImage picture = pictureFor(kind);
        // Wall, page faults and CPU of the first and of the second search.
        std::vector<std::vector<double>> results(6);
        for (int round = 0; round < rounds; ++round) {
            int fds[2];
            if (pipe(fds) != 0)
                return;
            const pid_t child = fork();
            if (child == 0) {
                double times[6];
                PictureMatcher matcher;
                for (int i = 0; i < 2; ++i) {
                    rusage before{};
                    getrusage(RUSAGE_SELF, &before);
                    const auto start = std::chrono::steady_clock::now();
                    benchmark::DoNotOptimize(matcher.find(
                        frameOf(screen), {0, 0, screen.width, screen.height}, picture, {}, 0.9));
                    times[i] = std::chrono::duration<double, std::milli>(
                                   std::chrono::steady_clock::now() - start)
                                   .count();
                    rusage after{};
                    getrusage(RUSAGE_SELF, &after);
                    times[2 + i] = double(after.ru_minflt - before.ru_minflt);
                    times[4 + i] = cpuMs(after) - cpuMs(before);
                }
                const bool written = write(fds[1], times, sizeof times) == sizeof times;
                _exit(written ? 0 : 1);
            }
            close(fds[1]);
            double times[6];
            if (read(fds[0], times, sizeof times) == sizeof times)
                for (int i = 0; i < 6; ++i)
                    results[size_t(i)].push_back(times[i]);
            close(fds[0]);
            waitpid(child, nullptr, 0);
        }
        if (results[0].empty())
            continue;
        double medians[6];
        for (int i = 0; i < 6; ++i) {
            std::sort(results[size_t(i)].begin(), results[size_t(i)].end());
            medians[i] = results[size_t(i)][results[size_t(i)].size() / 2];
        }
        std::printf("%-22s first search %6.2f ms wall, %6.2f ms CPU, %4.0f page faults; second "
                    "%6.2f ms wall, %6.2f ms CPU, %4.0f page faults (medians of %zu processes)\n",
                    kScreenNames[kind], medians[0], medians[4], medians[2], medians[1], medians[5],
                    medians[3], results[0].size());
    }
}

// Saves a screen (its changed form for the noise picture's screen, which is where that
// picture is searched) and the picture searched on it, for whole-process measurements.
bool saveScreenAndPicture(int kind, const char* screenFile, const char* pictureFile)
{
    const auto save = [](const PixelImage& image, const char* file) {
        QImage out(reinterpret_cast<const uchar*>(image.pixels.data()), image.width, image.height,
                   image.width * 4, QImage::Format_RGB32);
        return out.save(QString::fromLocal8Bit(file), "BMP");
    };
    return kind >= 0 && kind < ScreenCount && save(screenFor(kind, false), screenFile) &&
           save(pictureFor(kind), pictureFile);
}

} // namespace

} // namespace vorlen::bench

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc == 5 && std::string_view(argv[1]) == "--save") {
        return vorlen::bench::saveScreenAndPicture(std::atoi(argv[2]), argv[3], argv[4]) ? 0 : 1;
    }
    if (argc == 3 && std::string_view(argv[1]) == "--first-search") {
        vorlen::bench::printFirstSearches(std::atoi(argv[2]));
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
