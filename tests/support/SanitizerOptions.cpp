// Sanitizer settings of every test program, compiled into each one, so they hold however
// the program is started (ctest, a debugger, by hand).

extern "C" {

// Ten frames of each allocation and release are kept for a report (the default is thirty):
// recording thirty at every allocation took about a twentieth of the suites' time.
const char* __asan_default_options()
{
    return "detect_leaks=1:abort_on_error=0:malloc_context_size=10";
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
