#pragma once
// Defaults the sanitizers read at start-up, compiled into each test program so
// that they hold however the test is launched (ctest, by hand, a debugger).
// Without the sanitizers nothing calls them.

extern "C" {

// Allocations that Qt's platform plugins, fontconfig and D-Bus keep for the
// life of the process; they are not leaks of ours.
const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\n"
         "leak:libQt6Gui\n"
         "leak:libQt6Widgets\n"
         "leak:libQt6Core\n"
         "leak:libdbus\n"
         "leak:libglib\n";
}

const char* __ubsan_default_options() { return "print_stacktrace=1"; }

}  // extern "C"
