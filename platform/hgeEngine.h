// The engine behind the HGE interface: SDL2 window, renderer and events,
// an input queue fed by SDL and by the test hooks, CPU-side textures with
// lazily made GPU copies, and the resource pack. One instance per process,
// made by hgeCreate. Internal to platform/.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "ResourcePack.h"
#include "hge.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct QuadCorner;
union SDL_Event;

class hgeEngine : public HGE {
 public:
  hgeEngine();
  ~hgeEngine() override;
  hgeEngine(const hgeEngine&) = delete;
  hgeEngine& operator=(const hgeEngine&) = delete;

  void AddRef() { ++refCount_; }
  void Release() override;

  bool System_Initiate() override;
  void System_Shutdown() override;
  bool System_Start() override;
  void System_Log(const wchar_t* format, ...) override;

  void System_SetStateBool(int state, bool value) override;
  void System_SetStateFunc(int state, hgeCallback func) override;
  void System_SetStateInt(int state, int value) override;
  void System_SetStateString(int state, const wchar_t* value) override;
  bool System_GetStateBool(int state) override;
  int System_GetStateInt(int state) override;

  bool Resource_AttachPack(const wchar_t* name, const wchar_t* password) override;
  void* Resource_Load(const wchar_t* name, uint32_t* size = nullptr) override;
  void Resource_Free(void* buffer) override;
  std::wstring Resource_MakePath(const wchar_t* name) override;

  void Random_Seed(int seed) override;
  int Random_Int(int min, int max) override;
  float Random_Float(float min, float max) override;
  float Timer_GetDelta() override;
  float Timer_GetTime() override;

  void Input_GetMousePos(float* x, float* y) override;
  int Input_GetMouseWheel() override;
  bool Input_GetKeyState(int key) override;
  int Input_GetKey() override;
  int Input_GetChar() override;

  bool Gfx_BeginScene(HTEXTURE target = 0) override;
  void Gfx_EndScene() override;
  void Gfx_Clear(uint32_t color) override;
  void Gfx_SetClipping(int x = 0, int y = 0, int w = 0, int h = 0) override;
  void Gfx_SetTransform(float cx = 0, float cy = 0, float dx = 0, float dy = 0, float rot = 0,
                        float hscale = 0, float vscale = 0) override;
  void Gfx_RenderQuad(const hgeQuad* quad) override;

  HTEXTURE Texture_Load(const wchar_t* name, uint32_t size = 0, bool mipmap = false) override;
  HTEXTURE Texture_Create(int width, int height) override;
  void Texture_Free(HTEXTURE tex) override;
  int Texture_GetWidth(HTEXTURE tex, bool imageSize = false) override;
  int Texture_GetHeight(HTEXTURE tex, bool imageSize = false) override;
  uint32_t* Texture_Lock(HTEXTURE tex, bool readOnly = true, int left = 0, int top = 0,
                         int width = 0, int height = 0) override;
  void Texture_Unlock(HTEXTURE tex) override;

  void Test_InjectMouseMove(float x, float y) override;
  void Test_InjectMouseButton(int key, bool down) override;
  void Test_InjectWheel(int dir) override;
  void Test_InjectKey(int key, int character, bool down = true) override;
  void Test_InjectQuit() override;
  void Test_SetFixedDelta(float seconds) override;
  bool Test_RunFrame() override;
  void Test_CaptureFrames(bool on) override;
  const std::vector<uint32_t>& Test_GetFrame() override;
  const std::vector<std::wstring>& Test_GetLog() override;
  void Test_KeepLog(bool keep) override;
  void Test_SetBaseFolder(const std::string& utf8Folder) override;
  void Test_SetShownListener(void (*listener)(void* context), void* context) override;
  int Test_GetDecodedTextureCount() override;
  void Test_SetBatching(bool on) override;
  void Test_RecordPolygons(bool on) override;
  const std::vector<hgeDrawnPolygon>& Test_GetPolygons() override;
  void* Test_GetNativeRenderer() override;

 private:
  // One input happening, from SDL or injected; applied at the start of a frame.
  struct InputEvent {
    enum Kind { MouseMove, MouseButton, Wheel, Key, Char, Quit, FocusLost, FocusGained, GfxReset };
    Kind kind;
    float x = 0, y = 0;
    int key = 0;        // hgeKey number (buttons and keys); wheel direction
    int character = 0;  // code point
    bool down = false;
  };

