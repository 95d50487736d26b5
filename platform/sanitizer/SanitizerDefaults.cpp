// Sanitizer settings built into every program of the sanitized build, so a
// plain run (ctest, or by hand) behaves like CI: any report fails it.
#include <dlfcn.h>

extern "C" {
const char* __asan_default_options() { return "detect_leaks=1:abort_on_error=0:strict_string_checks=1"; }
const char* __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }
// Leaks inside the system's graphics and sound drivers are not ours.
const char* __lsan_default_suppressions() {
  return "leak:libX11\n"
         "leak:libxcb\n"
         "leak:libXcursor\n"
         "leak:libXi\n"
         "leak:libXrandr\n"
         "leak:libxkbcommon\n"
         "leak:libGLX\n"
         "leak:libGL\n"
         "leak:libEGL\n"
         "leak:libgallium\n"
         "leak:libLLVM\n"
         "leak:libsensors\n"
         "leak:swrast_dri\n"
         "leak:_dri.so\n"
         "leak:libdbus\n"
         "leak:libopenal\n"
         "leak:libfontconfig\n";
}
}

namespace {
// SDL and Mesa load these at run time and unload them before the leak check,
// which then cannot name the library a block came from. Keeping them loaded
// lets the suppressions above recognise them.
__attribute__((constructor)) void PinRuntimeLoadedLibraries() {
  const char* libraries[] = {
      "libX11.so.6",      "libX11-xcb.so.1", "libXext.so.6",   "libXcursor.so.1",
      "libXi.so.6",       "libXfixes.so.3",  "libXrandr.so.2", "libXss.so.1",
      "libxkbcommon.so.0", "libGL.so.1",     "libGLX_mesa.so.0", "libEGL.so.1",
      "libsensors.so.5",  "libdrm.so.2",
      // Mesa's software driver, where Debian puts it.
      "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "/usr/lib/aarch64-linux-gnu/dri/swrast_dri.so",
  };
  for (const char* name : libraries) dlopen(name, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
}
}  // namespace
