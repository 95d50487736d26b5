#include "particles/kaParticleEffect.h"

#include <charconv>
#include <cmath>
#include <set>

#include "Utf8.h"
#include "kaEngine.h"
#include "particles/kaParticleGraphics.h"
#include "particles/kaParticleLibrary.h"

namespace {

constexpr size_t kMaxEmitters = 64;
constexpr size_t kMaxNameLength = 64;
constexpr float kDegrees = 3.14159265f / 180.0f;

std::vector<std::string_view> SplitTokens(std::string_view line) {
  std::vector<std::string_view> tokens;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) tokens.push_back(line.substr(start, i - start));
  }
  return tokens;
}

bool ToFloat(std::string_view token, float lo, float hi, float& out) {
  float v = 0.0f;
  const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), v);
  if (ec != std::errc() || end != token.data() + token.size() || !std::isfinite(v)) return false;
  if (v < lo || v > hi) return false;
  out = v;
  return true;
}

bool ToInt(std::string_view token, int lo, int hi, int& out) {
  int v = 0;
  const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), v);
  if (ec != std::errc() || end != token.data() + token.size() || v < lo || v > hi) return false;
  out = v;
  return true;
}

bool ToColour(std::string_view token, uint32_t& out) {
  if (token.size() != 8) return false;
  uint32_t v = 0;
  const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), v, 16);
  if (ec != std::errc() || end != token.data() + token.size()) return false;
  out = v;
  return true;
}

}  // namespace

// An effect file is UTF-8 text of at most 64 KiB, one statement a line:
// a keyword, then its values separated by spaces or tabs; "#" starts a
// comment, blank lines are skipped. The first statement is "pyro 1". Then
// "emitter <name>" starts each emitter (at most 64, distinct names of at most
// 64 bytes), followed by any of:
//   texture <file> [x y w h]   the particle image: a texture file name (no
//                              spaces) and a rectangle of it in pixels
//   blend add|alpha
//   duration <seconds>         emission time after the time origin; 0: for ever
//   rate <per second>          particles made per second while emitting
//   burst <count>              particles made at once by the first emission
//   life <min> <max>           seconds each particle lives
//   speed <min> <max>          pixels per second at birth
//   direction <degrees>        0 is +x, -90 up the screen
//   spread <degrees>           the whole width of the cone about the direction
//   gravity <x> <y>            pixels per second squared
//   drag <share per second>
//   area <width> <height>      box about the emit point where particles start
//   size <start> <end> [var]   drawn width in pixels over the life; var 0..1
//   spin <min> <max>           degrees per second
//   colour <start> <end>       ARGB as eight hex digits, over the life
//   cap <count>                particles alive at most until uncapped
// A missing key keeps the value of kaParticleEmitterParams. Anything else,
// a missing or extra value, or a value out of range makes the file unreadable.
bool kaParticleEffect::Parse(std::string_view text, std::vector<kaParticleEmitterParams>& emitters,
                             std::string& error) {
  emitters.clear();
  if (text.size() > 64 * 1024) {
    error = "the file is larger than 64 KiB";
    return false;
  }
  std::set<std::string> names;
  bool sawHeader = false;
  size_t lineNumber = 0;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNumber;
    if (const size_t hash = line.find('#'); hash != std::string_view::npos)
      line = line.substr(0, hash);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::vector<std::string_view> t = SplitTokens(line);
    if (t.empty()) continue;
    auto fail = [&](const char* why) {
      error = "line " + std::to_string(lineNumber) + ": " + why;
      emitters.clear();
      return false;
    };
    const std::string_view key = t[0];
    const size_t n = t.size() - 1;
    if (!sawHeader) {
      if (key != "pyro" || n != 1 || t[1] != "1")
        return fail("the file does not start with \"pyro 1\"");
      sawHeader = true;
      continue;
    }
    if (key == "emitter") {
      if (n != 1 || t[1].size() > kMaxNameLength) return fail("an emitter needs one short name");
      if (emitters.size() >= kMaxEmitters) return fail("too many emitters");
      if (!names.insert(std::string(t[1])).second) return fail("an emitter name repeats");
      emitters.emplace_back();
      emitters.back().name = std::string(t[1]);
      continue;
    }
    if (emitters.empty()) return fail("a value comes before the first emitter");
    kaParticleEmitterParams& e = emitters.back();
    constexpr float kBig = 1.0e5f;
    bool ok = false;
    if (key == "texture") {
      ok = (n == 1 || n == 5) && t[1].size() <= 260;
      if (ok) e.texture = Utf8ToWide(std::string(t[1]));
      for (size_t i = 0; ok && n == 5 && i < 4; ++i)
        ok = ToFloat(t[2 + i], 0.0f, 8192.0f, e.rect[i]);
    } else if (key == "blend") {
      ok = n == 1 && (t[1] == "add" || t[1] == "alpha");
      if (ok) e.blend = t[1] == "add" ? BLEND_ADD : BLEND_ALPHA;
    } else if (key == "duration") {
      ok = n == 1 && ToFloat(t[1], 0.0f, 3600.0f, e.duration);
    } else if (key == "rate") {
      ok = n == 1 && ToFloat(t[1], 0.0f, 10000.0f, e.rate);
    } else if (key == "burst") {
      ok = n == 1 && ToInt(t[1], 0, int(kaParticleEmitter::kHardLimit), e.burst);
    } else if (key == "life") {
      ok = n == 2 && ToFloat(t[1], 0.0f, 600.0f, e.lifeMin) &&
           ToFloat(t[2], e.lifeMin, 600.0f, e.lifeMax);
    } else if (key == "speed") {
      ok = n == 2 && ToFloat(t[1], -kBig, kBig, e.speedMin) &&
           ToFloat(t[2], -kBig, kBig, e.speedMax);
    } else if (key == "direction" || key == "spread") {
      float degrees = 0.0f;
      ok = n == 1 && ToFloat(t[1], -3600.0f, 3600.0f, degrees);
      if (ok) (key == "direction" ? e.direction : e.spread) = degrees * kDegrees;
    } else if (key == "gravity") {
      ok = n == 2 && ToFloat(t[1], -kBig, kBig, e.gravity[0]) &&
           ToFloat(t[2], -kBig, kBig, e.gravity[1]);
    } else if (key == "drag") {
      ok = n == 1 && ToFloat(t[1], 0.0f, 10.0f, e.drag);
    } else if (key == "area") {
      ok = n == 2 && ToFloat(t[1], 0.0f, kBig, e.area[0]) && ToFloat(t[2], 0.0f, kBig, e.area[1]);
    } else if (key == "size") {
      ok = (n == 2 || n == 3) && ToFloat(t[1], 0.0f, 4096.0f, e.sizeStart) &&
           ToFloat(t[2], 0.0f, 4096.0f, e.sizeEnd) &&
           (n == 2 || ToFloat(t[3], 0.0f, 1.0f, e.sizeVar));
    } else if (key == "spin") {
      ok = n == 2 && ToFloat(t[1], -kBig, kBig, e.spinMin) && ToFloat(t[2], -kBig, kBig, e.spinMax);
      e.spinMin *= kDegrees;
      e.spinMax *= kDegrees;
    } else if (key == "colour") {
      ok = n == 2 && ToColour(t[1], e.colourStart) && ToColour(t[2], e.colourEnd);
    } else if (key == "cap") {
      ok = n == 1 && ToInt(t[1], 1, int(kaParticleEmitter::kHardLimit), e.cap);
    } else {
      return fail("unknown keyword");
    }
    if (!ok) return fail("wrong values");
  }
  if (!sawHeader) {
    error = "the file is empty";
    return false;
  }
  if (emitters.empty()) {
    error = "the file has no emitter";
    return false;
  }
  return true;
}

