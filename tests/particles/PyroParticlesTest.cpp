// The particle library and the placed effect: the effect file format, fixed
// stepping, expiry, spread, and the lifetimes of emitters, files and library.
#include <cmath>
#include <map>
#include <memory>
#include <set>

#include "ParticleTestUtil.h"
#include "Particles.h"
#include "particles/kaParticleEffect.h"
#include "particles/kaParticleEmitter.h"
#include "particles/kaParticleLibrary.h"
#include "particles/kaPyroParticles.h"
#include "particles/kaSpreadRandom.h"

namespace particles {
namespace {

// Still: one motionless particle a step, for ever. Short: emits for 0.1 s,
// particles live 0.05 s. Square: a solid red square of 10 pixels.
const char kTestEffect[] = R"(pyro 1
emitter Still
duration 0
rate 50
life 20 20

emitter Short   # stops by itself
duration 0.1
rate 50
life 0.05 0.05

emitter Square
blend alpha
duration 0
rate 50
life 5 5
size 10 10
colour FFFF0000 FFFF0000
)";

// Shares no emitter name with the first effect, so a test can tell which of the two files is
// loaded.
const char kOtherEffect[] = R"(pyro 1
emitter Other
rate 100
life 1 1
)";

class PyroFixture : public MediaFixture {
 protected:
  void SetUp() override {
    MediaFixture::SetUp();
    // Both files must be on disk before a test body runs, as the effects are loaded by path in
    // their constructors or by LoadFile.
    ASSERT_TRUE(WriteMedia("test.pyro", kTestEffect));
    ASSERT_TRUE(WriteMedia("other.pyro", kOtherEffect));
  }
  static constexpr const wchar_t* kTest = L"Media\\Tests\\test.pyro";
  static constexpr const wchar_t* kOther = L"Media\\Tests\\other.pyro";
};

TEST(SpreadRandom, FifteenBitValuesMappedInFloatingPoint) {
  kaSpreadRandom random;
  // Each starts at the opposite end of the range, so the first number drawn replaces both.
  int lo = kaSpreadRandom::kMax, hi = 0;
  std::set<float> distinct;
  // With 20000 draws over 32768 values, an even generator comes within 100 of both ends almost
  // surely, which is what the two limits after the loop ask for.
  for (int i = 0; i < 20000; ++i) {
    const int r = random.Next();
    ASSERT_GE(r, 0);
    ASSERT_LE(r, 32767);
    lo = std::min(lo, r);
    hi = std::max(hi, r);
    // Takes a further number from the same generator, so the integers checked above and the signed
    // values come from alternate draws.
    const float s = random.NextSigned();
    ASSERT_GE(s, -1.0f);
    ASSERT_LE(s, 1.0f);
    distinct.insert(s);
  }
  EXPECT_LT(lo, 100);
  EXPECT_GT(hi, 32667);
  // Dividing in integers would leave only three results; floating point gives thousands of them.
  EXPECT_GT(distinct.size(), 1000u) << "not just -1, 0 and 1";
  // Two fresh generators must agree on their first number, so nothing such as the clock may go
  // into the starting state. Tests that depend on spread repeat exactly because of this.
  kaSpreadRandom again;
  kaSpreadRandom first;
  EXPECT_EQ(again.Next(), first.Next()) << "the same start every run";
}

