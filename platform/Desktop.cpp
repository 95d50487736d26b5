// Desktop size and display modes through SDL's video subsystem; Sleep_Ms.
#include "Desktop.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace {

// Holds SDL video for one question when nobody else has started it.
class VideoForQuestion {
 public:
  VideoForQuestion() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) started_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  }
  ~VideoForQuestion() {
    if (started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  VideoForQuestion(const VideoForQuestion&) = delete;
  VideoForQuestion& operator=(const VideoForQuestion&) = delete;
  bool Ready() const { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

 private:
  bool started_ = false;
};

}  // namespace

bool Desktop_GetSize(int* width, int* height) {
  VideoForQuestion video;
  if (!video.Ready()) return false;
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return false;
  if (width) *width = mode.w;
  if (height) *height = mode.h;
  return true;
}

bool Desktop_GetMode(int index, int* width, int* height, int* bpp) {
  if (index < 0) return false;
  VideoForQuestion video;
  if (!video.Ready()) return false;
  int count = SDL_GetNumDisplayModes(0);
  if (count < 1 || index >= count) return false;
  SDL_DisplayMode mode;
  if (SDL_GetDisplayMode(0, index, &mode) != 0) return false;
  if (width) *width = mode.w;
  if (height) *height = mode.h;
  // SDL counts XRGB8888 as 24 bits; the game asks for 32 there.
  if (bpp) *bpp = SDL_BYTESPERPIXEL(mode.format) == 4 ? 32 : int(SDL_BITSPERPIXEL(mode.format));
  return true;
}

void Sleep_Ms(int milliseconds) {
  if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
