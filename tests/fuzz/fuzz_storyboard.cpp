// Storyboard files of any bytes through the cutscene player. What must hold:
// reading never harms; the actions stand in start order with spans >= 0 and
// finite times and targets, none after the end time; the images' starting
// states are finite; played up to the end time the cutscene is done, with
// every action run when it has a length; drawing it at any point is
// harmless.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "FuzzCheck.h"
#include "assets/kaFontCache.h"
#include "assets/kaTextureManager.h"
#include "audio/kaSound.h"
#include "cutscene/kaCutsceneFade.h"
#include "cutscene/kaCutscenePlayer.h"
#include "cutscene/kaCutsceneRotation.h"
#include "cutscene/kaCutsceneScale.h"
#include "cutscene/kaCutsceneTranslation.h"
#include "data/kaStringTable.h"
#include "kaEngine.h"
#include "scene/kaObject.h"

namespace {

// A headless window to draw into, the pack beside the program, no sound.
HGE* Engine() {
  static HGE* engine = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    HGE* hge = GetEngine();
    hge->System_SetStateBool(hgeState::Windowed, true);
    if (!hge->System_Initiate()) std::abort();
    InstallDummySound();
    GetStringTable()->LoadDefault();
    // The fonts hold textures: they go first at exit, as in the shutdown.
    std::atexit([] {
      DeleteFontCache();
      DeleteTextureManager();
    });
    return hge;
  }();
  return engine;
}

bool Finite(float v) { return std::isfinite(v); }

void Draw(HGE* hge, kaCutscenePlayer& player) {
  if (!hge->Gfx_BeginScene()) return;
  hge->Gfx_Clear(0);
  player.Render();
  hge->Gfx_EndScene();
}

void CheckEvents(const kaCutscenePlayer& player) {
  float last = 0.0f;
  for (const kaCutsceneEvent& e : player.GetEvents()) {
    FUZZ_CHECK(Finite(e.start) && Finite(e.duration));
    FUZZ_CHECK(e.start >= last);
    FUZZ_CHECK(e.duration >= 0.0f);
    FUZZ_CHECK(e.start <= player.GetEndTime());
    FUZZ_CHECK(e.action != nullptr);
    last = e.start;
    const kaCutsceneTransform* a = e.action.get();
    if (auto* fade = dynamic_cast<const kaCutsceneFade*>(a))
      FUZZ_CHECK(Finite(fade->GetTargetAlpha()));
    if (auto* turn = dynamic_cast<const kaCutsceneRotation*>(a))
      FUZZ_CHECK(Finite(turn->GetTargetAngle()));
    if (auto* scale = dynamic_cast<const kaCutsceneScale*>(a)) {
      FUZZ_CHECK(Finite(scale->GetTargetX()) && Finite(scale->GetTargetY()));
    }
    if (auto* move = dynamic_cast<const kaCutsceneTranslation*>(a)) {
      FUZZ_CHECK(Finite(move->GetTargetX()) && Finite(move->GetTargetY()));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  HGE* hge = Engine();
  kaCutscenePlayer player;
  player.Parse(reinterpret_cast<const char*>(data), size);
  const float end = player.GetEndTime();
  FUZZ_CHECK(Finite(end) && end >= 0.0f);
  FUZZ_CHECK(player.GetCurrentTime() == 0.0f);
  FUZZ_CHECK(player.IsDone() == (end <= 0.0f));
  CheckEvents(player);
  for (const auto& image : player.GetImages()) {
    FUZZ_CHECK(Finite(image->GetX()) && Finite(image->GetY()));
    FUZZ_CHECK(Finite(image->GetScaleX()) && Finite(image->GetScaleY()));
    FUZZ_CHECK(Finite(image->GetRotation()) && Finite(image->GetAlpha()));
  }
  Draw(hge, player);

  // Half way, then up to the end time exactly.
  player.Update(end / 2.0f);
  CheckEvents(player);
  Draw(hge, player);
  player.Update(end - player.GetCurrentTime());
  if (!player.IsDone()) player.Update(end - player.GetCurrentTime());
  FUZZ_CHECK(player.IsDone());
  // A cutscene of no length is done before it starts.
  if (end > 0.0f) FUZZ_CHECK(player.GetEvents().empty());
  Draw(hge, player);
  return 0;
}
