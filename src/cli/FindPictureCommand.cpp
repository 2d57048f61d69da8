/*
 * Looks for a picture on the screen and reports its place on stdout and the outcome as the exit
 * code. The arguments become one FindArgs, the picture is test-decoded, and a screen grabber is
 * loaded; then one search runs, repeated until the wanted state is met, the time is up or the
 * search reports a problem. A problem is noticed through the log callback, which sets a flag
 * shared with the loop. Bad arguments, unusable pictures and failed searches all exit with 2,
 * which keeps them apart from a plain "not found".
 */
#include "CliCommand.h"
#include "app/FileIo.h"
#include "automation/PictureDecoder.h"
#include "automation/PictureSearch.h"
#include "automation/ScreenAutomation.h"
#include "platform/Platform.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <thread>

namespace vorlen {

namespace {

constexpr const char* kName = "vorlen find-picture";
constexpr int kMaxWaitSeconds = 86400;
constexpr auto kPollInterval = std::chrono::milliseconds(kPicturePollMs);

struct FindArgs {
    std::string picture;
    double similarity = 0.9;
    std::string delta = "000000";
    // Left empty, the search covers the whole desktop.
    std::optional<SearchRect> region;
    std::optional<double> waitSeconds;
    bool gone = false;
};

int badArguments(const std::string& why)
{
    std::fprintf(stderr, "%s: %s (see vorlen --help)\n", kName, why.c_str());
    return 2;
}

// The whole text must be a number, so "0.9x" is refused. from_chars also reads "inf" and "nan",
// which the isfinite test turns away.
bool parseNumber(std::string_view text, double& value)
{
    const auto end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && std::isfinite(value);
}

bool parseRegion(std::string_view text, SearchRect& rect)
{
    int values[4];
    const char* at = text.data();
    const char* end = text.data() + text.size();
    for (int i = 0; i < 4; ++i) {
        const auto [stop, error] = std::from_chars(at, end, values[i]);
        // The first three numbers must each be followed by a comma; the test for the end comes
        // first, so the character there is not read past the text.
        if (error != std::errc() || (i < 3 && (stop == end || *stop != ',')))
            return false;
        at = i < 3 ? stop + 1 : stop;
    }
    rect = {values[0], values[1], values[2], values[3]};
    // After the fourth number nothing may follow: "0,0,100,50" passes, "0,0,100,50," does not.
    // Empty and reversed rectangles fail too.
    return at == end && rect.x2 > rect.x1 && rect.y2 > rect.y1;
}

// Returns 0 when the arguments are good, otherwise the exit code after saying why.
int parseArgs(const std::vector<std::string>& args, FindArgs& parsed)
{
    for (size_t i = 0; i < args.size(); ++i) {
        std::string option = args[i];
        std::optional<std::string> value;
        // Handled before the other options because it takes no value; further down it would
        // swallow the next argument.
        if (option == "--gone") {
            parsed.gone = true;
            continue;
        }
        // Accepts both "--sim=0.9" and "--sim 0.9". In the second form the next argument is taken
        // whatever it looks like, so "--sim --gone" makes "--gone" the value.
        if (option.rfind("--", 0) == 0) {
            if (const auto equals = option.find('='); equals != std::string::npos) {
                value = option.substr(equals + 1);
                option.resize(equals);
            } else if (i + 1 < args.size()) {
                value = args[++i];
            }
            if (option != "--sim" && option != "--delta" && option != "--region" &&
                option != "--wait")
                return badArguments("unknown option " + option);
            if (!value)
                return badArguments(option + " needs a value");
        }
        if (option == "--sim") {
            if (!parseNumber(*value, parsed.similarity) || parsed.similarity < 0 ||
                parsed.similarity > 1)
                return badArguments("--sim takes a share between 0 and 1, such as 0.9");
        } else if (option == "--delta") {
            if (!ColorDelta::parse(*value))
                return badArguments("--delta takes six hex digits RRGGBB, such as 101010");
            // Kept as text once it has parsed, since the search takes the delta in that form.
            parsed.delta = *value;
        } else if (option == "--region") {
            SearchRect rect;
            if (!parseRegion(*value, rect))
                return badArguments("--region takes x1,y1,x2,y2 with x1 < x2 and y1 < y2");
            parsed.region = rect;
        } else if (option == "--wait") {
            double seconds = 0;
            if (!parseNumber(*value, seconds) || seconds < 0 || seconds > kMaxWaitSeconds)
                return badArguments("--wait takes seconds between 0 and " +
                                    std::to_string(kMaxWaitSeconds) + ", such as 2.5");
            parsed.waitSeconds = seconds;
        } else if (parsed.picture.empty()) {
            parsed.picture = option;
        } else {
            return badArguments("only one picture file, please");
        }
    }
    if (parsed.picture.empty())
        return badArguments("no picture file given");
    // Checked after the loop, so --gone and --wait may come in either order.
    if (parsed.gone && !parsed.waitSeconds)
        return badArguments("--gone needs --wait SECONDS");
    return 0;
}

int runFindPicture(const std::vector<std::string>& args)
{
    FindArgs parsed;
    if (const int bad = parseArgs(args, parsed))
        return bad;
    // Read the picture first, so a bad file is told apart from a picture not on the screen.
    std::string bytes;
    PixelImage picture;
    // The pixels decoded here serve only as a check; the search below is given the path.
    Status readable = readWholeFile(parsed.picture, FileKind::Picture, bytes);
    if (readable)
        readable = decodePicture(bytes, picture);
    if (!readable) {
        std::fprintf(stderr, "%s: cannot use %s: %s\n", kName, parsed.picture.c_str(),
                     readable.message.c_str());
        return 2;
    }
    ScreenGrabberResult loaded = loadScreenGrabber();
    if (!loaded.screen) {
        std::fprintf(stderr, "%s\n", loaded.error.c_str());
        return 2;
    }
    ScreenGrabber& screen = *loaded.screen;
    bool failed = false;
    // Any line the search logs counts as a failure: it is printed and ends the loop, since "-1 -1"
    // alone could not be told from a picture that is absent.
    ScreenAutomation automation(screen, [&failed](const std::string& line) {
        failed = true;
        std::fprintf(stderr, "%s: %s\n", kName, line.c_str());
    });
    const SearchRect region = parsed.region.value_or(
        SearchRect::desktop(screen.origin(), screen.screenWidth(), screen.screenHeight()));
    const auto search = [&] {
        return automation.FindPicture(region.x1, region.y1, region.x2, region.y2, parsed.picture,
                                      parsed.delta, parsed.similarity, 0);
    };
    // Without --wait, "met" means found; with --gone, it means absent.
    const auto met = [&](const PicturePoint& found) { return found.found() != parsed.gone; };
    // Without --wait the deadline is the present moment, so a single search decides. The cast
    // turns fractional seconds such as 2.5 into the clock's own ticks.
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<double>(parsed.waitSeconds.value_or(0)));
    PicturePoint found = search();
    while (!failed && !met(found) && std::chrono::steady_clock::now() < deadline) {
        // Sleeps no longer than the time left, so a wait does not overrun by a full interval, and
        // one more search follows the last sleep.
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(
            kPollInterval, deadline - std::chrono::steady_clock::now()));
        found = search();
    }
    if (failed)
        return 2;
    // The last result is printed either way; with --gone, exit code 0 therefore goes with the
    // coordinates of a picture not found.
    std::printf("%d %d\n", found.x, found.y);
    return met(found) ? 0 : 1;
}

} // namespace

CliCommand findPictureCommand()
{
    return {"find-picture",
            "PICTURE [--sim 0.9] [--delta 000000] [--region x1,y1,x2,y2] [--wait SECONDS "
            "[--gone]]",
            "print \"x y\" of the first place the picture is on the screen, or \"-1 -1\" "
            "(exit 0 found, 1 not found, 2 error); --wait looks again every " +
                std::to_string(kPicturePollMs) +
                " ms until it is found (with --gone: until it is not) or the time is up (then "
                "exit 1)",
            runFindPicture};
}

} // namespace vorlen
