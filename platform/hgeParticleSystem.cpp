/*
 * Reads emitter parameters from a .psi record and simulates and draws the particles they describe.
 * Fire opens emission; each Update then ages and moves the living particles before Emit adds new
 * ones, and Render draws them all with one borrowed sprite. Emit picks a particle's random values
 * once, at birth, and stores rates of change, so Update only has to add them up. The emitter's
 * current and previous places are shared by MoveTo, Update and Emit, which spreads births along
 * the line between them.
 */
#include "hgeParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "LittleEndian.h"

namespace {

// Longest step one Update simulates; a longer frame (a stall) is cut short
// so particles do not jump across the screen.
constexpr float kMaxStep = 0.1f;

// Index 0 is the top byte, alpha, then red, green and blue: 0x80FF4000 gives about 0.5, 1, 0.25,
// 0.
void ToChannels(uint32_t argb, float out[4]) {
  for (int i = 0; i < 4; ++i) out[i] = float((argb >> (24 - 8 * i)) & 0xFF) / 255.0f;
}

uint32_t FromChannels(const float c[4]) {
  uint32_t argb = 0;
  for (int i = 0; i < 4; ++i) {
    // Rounding in the summed colour steps can carry a channel just past its end, and a value over
    // 255 would spill into the neighbouring byte.
    const float v = std::clamp(c[i], 0.0f, 1.0f);
    argb |= uint32_t(std::lround(v * 255.0f)) << (24 - 8 * i);
  }
  return argb;
}

// The bounds are inclusive, and NaN or infinity fails.
bool InRange(float v, float lo, float hi) { return std::isfinite(v) && v >= lo && v <= hi; }

}  // namespace

// A .psi file is kPsiFileSize bytes: "VPSI", the version (1) as a
// little-endian 32-bit word, then the fields of hgeParticleSystemInfo in
// declaration order, each a little-endian 32-bit word (IEEE float or
// unsigned integer). Anything shorter, longer or of another version is
// refused, as are values that are not finite or are out of the ranges below.
bool hgeParticleSystem::ParseInfo(const void* data, size_t size, hgeParticleSystemInfo& out) {
  // The record has 25 words, so the only accepted size is 8 + 100 = 108 bytes; this makes every
  // read below stay inside the data.
  if (!data || size != kPsiFileSize) return false;
  const auto* bytes = static_cast<const uint8_t*>(data);
  if (std::memcmp(bytes, kPsiMagic, 4) != 0 || ReadLeU32(bytes + 4) != kPsiVersion) return false;
  uint32_t words[kPsiWords];
  for (size_t i = 0; i < kPsiWords; ++i) words[i] = ReadLeU32(bytes + 8 + 4 * i);
  // Filled and checked as a local, so that a refused file leaves out as it was.
  hgeParticleSystemInfo info;
  std::memcpy(&info, words, sizeof info);

  constexpr float kBig = 1.0e6f;
  const bool ok =
      InRange(info.emission, 0.0f, 10000.0f) && InRange(info.lifetime, -kBig, kBig) &&
      InRange(info.particleLifeMin, 0.0f, 1000.0f) &&
      InRange(info.particleLifeMax, info.particleLifeMin, 1000.0f) &&
      InRange(info.direction, -100.0f, 100.0f) && InRange(info.spread, -100.0f, 100.0f) &&
      info.relative <= 1 && InRange(info.speedMin, -kBig, kBig) &&
      InRange(info.speedMax, -kBig, kBig) && InRange(info.gravityMin, -kBig, kBig) &&
      InRange(info.gravityMax, -kBig, kBig) && InRange(info.radialAccelMin, -kBig, kBig) &&
      InRange(info.radialAccelMax, -kBig, kBig) && InRange(info.tangentialAccelMin, -kBig, kBig) &&
      InRange(info.tangentialAccelMax, -kBig, kBig) && InRange(info.sizeStart, 0.0f, 1000.0f) &&
      InRange(info.sizeEnd, 0.0f, 1000.0f) && InRange(info.sizeVar, 0.0f, 1.0f) &&
      InRange(info.spinStart, -kBig, kBig) && InRange(info.spinEnd, -kBig, kBig) &&
      InRange(info.spinVar, 0.0f, kBig) && InRange(info.colourVar, 0.0f, 1.0f) &&
      InRange(info.alphaVar, 0.0f, 1.0f);
  if (!ok) return false;
  out = info;
  return true;
}

