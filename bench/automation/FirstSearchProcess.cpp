// The first picture search of a fresh process against its later ones, as a user's
// `find-picture` or a policy wait meets them: each round is a new process that grabs the real
// screen (needs an X display) and searches it several times, timing each search alone.
//
// Usage: bench_first_search PICTURE [ROUNDS [SIMILARITY]]; first_search_process.sh runs it on
// each benchmark screen.
#include "app/FileReader.h"
#include "automation/PictureDecoder.h"
#include "automation/PictureMatcher.h"
#include "platform/x11/X11ScreenGrabber.h"
#include "support/ProcessCpu.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace vorlen;
using vorlen::bench::cpuMs;

constexpr int kSearches = 5; // the first, the second (the whole-screen grab's first), warm ones

struct Figures {
    double wallMs = 0;
    double cpuMs = 0;
    double faults = 0;
};

// One fresh process's searches, written to `out` as kSearches Figures.
int searchOnce(const char* picturePath, double similarity, int out)
{
    std::string bytes;
    PixelImage picture;
    if (!readWholeFile(picturePath, FileKind::Picture, bytes) || !decodePicture(bytes, picture))
        return 2;
    X11ScreenGrabber screen;
    PictureMatcher matcher;
    const SearchRect all{0, 0, screen.screenWidth(), screen.screenHeight()};
    std::array<Figures, kSearches> figures;
    for (Figures& f : figures) {
        rusage before{};
        getrusage(RUSAGE_SELF, &before);
        const auto start = std::chrono::steady_clock::now();
        PicturePoint found;
        if (!matcher.findOnScreen(screen, all, picture, {}, similarity, found))
            return 3;
        f.wallMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        rusage after{};
        getrusage(RUSAGE_SELF, &after);
        f.cpuMs = cpuMs(after) - cpuMs(before);
        f.faults = double(after.ru_minflt - before.ru_minflt + after.ru_majflt - before.ru_majflt);
    }
    return write(out, figures.data(), sizeof figures) == sizeof figures ? 0 : 1;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && std::string(argv[1]) == "--once")
        return searchOnce(argv[2], std::atof(argv[3]), std::atoi(argv[4]));
    if (argc < 2 || !std::getenv("DISPLAY")) {
        std::fprintf(stderr, "usage: %s PICTURE [ROUNDS [SIMILARITY]] (needs an X display)\n",
                     argv[0]);
        return 2;
    }
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 15;
    const double similarity = argc > 3 ? std::atof(argv[3]) : 0.9;
    std::vector<std::array<Figures, kSearches>> all;
    for (int round = 0; round < rounds; ++round) {
        int fds[2];
        if (pipe(fds) != 0)
            return 1;
        const pid_t child = fork();
        if (child == 0) {
            close(fds[0]);
            // A new program image, so nothing of this process's memory is reused.
            const std::string fd = std::to_string(fds[1]);
            execl("/proc/self/exe", argv[0], "--once", argv[1], std::to_string(similarity).c_str(),
                  fd.c_str(), nullptr);
            _exit(127);
        }
        close(fds[1]);
        std::array<Figures, kSearches> figures;
        const bool read = ::read(fds[0], figures.data(), sizeof figures) == sizeof figures;
        close(fds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        if (!read) {
            std::fprintf(stderr, "round %d failed (status %d)\n", round, status);
            return 1;
        }
        all.push_back(figures);
    }
    const auto column = [&](int search, double Figures::*field) {
        std::vector<double> values;
        for (const auto& figures : all)
            values.push_back(figures[size_t(search)].*field);
        return median(values);
    };
    for (int search = 0; search < kSearches; ++search)
        std::printf("search %d: %6.2f ms wall, %6.2f ms CPU, %5.0f page faults\n", search + 1,
                    column(search, &Figures::wallMs), column(search, &Figures::cpuMs),
                    column(search, &Figures::faults));
    std::printf("(medians of %d fresh processes)\n", rounds);
    return 0;
}
