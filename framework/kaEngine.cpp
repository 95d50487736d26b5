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
  // Without the pack every tuning value reads 0 and start-up stops later
  // without a word, so say it once here (never with the password).
  if (!gEngine->Resource_AttachPack(L"media.zip", VELORIN_PACK_PASSWORD)) {
    gEngine->System_Log(L"Resource pack '%ls' could not be opened.", L"media.zip");
  }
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
