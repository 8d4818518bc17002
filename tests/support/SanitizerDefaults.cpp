// The JVM handles its own segmentation faults and never frees its heap, so leaks are found by live-object counts.
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:allow_user_segv_handler=1:detect_leaks=0:detect_odr_violation=0:malloc_context_size=16";
}

extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }
