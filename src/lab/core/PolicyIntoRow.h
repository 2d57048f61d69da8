#pragma once
#include "CurrentPolicy.h"

namespace vorlen {

class EventTable;

enum class PutPolicyResult { Written, TrackRow, NoPolicy, NoRow };

// "置入策略": writes the policy's name over the row's duration, "-" over its time of
// occurrence and the text into its policy cell. Track rows never carry a policy (nothing
// happens, nothing is said); without a generated policy the caller reports NoPolicy.
PutPolicyResult putPolicyIntoRow(EventTable& table, int row, const CurrentPolicy& policy);

} // namespace vorlen
