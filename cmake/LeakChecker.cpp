// In every sanitized program: keeps the leak checker going, and from blaming us for system blocks.

#include <cstdlib>

#pragma GCC visibility push(default)

// The graphics driver keeps a few blocks for good in its globals. Were it unloaded, nothing would
// point to them any more.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

// SDL tries the desktop's message bus when it opens a window, and that library loses a block.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

// Tests count the lines on standard error.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

#pragma GCC visibility pop

namespace {

// The leak checker's tracer crashes at exit in a process that has drawn through more than a dozen
// of the software renderer's threads, which it starts one a core. A few are as good for tests.
[[maybe_unused]] const bool fewerDrawingThreads = setenv("LP_NUM_THREADS", "8", 0) == 0;

} // namespace
