// .pyro effect files: a file that reads has emitters of distinct names with
// sane ranges, and each emitter, fired and stepped as the game steps it,
// keeps its particles under its cap and the hard limit.
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "particles/kaParticleEffect.h"
#include "particles/kaParticleEmitter.h"
#include "particles/kaParticleLibrary.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSetUp();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<kaParticleEmitterParams> emitters;
  std::string error;
  if (!kaParticleEffect::Parse(FuzzText(data, size), emitters, error)) {
    FUZZ_CHECK(!error.empty());
    return 0;
  }
  FUZZ_CHECK(!emitters.empty());
  std::set<std::string> names;
  for (const kaParticleEmitterParams& e : emitters) {
    FUZZ_CHECK(names.insert(e.name).second);
    FUZZ_CHECK(e.lifeMin <= e.lifeMax && e.cap >= 1);
  }

  std::unique_ptr<kaParticleLibrary> library = CreateParticleLibrary(kParticleLibraryVersion);
  FUZZ_CHECK(library != nullptr);
  {
    auto effect = std::make_unique<kaParticleEffect>(library.get(), "fuzz.pyro", emitters);
    for (const kaParticleEmitterParams& params : emitters) {
      std::unique_ptr<kaParticleEmitter> emitter = effect->GetEmitter(params.name);
      FUZZ_CHECK(emitter != nullptr);
      float time = 0.0f;
      for (int step = 0; step < 100; ++step, time += 0.02f) {
        if (step == 50) emitter->Uncap();
        emitter->Move(time, 0.02f);
        emitter->Emit(time, 0.02f, 400.0f + float(step), 300.0f, 0.0f, true);
        const size_t count = emitter->GetParticleCount();
        FUZZ_CHECK(count <= kaParticleEmitter::kHardLimit);
        if (emitter->IsCapped()) FUZZ_CHECK(count <= size_t(params.cap));
      }
    }
    FUZZ_CHECK(effect->GetLiveEmitters() == 0);
  }
  DestroyParticleLibrary(std::move(library));
  return 0;
}
