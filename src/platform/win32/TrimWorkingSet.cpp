#include "platform/TrimWorkingSet.h"

#include <windows.h>

namespace vorlen {

// The process heap gives large freed blocks back by itself; compacting it releases what it
// still keeps free. Pages in use stay in the working set: emptying it would make every
// movement after a rest fault its pages back in.
void trimWorkingSet()
{
    HeapCompact(GetProcessHeap(), 0);
}

} // namespace vorlen
