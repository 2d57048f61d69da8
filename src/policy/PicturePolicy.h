#pragma once
#include <string>
#include <string_view>

namespace vorlen {

// The fields of a picture policy, e.g. link2="a.qscr"link="p.bmp"waiting2(5000)L-error90.
// Every field is read on its own by its markers, so a missing or malformed piece reads empty
// (or 0 for a number) without disturbing the others. Paths come back as UTF-8.
struct PicturePolicy {
    std::string picturePath;
    std::string scriptPath;
    long long mode = 0;
    std::string kind;
    long long timeout = 0;
    long long tolerance = 0;

    // A picture policy's pieces as the lab's fields hold them: numbers stay the text the user
    // typed, so the written policy carries them unchanged.
    struct Typed {
        std::string scriptPath;
        std::string picturePath;
        bool handlesTimeout = false;
        std::string timeout; // left out unless handlesTimeout
        bool waitsForAppearance = true;
        std::string tolerance;
    };
    // The policy text the readers below take apart again. Nothing is escaped.
    static std::string write(const Typed& typed);

    // The fields as the FindPicture waits read them, from the UTF-8 policy cell.
    static PicturePolicy read(std::string_view policy);
    // The same, but with the kind taken between the first ")" and the next "-", as the
    // PictureSearch wait of the timeout run reads it.
    static PicturePolicy readForPictureSearch(std::string_view policy);

    // "L" waits until the picture shows up; any other kind until it is gone.
    bool waitsForAppearance() const { return kind == "L"; }
    bool handlesTimeout() const { return mode == 2; }
    // FindPicture's share of matching pixels: 90 gives 0.9.
    double similarity() const { return static_cast<double>(tolerance) / 100.0; }
    // Whether `tries` polls of 100 ms have reached the timeout.
    bool timeoutReached(long long tries) const;
};

} // namespace vorlen
