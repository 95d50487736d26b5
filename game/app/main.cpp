#include <cstdio>
#include <cstdlib>

#include "app/kaStartup.h"

namespace {
// A window needs an X or Wayland display; without one the video layer would
// fall back to an invisible off-screen window that nobody can close. A video
// driver chosen explicitly (SDL_VIDEODRIVER, as the headless tests do) is
// taken as it is.
bool HasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}
}  // namespace

int main() {
  if (!HasDisplay()) {
    std::fputs("Velorin needs a display: neither DISPLAY nor WAYLAND_DISPLAY is set.\n", stderr);
    return 1;
  }
  return VelorinMain();
}
