// The engine interface the game is written against: window, frame loop,
// input, timer, random numbers, log, resource pack, textures and a textured
// quad renderer. Implemented on SDL2 and libzip (hgeEngine.cpp); nothing
// outside platform/ sees those libraries.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

using HTEXTURE = uintptr_t;  // 0 = no texture
using hgeCallback = bool (*)();

constexpr int HGE_VERSION = 0x180;

// State identifiers (the numbers the game passes).
namespace hgeState {
// bool
constexpr int Windowed = 10;
constexpr int ZBuffer = 20;
constexpr int TextureFilter = 30;
constexpr int EngineSound = 40;
constexpr int RunWithoutFocus = 50;
constexpr int HideSystemCursor = 60;
constexpr int ShowSplash = 70;
// callbacks
constexpr int FrameFunc = 80;
constexpr int RenderFunc = 90;
constexpr int FocusLostFunc = 100;
constexpr int FocusGainFunc = 110;
constexpr int GfxRestoreFunc = 120;
constexpr int ExitFunc = 130;
// int
constexpr int ScreenWidth = 170;
constexpr int ScreenHeight = 180;
constexpr int ScreenBpp = 190;
constexpr int FrameCap = 230;  // frames per second limit; 0 = paced by vsync or ~60 Hz
// string
constexpr int Icon = 250;  // "102" or any text: the pack's window icon picture
constexpr int Title = 260;
}  // namespace hgeState

// Virtual-key numbers the game polls.
namespace hgeKey {
constexpr int LButton = 1;
constexpr int RButton = 2;
constexpr int Backspace = 8;
constexpr int Tab = 9;
constexpr int Enter = 13;
constexpr int Escape = 27;
constexpr int Space = 32;
}  // namespace hgeKey

// Blend modes of a quad.
constexpr int BLEND_ADD = 0;    // additive: dst += src * src.alpha
constexpr int BLEND_ALPHA = 2;  // ordinary alpha blending, the default

struct hgeVertex {
  float x, y;    // screen position (before the view transform)
  float z;       // unused; kept so callers can fill a full vertex
  uint32_t col;  // ARGB, multiplies the texel
  float tx, ty;  // texture coordinates 0..1
};

// Corners in order: top-left, top-right, bottom-right, bottom-left.
struct hgeQuad {
  hgeVertex v[4];
  HTEXTURE tex;  // 0: solid colour
  int blend;     // BLEND_ADD or BLEND_ALPHA
};

// A polygon as the engine handed it to SDL (a test and benchmark hook):
// after the view transform and the cut to the screen, with byte colours.
struct hgeDrawnVertex {
  float x, y;
  uint8_t r, g, b, a;
  float u, v;
};
struct hgeDrawnPolygon {
  void* nativeTexture = nullptr;  // the SDL_Texture, its filter set
  int blend = BLEND_ALPHA;
  // The software renderer must not see two of its triangles as one
  // rectangle: they go to it one per call.
  bool separateTriangles = false;
  int count = 0;  // corners, fanned out from the first
  hgeDrawnVertex v[8];
};

class HGE {
 public:
  virtual ~HGE() = default;

  // Reference counted: hgeCreate adds one, Release drops one.
  virtual void Release() = 0;

  // --- System
  virtual bool System_Initiate() = 0;  // opens the window; false on failure
  virtual void System_Shutdown() = 0;
  // Runs frames (events, frame callback, render callback) until the frame
  // callback returns true or a quit request is allowed by the exit callback.
  virtual bool System_Start() = 0;
  // printf-style, wide format; "%s" is a narrow string, "%ls" a wide one.
  virtual void System_Log(const wchar_t* format, ...) = 0;

  virtual void System_SetStateBool(int state, bool value) = 0;
  virtual void System_SetStateFunc(int state, hgeCallback func) = 0;
  virtual void System_SetStateInt(int state, int value) = 0;
  virtual void System_SetStateString(int state, const wchar_t* value) = 0;
  virtual bool System_GetStateBool(int state) = 0;
  // 170/180 answer 800/600 until set, also before System_Initiate.
  virtual int System_GetStateInt(int state) = 0;

  // --- Resources
  // Attaches a zip pack (a path relative to the executable's folder, or
  // absolute); null password for an unencrypted pack. False, with one log
  // line naming the path and what is wrong (never the password), when it is
  // missing, no archive, empty, or its entries do not read; a pack attached
  // before stays then.
  virtual bool Resource_AttachPack(const wchar_t* name, const wchar_t* password) = 0;
  // Loads a file: the attached pack first, then the Media folder beside the
  // executable. "\" reads as "/", case is ignored; absolute names and names
  // that climb with ".." are refused. The buffer has a zero byte after the
  // contents (not counted in size). Null when missing.
  virtual void* Resource_Load(const wchar_t* name, uint32_t* size = nullptr) = 0;
  virtual void Resource_Free(void* buffer) = 0;
  // A relative name made absolute against the executable's folder; an
  // absolute one comes back unchanged.
  virtual std::wstring Resource_MakePath(const wchar_t* name) = 0;

  // --- Random numbers and timer
  virtual void Random_Seed(int seed) = 0;
  virtual int Random_Int(int min, int max) = 0;  // both ends included
  virtual float Random_Float(float min, float max) = 0;
  virtual float Timer_GetDelta() = 0;  // seconds of the last frame
  virtual float Timer_GetTime() = 0;   // seconds since System_Initiate

