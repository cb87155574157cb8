// The test servers come from Debian's cpp-httplib, a shared library built without
// ThreadSanitizer: its worker threads hand request buffers over in ways the sanitizer
// cannot see, so it reports them as races. Reports whose stack runs through that
// library are suppressed; our client keeps every check.
#if defined(__SANITIZE_THREAD__)
extern "C" const char* __tsan_default_suppressions() { return "race:libcpp-httplib.so\n"; }
#endif
