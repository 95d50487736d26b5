// The engine singleton: states, window life cycle, frame loop, log,
// resources, random numbers and timer. Input is in hgeEngineInput.cpp,
// drawing and textures in hgeEngineGfx.cpp.
#include "hgeEngine.h"

#include <SDL.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <cwchar>
#include <thread>

#include "DdsImage.h"
#include "Desktop.h"
#include "Utf8.h"

namespace {

// Constant-initialised: hgeCreate may run from static initialisers.
hgeEngine* gEngine = nullptr;
// Guards gEngine and the reference count changes in hgeCreate and Release, so the last Release
// cannot race with a new hgeCreate.
std::mutex gEngineMutex;

// Longest log line System_Log formats (in characters).
constexpr size_t kMaxLogChars = size_t(1) << 20;
// Lines the engine keeps of its log (for Test_GetLog): a message repeated
// every frame must not grow the memory without end.
constexpr size_t kKeptLogLines = 1000;
// Fewest seconds a frame takes when vsync paces the loop, in case the
// driver reports vsync but does not wait (hidden window, software driver).
constexpr double kVsyncFloorSeconds = 1.0 / 240.0;
constexpr double kDefaultFrameSeconds = 1.0 / 60.0;

// readlink neither ends the text with a zero nor reports truncation, so a result that fills the
// buffer counts as cut off and is read again with twice the room. Any failure answers ".", the
// current directory.
std::string ExecutableFolder() {
  std::vector<char> buffer(256);
  for (;;) {
    ssize_t got = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (got < 0) return ".";
    if (size_t(got) < buffer.size()) {
      std::string path(buffer.data(), size_t(got));
      size_t slash = path.rfind('/');
      if (slash == std::string::npos) return ".";
      // An executable directly under the root would otherwise give an empty folder.
      if (slash == 0) return "/";
      return path.substr(0, slash);
    }
    if (buffer.size() > 65536) return ".";
    buffer.resize(buffer.size() * 2);
  }
}

std::string SlashPath(const std::string& path) {
  std::string out = path;
  for (char& c : out) {
    if (c == '\\') c = '/';
  }
  return out;
}

}  // namespace

// A version other than HGE_VERSION gets null and adds no reference. Every successful call has to
// be matched by one Release.
HGE* hgeCreate(int version) {
  if (version != HGE_VERSION) return nullptr;
  std::lock_guard<std::mutex> lock(gEngineMutex);
  if (!gEngine) gEngine = new hgeEngine();
  gEngine->AddRef();
  return gEngine;
}

hgeEngine::hgeEngine() : baseFolder_(ExecutableFolder()) {
  auto now = std::chrono::steady_clock::now().time_since_epoch().count();
  // The steady clock is mixed in because time() changes only once a second, so two starts within
  // the same second can still get different seeds.
  random_.seed(uint32_t(std::time(nullptr)) ^ uint32_t(now));
}

hgeEngine::~hgeEngine() {
  System_Shutdown();
  textures_.clear();
}

// The last reference clears gEngine under the lock and unlocks before deleting, so the shutdown in
// the destructor runs without the global mutex. An hgeCreate that comes in meanwhile builds a new
// engine instead of getting the dying one.
void hgeEngine::Release() {
  std::unique_lock<std::mutex> lock(gEngineMutex);
  if (--refCount_ > 0) return;
  if (gEngine == this) gEngine = nullptr;
  lock.unlock();
  delete this;
}

// --- System