  // A texture's size is known from its file's header when it is loaded; its
  // pixels are decoded when they are first needed (drawn or locked).
  struct Texture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // ARGB, width * height, once decoded
    std::wstring file;             // the picture still to decode; empty once decoded
    bool unreadable = false;       // the file no longer decoded: no pixels at all
    // A GPU copy per texture filter (0 nearest, 1 linear), each made when
    // first drawn with it: SDL reads a texture's filter only when its queued
    // draws run, so one copy drawn both ways would have to flush at every
    // change.
    SDL_Texture* gpu[2] = {nullptr, nullptr};
    bool stale[2] = {true, true};  // GPU copy missing or older than the pixels
    bool writeLocked = false;  // locked for writing: upload at unlock
  };

  // Loop steps (hgeEngine.cpp).
  bool RunOneFrame();
  void PaceFrame(std::chrono::steady_clock::time_point frameStart);
  void ApplyWindowMode();
  void ApplyIcon();
  void ApplyCursor();
  void ApplyFrameCap();

  // Input (hgeEngineInput.cpp).
  void PumpSdlEvents();
  void TranslateSdlEvent(const SDL_Event& event);
  // Applies queued events for this frame; false when a quit was allowed.
  bool ApplyInputQueue();

  // Resources (hgeEngine.cpp): the first `count` bytes of a file and its
  // whole size, found as Resource_Load finds it.
  bool LoadResourceStart(const wchar_t* name, size_t count, ResourceBuffer& out, uint64_t* size);

  // Graphics (hgeEngineGfx.cpp).
  Texture* FindTexture(HTEXTURE tex);
  // Decodes the pixels of a texture loaded from a file; false when they
  // cannot be had (the file no longer reads as the picture it was).
  bool DecodePixels(Texture& texture);
  SDL_Texture* GpuTexture(Texture& texture, bool filter);
  SDL_Texture* WhiteTexture();
  // Adds a convex polygon to the batch (or hands it to SDL at once while
  // batching is off); separateTriangles keeps the software renderer from
  // seeing two of its triangles as one rectangle.
  void DrawPolygon(SDL_Texture* gpu, int blend, const QuadCorner* corners, int count,
                   bool separateTriangles);
  // Hands the batch to SDL in one call.
  void FlushBatch();
  void DropGpuTextures();
  void CaptureFrame();

  int refCount_ = 0;

  // States.
  bool windowed_ = true;
  bool zBuffer_ = false;
  bool textureFilter_ = true;
  bool engineSound_ = true;
  bool runWithoutFocus_ = false;
  bool hideCursor_ = false;
  bool showSplash_ = true;
  hgeCallback frameFunc_ = nullptr;
  hgeCallback renderFunc_ = nullptr;
  hgeCallback focusLostFunc_ = nullptr;
  hgeCallback focusGainFunc_ = nullptr;
  hgeCallback gfxRestoreFunc_ = nullptr;
  hgeCallback exitFunc_ = nullptr;
  int screenWidth_ = 800;
  int screenHeight_ = 600;
  int screenBpp_ = 32;
  int frameCap_ = 0;
  std::wstring icon_;
  std::wstring title_;
  std::unordered_map<int, int> otherInts_;
  std::unordered_map<int, bool> otherBools_;

  // SDL.
  bool sdlStarted_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* white_ = nullptr;  // 1 x 1 white: solid quads draw through it
  bool vsync_ = false;
  // SDL's software renderer, whose triangle fill needs big triangles in pieces.
  bool softwareRenderer_ = false;
  bool inScene_ = false;
  bool hasFocus_ = true;

  // Resources.
  std::mutex resourceMutex_;
  std::string baseFolder_;  // UTF-8, no trailing slash
  std::unique_ptr<ResourcePack> pack_;

  // Random numbers and timer.
  std::mt19937 random_;
  std::chrono::steady_clock::time_point lastFrame_{};
  bool firstFrame_ = true;
  float delta_ = 0;
  float time_ = 0;
  float fixedDelta_ = 0;

  // Input of the current frame.
  std::deque<InputEvent> inputQueue_;
  float mouseX_ = 0, mouseY_ = 0;
  int wheel_ = 0;
  int key_ = 0;
  int char_ = 0;
  bool keyStates_[256] = {};

  // Graphics state of the scene.
  bool clipOn_ = false;
  int clipLeft_ = 0, clipTop_ = 0, clipRight_ = 0, clipBottom_ = 0;
  float tcx_ = 0, tcy_ = 0, tdx_ = 0, tdy_ = 0, trot_ = 0, tsx_ = 1, tsy_ = 1;
  bool transformOn_ = false;

  // The batch: polygons of one texture and blend mode, in drawing order,
  // waiting to go to SDL in one call.
  SDL_Texture* batchTexture_ = nullptr;
  int batchBlend_ = 0;
  std::vector<SDL_Vertex> batchVertices_;
  std::vector<int> batchIndices_;

  // Textures by handle; handles are never reused.
  std::unordered_map<HTEXTURE, std::unique_ptr<Texture>> textures_;
  HTEXTURE nextTexture_ = 1;
  int decodedTextures_ = 0;  // pictures decoded from files since the engine was made

  // Test hooks.
  bool capture_ = false;
  std::vector<uint32_t> frame_;
  bool batching_ = true;
  bool recordPolygons_ = false;
  std::vector<hgeDrawnPolygon> polygons_;
  std::mutex logMutex_;
  std::vector<std::wstring> log_;
  bool keepLog_ = true;
  void (*shownListener_)(void*) = nullptr;
  void* shownContext_ = nullptr;
};
