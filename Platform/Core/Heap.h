#pragma once

// The C library's heap as this app uses it: a few workers decode a screen's pictures and tables,
// the screen goes, the next one comes. Both calls do nothing where the C library is not glibc.
namespace Platform::Heap {

// Every thread allocates from one arena. With an arena a thread, the pages a worker's decodes leave
// partly used stay resident in each of them and the process grows from screen to screen; the workers
// make few, large allocations, so sharing one lock costs them little. Called by the first engine,
// before its workers start; once is enough.
void UseOneArena();

// Hands the free pages of the heap back to the system.
void ReturnFreePages();

}  // namespace Platform::Heap
