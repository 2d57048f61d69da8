#pragma once
#include <functional>

class QWidget;

namespace vorlen {

struct RecoveryScript;

// The answer to a recovery script found at start: its rows into the lists, the script
// removed, or both left for a later start.
enum class RecoveryChoice { Restore, Discard, Keep };
using RecoveryQuestion = std::function<RecoveryChoice(QWidget* parent, const RecoveryScript&)>;

// Asks with a message box that tells when the script was written, its rows and the file they
// came from.
RecoveryChoice askToRestore(QWidget* parent, const RecoveryScript& recovery);

} // namespace vorlen
