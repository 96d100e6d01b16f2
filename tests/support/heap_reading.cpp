#include "heap_reading.h"

#include <QPixmapCache>

#include <malloc.h>

// Present when AddressSanitizer's runtime is loaded: its allocator, not
// glibc's, then holds the program's memory.
extern "C" size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

long long heap_in_use_bytes()
{
    if (__sanitizer_get_current_allocated_bytes)
        return static_cast<long long>(__sanitizer_get_current_allocated_bytes());
    // Every arena's chunks in use and the blocks mapped on their own.
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);
}

HeapReading read_heap_emptying_pixmap_cache()
{
    HeapReading reading;
    reading.in_use_kb = heap_in_use_bytes() / 1024;
    reading.pixmap_cache_limit_kb = QPixmapCache::cacheLimit();
    QPixmapCache::clear();
    reading.besides_pixmap_cache_kb = heap_in_use_bytes() / 1024;
    return reading;
}
