#include "session/kaWeather.h"

#include <iterator>

#include "assets/kaTextureManager.h"
#include "audio/kaSound.h"
#include "kaEngine.h"
#include "particles/kaParticles.h"

namespace {

// Where the falling particles are drawn: beside the street and over the
// storeys of the building, in design units (y before the camera's part).
constexpr kaWeather::Offset kRainOffsets[] = {
    {-60.0f, 0.0f},     {-120.0f, 0.0f},    {-180.0f, 0.0f},
    {-440.0f, -780.0f}, {-380.0f, -815.0f}, {-320.0f, -825.0f},
    {-280.0f, -835.0f}, {-220.0f, -845.0f}, {-180.0f, -855.0f},
};
constexpr kaWeather::Offset kSnowOffsets[] = {
    {-140.0f, 0.0f},
    {-200.0f, 0.0f},
    {-390.0f, -1060.0f},
};

// The drop and the flake share one cell of the particle sheet.
constexpr float kCellX = 0.0f;
constexpr float kCellY = 64.0f;
constexpr float kCellSize = 32.0f;
constexpr int kBlendAlpha = 2;
constexpr float kEmitterY = -100.0f;

}  // namespace

kaWeather::kaWeather() = default;

kaWeather::~kaWeather() { Clear(); }

void kaWeather::Clear() {
  mParticles.reset();
  if (mRainSound) GetSound()->Release(mRainSound);
  mType = kClear;
}

bool kaWeather::SetType(int type) {
  Clear();
  if (type != kRain && type != kSnow) return true;
  mType = type;
  const float s = GetScreenScale();
  mParticles = std::make_unique<kaParticles>(
      GetTextureManager()->GetTexture(L"Media\\Textures\\particles.dds"), 0.0f, 0.0f,
      type == kRain ? L"Media\\Particles\\rain.psi" : L"Media\\Particles\\snow.psi", kCellX * s,
      kCellY * s, kCellSize * s, kCellSize * s, kBlendAlpha);
  hgeParticleSystem* system = mParticles->GetParticleSystem();
  system->Stop();
  mParticles->SetPosition(0.0f, kEmitterY * s);
  system->MoveTo(0.0f, kEmitterY * s, true);
  system->Fire();
  mParticles->SetActive(true);
  if (type == kRain) GetSound()->PlaySound(mRainSound, L"Media\\Audio\\RainLoop.ogg", true, false);
  return true;
}

void kaWeather::Update(float dt) {
  if (mParticles) mParticles->Update(dt);
}

kaWeather::OffsetRow kaWeather::GetOffsets(int type) {
  if (type == kRain) return {kRainOffsets, int(std::size(kRainOffsets))};
  if (type == kSnow) return {kSnowOffsets, int(std::size(kSnowOffsets))};
  return {nullptr, 0};
}

void kaWeather::Render(float cameraY) {
  if (!mParticles) return;
  const float s = GetScreenScale();
  const float c = -cameraY;
  // On a wide screen the building stands (W - 800) / 2 to the right; the
  // weather falls in front of it, not over the bars beside it.
  const float shift = (GetScreenWidth() - 800.0f) / 2.0f;
  const OffsetRow row = GetOffsets(mType);
  for (int i = 0; i < row.count; ++i) {
    mParticles->RenderAt(shift + row.offsets[i].dx * s, (c + row.offsets[i].dy) * s);
  }
}
