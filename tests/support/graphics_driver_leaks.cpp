// The graphics driver keeps memory for as long as it is loaded, and SDL unloads it with the last window. The leak
// checker would report all of that without a name to suppress it by, so under it libraries are never unloaded.
//
// The checker also keeps its own record of the thread-local blocks that libraries loaded at run time ask for. On a
// busy machine it records the graphics driver's block with a start and a size that are not the block's ("DTLS 16 at
// 0x44a3-0x18000055a5" in its log), and its thread faults reading there as the tests' process ends, every test having
// passed. Without that record the blocks are heap blocks like any other, reached from the thread's own table of them.

#ifdef __SANITIZE_ADDRESS__
extern "C" int dlclose(void*) noexcept {
    return 0;
}

extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
