#include "platform/TrimWorkingSet.h"

#include <windows.h>

namespace vorlen {

// The heap gives freed memory back by itself; what is left to do is to let the system take
// the process's unused pages out of its working set.
void trimWorkingSet()
{
    SetProcessWorkingSetSize(GetCurrentProcess(), static_cast<SIZE_T>(-1), static_cast<SIZE_T>(-1));
}

} // namespace vorlen
