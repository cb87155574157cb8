// A window on a real X server makes SDL open the system's D-Bus library, which keeps a
// buffer of its own until the process ends. LeakSanitizer reports it as a leak; reports
// whose allocation comes from that library are suppressed, every other leak still fails.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif
