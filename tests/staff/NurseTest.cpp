// The nurse: her file, the walking figure, carrying, coffee and the trail,
// poses and sparks, the outfit colour in the profile and on screen.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "HeadlessWindow.h"
#include "StaffTestUtil.h"
#include "TestPictures.h"
#include "actionpoints/kaCallback.h"
#include "assets/kaTextureEntry.h"
#include "kaEngine.h"
#include "particles/kaPyroParticles.h"
#include "scene/kaMovementLinear.h"
#include "staff/kaNurse.h"

namespace {

using staff_test::StaffTest;

// Every index on a 2 x 2 sheet of 16 x 16 frames played at 10 frames per
// second; the sheets are written by the picture test (elsewhere they are
// simply missing, which the figure logic does not mind).
std::string NurseFile() {
  std::string xml = "<NurseInfo><comment>ignored</comment>";
  for (int i = 0; i <= 20; ++i) {
    xml += "<nurseAnimation>" + std::to_string(i) + " 0 4 10 2 2 Tests\\nurse.dds 4 0 1 2 3" +
           "</nurseAnimation>";
  }
  return xml + "</NurseInfo>";
}

class Recorder : public kaCallback {
 public:
  void OnActionDone(kaNurse* nurse) override {
    ++calls;
    last = nurse;
  }
  int calls = 0;
  kaNurse* last = nullptr;
};

class NurseTest : public StaffTest {
 protected:
  std::unique_ptr<kaNurse> LoadedNurse(float x = 400.0f, float y = 300.0f) {
    auto nurse = std::make_unique<kaNurse>(x, y);
    const std::string file = NurseFile();
    EXPECT_TRUE(nurse->LoadNurseInfo(file.data(), file.size()));
    return nurse;
  }
  static std::unique_ptr<kaCarriable> Prescription(int machine = 3, int patient = 1) {
    return std::make_unique<kaCarriableTreatment>(machine, patient);
  }
  static std::unique_ptr<kaCarriable> Coffee() {
    return std::make_unique<kaCarriable>(0, kaCarriable::kCoffee);
  }
  static void Walk(kaNurse& nurse, float dx, float dy) {
    nurse.StartWalk(
        std::make_unique<kaMovementLinear>(nurse.GetX() + dx, nurse.GetY() + dy, nurse.GetSpeed()));
  }
};

TEST_F(NurseTest, AnimationLinesAreCheckedBeforeTheyAreBuilt) {
  struct Case {
    const wchar_t* line;
    bool accepted;
  };
  const Case cases[] = {
      {L"3 0 4 10 2 2 Tests\\nurse.dds 4 0 1 2 3", true},
      {L"3 1 4 10 2 2 Tests\\nurse.dds 2 7 1 2", true},  // the last two numbers
      {L"21 0 4 10 2 2 nurse.dds 1 0", false},           // not one of her indices
      {L"-1 0 4 10 2 2 nurse.dds 1 0", false},
      {L"3 0 4 10 2 2 ..\\nurse.dds 1 0", false},
      {L"3 0 4 10 2 2 /etc/nurse.dds 1 0", false},
      {L"3 0 4 10 2 2 C:nurse.dds 1 0", false},
      {L"3 0 4 10 2 2 nurse.dds 5 0 1 2", false},  // fewer numbers than n
      {L"3 0 4 10 2 2 nurse.dds 0", false},
      {L"3 0 4 10 2 2 nurse.dds -2 0", false},
      {L"3 0 4 10 2 2 nurse.dds 2 0 4", false},  // frame outside the sheet
      {L"3 0 4 10 2 2 nurse.dds 2 0 x", false},
      {L"3 0 4 10 2 2", false},
      {L"3 0 0 10 2 2 nurse.dds 1 0", false},
      {L"3 0 4 10 0 2 nurse.dds 1 0", false},
      {L"3 0 4 nan 2 2 nurse.dds 1 0", false},
      {L"3 0 4 10 2 2 nurse.dds 99999999999 0", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::string(c.line, c.line + wcslen(c.line)));
    kaNurse nurse(0.0f, 0.0f);
    EXPECT_EQ(nurse.ApplyAnimationLine(c.line), c.accepted);
    EXPECT_EQ(nurse.GetBodyAnimation(3) != nullptr, c.accepted);
    EXPECT_EQ(nurse.GetOverlay(3) != nullptr, c.accepted);
  }
  const std::wstring tooLong = L"3 0 4 10 2 2 " + std::wstring(250, L'a') + L".dds 1 0";
  kaNurse nurse(0.0f, 0.0f);
  EXPECT_FALSE(nurse.ApplyAnimationLine(tooLong.c_str()));
}

TEST_F(NurseTest, AnimationsPlayTheirSequenceOnTheirSheetAndItsGreyTwin) {
  kaNurse nurse(0.0f, 0.0f);
  ASSERT_TRUE(nurse.ApplyAnimationLine(L"4 1 4 10 2 2 Tests\\nurse.dds 2 7 1 2"));
  ASSERT_TRUE(nurse.ApplyAnimationLine(L"5 0 4 10 2 2 Tests\\plain 1 3"));
  kaObjectAnimation* body = nurse.GetBodyAnimation(4);
  EXPECT_EQ(body->GetSequence(), (std::vector<int>{1, 2}));
  EXPECT_TRUE(body->IsPlaying());
  EXPECT_FLOAT_EQ(body->GetPivotX(), 0.5f);
  EXPECT_FLOAT_EQ(body->GetPivotY(), 0.8f);
  bool flipX = false, flipY = true;
  body->GetSprite()->GetFlip(&flipX, &flipY);
  EXPECT_TRUE(flipX);
  EXPECT_FALSE(flipY);
  EXPECT_EQ(body->GetTextureEntry()->GetFileName(), L"Media\\Textures\\Tests\\nurse.dds");
  kaObjectAnimation* overlay = nurse.GetOverlay(4);
  EXPECT_EQ(overlay->GetTextureEntry()->GetFileName(), L"Media\\Textures\\Tests\\nurse_gray.dds");
  EXPECT_FALSE(overlay->IsPlaying());
  EXPECT_EQ(overlay->GetSequence(), body->GetSequence());
  // A name without an extension gets its twin all the same.
  EXPECT_EQ(nurse.GetOverlay(5)->GetTextureEntry()->GetFileName(),
            L"Media\\Textures\\Tests\\plain_gray.dds");
  // A later line for an index replaces the earlier one.
  ASSERT_TRUE(nurse.ApplyAnimationLine(L"4 0 4 10 2 2 Tests\\nurse.dds 1 3"));
  EXPECT_EQ(nurse.GetBodyAnimation(4)->GetSequence(), (std::vector<int>{3}));

  const char broken[] = "<NurseInfo><nurseAnimation>1 0";
  EXPECT_FALSE(nurse.LoadNurseInfo(broken, sizeof broken - 1));
  const char otherRoot[] = "<Other/>";
  EXPECT_FALSE(nurse.LoadNurseInfo(otherRoot, sizeof otherRoot - 1));
  EXPECT_FALSE(nurse.LoadNurseInfo(nullptr, 0));
}

TEST_F(NurseTest, ThePackFileGivesEveryAnimation) {
  kaNurse nurse(0.0f, 0.0f);
  ASSERT_TRUE(nurse.LoadNurseInfo());
  for (int i = 0; i < kaNurse::kAnimationCount; ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(nurse.GetBodyAnimation(i), nullptr);
    EXPECT_GT(nurse.GetBodyAnimation(i)->GetFrameWidth(), 0.0f);
    EXPECT_GT(nurse.GetOverlay(i)->GetFrameWidth(), 0.0f);
  }
  // The spark fires on frame 3 of the left hand pose.
  EXPECT_GE(nurse.GetBodyAnimation(kaNurse::kHandLeft)->GetSequence().size(), 4u);
}

TEST_F(NurseTest, WalkingIndexFollowsDirectionAndHands) {
  struct Hands {
    bool slot0, slot1;
    int c;
  };
  const Hands hands[] = {{false, false, 0}, {true, false, 1}, {false, true, 2}, {true, true, 3}};
  struct Direction {
    float dx, dy;
    int offset;
  };
  const Direction directions[] = {{-100, -100, 0}, {100, -100, 1}, {-100, 100, 2}, {100, 100, 3}};
  for (const Hands& h : hands) {
    for (const Direction& d : directions) {
      SCOPED_TRACE(testing::Message() << "c " << h.c << " offset " << d.offset);
      kaNurse nurse(400.0f, 300.0f);
      if (h.slot0) nurse.GetHand(0)->mCarriable = Prescription();
      if (h.slot1) nurse.GetHand(1)->mCarriable = Prescription();
      Walk(nurse, d.dx, d.dy);
      EXPECT_EQ(nurse.GetFigure().index, 4 * h.c + d.offset);
      EXPECT_TRUE(nurse.IsWalking());
    }
  }
  // The destination is turned by 0.1 radian about her.
  kaNurse nurse(0.0f, 0.0f);
  Walk(nurse, 100.0f, 0.0f);
  EXPECT_NEAR(nurse.GetMovement()->GetDestinationX(), 100.0f * std::cos(0.1f), 1e-3f);
  EXPECT_NEAR(nurse.GetMovement()->GetDestinationY(), 100.0f * std::sin(0.1f), 1e-3f);
  // She arrives and stands.
  for (int i = 0; i < 20; ++i) nurse.Update(0.1f);
  EXPECT_FALSE(nurse.IsWalking());
  EXPECT_EQ(nurse.GetFigure().index, kaNurse::kStanding);
  nurse.StartWalk(nullptr);
  EXPECT_EQ(nurse.GetMovement(), nullptr);
}

TEST_F(NurseTest, HandsTakeItemsAndGiveThemBack) {
  kaNurse nurse(0.0f, 0.0f);
  ASSERT_EQ(nurse.GetCarryLimit(), 2);
  auto first = Prescription(3, 1);
  auto second = std::make_unique<kaCarriableBedTreatment>(1, 2, 3);
  std::unique_ptr<kaCarriable> secondItem = std::move(second);
  EXPECT_TRUE(nurse.AddCarriable(first));
  EXPECT_EQ(first, nullptr);
  EXPECT_TRUE(nurse.AddCarriable(secondItem));
  EXPECT_FALSE(nurse.HasFreeHand());
  EXPECT_EQ(nurse.GetCarriedCount(), 2);

  // Full hands: the caller keeps the item; a coffee is drunk all the same.
  auto third = Prescription(19, 4);
  EXPECT_FALSE(nurse.AddCarriable(third));
  ASSERT_NE(third, nullptr);
  auto coffee = Coffee();
  EXPECT_TRUE(nurse.AddCarriable(coffee));
  EXPECT_EQ(coffee, nullptr);
  EXPECT_FLOAT_EQ(nurse.GetCoffeeTimeLeft(), 5.0f);
  EXPECT_EQ(sound_->Count(L"Media\\Audio\\CoffeeDrink.ogg"), 1);
  // A second coffee starts the boost again; it does not add up.
  for (int i = 0; i < 20; ++i) nurse.Update(0.1f);
  EXPECT_NEAR(nurse.GetCoffeeTimeLeft(), 3.0f, 1e-4f);
  coffee = Coffee();
  EXPECT_TRUE(nurse.AddCarriable(coffee));
  EXPECT_FLOAT_EQ(nurse.GetCoffeeTimeLeft(), 5.0f);

  // Prescriptions are found by machine and patient; the wrong patient is not.
  EXPECT_EQ(nurse.TakeCarriableFor(3, 2), nullptr);
  std::unique_ptr<kaCarriable> taken = nurse.TakeCarriableFor(3, 1);
  ASSERT_NE(taken, nullptr);
  EXPECT_EQ(GetCarriablePatient(taken.get()), 1);
  EXPECT_TRUE(nurse.HasFreeHand());
  EXPECT_TRUE(nurse.GetHand(0)->IsEmpty());

  // Sheets and the toolbox are no patient's prescriptions.
  auto sheets = std::make_unique<kaCarriable>(kaCarriable::kLaundryId, kaCarriable::kDirtySheets);
  std::unique_ptr<kaCarriable> sheetsItem = std::move(sheets);
  ASSERT_TRUE(nurse.AddCarriable(sheetsItem));
  EXPECT_EQ(nurse.TakeCarriableFor(10, -1), nullptr);
  EXPECT_FALSE(nurse.CarriesKind4());
  EXPECT_NE(nurse.TakeCarriableOfKind(kaCarriable::kDirtySheets), nullptr);
  auto toolbox = std::make_unique<kaCarriable>(0, kaCarriable::kToolbox);
  std::unique_ptr<kaCarriable> toolboxItem = std::move(toolbox);
  ASSERT_TRUE(nurse.AddCarriable(toolboxItem));
  EXPECT_TRUE(nurse.CarriesKind4());

  // A patient who left takes only its own prescriptions with it.
  nurse.DropItemsForPatient(7);
  EXPECT_EQ(nurse.GetCarriedCount(), 2);
  nurse.DropItemsForPatient(2);
  EXPECT_EQ(nurse.GetCarriedCount(), 1);
  EXPECT_TRUE(nurse.RemoveCarriableIf(0));
  EXPECT_FALSE(nurse.RemoveCarriableIf(0));
  EXPECT_EQ(nurse.GetCarriedCount(), 0);

  nurse.GetHand(1)->mCarriable = Prescription();
  Walk(nurse, 50.0f, 0.0f);
  nurse.Reset();
  EXPECT_EQ(nurse.GetCarriedCount(), 0);
  EXPECT_EQ(nurse.GetMovement(), nullptr);
  EXPECT_EQ(nurse.GetCoffeeTimeLeft(), 0.0f);
}

TEST_F(NurseTest, CarryLimitHasTwoHandsAtLeast) {
  struct Case {
    const char* value;
    int hands;
  };
  for (const Case c : {Case{"0", 2}, Case{"-3", 2}, Case{"1", 2}, Case{"3", 3}, Case{"500", 8}}) {
    SCOPED_TRACE(c.value);
    staff_test::InstallTuning(
        staff_test::Tuning(std::string("<mCarryLimit>") + c.value + "</mCarryLimit>"));
    auto nurse = LoadedNurse();
    EXPECT_EQ(nurse->GetCarryLimit(), c.hands);
    for (int i = 0; i < c.hands; ++i) {
      auto item = Prescription(3, i);
      EXPECT_TRUE(nurse->AddCarriable(item));
    }
    Walk(*nurse, 10.0f, 10.0f);
    EXPECT_EQ(nurse->GetFigure().index, 15);  // only the two drawn hands count
    nurse->Update(0.1f);
    nurse->RenderAt(0.0f, 0.0f);
  }
}

TEST_F(NurseTest, TrailGrowsOnlyWhileBoostedAndWalkingAndFadesAfter) {
  auto nurse = LoadedNurse();
  Walk(*nurse, 2000.0f, 0.0f);
  for (int i = 0; i < 8; ++i) nurse->Update(0.125f);
  EXPECT_TRUE(nurse->GetTrail().empty());  // no coffee

  auto coffee = Coffee();
  ASSERT_TRUE(nurse->AddCarriable(coffee));
  // A ghost every NurseTrailUpdateTime (0.25 s), each living 1 s.
  for (int i = 0; i < 8; ++i) nurse->Update(0.125f);
  ASSERT_EQ(nurse->GetTrail().size(), 4u);
  EXPECT_EQ(nurse->GetTrail().front().index, nurse->GetFigure().index);
  EXPECT_LT(nurse->GetTrail().front().x, nurse->GetTrail().back().x);
  for (int i = 0; i < 8; ++i) nurse->Update(0.125f);
  EXPECT_EQ(nurse->GetTrail().size(), 4u);  // as many come as go

  // The same floor keeps it, another empties it.
  nurse->SetFloor(0);
  EXPECT_EQ(nurse->GetTrail().size(), 4u);
  nurse->SetFloor(1);
  EXPECT_TRUE(nurse->GetTrail().empty());

  // Standing, nothing is added.
  for (int i = 0; i < 8; ++i) nurse->Update(0.125f);
  nurse->StartWalk(nullptr);
  const size_t walking = nurse->GetTrail().size();
  for (int i = 0; i < 16; ++i) nurse->Update(0.125f);
  EXPECT_LE(nurse->GetTrail().size(), walking);
  EXPECT_TRUE(nurse->GetTrail().empty());

  // When the boost ends (5 s after the coffee) the trail stops at once and
  // is gone within its lifetime.
  Walk(*nurse, 2000.0f, 0.0f);
  coffee = Coffee();
  ASSERT_TRUE(nurse->AddCarriable(coffee));
  for (int i = 0; i < 40; ++i) nurse->Update(0.125f);
  EXPECT_EQ(nurse->GetCoffeeTimeLeft(), 0.0f);
  const size_t atEnd = nurse->GetTrail().size();
  EXPECT_GT(atEnd, 0u);
  for (int i = 0; i < 4; ++i) {
    nurse->Update(0.125f);
    EXPECT_LT(nurse->GetTrail().size(), atEnd + 1);
  }
  for (int i = 0; i < 4; ++i) nurse->Update(0.125f);
  EXPECT_TRUE(nurse->GetTrail().empty());
}

TEST_F(NurseTest, ZeroTrailLifetimeAndMissingAnimationsAreSafe) {
  staff_test::InstallTuning(
      staff_test::Tuning("<NurseTrailLifeTime>0</NurseTrailLifeTime>"
                         "<NurseTrailUpdateTime>0</NurseTrailUpdateTime>"));
  // No file at all: nothing to draw or step, and nothing breaks.
  kaNurse nurse(100.0f, 100.0f);
  auto coffee = Coffee();
  ASSERT_TRUE(nurse.AddCarriable(coffee));
  Walk(nurse, 300.0f, 0.0f);
  Recorder recorder;
  for (int i = 0; i < 10; ++i) {
    nurse.Update(0.1f);
    nurse.RenderAt(0.0f, 0.0f);
  }
  EXPECT_LE(nurse.GetTrail().size(), 1u);
  // A pose without its animation ends at once and reports it.
  nurse.PlayActionPose(nullptr, &recorder);
  nurse.Update(0.1f);
  EXPECT_EQ(recorder.calls, 1);
  EXPECT_FALSE(nurse.IsPoseRunning());
}

TEST_F(NurseTest, ActionPoseReportsOnceAndHandPoseRunsUntilEnded) {
  auto nurse = LoadedNurse(400.0f, 300.0f);
  Recorder recorder;
  kaMovable left;
  left.SetPosition(100.0f, 300.0f);
  kaMovable right;
  right.SetPosition(700.0f, 300.0f);

  nurse->PlayActionPose(&left, &recorder);
  EXPECT_EQ(nurse->GetFigure().index, kaNurse::kActionLeft);
  EXPECT_TRUE(nurse->IsPoseRunning());
  // Four frames at ten a second, played once.
  for (int i = 0; i < 3; ++i) nurse->Update(0.1f);
  EXPECT_EQ(recorder.calls, 0);
  for (int i = 0; i < 5; ++i) nurse->Update(0.1f);
  EXPECT_EQ(recorder.calls, 1);
  EXPECT_EQ(recorder.last, nurse.get());
  EXPECT_FALSE(nurse->IsPoseRunning());
  EXPECT_EQ(nurse->GetPoseCallback(), nullptr);
  for (int i = 0; i < 5; ++i) nurse->Update(0.1f);
  EXPECT_EQ(recorder.calls, 1);
  EXPECT_EQ(nurse->GetFigure().index, kaNurse::kStanding);

  nurse->PlayActionPose(&right, &recorder);
  EXPECT_EQ(nurse->GetFigure().index, kaNurse::kActionRight);
  // The hand pose drops the callback: the machine that asked for the
  // first pose is not told about the second.
  nurse->PlayHandPose(&right);
  EXPECT_EQ(nurse->GetFigure().index, kaNurse::kHandRight);
  EXPECT_EQ(nurse->GetPoseCallback(), nullptr);
  for (int i = 0; i < 50; ++i) nurse->Update(0.1f);
  EXPECT_TRUE(nurse->IsPoseRunning());
  EXPECT_EQ(recorder.calls, 1);
  nurse->EndPose();
  nurse->Update(0.1f);
  EXPECT_EQ(nurse->GetFigure().index, kaNurse::kStanding);
  EXPECT_EQ(recorder.calls, 1);
}

TEST_F(NurseTest, DrawingOrderOfHandsPerIndex) {
  using Step = kaNurse::DrawStep;
  const Step body{-1, 0, 0};
  struct Case {
    int index;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {16, {body}},
      {17, {body}},
      {20, {body, {0, -20, -45}, {1, 20, -45}}},
      {0, {{0, 0, -60}, body, {1, -20, -60}}},
      {12, {{0, 0, -60}, body, {1, -20, -60}}},
      {1, {{1, 0, -60}, body, {0, 20, -60}}},
      {9, {{1, 0, -60}, body, {0, 20, -60}}},
      {2, {body, {0, -20, -60}, {1, 0, -60}}},
      {18, {body, {0, -20, -60}, {1, 0, -60}}},
      {3, {body, {1, 20, -60}, {0, 0, -60}}},
      {19, {body, {1, 20, -60}, {0, 0, -60}}},
      {15, {body, {1, 20, -60}, {0, 0, -60}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(kaNurse::GetDrawSteps(c.index), c.steps);
  }
}

TEST_F(NurseTest, OutfitColourIsWrittenToTheProfile) {
  auto store = std::make_unique<kaProfileStore>();
  ASSERT_TRUE(store->Load());
  store->DisableSaving();
  ASSERT_TRUE(store->CreateProfile(L"Ann"));
  ASSERT_TRUE(store->SetDefaultProfile(L"Ann"));
  kaProfileStore* profiles = store.get();
  SetProfileStoreForTest(std::move(store));

  kaNurse nurse(0.0f, 0.0f);
  EXPECT_FLOAT_EQ(nurse.GetColor()[0], 152.0f / 255.0f);
  nurse.SetColor(1.0f, 0.0f, 0.0f, 1.0f);
  ASSERT_NE(profiles->GetProfileValue(L"Ann", L"nurseColor"), nullptr);
  EXPECT_STREQ(profiles->GetProfileValue(L"Ann", L"nurseColor"), L"-65536");
  EXPECT_EQ(nurse.GetColor()[0], 1.0f);
  // The default colour packs without losing a step to rounding.
  EXPECT_EQ(kaNurse::PackColor(152.0f / 255.0f, 1.0f, 1.0f, 1.0f), int(0xFF98FFFFu));
  EXPECT_EQ(kaNurse::PackColor(2.0f, -1.0f, 0.5f, 1.0f), int(0xFFFF0080u));
}

// The figure drawn: a dark body under a white outfit overlay, which the
// outfit colour tints; a carried item above her head.
class NursePictureTest : public HeadlessWindow {
 protected:
  static constexpr uint32_t kBody = 0xFF202020u;

  void SetUp() override {
    ASSERT_NE(GetEngine(), nullptr);
    HeadlessWindow::SetUp();
    staff_test::InstallTuning(staff_test::Tuning());
    InstallSoundForTest(std::make_unique<staff_test::RecordingSound>());
    // 2 x 2 frames of 16 x 16; the overlay covers the upper half of each.
    std::vector<uint32_t> body(32 * 32, kBody), gray(32 * 32, 0);
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x)
        if (y % 16 < 8) gray[size_t(y * 32 + x)] = 0xFFFFFFFFu;
    const std::string folder = MakeTestFolder("nurse_media");
    ASSERT_TRUE(WriteTestPicture(folder + "/Media/Textures/Tests/nurse.dds", body, 32, 32));
    ASSERT_TRUE(WriteTestPicture(folder + "/Media/Textures/Tests/nurse_gray.dds", gray, 32, 32));
    hge_->Test_SetBaseFolder(folder);
  }
  void TearDown() override {
    DeleteTextureManager();
    InstallSoundForTest(nullptr);
    SetProfileStoreForTest(nullptr);
    SetGlobalsForTest(nullptr);
    HeadlessWindow::TearDown();
  }
};

TEST_F(NursePictureTest, OverlayTakesTheOutfitColour) {
  kaNurse nurse(400.0f, 300.0f);
  const std::string file = NurseFile();
  ASSERT_TRUE(nurse.LoadNurseInfo(file.data(), file.size()));
  nurse.Update(0.0f);
  // The frame stands on her position at 0.8 of its height: rows 287..302.
  Frame([&] { nurse.Render(); });
  EXPECT_TRUE(NearColour(Pixel(400, 290), 0x98FFFFu)) << "default tint";
  EXPECT_TRUE(NearColour(Pixel(400, 300), kBody & 0xFFFFFFu)) << "body below the overlay";

  nurse.SetColor(1.0f, 0.0f, 0.0f, 1.0f);
  Frame([&] { nurse.Render(); });
  EXPECT_TRUE(NearColour(Pixel(400, 290), 0xFF0000u));
  EXPECT_TRUE(NearColour(Pixel(400, 300), kBody & 0xFFFFFFu));
  EXPECT_EQ(Pixel(400, 320), 0u);

  // Half transparent: half the red over half the dark body.
  nurse.SetAlpha(0.5f);
  Frame([&] { nurse.Render(); });
  EXPECT_TRUE(NearColour(Pixel(400, 290), 0x880808u, 3));
}

TEST_F(NursePictureTest, CarriedItemShowsAboveHerHead) {
  kaNurse nurse(400.0f, 300.0f);
  ASSERT_TRUE(nurse.LoadNurseInfo());  // the pack's nurse
  nurse.Update(0.0f);
  Frame([&] { nurse.Render(); });
  const int empty = LitPixels();
  EXPECT_GT(empty, 200);
  auto item = std::make_unique<kaCarriableTreatment>(3, 0);
  std::unique_ptr<kaCarriable> prescription = std::move(item);
  ASSERT_TRUE(nurse.AddCarriable(prescription));
  nurse.Update(0.1f);
  Frame([&] { nurse.Render(); });
  EXPECT_GT(LitPixels(), empty + 100);
  EXPECT_TRUE(SaveTestPicture(hge_->Test_GetFrame(), kW, kH, "nurse-carrying.png"));
}

TEST_F(NursePictureTest, SparkFiresOncePerEntryIntoTheStrikeFrame) {
  for (int pose : {kaNurse::kHandLeft, kaNurse::kHandRight}) {
    SCOPED_TRACE(pose);
    kaNurse nurse(400.0f, 300.0f);
    const std::string file = NurseFile();
    ASSERT_TRUE(nurse.LoadNurseInfo(file.data(), file.size()));
    ASSERT_TRUE(nurse.GetHandEffect()->HasFile());
    kaMovable point;
    point.SetPosition(pose == kaNurse::kHandLeft ? 100.0f : 700.0f, 300.0f);
    nurse.PlayHandPose(&point);
    ASSERT_EQ(nurse.GetFigure().index, pose);
    // Two turns of four frames at ten a second, in small steps.
    int fired = 0;
    size_t emitters = 0;
    for (int i = 0; i < 32; ++i) {
      nurse.Update(0.025f);
      const size_t now = nurse.GetHandEffect()->GetEmitters().size();
      if (now > emitters) ++fired;
      emitters = now;
    }
    EXPECT_EQ(fired, pose == kaNurse::kHandLeft ? 2 : 0);
  }
}

}  // namespace
