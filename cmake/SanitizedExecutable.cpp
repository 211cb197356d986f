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
//
// The leak checker of clang 14 also notes the block of every library's thread storage that glibc allocates when a
// thread first touches it, and guesses its bounds: a block that starts 16 bytes into a page it takes for one
// with the header of an old glibc in front, which here is the allocator's own header of the block, and it then
// walks a range from a stack id to far beyond, and crashes. Where a block lands depends on everything that was
// allocated before it, so a change anywhere in the game or only a longer path could bring it about: the GL
// driver's compiler, loaded with the window, has such a block of 24 bytes. Without the notes nothing is lost:
// glibc 2.36 allocates these blocks on the checked heap from the dynamic linker, and the checker counts all that
// the linker allocated as reachable, and what those blocks hold with it.
extern "C" const char* __lsan_default_options() {
  return "print_suppressions=0:intercept_tls_get_addr=0";
}
