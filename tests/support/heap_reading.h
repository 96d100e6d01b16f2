#pragma once

// The program's heap in use, read from inside the process, with the share
// Qt's pixmap cache holds: that cache fills with every page shown again up
// to its bound, so a judgement of memory growth must leave it out.

// Bytes the allocator counts as in use: AddressSanitizer's where its runtime
// is loaded, else glibc's over all arenas.
long long heap_in_use_bytes();

struct HeapReading {
    long long in_use_kb = 0;
    long long besides_pixmap_cache_kb = 0;
    int pixmap_cache_limit_kb = 0;
};

// Reads the heap in use, empties Qt's pixmap cache and reads it again. Call
// it on the GUI thread, between two events.
HeapReading read_heap_emptying_pixmap_cache();