bool hgeEngine::System_Initiate() {
  if (window_) return true;

  // Video that the desktop questions started is taken over as it runs:
  // starting it again would cost as much as the first start did.
  if (!SDL_WasInit(SDL_INIT_VIDEO) || Desktop_HoldsVideo()) {
    // SDL counts the starts of each subsystem. Taking the engine's own hold first and calling
    // Desktop_ReleaseVideo after it keeps video running through the handover. If video runs
    // already and the desktop code does not hold it, this block is skipped and sdlStarted_ stays
    // false, so System_Shutdown leaves SDL running.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
      // Copied now because the retry below can overwrite SDL's error text, and the log should name
      // the first failure.
      std::string error = SDL_GetError();
      // No display and no driver chosen: draw off screen.
      bool retried = false;
      if (!getenv("SDL_VIDEODRIVER")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        retried = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) == 0;
      }
      if (!retried) {
        System_Log(L"SDL could not start: %s", error.c_str());
        return false;
      }
    }
    sdlStarted_ = true;
    Desktop_ReleaseVideo();
  }

  // Created hidden and shown only after the renderer exists and ApplyWindowMode has set size,
  // border and position, so the intermediate steps do not appear on screen.
  window_ =
      SDL_CreateWindow(WideToUtf8(title_).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       screenWidth_, screenHeight_, SDL_WINDOW_HIDDEN);
  if (!window_) {
    System_Log(L"The window could not be created: %s", SDL_GetError());
    System_Shutdown();
    return false;
  }

  Uint32 vsyncFlag = frameCap_ == 0 ? SDL_RENDERER_PRESENTVSYNC : 0;
  // Tries in order: accelerated, software with the same vsync wish, then plain software. The last
  // one differs from the second only when frameCap_ is 0, where asking for vsync may be what made
  // it fail.
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vsyncFlag);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | vsyncFlag);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    System_Log(L"The renderer could not be created: %s", SDL_GetError());
    System_Shutdown();
    return false;
  }
  SDL_RendererInfo info;
  const bool known = SDL_GetRendererInfo(renderer_, &info) == 0;
  // Takes what the renderer reports, not what was asked for: PaceFrame relies on vsync_ to choose
  // between the short floor and a full 60 Hz wait.
  vsync_ = known && (info.flags & SDL_RENDERER_PRESENTVSYNC);
  softwareRenderer_ = known && info.name && std::strcmp(info.name, "software") == 0;
  ApplyWindowMode();
  SDL_ShowWindow(window_);

  SDL_StartTextInput();
  ApplyCursor();
  ApplyIcon();
  hasFocus_ = true;
  firstFrame_ = true;
  time_ = 0;
  return true;
}

// Takes things down in order of dependence: GPU textures before the renderer that owns them, the
// renderer before its window, and SDL last. Each handle is checked and then reset, so this also
// serves a start that failed halfway and a second call, such as the one from the destructor.
// SDL_Quit ends every subsystem whatever its count, hence the sdlStarted_ check.
void hgeEngine::System_Shutdown() {
  DropGpuTextures();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
  inScene_ = false;
  vsync_ = false;
  Desktop_ReleaseVideo();
  if (sdlStarted_) SDL_Quit();
  sdlStarted_ = false;
  inputQueue_.clear();
}

// Returns false only when the window or the frame function is missing; a loop that ran and was
// ended returns true. The frame that ends the loop is not paced.
bool hgeEngine::System_Start() {
  if (!window_) {
    System_Log(L"System_Start: the engine is not initiated.");
    return false;
  }
  if (!frameFunc_) {
    System_Log(L"System_Start: no frame function.");
    return false;
  }
  for (;;) {
    auto frameStart = std::chrono::steady_clock::now();
    if (!RunOneFrame()) break;
    PaceFrame(frameStart);
  }
  return true;
}

// Does no pacing and makes none of System_Start's checks, so frames follow each other as fast as
// the caller asks.
bool hgeEngine::Test_RunFrame() { return RunOneFrame(); }

// One step of the loop: events, input, clock, then the callbacks. False means stop, either because
// ApplyInputQueue said so or because the frame function returned true; in both cases the render
// function is not called.
bool hgeEngine::RunOneFrame() {
  PumpSdlEvents();
  if (!ApplyInputQueue()) return false;

  auto now = std::chrono::steady_clock::now();
  // A fixed delta wins even on the first frame. Otherwise the first frame gets 0, since lastFrame_
  // holds no time from this run yet.
  if (fixedDelta_ > 0) {
    delta_ = fixedDelta_;
  } else if (firstFrame_) {
    delta_ = 0;
  } else {
    delta_ = std::chrono::duration<float>(now - lastFrame_).count();
  }
  firstFrame_ = false;
  lastFrame_ = now;
  time_ += delta_;

  // Tested after the clock has been updated: time_ and lastFrame_ keep moving while the game is
  // paused without focus, so the first frame after focus returns gets an ordinary delta and not
  // the whole length of the pause.
  if (!hasFocus_ && !runWithoutFocus_) return true;
  if (frameFunc_ && frameFunc_()) return false;
  if (renderFunc_) renderFunc_();
  return true;
}