kaParticleEffect::kaParticleEffect(kaParticleLibrary* library, std::string fileName,
                                   std::vector<kaParticleEmitterParams> emitters)
    : mLibrary(library),
      mFileName(std::move(fileName)),
      mEmitters(std::move(emitters)),
      mTextures(mEmitters.size(), 0) {
  ++mLibrary->mLiveEffects;
}

kaParticleEffect::~kaParticleEffect() {
  HGE* hge = GetEngine();
  if (mLiveEmitters != 0 && hge) {
    hge->System_Log(L"Effect %ls deleted with %d emitters still placed.",
                    Utf8ToWide(mFileName).c_str(), mLiveEmitters);
  }
  if (mTexturesCreated) ReleaseTextures();
  --mLibrary->mLiveEffects;
}

void kaParticleEffect::CreateTextures() {
  if (mTexturesCreated) return;
  kaParticleGraphics* device = mLibrary->GetDevice();
  for (size_t i = 0; i < mEmitters.size(); ++i) {
    mTextures[i] = device ? device->AcquireTexture(mEmitters[i].texture) : 0;
  }
  mTexturesCreated = true;
}

void kaParticleEffect::ReleaseTextures() {
  if (!mTexturesCreated) return;
  kaParticleGraphics* device = mLibrary->GetDevice();
  for (size_t i = 0; i < mEmitters.size(); ++i) {
    if (device) device->ReleaseTexture(mEmitters[i].texture);
    mTextures[i] = 0;
  }
  mTexturesCreated = false;
}

HTEXTURE kaParticleEffect::GetTexture(size_t index) const {
  return index < mTextures.size() ? mTextures[index] : 0;
}

std::unique_ptr<kaParticleEmitter> kaParticleEffect::GetEmitter(const std::string& name) {
  for (const kaParticleEmitterParams& params : mEmitters) {
    if (params.name == name) {
      ++mLiveEmitters;
      return std::unique_ptr<kaParticleEmitter>(new kaParticleEmitter(this, &params));
    }
  }
  return nullptr;
}
