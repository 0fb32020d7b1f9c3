// Preloaded into the desktop game under the sanitizers: dlclose does
// nothing, so the libraries SDL and Mesa load at run time stay mapped until
// the process ends. LeakSanitizer checks at exit; memory that an unloaded
// library still held would show up as leaks from an unknown module, which
// no suppression can name. Kept loaded, those blocks stay reachable, and a
// real leak in a system library names its module for lsan.supp.
extern "C" int dlclose(void* /*handle*/) {
    return 0;
}