// Sleeps for what is left of the frame's time, counted from its start so that the work done is
// included. With a cap of 50 the target is 20 ms: a frame that took 12 ms sleeps 8, one that took
// 25 does not sleep, and the lost 5 ms are not made up later.
void hgeEngine::PaceFrame(std::chrono::steady_clock::time_point frameStart) {
  double target;
  if (frameCap_ > 0) {
    target = 1.0 / frameCap_;
  } else {
    target = vsync_ ? kVsyncFloorSeconds : kDefaultFrameSeconds;
  }
  // Without focus no callback runs and nothing is presented, so vsync cannot slow the loop; this
  // keeps it polling events at about 60 Hz.
  if (!hasFocus_ && !runWithoutFocus_) target = kDefaultFrameSeconds;
  auto end = frameStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<double>(target));
  auto now = std::chrono::steady_clock::now();
  if (now < end) std::this_thread::sleep_for(end - now);
}

// Formats into a buffer that doubles from 256 characters until the line fits or kMaxLogChars is
// reached. The argument list is restarted on each try because vswprintf uses it up. Formatting and
// conversion happen before logMutex_ is taken, so it covers just the output and the kept lines.
void hgeEngine::System_Log(const wchar_t* format, ...) {
  if (!format) return;
  std::wstring line;
  std::vector<wchar_t> buffer(256);
  for (;;) {
    va_list args;
    va_start(args, format);
    // Cleared so that an EILSEQ from earlier code is not mistaken for a conversion failure here.
    errno = 0;
    int written = vswprintf(buffer.data(), buffer.size(), format, args);
    va_end(args);
    if (written >= 0) {
      line.assign(buffer.data(), size_t(written));
      break;
    }
    // -1 means either "too small" or a text the locale cannot convert.
    if (errno == EILSEQ || buffer.size() >= kMaxLogChars) {
      line = std::wstring(L"(log line not printable) ") + format;
      break;
    }
    buffer.resize(buffer.size() * 2);
  }
  std::string utf8 = WideToUtf8(line);
  std::lock_guard<std::mutex> lock(logMutex_);
  std::fprintf(stderr, "%s\n", utf8.c_str());
  if (!keepLog_) return;
  // Trims in bulk: at 2000 lines the oldest 1000 go in one move, so the cost of shifting the
  // vector is spread over a thousand calls and at least the last 1000 lines remain.
  if (log_.size() >= 2 * kKeptLogLines) log_.erase(log_.begin(), log_.end() - kKeptLogLines);
  log_.push_back(std::move(line));
}

// --- States

void hgeEngine::System_SetStateBool(int state, bool value) {
  switch (state) {
    case hgeState::Windowed:
      // Setting the current mode again must not rebuild the window or call the restore function.
      // That function runs only with a window open, after the new mode is in place.
      if (value == windowed_) return;
      windowed_ = value;
      if (window_) {
        ApplyWindowMode();
        if (gfxRestoreFunc_) gfxRestoreFunc_();
      }
      return;
    case hgeState::ZBuffer:
      zBuffer_ = value;
      return;
    case hgeState::TextureFilter:
      textureFilter_ = value;
      return;
    case hgeState::EngineSound:
      engineSound_ = value;
      return;
    case hgeState::RunWithoutFocus:
      runWithoutFocus_ = value;
      return;
    case hgeState::HideSystemCursor:
      hideCursor_ = value;
      ApplyCursor();
      return;
    case hgeState::ShowSplash:
      showSplash_ = value;
      return;
    default:
      // Numbers without a field of their own are remembered, so System_GetStateBool can answer
      // them; one that was not set reads as false. The int states work the same way, with 0 as the
      // default.
      otherBools_[state] = value;
  }
}

void hgeEngine::System_SetStateFunc(int state, hgeCallback func) {
  switch (state) {
    case hgeState::FrameFunc:
      frameFunc_ = func;
      break;
    case hgeState::RenderFunc:
      renderFunc_ = func;
      break;
    case hgeState::FocusLostFunc:
      focusLostFunc_ = func;
      break;
    case hgeState::FocusGainFunc:
      focusGainFunc_ = func;
      break;
    case hgeState::GfxRestoreFunc:
      gfxRestoreFunc_ = func;
      break;
    case hgeState::ExitFunc:
      exitFunc_ = func;
      break;
    default:
      break;
  }
}

