/*
 * Makes, moves and draws the particles of one emitter instance. Emit adds births to mParticles and
 * records the time that IsActive tests, Move ages and removes them, and Render draws those left.
 * Settings, random source, textures and device are reached through the effect, which must outlive
 * the emitter because the destructor also counts down its live emitters.
 */
#include "particles/kaParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "particles/kaParticleEffect.h"
#include "particles/kaParticleGraphics.h"
#include "particles/kaParticleLibrary.h"

namespace {

uint32_t LerpColour(uint32_t a, uint32_t b, float t) {
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const float ca = float((a >> shift) & 0xFF);
    const float cb = float((b >> shift) & 0xFF);
    const float c = std::clamp(ca + (cb - ca) * t, 0.0f, 255.0f);
    out |= uint32_t(std::lround(c)) << shift;
  }
  return out;
}

}  // namespace

kaParticleEmitter::kaParticleEmitter(kaParticleEffect* effect,
                                     const kaParticleEmitterParams* params)
    : mEffect(effect), mParams(params) {}

kaParticleEmitter::~kaParticleEmitter() { --mEffect->mLiveEmitters; }

void kaParticleEmitter::Emit(float time, float step, float x, float y, float /*z*/,
                             bool interpolate) {
  const kaParticleEmitterParams& p = *mParams;
  // The first call has no earlier point, so without this interpolated births would be strewn from
  // a place the emitter never was.
  if (!mEmitted) {
    mPrevX = x;
    mPrevY = y;
  }
  mLastTime = time;
  const bool emitting = p.duration <= 0.0f || time < p.duration;
  int count = 0;
  if (emitting) {
    // The fraction left over carries to the next call, so slow rates still emit: rate 10 with
    // steps of 0.25 s gives 2.5, hence 2 particles now and 3 next time.
    mResidue += p.rate * std::max(step, 0.0f);
    count = int(mResidue);
    mResidue -= float(count);
    if (!mEmitted) count += p.burst;
  }
  const size_t limit = mCapped ? std::min(size_t(p.cap), kHardLimit) : kHardLimit;
  kaSpreadRandom& random = mEffect->GetLibrary()->GetRandom();
  // Births over the limit are dropped, not postponed, since mResidue has already been reduced by
  // them.
  for (int n = 0; n < count && mParticles.size() < limit; ++n) {
    Particle q{};
    const float along = interpolate ? random.NextRange(0.0f, 1.0f) : 1.0f;
    q.x = mPrevX + (x - mPrevX) * along + random.NextRange(-0.5f, 0.5f) * p.area[0];
    q.y = mPrevY + (y - mPrevY) * along + random.NextRange(-0.5f, 0.5f) * p.area[1];
    const float heading = p.direction + random.NextRange(-0.5f, 0.5f) * p.spread;
    const float speed = random.NextRange(p.speedMin, p.speedMax);
    q.vx = std::cos(heading) * speed;
    q.vy = std::sin(heading) * speed;
    q.spin = random.NextRange(p.spinMin, p.spinMax);
    const float factor = 1.0f + random.NextRange(-p.sizeVar, p.sizeVar);
    q.sizeStart = p.sizeStart * factor;
    q.sizeEnd = p.sizeEnd * factor;
    q.life = random.NextRange(p.lifeMin, p.lifeMax);
    if (q.life > 0.0f) mParticles.push_back(q);
  }
  mPrevX = x;
  mPrevY = y;
  mEmitted = true;
}

void kaParticleEmitter::Move(float /*time*/, float step) {
  if (!(step > 0.0f)) return;
  const kaParticleEmitterParams& p = *mParams;
  // Without the floor at zero, strong drag over a long step would reverse the velocity: drag 10
  // and step 0.25 give -1.5.
  const float keep = std::max(0.0f, 1.0f - p.drag * step);
  for (size_t i = 0; i < mParticles.size();) {
    Particle& q = mParticles[i];
    q.age += step;
    if (q.age >= q.life) {
      // The last particle fills the gap and i stays put, so the moved one is still aged in this
      // pass.
      q = mParticles.back();
      mParticles.pop_back();
      continue;
    }
    q.vx = q.vx * keep + p.gravity[0] * step;
    q.vy = q.vy * keep + p.gravity[1] * step;
    q.x += q.vx * step;
    q.y += q.vy * step;
    q.angle += q.spin * step;
    ++i;
  }
}

bool kaParticleEmitter::IsActive() const {
  return mParams->duration <= 0.0f || mLastTime < mParams->duration || !mParticles.empty();
}

void kaParticleEmitter::Render(float offsetX, float offsetY, float /*z*/) {
  kaParticleGraphics* device = mEffect->GetLibrary()->GetDevice();
  if (!device || mParticles.empty()) return;
  const kaParticleEmitterParams& p = *mParams;
  // mParams points into the effect's own vector, so the subtraction yields the index its texture
  // is stored under.
  const size_t index = size_t(mParams - mEffect->GetEmitterParams().data());
  const HTEXTURE texture = mEffect->GetTexture(index);
  float texW = 1.0f, texH = 1.0f;
  device->GetTextureSize(texture, &texW, &texH);
  float uv[4] = {0.0f, 0.0f, 1.0f, 1.0f};
  float aspect = 1.0f;
  // Pixels become texture fractions: rectangle 64 0 32 16 in a 128 x 64 texture gives 0.5, 0,
  // 0.75, 0.25 and aspect 0.5. An empty rectangle means the whole texture in its own proportions.
  if (texture && p.rect[2] > 0.0f && p.rect[3] > 0.0f) {
    uv[0] = p.rect[0] / texW;
    uv[1] = p.rect[1] / texH;
    uv[2] = (p.rect[0] + p.rect[2]) / texW;
    uv[3] = (p.rect[1] + p.rect[3]) / texH;
    aspect = p.rect[3] / p.rect[2];
  } else if (texture) {
    aspect = texH / texW;
  }
  for (const Particle& q : mParticles) {
    const float t = q.life > 0.0f ? q.age / q.life : 1.0f;
    const float width = q.sizeStart + (q.sizeEnd - q.sizeStart) * t;
    device->DrawParticle(texture, uv, q.x + offsetX, q.y + offsetY, width, width * aspect, q.angle,
                         LerpColour(p.colourStart, p.colourEnd, t), p.blend);
  }
}
