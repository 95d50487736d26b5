// The nurse file reader under random input. What must hold: reading the same
// bytes twice builds the same tables; every animation built has an overlay,
// one of her 21 indices, a sheet below Media\Textures\ named plainly, and a
// frame sequence inside its sheet; her frame step and walk work on whatever
// was built.
#include <stdint.h>
#include <stdlib.h>

#include <cstdio>
#include <memory>
#include <string>

#include "assets/kaTextureEntry.h"
#include "assets/kaTextureManager.h"
#include "audio/kaSound.h"
#include "data/kaTokenReader.h"
#include "scene/kaMovementLinear.h"
#include "staff/kaNurse.h"

namespace {

void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "nurse file: %s\n", what);
  abort();
}

bool SameAnimation(const kaObjectAnimation* a, const kaObjectAnimation* b) {
  if (!a || !b) return a == b;
  bool flipA = false, flipB = false, unused = false;
  a->GetSprite()->GetFlip(&flipA, &unused);
  b->GetSprite()->GetFlip(&flipB, &unused);
  return a->GetSequence() == b->GetSequence() && a->GetFrameCount() == b->GetFrameCount() &&
         a->GetColumns() == b->GetColumns() && a->GetRows() == b->GetRows() &&
         a->GetFps() == b->GetFps() && flipA == flipB &&
         a->GetTextureEntry()->GetFileName() == b->GetTextureEntry()->GetFileName();
}

void CheckAnimation(const kaObjectAnimation* animation) {
  const std::wstring folder = L"Media\\Textures\\";
  const std::wstring& name = animation->GetTextureEntry()->GetFileName();
  Require(name.compare(0, folder.size(), folder) == 0, "sheet outside the textures folder");
  Require(IsPlainRelativeName(name.substr(folder.size()), 300), "sheet name not plain");
  Require(!animation->GetSequence().empty(), "empty frame sequence");
  const int cells =
      std::min(animation->GetFrameCount(), animation->GetColumns() * animation->GetRows());
  for (int frame : animation->GetSequence()) {
    Require(frame >= 0 && frame < cells, "frame outside its sheet");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    InstallDummySound();
    return true;
  }();
  (void)ready;

  const char* text = reinterpret_cast<const char*>(data);
  {
    kaNurse first(400.0f, 300.0f);
    kaNurse second(400.0f, 300.0f);
    const bool readFirst = first.LoadNurseInfo(text, size);
    const bool readSecond = second.LoadNurseInfo(text, size);
    Require(readFirst == readSecond, "two reads disagree");
    for (int i = 0; i < kaNurse::kAnimationCount; ++i) {
      const kaObjectAnimation* body = first.GetBodyAnimation(i);
      Require((body != nullptr) == (first.GetOverlay(i) != nullptr), "body without overlay");
      Require(SameAnimation(body, second.GetBodyAnimation(i)), "two reads built differently");
      if (!body) continue;
      CheckAnimation(body);
      CheckAnimation(first.GetOverlay(i));
    }
    Require(first.GetBodyAnimation(-1) == nullptr && first.GetBodyAnimation(21) == nullptr,
            "index outside 0..20");

    first.StartWalk(std::make_unique<kaMovementLinear>(500.0f, 350.0f, 100.0f));
    for (int step = 0; step < 5; ++step) first.Update(0.1f);
    first.PlayActionPose(nullptr, nullptr);
    first.Update(0.1f);
    first.PlayHandPose(nullptr);
    for (int step = 0; step < 5; ++step) first.Update(0.1f);
  }
  // Names come from the input: do not let the cache grow without end.
  DeleteTextureManager();
  return 0;
}