hgeParticleSystem::hgeParticleSystem(const wchar_t* fileName, hgeSprite* sprite)
    : mHge(hgeCreate(HGE_VERSION)), mSprite(sprite) {
  uint32_t size = 0;
  void* data = fileName ? mHge->Resource_Load(fileName, &size) : nullptr;
  if (!data) {
    mInert = true;
    mHge->System_Log(L"Particle system %ls is missing.", fileName ? fileName : L"(none)");
    return;
  }
  // On failure mInfo keeps its defaults, and the loaded bytes are still freed below.
  if (!ParseInfo(data, size, mInfo)) {
    mInert = true;
    mHge->System_Log(L"Particle system %ls is not a readable .psi file.", fileName);
  }
  mHge->Resource_Free(data);
}

hgeParticleSystem::hgeParticleSystem(const hgeParticleSystemInfo& info, hgeSprite* sprite)
    : mHge(hgeCreate(HGE_VERSION)), mSprite(sprite), mInfo(info) {}

hgeParticleSystem::~hgeParticleSystem() { mHge->Release(); }

void hgeParticleSystem::Fire() {
  if (mInert) return;
  mEmitting = true;
  mFreshFire = true;
  mAge = 0.0f;
  mEmissionResidue = 0.0f;
}

void hgeParticleSystem::Stop(bool killParticles) {
  mEmitting = false;
  if (killParticles) mParticles.clear();
}

void hgeParticleSystem::MoveTo(float x, float y, bool moveParticles) {
  if (moveParticles) {
    const float dx = x - mX;
    const float dy = y - mY;
    for (Particle& p : mParticles) {
      p.x += dx;
      p.y += dy;
    }
    mPrevX += dx;
    mPrevY += dy;
  }
  // While emitting, the previous place is left alone so the next Emit can fill the gap. Several
  // moves between two Updates count as one straight line from the first place to the last.
  if (!mEmitting || moveParticles) {
    mPrevX = x;
    mPrevY = y;
  }
  mX = x;
  mY = y;
}

void hgeParticleSystem::Transpose(float dx, float dy) {
  mTx = dx;
  mTy = dy;
}

void hgeParticleSystem::GetPosition(float* x, float* y) const {
  if (x) *x = mX;
  if (y) *y = mY;
}

void hgeParticleSystem::GetTransposition(float* dx, float* dy) const {
  if (dx) *dx = mTx;
  if (dy) *dy = mTy;
}

void hgeParticleSystem::Update(float dt) {
  // Written as a negation so that a NaN step is turned away along with zero and negative ones.
  if (mInert || !(dt > 0.0f)) return;
  dt = std::min(dt, kMaxStep);

  if (mEmitting) {
    mAge += dt;
    // Tested before Emit, so the step that reaches the lifetime emits nothing, and a lifetime of 0
    // never emits at all.
    if (mInfo.lifetime >= 0.0f && mAge >= mInfo.lifetime) mEmitting = false;
  }

  // Age and move the particles in flight; dead ones are swapped out.
  for (size_t i = 0; i < mParticles.size();) {
    Particle& p = mParticles[i];
    p.age += dt;
    if (p.age >= p.terminalAge) {
      // The last particle fills the hole and i stays put, so it gets its own step next. This keeps
      // removal cheap but does not preserve drawing order.
      p = mParticles.back();
      mParticles.pop_back();
      continue;
    }
    float rx = p.x - mX;
    float ry = p.y - mY;
    const float len = std::sqrt(rx * rx + ry * ry);
    // On top of the emitter there is no outward direction, and dividing by the length would blow
    // up; only gravity acts there.
    if (len > 1e-4f) {
      rx /= len;
      ry /= len;
    } else {
      rx = ry = 0.0f;
    }
    // The tangential direction is the radial one turned a quarter: for a particle straight to the
    // right (1, 0) it is (0, 1), down the screen.
    const float ax = rx * p.radialAccel - ry * p.tangentialAccel;
    const float ay = ry * p.radialAccel + rx * p.tangentialAccel + p.gravity;
    p.vx += ax * dt;
    p.vy += ay * dt;
    p.x += p.vx * dt;
    p.y += p.vy * dt;
    p.spin += p.spinDelta * dt;
    p.angle += p.spin * dt;
    p.size += p.sizeDelta * dt;
    for (int c = 0; c < 4; ++c) p.colour[c] += p.colourDelta[c] * dt;
    ++i;
  }

  // After the movement loop, so newborn particles appear at their birthplace with age 0.
  if (mEmitting) Emit(dt);
  mPrevX = mX;
  mPrevY = mY;
}

