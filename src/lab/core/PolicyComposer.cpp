#include "PolicyComposer.h"
#include "app/RowFormat.h"
#include "platform/TextCodec.h"
#include "policy/PicturePolicy.h"
#include "policy/SyncPolicy.h"

namespace vorlen {

std::string PolicyComposer::preview(const LabForm& form)
{
    switch (form.tab) {
    case LabTab::Picture: {
        PicturePolicy::Typed typed;
        typed.scriptPath = form.timeoutScript;
        typed.picturePath = form.picturePath;
        typed.handlesTimeout = form.handleTimeout;
        typed.timeout = form.timeout;
        typed.waitsForAppearance = form.waitForAppearance;
        typed.tolerance = form.tolerance;
        return PicturePolicy::write(typed);
    }
    case LabTab::Sync:
        return SyncPolicy::write(form.waitForMouse ? Side::Mouse : Side::Keyboard, form.item);
    case LabTab::Timeout:
        break;
    }
    return {};
}

std::optional<CurrentPolicy> PolicyComposer::generate(const LabForm& form)
{
    CurrentPolicy policy{preview(form), form.namePrefix + form.name};
    if (policy.text.empty() || form.name.empty())
        return std::nullopt;
    return policy;
}

std::string PolicyComposer::prefixAfterTabChange(LabTab tab, const std::string& previous)
{
    switch (tab) {
    case LabTab::Picture:
        return std::string(kPicturePolicyNamePrefix);
    case LabTab::Sync:
        return std::string(kSyncPolicyNamePrefix);
    case LabTab::Timeout:
        break;
    }
    return previous;
}

bool PolicyComposer::timeoutTipNeeded(std::string_view logText, std::string_view tip)
{
    // The window measures in bytes of the code page the log is shown in.
    const std::string shownTip = utf8ToCp936(tip);
    const std::string head = utf8ToCp936(logText).substr(0, shownTip.size() + 10);
    return head.find(shownTip) == std::string::npos;
}

} // namespace vorlen
