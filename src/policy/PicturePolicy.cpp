#include "PicturePolicy.h"
#include "app/LeadingInteger.h"
#include "automation/PictureSearch.h"
#include "platform/TextCodec.h"
#include "script/MarkedText.h"

namespace vorlen {

namespace {

// 1-based position of the last occurrence of `pattern` on a character boundary, or -1.
int lastFind(std::string_view text, std::string_view pattern)
{
    int last = -1;
    for (int at = findText(text, pattern, 1); at != -1; at = findText(text, pattern, at + 1))
        last = at;
    return last;
}

} // namespace

PicturePolicy PicturePolicy::read(std::string_view policy)
{
    // The markers are matched on the code-page-936 bytes, where no marker byte can hide
    // inside a double-byte character.
    const std::string text = utf8ToCp936(policy);
    const std::string closed = text + "]";
    PicturePolicy fields;
    fields.picturePath = cp936ToUtf8(textBetween(text, "link=\"", "\"w"));
    fields.scriptPath = cp936ToUtf8(textBetween(text, "link2=\"", "\"l"));
    fields.mode = leadingInteger(textBetween(text, "waiting", "("));
    int lastParen = lastFind(text, ")");
    fields.kind =
        lastParen == -1 ? std::string() : cp936ToUtf8(textBetween(text, ")", "-error", lastParen));
    fields.timeout = leadingInteger(textBetween(text, "(", ")"));
    fields.tolerance = leadingInteger(textBetween(closed, "-error", "]"));
    return fields;
}

std::string PicturePolicy::write(const Typed& typed)
{
    std::string text =
        "link2=\"" + typed.scriptPath + "\"link=\"" + typed.picturePath + "\"waiting";
    text += typed.handlesTimeout ? "2(" + typed.timeout + ")" : std::string("1()");
    text += typed.waitsForAppearance ? "L" : "D";
    return text + "-error" + typed.tolerance;
}

PicturePolicy PicturePolicy::readForPictureSearch(std::string_view policy)
{
    PicturePolicy fields = read(policy);
    fields.kind = cp936ToUtf8(textBetween(utf8ToCp936(policy), ")", "-"));
    return fields;
}

bool PicturePolicy::timeoutReached(long long tries) const
{
    return tries * kPicturePollMs >= timeout;
}

} // namespace vorlen
