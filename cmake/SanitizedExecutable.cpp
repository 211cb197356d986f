// Linked into every executable of the sanitized build only.

// The GL driver that SDL loads keeps its memory in its own globals, and SDL unloads it again when its window
// closes. The leak check at exit then no longer sees those globals, reports all of it as leaked and can't
// even name the functions. Unloading nothing keeps both the memory reachable and the driver's stack frames
// readable; a library loaded again gets the handle that it already had.
extern "C" int dlclose(void* /*library*/) {
  return 0;
}

// Where there is no session bus, the message bus library loses a buffer while SDL starts its video. The game
// itself never talks to the bus.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n";
}

// A suppressed leak would otherwise be listed on the error output, which the game keeps for its own
// complaints.
extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0";
}
