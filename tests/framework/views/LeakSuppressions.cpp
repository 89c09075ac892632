// Font and desktop libraries keep allocations for the life of the process; the leak
// checker is told so here as well, since these tests draw text in real windows.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libdbus\nleak:libglib\n";
}