void hgeEngine::System_SetStateInt(int state, int value) {
  switch (state) {
    case hgeState::ScreenWidth:
    case hgeState::ScreenHeight:
      // A size of zero or less is ignored and the old one stays.
      if (value <= 0) return;
      (state == hgeState::ScreenWidth ? screenWidth_ : screenHeight_) = value;
      if (window_) {
        // In full screen the window keeps the display's size; only the logical size changes, and
        // SDL scales it to fit.
        if (windowed_) SDL_SetWindowSize(window_, screenWidth_, screenHeight_);
        SDL_RenderSetLogicalSize(renderer_, screenWidth_, screenHeight_);
      }
      return;
    case hgeState::ScreenBpp:
      screenBpp_ = value;
      return;
    case hgeState::FrameCap:
      // Negative caps count as 0, which hands the pacing to vsync or the 60 Hz default.
      frameCap_ = value < 0 ? 0 : value;
      ApplyFrameCap();
      return;
    default:
      otherInts_[state] = value;
  }
}

void hgeEngine::System_SetStateString(int state, const wchar_t* value) {
  std::wstring text = value ? value : L"";
  if (state == hgeState::Icon) {
    icon_ = text;
    // The text itself chooses no picture: ApplyIcon checks only that it is not empty and then
    // loads one fixed file.
    ApplyIcon();
  } else if (state == hgeState::Title) {
    title_ = text;
    // Without a window the title is just stored, and System_Initiate creates the window with it.
    if (window_) SDL_SetWindowTitle(window_, WideToUtf8(title_).c_str());
  }
}

bool hgeEngine::System_GetStateBool(int state) {
  switch (state) {
    case hgeState::Windowed:
      return windowed_;
    case hgeState::ZBuffer:
      return zBuffer_;
    case hgeState::TextureFilter:
      return textureFilter_;
    case hgeState::EngineSound:
      return engineSound_;
    case hgeState::RunWithoutFocus:
      return runWithoutFocus_;
    case hgeState::HideSystemCursor:
      return hideCursor_;
    case hgeState::ShowSplash:
      return showSplash_;
    default: {
      auto it = otherBools_.find(state);
      return it != otherBools_.end() && it->second;
    }
  }
}

int hgeEngine::System_GetStateInt(int state) {
  switch (state) {
    case hgeState::ScreenWidth:
      return screenWidth_;
    case hgeState::ScreenHeight:
      return screenHeight_;
    case hgeState::ScreenBpp:
      return screenBpp_;
    case hgeState::FrameCap:
      return frameCap_;
    default: {
      auto it = otherInts_.find(state);
      return it == otherInts_.end() ? 0 : it->second;
    }
  }
}

void hgeEngine::ApplyWindowMode() {
  if (!window_) return;
  if (windowed_) {
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowBordered(window_, SDL_TRUE);
    SDL_SetWindowSize(window_, screenWidth_, screenHeight_);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  } else {
    // Cover the display before asking for full screen: with no window
    // manager (a bare X server) the request is never carried out, and the
    // window would keep its size while SDL draws for the whole display.
    int display = SDL_GetWindowDisplayIndex(window_);
    SDL_Rect bounds;
    if (display >= 0 && SDL_GetDisplayBounds(display, &bounds) == 0) {
      SDL_SetWindowBordered(window_, SDL_FALSE);
      SDL_SetWindowPosition(window_, bounds.x, bounds.y);
      SDL_SetWindowSize(window_, bounds.w, bounds.h);
    }
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  }
  // Game pixels everywhere: full screen scales W x H to the display, and
  // mouse coordinates come back in W x H.
  SDL_RenderSetLogicalSize(renderer_, screenWidth_, screenHeight_);
}

void hgeEngine::ApplyCursor() {
  if (window_) SDL_ShowCursor(hideCursor_ ? SDL_DISABLE : SDL_ENABLE);
}