TEST(EffectFormat, MalformedFilesAreRefused) {
  // Apart from the empty text, each entry is a nearly valid file with one fault, named by its
  // label.
  const struct {
    const char* what;
    const char* text;
  } cases[] = {
      {"empty", ""},
      {"other version", "pyro 2\nemitter a\n"},
      {"no emitter", "pyro 1\n# nothing\n"},
      {"value before emitter", "pyro 1\nrate 5\nemitter a\n"},
      {"repeated name", "pyro 1\nemitter a\nemitter a\n"},
      {"not a number", "pyro 1\nemitter a\nrate lots\n"},
      {"trailing text", "pyro 1\nemitter a\nrate 5x\n"},
      {"nan", "pyro 1\nemitter a\nrate nan\n"},
      {"huge", "pyro 1\nemitter a\nrate 1e30\n"},
      {"life max below min", "pyro 1\nemitter a\nlife 2 1\n"},
      {"missing value", "pyro 1\nemitter a\nspeed 5\n"},
      {"extra value", "pyro 1\nemitter a\ndrag 1 2\n"},
      {"short colour", "pyro 1\nemitter a\ncolour FFFFFFF FFFFFFFF\n"},
      {"unknown key", "pyro 1\nemitter a\nwobble 1\n"},
      {"bad blend", "pyro 1\nemitter a\nblend multiply\n"},
  };
  for (const auto& c : cases) {
    std::vector<kaParticleEmitterParams> emitters;
    std::string error;
    EXPECT_FALSE(kaParticleEffect::Parse(c.text, emitters, error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
    // A refused file must not leave behind the emitters read before the fault, such as the first
    // "a" in the repeated name case.
    EXPECT_TRUE(emitters.empty()) << c.what;
  }

  std::vector<kaParticleEmitterParams> emitters;
  std::string error;
  // One accepted file covers the lenient side of the format: CRLF line ends, a comment after a
  // name, a texture path with a backslash, and an emitter with no settings.
  ASSERT_TRUE(kaParticleEffect::Parse(
      "pyro 1\r\nemitter A # c\r\ntexture Media\\x.dds 1 2 3 4\r\nblend alpha\r\nspread 90\r\n"
      "colour 80FF0000 00000000\r\nemitter B\r\n",
      emitters, error))
      << error;
  ASSERT_EQ(emitters.size(), 2u);
  EXPECT_EQ(emitters[0].name, "A");
  EXPECT_EQ(emitters[0].texture, L"Media\\x.dds");
  EXPECT_EQ(emitters[0].rect[3], 4.0f);
  EXPECT_EQ(emitters[0].blend, BLEND_ALPHA);
  // The file gives the spread in degrees and the parser stores radians, so 90 becomes about
  // 1.5708.
  EXPECT_NEAR(emitters[0].spread, 3.14159265f / 2, 1e-5);
  EXPECT_EQ(emitters[0].colourStart, 0x80FF0000u);
  // B names no blend, so this checks the default.
  EXPECT_EQ(emitters[1].blend, BLEND_ADD);
}

TEST(EffectFormat, PackFilesHoldTheNamedEmitters) {
  const std::map<std::string, std::vector<std::string>> expected = {
      {"Media/Particles/ClothesDust.pyro", {"ClothesDust"}},
      {"Media/Particles/brokeMachine.pyro", {"brokeMachine"}},
      {"Media/Particles/cleanMachine.pyro", {"cleanMachine"}},
      {"Media/Particles/OphthalmologyDust.pyro", {"OphthalmologyDust"}},
      {"Media/Particles/DentistSparks.pyro", {"DentistSparks"}},
      {"Media/Particles/Operation.pyro", {"OperationStars", "OperationSparks"}},
      {"Media/Particles/LumraSparks.pyro", {"LumraSparks"}},
      {"Media/Particles/raindrop.pyro", {"raindrop"}},
      {"Media/Particles/Goal.pyro", {"Emitter"}},
      {"Media/Particles/Expert.pyro", {"Emitter"}},
      {"Media/Particles/CongratsLeft.pyro", {"Emitter"}},
      {"Media/Particles/CongratsRight.pyro", {"Emitter"}},
      {"Media/Particles/CongratsSuperLeft.pyro", {"Emitter"}},
      {"Media/Particles/CongratsSuperRight.pyro", {"Emitter"}},
  };
  // Counts the listed files that turn up in the pack. Without it, a file missing from the pack
  // would go unnoticed, since the loop only visits what is there.
  size_t found = 0;
  for (const PackFile& file : ParticleFiles()) {
    auto it = expected.find(file.name);
    // Files outside the table are passed over, so adding an effect to the pack does not break this
    // test.
    if (it == expected.end()) continue;
    ++found;
    std::vector<kaParticleEmitterParams> emitters;
    std::string error;
    ASSERT_TRUE(kaParticleEffect::Parse(
        std::string_view(reinterpret_cast<const char*>(file.data.data()), file.data.size()),
        emitters, error))
        << file.name << ": " << error;
    std::vector<std::string> names;
    for (const auto& e : emitters) names.push_back(e.name);
    // Compares the order as well as the names, which matters for the file with two emitters.
    EXPECT_EQ(names, it->second) << file.name;
  }
  EXPECT_EQ(found, expected.size());
}

TEST_F(PyroFixture, FixedStepsKeepTheRemainder) {
  kaPyroParticles fx(kTest);
  ASSERT_TRUE(fx.HasFile());
  // Still has a rate of 50, which at a step of 0.02 s is one particle a step, so the particle
  // count doubles as a count of steps.
  ASSERT_TRUE(fx.FireAt(L"Still", 0, 0, 0, 10, 20));
  // The entry in the list keeps ownership. The pointer stays good because Still never expires and
  // nothing here clears the list.
  const kaParticleEmitter* emitter = fx.GetEmitters()[0].emitter.get();
  // 0.05 s holds two whole steps, 0.04, and leaves 0.01 for the next call.
  fx.Update(0.05f);
  EXPECT_NEAR(fx.GetClock(), 0.04f, 1e-5);
  EXPECT_NEAR(fx.GetStepRemainder(), 0.01f, 1e-5);
  EXPECT_EQ(emitter->GetParticleCount(), 2u);
  // The 0.01 carried over and this 0.01 make up the third step. If the remainder were thrown away,
  // no step would run.
  fx.Update(0.01f);
  EXPECT_NEAR(fx.GetClock(), 0.06f, 1e-5);
  EXPECT_NEAR(fx.GetStepRemainder(), 0.0f, 1e-5);
  EXPECT_EQ(emitter->GetParticleCount(), 3u);
  fx.Update(0.019f);
  EXPECT_NEAR(fx.GetClock(), 0.06f, 1e-5) << "a fast frame runs no step";
  // 0.019 carried over plus 0.2 makes 0.219, which is ten more steps: 3 + 10 = 13 particles.
  fx.Update(0.2f);
  EXPECT_EQ(emitter->GetParticleCount(), 13u) << "a slow frame runs several";
}

TEST_F(PyroFixture, SpentEmitterExpiresAfterTwoTenthsAndIsReleasedOnce) {
  kaPyroParticles fx(kTest);
  // Short is fired first so that it is entry 0 in the loop below.
  ASSERT_TRUE(fx.FireAt(L"Short", 0, 0, 0, 0, 0));
  ASSERT_TRUE(fx.FireAt(L"Still", 0, 0, 0, 0, 0));
  EXPECT_EQ(fx.GetFile()->GetLiveEmitters(), 2);
  float lastActive = 0.0f;
  float removedAt = -1.0f;
  // Goes one step at a time to catch the step on which the entry vanishes; the limit of 50 steps,
  // one second, ends the loop if it never does.
  for (int i = 0; i < 50 && removedAt < 0; ++i) {
    fx.Update(kaPyroParticles::kStep);
    if (fx.GetEmitters().size() == 2) {
      // Saved on every pass because the value goes away together with the entry.
      lastActive = fx.GetEmitters()[0].lastActive;
      EXPECT_LE(fx.GetClock() - lastActive, 0.2f + 1e-4f);
    } else {
      removedAt = fx.GetClock();
    }
  }
  ASSERT_GT(removedAt, 0.0f) << "the spent emitter was never dropped";
  // Emission ends at 0.1 s, but the last particles live 0.05 s longer and must keep the emitter
  // active.
  EXPECT_GT(lastActive, 0.1f) << "it stayed active while its particles lived";
  EXPECT_GT(removedAt - lastActive, 0.2f - 1e-4f);
  // Expiry is only noticed on a step, so it may come up to one step of 0.02 s after the 0.2 s are
  // over.
  EXPECT_LE(removedAt - lastActive, 0.22f + 1e-4f);
  ASSERT_EQ(fx.GetEmitters().size(), 1u);
  EXPECT_EQ(fx.GetEmitters()[0].emitter->GetParams().name, "Still");
  // Two were placed and one is gone. A second release of the same emitter would bring the count to
  // 0.
  EXPECT_EQ(fx.GetFile()->GetLiveEmitters(), 1) << "released exactly once";
  for (int i = 0; i < 50; ++i) fx.Update(kaPyroParticles::kStep);
  EXPECT_EQ(fx.GetEmitters().size(), 1u) << "a looping emitter never expires";
  EXPECT_EQ(fx.GetFile()->GetLiveEmitters(), 1);
}

TEST_F(PyroFixture, WithoutAutoExpireASpentEmitterStays) {
  kaPyroParticles fx(kTest);
  ASSERT_TRUE(fx.AddEmitter(L"Short", fx.GetClock(), 0, 0, 0, 0, 0));
  fx.SetAutoExpire(false);
  // One second is far beyond the 0.15 s that Short is active plus the 0.2 s wait, so with expiry
  // on the entry would be gone.
  fx.Update(1.0f);
  EXPECT_FALSE(fx.GetEmitters()[0].emitter->IsActive());
  EXPECT_EQ(fx.GetEmitters().size(), 1u);
  fx.ClearEmitters();
  EXPECT_EQ(fx.GetFile()->GetLiveEmitters(), 0);
}

TEST_F(PyroFixture, SpreadStaysInItsBoxTurnedByTheAngle) {
  struct Case {
    float spreadX, spreadY, angle;
    float maxDx, maxDy;  // largest offsets allowed
    bool exact;
  };
  // The angle turns the offset, not the place: with a quarter turn (10, 0) becomes (0, 10), while
  // a half turn maps the box onto itself.
  const Case cases[] = {
      {0, 0, 0, 0, 0, true},
      {10, 10, 0, 10, 10, false},
      {10, 0, 0, 10, 0, false},
      {10, 0, 3.14159265f / 2, 0, 10, false},  // a quarter turn swaps the axes
      {0, 4, 3.14159265f, 0, 4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "spread " << c.spreadX << "," << c.spreadY << " angle " << c.angle);
    kaPyroParticles fx(kTest);
    ASSERT_TRUE(fx.FireAt(L"Still", c.spreadX, c.spreadY, c.angle, 100, 200));
    // 200 steps give about 200 particles, and with a life of 20 s all of them are still there to
    // be measured.
    fx.Update(4.0f);
    const auto& ps = fx.GetEmitters()[0].emitter->GetParticles();
    ASSERT_GE(ps.size(), 150u);
    float dxMax = 0, dyMax = 0;
    for (const auto& p : ps) {
      dxMax = std::max(dxMax, std::fabs(p.x - 100));
      dyMax = std::max(dyMax, std::fabs(p.y - 200));
    }
    // The small allowance takes up float rounding, as the cosine of a quarter turn does not come
    // out at exactly 0.
    EXPECT_LE(dxMax, c.maxDx + 1e-3f);
    EXPECT_LE(dyMax, c.maxDy + 1e-3f);
    if (c.exact) {
      EXPECT_EQ(dxMax, 0.0f);
      EXPECT_EQ(dyMax, 0.0f);
    } else {
      // The upper limits alone would also pass if the spread were ignored, so the widest offset
      // has to reach 0.7 of the box.
      EXPECT_GT(std::max(dxMax, dyMax), 0.7f * std::max(c.maxDx, c.maxDy)) << "uses the range";
    }
  }
}

TEST_F(PyroFixture, FiringTwiceGivesIndependentEmittersAndMovingMovesThemAll) {
  kaPyroParticles fx(kTest);
  ASSERT_TRUE(fx.FireAt(L"Still", 0, 0, 0, 10, 10));
  fx.Update(0.1f);
  // Fired after five steps, so its origin is 0.1 on the effect's clock and it ends with 5
  // particles against 10 for the first.
  ASSERT_TRUE(fx.FireAt(L"Still", 0, 0, 0, 50, 50));
  fx.Update(0.1f);
  const auto& list = fx.GetEmitters();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_NE(list[0].emitter.get(), list[1].emitter.get());
  EXPECT_NEAR(list[0].origin, 0.0f, 1e-5);
  EXPECT_NEAR(list[1].origin, 0.1f, 1e-5);
  EXPECT_EQ(list[0].emitter->GetParticleCount(), 10u);
  EXPECT_EQ(list[1].emitter->GetParticleCount(), 5u);

  // Both emitters go to the same point although they were fired at 10 and 50: the position is set,
  // not added as a shift.
  fx.SetPosition(300, 400);
  for (const auto& r : list) {
    EXPECT_EQ(r.x, 300);
    EXPECT_EQ(r.y, 400);
  }
  fx.SetX(7);
  for (const auto& r : list) EXPECT_EQ(r.x, 7);
  fx.SetY(8);
  for (const auto& r : list) EXPECT_EQ(r.y, 8);
}

TEST_F(PyroFixture, LoadingASecondFileReleasesTheFirstFilesEmittersFirst) {
  // The log shows the order of release: a new line with this text would mean that a file went
  // while emitters from it were still placed. Taken as a difference, because earlier tests may
  // have logged too.
  const int before = LogLinesWith(hge_, L"still placed");
  kaPyroParticles fx(kTest);
  ASSERT_TRUE(fx.FireAt(L"Still", 0, 0, 0, 0, 0));
  ASSERT_TRUE(fx.FireAt(L"Short", 0, 0, 0, 0, 0));
  fx.Update(0.1f);
  ASSERT_TRUE(fx.LoadFile(kOther));
  EXPECT_TRUE(fx.GetEmitters().empty());
  EXPECT_FALSE(fx.FireAt(L"Still", 0, 0, 0, 0, 0)) << "the old file's emitter is gone";
  ASSERT_TRUE(fx.FireAt(L"Other", 0, 0, 0, 0, 0));
  fx.Update(0.1f);
  EXPECT_GT(fx.GetEmitters()[0].emitter->GetParticleCount(), 0u);
  EXPECT_EQ(LogLinesWith(hge_, L"still placed"), before);
}

TEST_F(PyroFixture, DestroyingWithLiveEmittersReleasesThemBeforeTheFile) {
  const int before = LogLinesWith(hge_, L"still placed") + LogLinesWith(hge_, L"files loaded");
  {
    kaPyroParticles fx(kTest);
    ASSERT_TRUE(fx.FireAt(L"Still", 0, 0, 0, 0, 0));
    ASSERT_TRUE(fx.FireAt(L"Square", 3, 3, 0, 0, 0));
    fx.Update(0.3f);
  }
  EXPECT_EQ(LogLinesWith(hge_, L"still placed") + LogLinesWith(hge_, L"files loaded"), before);
}

TEST_F(PyroFixture, LibraryLifetimeCounts) {
  // A version other than the library's own gets no library at all.
  EXPECT_EQ(CreateParticleLibrary(0x10108), nullptr);
  std::unique_ptr<kaParticleLibrary> library = CreateParticleLibrary(kParticleLibraryVersion);
  ASSERT_NE(library, nullptr);
  std::unique_ptr<kaParticleEffect> file = library->LoadFile("Media/Tests/test.pyro");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(library->GetLiveEffects(), 1);
  {
    std::unique_ptr<kaParticleEmitter> a = file->GetEmitter("Still");
    std::unique_ptr<kaParticleEmitter> b = file->GetEmitter("Still");
    EXPECT_EQ(file->GetLiveEmitters(), 2);
    // An unknown name gives null, and the count is back to 0 after the scope, so the failed
    // request left nothing behind.
    EXPECT_EQ(file->GetEmitter("Nope"), nullptr);
  }
  EXPECT_EQ(file->GetLiveEmitters(), 0);
  file.reset();
  EXPECT_EQ(library->GetLiveEffects(), 0);
  library->Shutdown();
  // The file is still on disk and loaded a moment ago, so the null comes from the shutdown.
  EXPECT_EQ(library->LoadFile("Media/Tests/test.pyro"), nullptr);
  DestroyParticleLibrary(std::move(library));
}

TEST_F(PyroFixture, MissingOrBrokenFileLeavesNoFileAndOneLogLine) {
  ASSERT_TRUE(WriteMedia("broken.pyro", "pyro 1\nemitter a\nrate ?\n"));
  for (const wchar_t* name : {L"Media\\Tests\\absent.pyro", L"Media\\Tests\\broken.pyro"}) {
    SCOPED_TRACE(testing::Message() << name);
    const std::wstring leaf = std::wstring(name).substr(12);
    const int before = LogLinesWith(hge_, leaf);
    kaPyroParticles fx(name);
    EXPECT_FALSE(fx.HasFile());
    // Without a file, firing fails and the update and drawing calls do nothing harmful; none of
    // them may log a further line.
    EXPECT_FALSE(fx.FireAt(L"a", 0, 0, 0, 0, 0));
    fx.Update(0.1f);
    fx.Render();
    EXPECT_EQ(LogLinesWith(hge_, leaf) - before, 1);
  }
}

class PyroDrawing : public WindowFixture {};

TEST_F(PyroDrawing, FiredEmitterDrawsNearItsPlaceAndUncapsAfterDrawing) {
  ASSERT_TRUE(WriteMedia("test.pyro", kTestEffect));
  kaPyroParticles fx(L"Media\\Tests\\test.pyro");
  ASSERT_TRUE(fx.FireAt(L"Square", 0, 0, 0, 250, 150));
  // Five steps put five particles on the same spot, so together they cover no more than one
  // square.
  fx.Update(0.1f);
  EXPECT_TRUE(fx.GetEmitters()[0].emitter->IsCapped());
  Frame([&] { fx.RenderAt(0, 0); });
  int inside = 0, outside = 0;
  // The square of 10 reaches 5 pixels from its centre, just within the half-size of 6.
  CountLit(250, 150, 6, &inside, &outside);
  EXPECT_GT(inside, 50);
  EXPECT_EQ(outside, 0);
  EXPECT_EQ(Pixel(250, 150), 0xFF0000u);
  // Update left the emitter capped and drawing cleared it; the flag is read on both sides of the
  // first frame.
  EXPECT_FALSE(fx.GetEmitters()[0].emitter->IsCapped());
  // Drawn again with no Update between, so the particles must survive being drawn. The offset
  // moves the centre from (250, 150) to (350, 100).
  Frame([&] { fx.RenderAt(100, -50); });
  CountLit(350, 100, 6, &inside, &outside);
  EXPECT_GT(inside, 50);
  EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace particles
