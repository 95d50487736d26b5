// A point emitter of sprite particles: the parameters come from a .psi file
// (hgeParticleSystemInfo, written by the pack builder), the particles are
// simulated on the CPU and drawn as copies of one sprite, tinted, scaled and
// turned. A system whose file is missing or unreadable is inert: it draws
// nothing and updates nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "hge.h"
#include "hgeSprite.h"

// The parameters of one system. Every field is four bytes, so a .psi file is
// this struct's words in order (see hgeParticleSystem::ParseInfo).
struct hgeParticleSystemInfo {
  float emission = 0.0f;         // particles per second while emitting
  float lifetime = -1.0f;        // seconds of emission after Fire; negative: until Stop
  float particleLifeMin = 1.0f;  // seconds
  float particleLifeMax = 1.0f;
  float direction = 0.0f;  // radians; 0 points to +x, pi/2 to +y (down the screen)
  float spread = 0.0f;     // radians, the whole width of the cone about direction
  uint32_t relative = 0;   // 1: direction is taken from the emitter's own motion
  float speedMin = 0.0f;   // pixels per second
  float speedMax = 0.0f;
  float gravityMin = 0.0f;  // pixels per second squared along +y
  float gravityMax = 0.0f;
  float radialAccelMin = 0.0f;  // away from the emitter's place
  float radialAccelMax = 0.0f;
  float tangentialAccelMin = 0.0f;  // at a right angle to the radial one
  float tangentialAccelMax = 0.0f;
  float sizeStart = 1.0f;  // scale of the sprite at birth and at death
  float sizeEnd = 1.0f;
  float sizeVar = 0.0f;    // 0..1: both sizes times a random 1 +- sizeVar
  float spinStart = 0.0f;  // radians per second at birth and at death
  float spinEnd = 0.0f;
  float spinVar = 0.0f;                // radians per second, added at random to both
  uint32_t colourStart = 0xFFFFFFFFu;  // ARGB at birth and at death
  uint32_t colourEnd = 0xFFFFFFFFu;
  float colourVar = 0.0f;  // 0..1: random shift of the start's red, green, blue
  float alphaVar = 0.0f;   // 0..1: random shift of the start's alpha
};

constexpr char kPsiMagic[4] = {'V', 'P', 'S', 'I'};
constexpr uint32_t kPsiVersion = 1;
constexpr size_t kPsiWords = sizeof(hgeParticleSystemInfo) / 4;
static_assert(sizeof(hgeParticleSystemInfo) == kPsiWords * 4, "a .psi record is whole words");
// Magic, version, then the words.
constexpr size_t kPsiFileSize = 8 + kPsiWords * 4;

// The bytes of a .psi file for info (the pack builder writes these).
inline std::vector<uint8_t> EncodePsiFile(const hgeParticleSystemInfo& info) {
  std::vector<uint8_t> bytes(kPsiMagic, kPsiMagic + 4);
  auto put = [&bytes](uint32_t word) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(uint8_t(word >> shift));
  };
  put(kPsiVersion);
  uint32_t words[kPsiWords];
  std::memcpy(words, &info, sizeof words);
  for (uint32_t word : words) put(word);
  return bytes;
}

class hgeParticleSystem {
 public:
  struct Particle {
    float x, y;
    float vx, vy;
    float gravity, radialAccel, tangentialAccel;
    float angle;            // radians
    float spin, spinDelta;  // radians per second, and its change per second
    float size, sizeDelta;
    float colour[4], colourDelta[4];  // a, r, g, b in 0..1, change per second
    float age, terminalAge;
  };

  // Loads the .psi file through the engine; the sprite stays the caller's and
  // must outlive the system. A missing or malformed file logs one line and
  // leaves the system inert.
  hgeParticleSystem(const wchar_t* fileName, hgeSprite* sprite);
  hgeParticleSystem(const hgeParticleSystemInfo& info, hgeSprite* sprite);
  hgeParticleSystem(const hgeParticleSystem&) = delete;
  hgeParticleSystem& operator=(const hgeParticleSystem&) = delete;
  ~hgeParticleSystem();

  // Starts (or restarts) emission at the current place; particles in flight stay.
  void Fire();
  // Ends emission; killParticles also drops the particles in flight.
  void Stop(bool killParticles = false);
  void Update(float dt);
  // With moveParticles the particles in flight move along; without, new
  // particles are spread along the way from the old place to the new one.
  void MoveTo(float x, float y, bool moveParticles = false);
  // A lasting offset added to everything drawn.
  void Transpose(float dx, float dy);
  void Render();

  bool IsInert() const { return mInert; }
  bool IsEmitting() const { return mEmitting; }
  float GetAge() const { return mAge; }
  size_t GetParticlesAlive() const { return mParticles.size(); }
  const std::vector<Particle>& GetParticles() const { return mParticles; }
  void GetPosition(float* x, float* y) const;
  void GetTransposition(float* dx, float* dy) const;
  const hgeParticleSystemInfo& GetInfo() const { return mInfo; }

  // Reads a .psi file's bytes; false (out untouched) when the size, magic or
  // version is wrong or a value is out of range.
  static bool ParseInfo(const void* data, size_t size, hgeParticleSystemInfo& out);

  // More than this many particles alive at once are not emitted.
  static constexpr size_t kMaxParticles = 500;

 private:
  void Emit(float dt);

  HGE* mHge;
  hgeSprite* mSprite;
  hgeParticleSystemInfo mInfo;
  bool mInert = false;
  bool mEmitting = false;
  bool mFreshFire = false;  // the first emission after Fire starts at the place itself
  float mAge = 0.0f;        // seconds since Fire
  float mEmissionResidue = 0.0f;
  float mX = 0.0f, mY = 0.0f;
  float mPrevX = 0.0f, mPrevY = 0.0f;
  float mTx = 0.0f, mTy = 0.0f;
  std::vector<Particle> mParticles;
};
