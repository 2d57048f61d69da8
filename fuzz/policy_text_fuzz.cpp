// Policy texts come from script files anyone can write: reading their fields must never
// crash, and every field must come from its own markers (a field whose left marker is absent
// reads empty or 0), with paths and kinds as valid UTF-8.
#include "FuzzCheck.h"
#include "platform/TextCodec.h"
#include "policy/PicturePolicy.h"
#include "policy/SyncPolicy.h"

#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

using vorlen::fuzz::check;

namespace {

bool isValidUtf8(const std::string& text)
{
    const QByteArray bytes = QByteArray::fromStdString(text);
    return QString::fromUtf8(bytes).toUtf8() == bytes;
}

bool contains(const std::string& text, const char* marker)
{
    return text.find(marker) != std::string::npos;
}

void checkPicture(const vorlen::PicturePolicy& fields, const std::string& bytes)
{
    for (const std::string* text : {&fields.picturePath, &fields.scriptPath, &fields.kind})
        check(isValidUtf8(*text));
    check(contains(bytes, "link=\"") || fields.picturePath.empty());
    check(contains(bytes, "link2=\"") || fields.scriptPath.empty());
    check(contains(bytes, "waiting") || fields.mode == 0);
    check(contains(bytes, "-error") || fields.tolerance == 0);
    check(contains(bytes, ")") || fields.kind.empty());
    check(std::isfinite(fields.similarity()));
    check(fields.timeoutReached(1) == (fields.timeout <= 100));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Cells are UTF-8 inside the program; files bring code-page-936 bytes, converted on loading.
    const std::string cell =
        vorlen::cp936ToUtf8(std::string(reinterpret_cast<const char*>(data), size));
    const std::string bytes = vorlen::utf8ToCp936(cell);
    checkPicture(vorlen::PicturePolicy::read(cell), bytes);
    checkPicture(vorlen::PicturePolicy::readForPictureSearch(cell), bytes);
    const vorlen::SyncPolicy sync = vorlen::SyncPolicy::read(cell);
    // "mouse" may hide inside double-byte characters, where the routines rightly miss it.
    check(sync.watched == vorlen::Side::Keyboard || contains(bytes, "mouse"));
    check(contains(bytes, "e") || contains(bytes, "d") || sync.item == 0);
    return 0;
}