// Brings a running renderer in line with frameCap_. If SDL refuses vsync, vsync_ becomes false and
// PaceFrame falls back to sleeping for 60 Hz frames. Before the renderer exists nothing is done,
// as System_Initiate reads the cap itself.
void hgeEngine::ApplyFrameCap() {
  if (!renderer_) return;
  bool wanted = frameCap_ == 0;
  vsync_ = wanted && SDL_RenderSetVSync(renderer_, 1) == 0;
  if (!wanted) SDL_RenderSetVSync(renderer_, 0);
}

void hgeEngine::ApplyIcon() {
  if (!window_ || icon_.empty()) return;
  uint32_t size = 0;
  void* data = Resource_Load(L"Media\\Textures\\icon.dds", &size);
  if (!data) return;
  DdsImage image;
  bool decoded = DecodeDds(data, size, image);
  Resource_Free(data);
  if (!decoded) return;
  // The surface borrows the pixels of image and does not copy them, so image has to outlive it.
  // SDL_SetWindowIcon makes its own copy, which is why the surface can be freed straight away. A
  // row is width * 4 bytes, one ARGB word per pixel.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      image.argb.data(), image.width, image.height, 32, image.width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return;
  SDL_SetWindowIcon(window_, surface);
  SDL_FreeSurface(surface);
}

// --- Resources

bool hgeEngine::Resource_AttachPack(const wchar_t* name, const wchar_t* password) {
  if (!name || !*name) return false;
  std::string path = SlashPath(WideToUtf8(name));
  std::string secret = password ? WideToUtf8(password) : std::string();
  // Taken before baseFolder_ is read, since Test_SetBaseFolder can change it, and held until pack_
  // is replaced.
  std::unique_lock<std::mutex> lock(resourceMutex_);
  if (path[0] != '/') path = baseFolder_ + "/" + path;
  auto pack = std::make_unique<ResourcePack>();
  // Opens into a separate object, so pack_ is replaced only on success and a failed attempt leaves
  // the attached pack working.
  const ResourcePack::Problem problem = pack->OpenChecked(path, secret);
  if (problem == ResourcePack::Problem::None) {
    pack_ = std::move(pack);
    return true;
  }
  lock.unlock();
  // The path and what is wrong, never the password.
  const wchar_t* why = L"it cannot be read";
  // None has already returned above; its case is here only to complete the switch.
  switch (problem) {
    case ResourcePack::Problem::Missing:
      why = L"there is no such file";
      break;
    case ResourcePack::Problem::NotAnArchive:
      why = L"it is no zip archive, or it is damaged or cut short";
      break;
    case ResourcePack::Problem::Empty:
      why = L"it holds no files";
      break;
    case ResourcePack::Problem::Unreadable:
      why = L"it opens, but its entries do not read: its password or contents are wrong";
      break;
    case ResourcePack::Problem::None:
      break;
  }
  System_Log(L"The resource pack %ls cannot be used: %ls.", Utf8ToWide(path).c_str(), why);
  return false;
}

void* hgeEngine::Resource_Load(const wchar_t* name, uint32_t* size) {
  // Set first, so that every failing return leaves the caller with a size of 0.
  if (size) *size = 0;
  if (!name) return nullptr;
  std::string normalised = NormaliseResourceName(WideToUtf8(name));
  // An empty result means the name was refused, so neither the pack nor the folder is asked.
  if (normalised.empty()) return nullptr;
  ResourceBuffer data;
  {
    std::lock_guard<std::mutex> lock(resourceMutex_);
    bool found = pack_ && pack_->Read(normalised, data);
    if (!found) found = ReadFolderResource(baseFolder_, normalised, data);
    if (!found) return nullptr;
  }
  // The size is reported in 32 bits; a larger file is refused because its length would be cut off
  // in the cast.
  if (data.size() >= UINT32_MAX) return nullptr;
  if (size) *size = uint32_t(data.size());
  // The buffer the file was read into, with its zero byte after the data.
  return data.Release();
}

// Looks in the same places and order as Resource_Load, pack first and then the folder, but passes
// count on to the readers, so a caller that needs only the beginning of a file can ask for just
// that.
bool hgeEngine::LoadResourceStart(const wchar_t* name, size_t count, ResourceBuffer& out,
                                  uint64_t* size) {
  if (!name) return false;
  std::string normalised = NormaliseResourceName(WideToUtf8(name));
  if (normalised.empty()) return false;
  std::lock_guard<std::mutex> lock(resourceMutex_);
  return (pack_ && pack_->ReadStart(normalised, count, out, size)) ||
         ReadFolderResourceStart(baseFolder_, normalised, count, out, size);
}