void hgeParticleSystem::Emit(float dt) {
  // A MoveTo between Fire and the first Update leaves no trail, and a relative system uses its
  // plain direction for that step.
  if (mFreshFire) {
    mPrevX = mX;
    mPrevY = mY;
    mFreshFire = false;
  }
  // The fraction is carried over: 25 per second at a step of 0.1 gives 2.5, so 2 now and 3 next
  // time. Births refused by the particle limit are not owed later.
  mEmissionResidue += mInfo.emission * dt;
  const int count = int(mEmissionResidue);
  mEmissionResidue -= float(count);

  const float moveX = mX - mPrevX;
  const float moveY = mY - mPrevY;
  float startColour[4];
  float endColour[4];
  ToChannels(mInfo.colourStart, startColour);
  ToChannels(mInfo.colourEnd, endColour);

  for (int n = 0; n < count && mParticles.size() < kMaxParticles; ++n) {
    Particle p{};
    p.terminalAge = mHge->Random_Float(mInfo.particleLifeMin, mInfo.particleLifeMax);
    // The rates below divide by the life span, so a particle with none is skipped, though it still
    // uses up its turn.
    if (!(p.terminalAge > 0.0f)) continue;
    const float along = mHge->Random_Float(0.0f, 1.0f);
    p.x = mPrevX + moveX * along;
    p.y = mPrevY + moveY * along;

    float heading = mInfo.direction;
    if (mInfo.relative && (moveX != 0.0f || moveY != 0.0f)) heading += std::atan2(moveY, moveX);
    // Half the spread to either side: 0.5 turns the heading by at most 0.25 radians.
    heading += mHge->Random_Float(-0.5f, 0.5f) * mInfo.spread;
    const float speed = mHge->Random_Float(mInfo.speedMin, mInfo.speedMax);
    p.vx = std::cos(heading) * speed;
    p.vy = std::sin(heading) * speed;

    p.gravity = mHge->Random_Float(mInfo.gravityMin, mInfo.gravityMax);
    p.radialAccel = mHge->Random_Float(mInfo.radialAccelMin, mInfo.radialAccelMax);
    p.tangentialAccel = mHge->Random_Float(mInfo.tangentialAccelMin, mInfo.tangentialAccelMax);

    // One factor for both ends keeps their ratio: sizes 1 to 2 with a factor of 1.1 run from 1.1
    // to 2.2.
    const float sizeFactor = 1.0f + mHge->Random_Float(-mInfo.sizeVar, mInfo.sizeVar);
    p.size = mInfo.sizeStart * sizeFactor;
    p.sizeDelta = (mInfo.sizeEnd - mInfo.sizeStart) * sizeFactor / p.terminalAge;

    const float spinShift = mHge->Random_Float(-mInfo.spinVar, mInfo.spinVar);
    p.spin = mInfo.spinStart + spinShift;
    // The random shift is left out of the rate, so it is still there at the end of the particle's
    // life.
    p.spinDelta = (mInfo.spinEnd - mInfo.spinStart) / p.terminalAge;
    p.angle = 0.0f;

    for (int c = 0; c < 4; ++c) {
      const float var = c == 0 ? mInfo.alphaVar : mInfo.colourVar;
      p.colour[c] = std::clamp(startColour[c] + mHge->Random_Float(-var, var), 0.0f, 1.0f);
      // Only the start is varied; the rate aims at the exact end colour. Alpha 0.8 going to 0 over
      // 2 seconds changes by -0.4 per second.
      p.colourDelta[c] = (endColour[c] - p.colour[c]) / p.terminalAge;
    }
    mParticles.push_back(p);
  }
}

void hgeParticleSystem::Render() {
  if (mInert || !mSprite) return;
  // The sprite is the caller's, so its own colour is put back after the particles have tinted it.
  const uint32_t saved = mSprite->GetColor();
  for (const Particle& p : mParticles) {
    mSprite->SetColor(FromChannels(p.colour));
    // The transposition is added only here, so it shifts the picture without touching the
    // simulation.
    mSprite->RenderEx(p.x + mTx, p.y + mTy, p.angle, std::max(p.size, 0.0f));
  }
  mSprite->SetColor(saved);
}
