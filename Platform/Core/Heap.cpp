#include "Platform/Core/Heap.h"

#include <cstdlib>  // defines __GLIBC__ with the C library's own headers
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Platform::Heap {

void UseOneArena() {
#if defined(__GLIBC__)
    static const bool done = mallopt(M_ARENA_MAX, 1) != 0;
    (void)done;
#endif
}

void ReturnFreePages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace Platform::Heap
