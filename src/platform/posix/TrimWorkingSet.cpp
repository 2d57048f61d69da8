#include "platform/TrimWorkingSet.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vorlen {

void trimWorkingSet()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace vorlen
