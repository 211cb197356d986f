// Linked into every executable of the sanitized build only.
//
// The GL driver that SDL loads keeps its memory in its own globals, and SDL unloads it again when its window
// closes. The leak check at exit then no longer sees those globals, reports all of it as leaked and can't
// even name the functions. Unloading nothing keeps both the memory reachable and the driver's stack frames
// readable; a library loaded again gets the handle that it already had.
extern "C" int dlclose(void* /*library*/) {
  return 0;
}
