// SPDX-License-Identifier: GPL-3.0-or-later
#include "heap_use.h"

#if defined(__GLIBC__) || defined(_WIN32)
#include <malloc.h>
#endif

namespace fixtures {

std::optional<double> heapInUseKiB()
{
#if defined(__GLIBC__)
    malloc_trim(0);
    return double(mallinfo2().uordblks) / 1024;
#elif defined(_WIN32)
    // The C runtime's own heap, block by block: the only count it keeps.
    _heapmin();
    _HEAPINFO block{};
    double bytes = 0;
    int status;
    while ((status = _heapwalk(&block)) == _HEAPOK) {
        if (block._useflag == _USEDENTRY)
            bytes += double(block._size);
    }
    if (status != _HEAPEND && status != _HEAPEMPTY)
        return std::nullopt;
    return bytes / 1024;
#else
    return std::nullopt;
#endif
}

} // namespace fixtures
