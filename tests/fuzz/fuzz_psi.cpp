// .psi particle files: a record that reads writes back to the same bytes,
// and a system made from it keeps its particles within bounds over a few
// seconds of fixed frames.
#include <cmath>
#include <cstring>

#include "FuzzSupport.h"
#include "hgeParticleSystem.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSetUp();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hgeParticleSystemInfo info;
  if (!hgeParticleSystem::ParseInfo(data, size, info)) return 0;
  const std::vector<uint8_t> written = EncodePsiFile(info);
  FUZZ_CHECK(written.size() == size && std::memcmp(written.data(), data, size) == 0);

  hgeParticleSystem system(info, nullptr);
  system.MoveTo(400, 300, true);
  system.Fire();
  for (int frame = 0; frame < 120; ++frame) {
    if (frame == 60) system.MoveTo(100, 50, false);
    system.Update(1.0f / 60.0f);
    FUZZ_CHECK(system.GetParticlesAlive() <= hgeParticleSystem::kMaxParticles);
  }
  system.Stop(true);
  FUZZ_CHECK(system.GetParticlesAlive() == 0);
  return 0;
}
