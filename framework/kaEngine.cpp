#include "kaEngine.h"

#include "kaPackPassword.h"

namespace {
HGE* gEngine = nullptr;
bool gReleased = false;
}  // namespace

HGE* GetEngine() {
  if (gEngine || gReleased) return gEngine;
  gEngine = hgeCreate(HGE_VERSION);
  if (!gEngine) return nullptr;
  // A pack that cannot be used is logged by the engine (path and cause,
  // never the password); the game can still run from a Media folder beside
  // the program.
  gEngine->Resource_AttachPack(kPackFileName, VELORIN_PACK_PASSWORD);
  return gEngine;
}

void ReleaseEngine() {
  if (gEngine) {
    gEngine->System_Shutdown();
    gEngine->Release();
    gEngine = nullptr;
  }
  gReleased = true;
}

void ResetEngineForTest() {
  ReleaseEngine();
  gReleased = false;
}

namespace {
float ScreenState(int state, float fallback) {
  HGE* engine = GetEngine();
  const int value = engine ? engine->System_GetStateInt(state) : 0;
  return value > 0 ? float(value) : fallback;
}
}  // namespace

float GetScreenWidth() { return ScreenState(hgeState::ScreenWidth, 800.0f); }
float GetScreenHeight() { return ScreenState(hgeState::ScreenHeight, 600.0f); }
float GetScreenScale() { return GetScreenHeight() / 600.0f; }
