// Desktop size and display modes through SDL's video subsystem; Sleep_Ms.
#include "Desktop.h"

#include <SDL.h>

#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace {

struct Mode {
  int width;
  int height;
  int bpp;
};

// What SDL said, read once.
struct DesktopAnswers {
  bool read = false;
  int width = 0;
  int height = 0;
  std::vector<Mode> modes;
};

// Constant-initialised, so questions asked before main find them ready.
std::mutex gMutex;
DesktopAnswers* gAnswers = nullptr;  // never freed: the answers hold for the process
bool gHoldsVideo = false;

// Reads the answers while video runs; false when SDL has none.
bool ReadAnswers(DesktopAnswers& answers) {
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return false;
  answers.width = mode.w;
  answers.height = mode.h;
  answers.modes.clear();
  const int count = SDL_GetNumDisplayModes(0);
  for (int i = 0; i < count; ++i) {
    if (SDL_GetDisplayMode(0, i, &mode) != 0) break;
    // SDL counts XRGB8888 as 24 bits; the game asks for 32 there.
    const int bpp = SDL_BYTESPERPIXEL(mode.format) == 4 ? 32 : int(SDL_BITSPERPIXEL(mode.format));
    answers.modes.push_back({mode.w, mode.h, bpp});
  }
  answers.read = true;
  return true;
}

// The answers, read on the first call that finds video; null without video.
const DesktopAnswers* Answers() {
  std::lock_guard<std::mutex> lock(gMutex);
  if (gAnswers && gAnswers->read) return gAnswers;
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
    gHoldsVideo = true;
  }
  if (!gAnswers) gAnswers = new DesktopAnswers();
  return ReadAnswers(*gAnswers) ? gAnswers : nullptr;
}

}  // namespace

bool Desktop_GetSize(int* width, int* height) {
  const DesktopAnswers* answers = Answers();
  if (!answers) return false;
  if (width) *width = answers->width;
  if (height) *height = answers->height;
  return true;
}

bool Desktop_GetMode(int index, int* width, int* height, int* bpp) {
  if (index < 0) return false;
  const DesktopAnswers* answers = Answers();
  if (!answers || size_t(index) >= answers->modes.size()) return false;
  const Mode& mode = answers->modes[size_t(index)];
  if (width) *width = mode.width;
  if (height) *height = mode.height;
  if (bpp) *bpp = mode.bpp;
  return true;
}

bool Desktop_HoldsVideo() {
  std::lock_guard<std::mutex> lock(gMutex);
  return gHoldsVideo;
}

void Desktop_ReleaseVideo() {
  std::lock_guard<std::mutex> lock(gMutex);
  if (!gHoldsVideo) return;
  gHoldsVideo = false;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Desktop_ForgetAnswersForTest() {
  Desktop_ReleaseVideo();
  std::lock_guard<std::mutex> lock(gMutex);
  if (gAnswers) *gAnswers = DesktopAnswers();
}

void Sleep_Ms(int milliseconds) {
  if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}
