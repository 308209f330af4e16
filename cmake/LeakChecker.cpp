// Part of every sanitized program: keeps the leak checker from blaming us for the system's blocks.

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
