// Part of every sanitized program. The graphics driver keeps a few blocks for good in its globals;
// were it unloaded, those would vanish and the leak checker would blame us for the blocks.
extern "C" __attribute__((visibility("default"))) int dlclose(void* /*library*/) {
    return 0;
}
