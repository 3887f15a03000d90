// The graphics driver keeps memory for as long as it is loaded, and SDL unloads it with the last window. The leak
// checker would report all of that without a name to suppress it by, so under it libraries are never unloaded.

#ifdef __SANITIZE_ADDRESS__
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif
