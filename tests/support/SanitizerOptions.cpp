// Sanitizer settings of every test program, compiled into each one, so they hold however
// the program is started (ctest, a debugger, by hand).

extern "C" {

// Five frames of each allocation and release are kept for a report (the default is thirty):
// recording thirty at every allocation took about a twentieth of the suites' time, ten
// another twenty-fifth. The stack of the faulty access itself is always whole; for more of
// an allocation's, run the program with ASAN_OPTIONS=malloc_context_size=30.
const char* __asan_default_options()
{
    return "detect_leaks=1:abort_on_error=0:malloc_context_size=5";
}

const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

// Font, desktop-bus and glib libraries keep allocations for the life of the process.
const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libdbus\nleak:libglib\n";
}

} // extern "C"
