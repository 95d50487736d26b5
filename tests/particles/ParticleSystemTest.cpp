// The .psi particle system and its scene wrapper: the file record, inert
// systems, following a target, and what a fired system draws.
#include <cmath>
#include <cstring>
#include <memory>

#include "ParticleTestUtil.h"
#include "Particles.h"
#include "PicturesParticles.h"
#include "assets/kaTextureEntry.h"
#include "assets/kaTextureManager.h"
#include "hgeParticleSystem.h"
#include "particles/kaParticles.h"
#include "scene/kaLayer.h"

namespace particles {
namespace {

// Particles that stay where they are born, live long and keep one colour.
hgeParticleSystemInfo StillInfo(uint32_t colour = 0xFFFF0000u) {
  // Only the emission, life and colour are set. The tests also rely on the defaults of the other
  // fields giving no movement, since they compare particle positions with the place of birth.
  hgeParticleSystemInfo info;
  info.emission = 100;
  info.lifetime = -1;
  info.particleLifeMin = 10;
  info.particleLifeMax = 10;
  info.colourStart = colour;
  info.colourEnd = colour;
  return info;
}

TEST(PsiRecord, RoundTripAndRefusals) {
  // Three fields get values unlike those of StillInfo, so that the comparison below would notice
  // if they were lost on the way.
  hgeParticleSystemInfo info = StillInfo();
  info.direction = 1.25f;
  info.spinVar = 0.5f;
  info.colourEnd = 0x12345678u;
  std::vector<uint8_t> bytes = EncodePsiFile(info);
  ASSERT_EQ(bytes.size(), kPsiFileSize);
  hgeParticleSystemInfo back;
  // A value the file does not hold, to show that a successful parse overwrites what was there.
  back.emission = -5;
  ASSERT_TRUE(hgeParticleSystem::ParseInfo(bytes.data(), bytes.size(), back));
  // Compares the whole record as bytes, so a field that changes in the round trip is caught
  // without being named here.
  EXPECT_EQ(std::memcmp(&back, &info, sizeof info), 0);

  struct Case {
    const char* what;
    std::vector<uint8_t> data;
  };
  std::vector<Case> cases;
  // Each case starts from the valid bytes or the valid record and spoils one thing, so a refusal
  // can be put down to that one check.
  cases.push_back({"short", std::vector<uint8_t>(bytes.begin(), bytes.end() - 1)});
  cases.push_back({"long", bytes});
  cases.back().data.push_back(0);
  cases.push_back({"magic", bytes});
  cases.back().data[0] = 'X';
  cases.push_back({"version", bytes});
  cases.back().data[4] = 2;
  hgeParticleSystemInfo bad = info;
  bad.particleLifeMax = std::nanf("");
  cases.push_back({"not finite", EncodePsiFile(bad)});
  bad = info;
  // Gives a maximum life of 9 against a minimum of 10.
  bad.particleLifeMax = info.particleLifeMin - 1;
  cases.push_back({"life max below min", EncodePsiFile(bad)});
  bad = info;
  bad.emission = -1;
  cases.push_back({"negative emission", EncodePsiFile(bad)});
  for (const Case& c : cases) {
    hgeParticleSystemInfo out;
    // A marker: if the parser wrote fields before it had checked them all, 42 would be replaced by
    // the file's emission.
    out.emission = 42;
    EXPECT_FALSE(hgeParticleSystem::ParseInfo(c.data.data(), c.data.size(), out)) << c.what;
    EXPECT_EQ(out.emission, 42) << c.what << ": a refused file leaves the output alone";
  }
}

TEST(PsiRecord, PackFilesAreReadable) {
  int psi = 0;
  for (const PackFile& file : ParticleFiles()) {
    // The length is tested first because compare throws when its start, size() - 4, wraps round on
    // a shorter name.
    if (file.name.size() < 4 || file.name.compare(file.name.size() - 4, 4, ".psi") != 0) continue;
    hgeParticleSystemInfo info;
    EXPECT_TRUE(hgeParticleSystem::ParseInfo(file.data.data(), file.data.size(), info))
        << file.name;
    ++psi;
  }
  // The exact count also keeps the test from passing when no particle file is found and the loop
  // checks nothing.
  EXPECT_EQ(psi, 5);  // hudexplosion, angry, happyhearts, rain, snow
}

TEST(ParticleSystem, EmitsWhileFiredStopsAtLifetime) {
  hgeParticleSystemInfo info = StillInfo();
  // At 100 particles a second, 0.1 s of emission gives about 10. The bounds of 8 and 11 leave room
  // for the partial step where emission ends.
  info.lifetime = 0.1f;
  hgeParticleSystem ps(info, nullptr);
  ps.MoveTo(50, 60, true);
  ps.Update(0.05f);
  EXPECT_EQ(ps.GetParticlesAlive(), 0u) << "not fired";
  ps.Fire();
  // Ten steps of 0.02 s make 0.2 s, twice the lifetime, so emission is over well before the count
  // is taken.
  for (int i = 0; i < 10; ++i) ps.Update(0.02f);
  const size_t born = ps.GetParticlesAlive();
  EXPECT_GE(born, 8u);
  EXPECT_LE(born, 11u);
  EXPECT_FALSE(ps.IsEmitting());
  for (const auto& p : ps.GetParticles()) {
    EXPECT_FLOAT_EQ(p.x, 50);
    EXPECT_FLOAT_EQ(p.y, 60);
  }
  // Particles live 10 s, so none can die here; a changed count would mean that the system still
  // emits.
  ps.Update(0.1f);
  EXPECT_EQ(ps.GetParticlesAlive(), born);
  // Passing true removes the living particles as well as ending emission.
  ps.Stop(true);
  EXPECT_EQ(ps.GetParticlesAlive(), 0u);
}

class ParticlesFixture : public MediaFixture {
 protected:
  void SetUp() override {
    MediaFixture::SetUp();
    // Needs the base SetUp to have run, since WriteMedia builds its path from folder_.
    ASSERT_TRUE(WriteMedia("still.psi", Bytes(EncodePsiFile(StillInfo()))));
  }
};

TEST_F(ParticlesFixture, MissingOrBrokenFileGivesAnInertSystemAndOneLogLine) {
  // Cut to 20 bytes, so the file is found but refused by its length, while the other name is not
  // found at all.
  ASSERT_TRUE(WriteMedia("short.psi", Bytes(EncodePsiFile(StillInfo())).substr(0, 20)));
  for (const wchar_t* name : {L"Media\\Tests\\nothere.psi", L"Media\\Tests\\short.psi"}) {
    SCOPED_TRACE(testing::Message() << name);
    // Drops the 12 characters of the folder part, leaving a name such as "short.psi" to look for
    // in the log.
    const std::wstring leaf = std::wstring(name).substr(12);
    // The log may already hold such lines, so only the difference counts. It is taken after the
    // calls below, so logging again on each update or draw would fail the test.
    const int before = LogLinesWith(hge_, leaf);
    kaParticles fx(nullptr, 10, 10, name, 0, 0, 8, 8, BLEND_ALPHA);
    fx.SetActive(true);
    fx.GetParticleSystem()->Fire();
    fx.Update(0.5f);
    fx.Render();
    EXPECT_TRUE(fx.GetParticleSystem()->IsInert());
    EXPECT_EQ(fx.GetParticleSystem()->GetParticlesAlive(), 0u);
    EXPECT_EQ(LogLinesWith(hge_, leaf) - before, 1);
  }
}

TEST_F(ParticlesFixture, InactiveObjectNeitherFollowsNorAges) {
  kaMovable target;
  target.SetPosition(100, 100);
  kaParticles fx(nullptr, 0, 0, L"Media\\Tests\\still.psi", 0, 0, 8, 8, BLEND_ALPHA);
  hgeParticleSystem* ps = fx.GetParticleSystem();
  ASSERT_FALSE(ps->IsInert());
  EXPECT_FALSE(fx.IsActive());
  fx.Follow(&target, 5, -5);
  // Follow places the object at once, even while inactive: 100 + 5 = 105.
  EXPECT_FLOAT_EQ(fx.GetX(), 105);
  ps->Fire();
  target.SetPosition(300, 300);
  fx.Update(0.5f);
  EXPECT_EQ(ps->GetParticlesAlive(), 0u);
  EXPECT_FLOAT_EQ(fx.GetX(), 105) << "an inactive object stays";
  float x = 0, y = 0;
  // The emitter is still where the constructor put it: neither Follow nor an inactive Update has
  // passed the new place on to it.
  ps->GetPosition(&x, &y);
  EXPECT_FLOAT_EQ(x, 0);
  EXPECT_FLOAT_EQ(y, 0);
}

TEST_F(ParticlesFixture, MovingTheTargetMovesTheEmitterNotTheParticlesInFlight) {
  kaMovable target;
  target.SetPosition(100, 100);
  kaParticles fx(nullptr, 0, 0, L"Media\\Tests\\still.psi", 0, 0, 8, 8, BLEND_ALPHA);
  hgeParticleSystem* ps = fx.GetParticleSystem();
  fx.Follow(&target, 0, 0);
  fx.SetActive(true);
  ps->Fire();
  fx.Update(0.1f);
  // A copy, because the next Update changes the system's own list.
  const std::vector<hgeParticleSystem::Particle> before = ps->GetParticles();
  ASSERT_GE(before.size(), 5u);
  // The emitter has just gone from 0 to 100. Particles strung out between the two would show that
  // this first move was treated as travel.
  for (const auto& p : before)
    EXPECT_FLOAT_EQ(p.x, 100) << "the first emission starts at the place";

  target.SetPosition(300, 140);
  fx.Update(0.05f);
  float x = 0, y = 0;
  ps->GetPosition(&x, &y);
  EXPECT_FLOAT_EQ(x, 300);
  EXPECT_FLOAT_EQ(y, 140);
  EXPECT_FLOAT_EQ(fx.GetX(), 300);
  const auto& after = ps->GetParticles();
  // With a life of 10 s no particle has died, so the first before.size() entries are still the old
  // ones and the rest are new.
  ASSERT_GT(after.size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) {
    EXPECT_FLOAT_EQ(after[i].x, 100);
    EXPECT_FLOAT_EQ(after[i].y, 100);
  }
  // The new ones lie along the way to the new place.
  for (size_t i = before.size(); i < after.size(); ++i) {
    EXPECT_GE(after[i].x, 100);
    EXPECT_LE(after[i].x, 300);
  }
}

TEST_F(ParticlesFixture, TakesAndGivesBackOneTextureReference) {
  const std::vector<Picture> pictures = ParticlePictures();
  ASSERT_FALSE(pictures.empty());  // the particle sheet comes first
  std::vector<uint8_t> dds;
  ASSERT_TRUE(RenderPictureDds(pictures[0], dds));
  ASSERT_TRUE(WriteMedia("sheet.dds", Bytes(dds)));
  kaTextureEntry* texture = GetTextureManager()->GetTexture(L"Media\\Tests\\sheet.dds");
  // Read after GetTexture, so that a reference taken by the lookup itself is not counted as the
  // object's.
  const int before = texture->GetReferenceCount();
  {
    kaParticles fx(texture, 0, 0, L"Media\\Tests\\still.psi", 0, 64, 32, 32, BLEND_ALPHA);
    EXPECT_EQ(texture->GetReferenceCount(), before + 1);
    EXPECT_NE(texture->GetTexture(), 0u) << "the drawn particle sheet loads";
  }
  EXPECT_EQ(texture->GetReferenceCount(), before);
}

class ParticlesDrawing : public WindowFixture {};

TEST_F(ParticlesDrawing, FiredSystemDrawsNearItsPlaceAtFullAlphaInAFadedLayer) {
  ASSERT_TRUE(WriteMedia("still.psi", Bytes(EncodePsiFile(StillInfo(0xFFFF0000u)))));
  // Allocated with new because the layer takes ownership further down.
  auto* fx =
      new kaParticles(nullptr, 400, 300, L"Media\\Tests\\still.psi", 0, 0, 8, 8, BLEND_ALPHA);
  Frame([&] { fx->Render(); });
  int inside = 0, outside = 0;
  // A half-size of 6 leaves 2 pixels to spare around a centred 8 by 8 particle, which reaches 4
  // from its place.
  CountLit(400, 300, 6, &inside, &outside);
  EXPECT_EQ(inside + outside, 0) << "nothing before it is fired";

  fx->GetParticleSystem()->Fire();
  fx->SetActive(true);
  fx->Update(0.1f);
  kaLayer layer;
  fx->SetLayer(&layer);  // the layer deletes it
  layer.SetAlpha(0.5f);
  Frame([&] { layer.Render(); });
  CountLit(400, 300, 6, &inside, &outside);
  EXPECT_GT(inside, 20);
  EXPECT_EQ(outside, 0);
  // At the layer's alpha of 0.5 the red over black would come out near half strength, not 0xFF.
  EXPECT_EQ(Pixel(400, 300), 0xFF0000u) << "the layer's alpha leaves the particles alone";
  EXPECT_EQ(fx->GetAlpha(), 0.0f);

  // Drawn at an offset through the transpose.
  Frame([&] { fx->RenderAt(-100, 50); });
  // The offset moves the expected centre from (400, 300) to (300, 350).
  CountLit(300, 350, 6, &inside, &outside);
  EXPECT_GT(inside, 20);
  EXPECT_EQ(outside, 0);
}

TEST_F(ParticlesDrawing, MissingFileDrawsNothing) {
  kaParticles fx(nullptr, 400, 300, L"Media\\Tests\\gone.psi", 0, 0, 8, 8, BLEND_ALPHA);
  // The same calls that make a loaded system draw, so an empty picture is due to the absent file
  // alone.
  fx.GetParticleSystem()->Fire();
  fx.SetActive(true);
  fx.Update(0.1f);
  Frame([&] { fx.Render(); });
  int inside = 0, outside = 0;
  CountLit(400, 300, 6, &inside, &outside);
  EXPECT_EQ(inside + outside, 0);
}

}  // namespace
}  // namespace particles
