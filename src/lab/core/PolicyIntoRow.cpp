#include "PolicyIntoRow.h"
#include "app/EventTable.h"
#include "app/ListColumns.h"
#include "app/RowFormat.h"

namespace vorlen {

PutPolicyResult putPolicyIntoRow(EventTable& table, int row, const CurrentPolicy& policy)
{
    if (row < 0 || row >= table.rowCount())
        return PutPolicyResult::NoRow;
    // A marked track is a track all the same.
    if (operationOf(withoutMarks(table.text(row, ColOperation))) == MouseOperation::Track)
        return PutPolicyResult::TrackRow;
    if (!policy.isUsable())
        return PutPolicyResult::NoPolicy;
    table.setText(row, ColDuration, policy.name);
    table.setText(row, ColOccurredAt, std::string(kNoWait));
    table.setText(row, ColPolicy, policy.text);
    return PutPolicyResult::Written;
}

} // namespace vorlen
