#include "PictureDecoder.h"
#include "PlainBmp.h"
#include "platform/CompanionFiles.h"

#include <dlfcn.h>

#include <string>

namespace vorlen {

namespace {

constexpr char kModuleName[] = "vorlen-picture-decoder.so";
constexpr char kEntryName[] = "vorlen_decode_picture";

using DecodeEntry = bool (*)(const char* bytes, std::size_t size, PixelImage* picture,
                             std::string* why);

struct LoadedDecoder {
    DecodeEntry decode = nullptr;
    std::string why; // when it could not be loaded
};

// Loaded once per process and kept: Qt Gui costs its start-up only to the commands that decode.
const LoadedDecoder& loadedDecoder()
{
    static const LoadedDecoder decoder = [] {
        LoadedDecoder loaded;
        const std::string path = companionPath(kModuleName);
        if (path.empty()) {
            loaded.why = std::string("the picture decoder ") + kModuleName + " is not installed";
            return loaded;
        }
        void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            loaded.why = std::string("cannot load the picture decoder: ") + dlerror();
            return loaded;
        }
        loaded.decode = reinterpret_cast<DecodeEntry>(dlsym(module, kEntryName));
        if (!loaded.decode)
            loaded.why = path + " has no " + kEntryName;
        return loaded;
    }();
    return decoder;
}

} // namespace

Status decodePicture(std::string_view bytes, PixelImage& picture)
{
    if (bytes.empty())
        return Status::failure("the file is empty");
    // The lab's own BMPs need no Qt Gui, which costs about as much to load as the rest of a
    // command's start.
    if (decodePlainBmp(bytes, picture))
        return Status::success();
    const LoadedDecoder& decoder = loadedDecoder();
    if (!decoder.decode)
        return Status::failure(decoder.why);
    std::string why;
    if (!decoder.decode(bytes.data(), bytes.size(), &picture, &why))
        return Status::failure(why);
    return Status::success();
}

} // namespace vorlen