  // --- Input (state of the current frame)
  virtual void Input_GetMousePos(float* x, float* y) = 0;
  virtual int Input_GetMouseWheel() = 0;        // -1, 0 or 1
  virtual bool Input_GetKeyState(int key) = 0;  // hgeKey numbers
  virtual int Input_GetKey() = 0;               // key pressed this frame, 0 none
  virtual int Input_GetChar() = 0;              // character typed this frame, 0 none

  // --- Graphics
  virtual bool Gfx_BeginScene(HTEXTURE target = 0) = 0;
  virtual void Gfx_EndScene() = 0;
  virtual void Gfx_Clear(uint32_t color) = 0;
  // All zero turns clipping off.
  virtual void Gfx_SetClipping(int x = 0, int y = 0, int w = 0, int h = 0) = 0;
  // A point v is drawn at (v - c) * s + c + d, rotated by rot about c.
  // Scales of 0 mean 1. All zero: identity.
  virtual void Gfx_SetTransform(float cx = 0, float cy = 0, float dx = 0, float dy = 0,
                                float rot = 0, float hscale = 0, float vscale = 0) = 0;
  virtual void Gfx_RenderQuad(const hgeQuad* quad) = 0;

  // --- Textures (ARGB pixels kept on the CPU; uploaded when drawn)
  // Loads a DDS file (DXT1/3/5, A8R8G8B8, X8R8G8B8); 0 when missing or
  // unreadable. Only its header is read here: the pixels are decoded when the
  // texture is first drawn or locked, so a texture loaded for its size alone
  // costs no decoding. Should the file no longer read as that picture then,
  // the texture has no pixels: it draws nothing and locks to null.
  virtual HTEXTURE Texture_Load(const wchar_t* name, uint32_t size = 0, bool mipmap = false) = 0;
  virtual HTEXTURE Texture_Create(int width, int height) = 0;  // transparent black
  virtual void Texture_Free(HTEXTURE tex) = 0;
  // imageSize true: the picture's size; false: the allocated size.
  virtual int Texture_GetWidth(HTEXTURE tex, bool imageSize = false) = 0;
  virtual int Texture_GetHeight(HTEXTURE tex, bool imageSize = false) = 0;
  // ARGB rows of the allocated width; null on failure. The rectangle is
  // ignored: the whole texture is locked.
  virtual uint32_t* Texture_Lock(HTEXTURE tex, bool readOnly = true, int left = 0, int top = 0,
                                 int width = 0, int height = 0) = 0;
  virtual void Texture_Unlock(HTEXTURE tex) = 0;

  // --- Test hooks (headless runs)
  // Injected input is seen by the next frame, as if it came from the window.
  virtual void Test_InjectMouseMove(float x, float y) = 0;
  virtual void Test_InjectMouseButton(int key, bool down) = 0;  // hgeKey::LButton/RButton
  virtual void Test_InjectWheel(int dir) = 0;
  virtual void Test_InjectKey(int key, int character, bool down = true) = 0;
  virtual void Test_InjectQuit() = 0;  // the window's close request
  // A fixed frame time replaces the measured one (0: measured again).
  virtual void Test_SetFixedDelta(float seconds) = 0;
  // Runs one frame of System_Start's loop; false once the loop would stop.
  virtual bool Test_RunFrame() = 0;
  // The last rendered frame as ARGB rows of the screen width (captured at
  // Gfx_EndScene while capturing is on).
  virtual void Test_CaptureFrames(bool on) = 0;
  virtual const std::vector<uint32_t>& Test_GetFrame() = 0;
  // The lines System_Log wrote, oldest first; at least the last thousand
  // are kept.
  virtual const std::vector<std::wstring>& Test_GetLog() = 0;
  // Off: log lines go to stderr only and none is kept (a fuzz target, whose
  // every run must give back all it took, so that leaks show).
  virtual void Test_KeepLog(bool keep) = 0;
  // The folder that Resource_Load's disk fallback and Resource_MakePath
  // treat as the executable's folder.
  virtual void Test_SetBaseFolder(const std::string& utf8Folder) = 0;
  // Called with the context each time a frame has been shown (at the end of
  // Gfx_EndScene); null stops the calls. For measuring frame times.
  virtual void Test_SetShownListener(void (*listener)(void* context), void* context) = 0;
  // Pictures decoded from their files since the engine was made.
  virtual int Test_GetDecodedTextureCount() = 0;
  // Off: every quad goes to SDL on its own as soon as it is drawn, as a
  // reference for the batched frames (on by default).
  virtual void Test_SetBatching(bool on) = 0;
  // While on, every polygon handed to SDL is kept (oldest first) until
  // recording is switched on again; the benchmark draws them again with
  // SDL alone, on the native renderer.
  virtual void Test_RecordPolygons(bool on) = 0;
  virtual const std::vector<hgeDrawnPolygon>& Test_GetPolygons() = 0;
  // The SDL_Renderer the engine draws with, null without a window.
  virtual void* Test_GetNativeRenderer() = 0;
};

// Creates the engine on first call (later calls add a reference).
HGE* hgeCreate(int version);