// Counterpart of Resource_Load, which gives its buffer away with data.Release(). The memory comes
// from the malloc family, so delete must not be used on it.
void hgeEngine::Resource_Free(void* buffer) { std::free(buffer); }

// With the base folder /opt/game, "Media\a.dds" becomes "/opt/game/Media/a.dds". An absolute name
// returns before the slashes are converted, so its backslashes stay. Whether the file exists is
// not checked.
std::wstring hgeEngine::Resource_MakePath(const wchar_t* name) {
  std::wstring path = name ? name : L"";
  if (!path.empty() && path[0] == L'/') return path;
  for (wchar_t& c : path) {
    if (c == L'\\') c = L'/';
  }
  std::lock_guard<std::mutex> lock(resourceMutex_);
  return Utf8ToWide(baseFolder_) + L"/" + path;
}

void hgeEngine::Test_SetBaseFolder(const std::string& utf8Folder) {
  std::lock_guard<std::mutex> lock(resourceMutex_);
  // Trailing slashes are stripped because the users of baseFolder_ add their own; the size test
  // keeps a lone "/" from becoming empty.
  baseFolder_ = utf8Folder;
  while (baseFolder_.size() > 1 && baseFolder_.back() == '/') baseFolder_.pop_back();
}

// --- Random numbers and timer

void hgeEngine::Random_Seed(int seed) { random_.seed(uint32_t(seed)); }

int hgeEngine::Random_Int(int min, int max) {
  // uniform_int_distribution requires min <= max, so reversed bounds are swapped and not rejected.
  if (min > max) std::swap(min, max);
  return std::uniform_int_distribution<int>(min, max)(random_);
}

float hgeEngine::Random_Float(float min, float max) {
  if (min > max) std::swap(min, max);
  // Written as a negation so that it catches NaN bounds as well as equal ones.
  if (!(min < max)) return min;
  // 24 random bits: exactly representable, so u < 1 holds.
  double u = double(random_() >> 8) / 16777216.0;
  // Computed in double so that max - min cannot overflow for large floats. Narrowing to float can
  // still round up to max, and the next line then steps back to the nearest float below it: the
  // result includes min but not max.
  float value = float(double(min) + (double(max) - double(min)) * u);
  if (value >= max) value = std::nextafter(max, min);
  return value;
}

float hgeEngine::Timer_GetDelta() { return delta_; }
float hgeEngine::Timer_GetTime() { return time_; }

void hgeEngine::Test_SetFixedDelta(float seconds) { fixedDelta_ = seconds > 0 ? seconds : 0; }
void hgeEngine::Test_CaptureFrames(bool on) { capture_ = on; }
const std::vector<uint32_t>& hgeEngine::Test_GetFrame() { return frame_; }
void hgeEngine::Test_SetBatching(bool on) {
  // Quads still waiting are drawn first, so they keep their place before those drawn in the new
  // mode.
  FlushBatch();
  batching_ = on;
}
void hgeEngine::Test_RecordPolygons(bool on) {
  // Only switching on clears the list; after switching off, the recorded polygons stay available
  // to Test_GetPolygons.
  if (on) polygons_.clear();
  recordPolygons_ = on;
}
const std::vector<hgeDrawnPolygon>& hgeEngine::Test_GetPolygons() { return polygons_; }
void* hgeEngine::Test_GetNativeRenderer() { return renderer_; }
const std::vector<std::wstring>& hgeEngine::Test_GetLog() { return log_; }
int hgeEngine::Test_GetDecodedTextureCount() { return decodedTextures_; }

void hgeEngine::Test_SetShownListener(void (*listener)(void*), void* context) {
  shownListener_ = listener;
  shownContext_ = listener ? context : nullptr;
}

void hgeEngine::Test_KeepLog(bool keep) {
  std::lock_guard<std::mutex> lock(logMutex_);
  keepLog_ = keep;
  if (!keep) {
    // clear alone keeps the vector's capacity; shrink_to_fit asks for that memory to be given back
    // too.
    log_.clear();
    log_.shrink_to_fit();
  }
}
