#include "PolicyIntoRow.h"
#include "app/EventTable.h"
#include "app/ListColumns.h"

namespace vorlen {

PutPolicyResult putPolicyIntoRow(EventTable& table, int row, const CurrentPolicy& policy,
                                 const std::string& trackOperation)
{
    if (row < 0 || row >= table.rowCount())
        return PutPolicyResult::NoRow;
    if (table.text(row, ColOperation) == trackOperation)
        return PutPolicyResult::TrackRow;
    if (!policy.isUsable())
        return PutPolicyResult::NoPolicy;
    table.setText(row, ColDuration, policy.name);
    table.setText(row, ColOccurredAt, "-");
    table.setText(row, ColPolicy, policy.text);
    return PutPolicyResult::Written;
}

} // namespace vorlen
