#pragma once
#include "CurrentPolicy.h"
#include "LabForm.h"

#include <optional>
#include <string>
#include <string_view>

namespace vorlen {

// The lab's rules for building a policy from its fields. No widget is involved: the window
// copies its fields into a LabForm and shows what comes back.
class PolicyComposer {
public:
    // The policy text for the current tab; the timeout tab builds nothing.
    static std::string preview(const LabForm& form);
    // The policy to keep, or nothing when the built text or the name is empty.
    static std::optional<CurrentPolicy> generate(const LabForm& form);
    // The name prefix after switching to `tab`: the timeout tab keeps the last one.
    static std::string prefixAfterTabChange(LabTab tab, const std::string& previous);
    static bool previewLinkShown(LabTab tab) { return tab != LabTab::Timeout; }
    // Whether ticking "超时处理" reports `tip` (as the window words it): not when the log
    // already begins with it (within its length plus 10 bytes of code-page-936 text).
    static bool timeoutTipNeeded(std::string_view logText, std::string_view tip);
};

} // namespace vorlen
