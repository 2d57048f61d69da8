#include "SyncPolicy.h"
#include "app/LeadingInteger.h"
#include "platform/TextCodec.h"
#include "script/MarkedText.h"

namespace vorlen {

SyncPolicy SyncPolicy::read(std::string_view policy)
{
    const std::string closed = utf8ToCp936(policy) + "]";
    SyncPolicy sync;
    // The item follows the last letter of the list's name: "mouse" ends in "e", "keyboard" in
    // "d", and neither letter comes earlier in "waiting-".
    const bool mouse = findText(closed, "mouse", 1) != -1;
    sync.watched = mouse ? Side::Mouse : Side::Keyboard;
    sync.item = leadingInteger32(textBetween(closed, mouse ? "e" : "d", "]"));
    return sync;
}

std::string SyncPolicy::write(Side watched, std::string_view typedItem)
{
    std::string text = watched == Side::Mouse ? "waiting-mouse" : "waiting-keyboard";
    return text.append(typedItem);
}

} // namespace vorlen
