// The floor tests' headless engine with the pack, plus what the tutorial
// needs: the language strings, a profile store of its own, a one-floor
// session with its points, the tutorial's arrow, and the player's clicks on
// the tutor window's OK button through the pointer.
#pragma once

#include <cstdio>
#include <string>

#include "../floor/FloorTestUtil.h"
#include "data/kaProfileStore.h"
#include "data/kaStringTable.h"
#include "hgeGUI.h"
#include "tutorial/kaTutorial.h"
#include "tutorial/kaTutorialSteps.h"
#include "ui/kaMenuButton.h"
#include "ui/kaMessageBoxImg.h"

// A floor test point that can be made dirty.
class TutorialTestPoint : public FloorTestPoint {
 public:
  TutorialTestPoint(const FloorTestPoint& prototype, int id) : FloorTestPoint(prototype, id) {}
  bool NeedsCleaning() const override { return dirty; }
  bool dirty = false;
};

class TutorialFixture : public FloorFixture {
 public:
  static constexpr float kDt = 1.0f / 60.0f;

 protected:
  void SetUp() override {
    FloorFixture::SetUp();
    ASSERT_TRUE(GetStringTable()->LoadDefault());
    // A player of its own, who has never seen the angry-patient chain.
    auto store = std::make_unique<kaProfileStore>();
    std::string path;
    if (store->GetUserFilePath(&path)) std::remove(path.c_str());
    store->Load();
    SetProfileStoreForTest(std::move(store));
    ASSERT_TRUE(GetProfileStore()->CreateProfile(L"Tess"));
    ASSERT_TRUE(GetProfileStore()->SetDefaultProfile(L"Tess"));
    hge_->Test_SetFixedDelta(kDt);
    hge_->Test_InjectMouseMove(0, 0);
    hge_->Test_InjectMouseButton(hgeKey::LButton, false);
    kaGame* game = GetGame();
    game->SetMode(kaGame::kModeCampaign);
    game->SetHospitalIndex(0);
    game->CreateFloors(1);
    GetHUD()->GetStars().lit = 1;
    tutorial_ = GetTutorial();
    ASSERT_TRUE(tutorial_->Init(L"Media\\Textures\\Tutorial\\tutorial_seta.dds"));
  }
  void TearDown() override {
    GetProfileStore()->DisableSaving();
    SetProfileStoreForTest(nullptr);
    DeleteStringTable();
    FloorFixture::TearDown();
  }

  // A new point of that type on the ground floor, hit inside a small square.
  TutorialTestPoint* Point(int type) {
    const int id = 100 + nextPoint_++;
    const float x = 100.0f + 4.0f * float(id % 100);
    FloorTestPoint prototype(type);
    auto point = std::make_unique<TutorialTestPoint>(prototype, id);
    point->SetLinkCount(1);
    point->SetHitRect(x, 300, x + 3, 320);
    point->SetPosition(x + 1.5f, 310);
    point->SetVisible(true);
    point->SetAcceptsDrops(true);
    TutorialTestPoint* raw = point.get();
    EXPECT_TRUE(GetGame()->GetFloor(0)->AddActionPoint(std::move(point)));
    return raw;
  }
  // Patients numbered 0 to count - 1 on the ground floor.
  void AddPatients(int count) {
    for (int i = 0; i < count; ++i) {
      kaPatient* patient = MakePatient();
      ASSERT_NE(patient, nullptr);
      GetGame()->GetFloor(0)->AddPatient(patient);
    }
  }

  // The patient's balloon pops up and settles.
  static void ShowBalloon(kaPatient* patient) {
    patient->ShowBalloon();
    for (int i = 0; i < 240; ++i) patient->GetBalloon()->Update(kDt);
  }

  // One frame of input, then the tutorial's update.
  void Tick() {
    ASSERT_TRUE(hge_->Test_RunFrame());
    GetMouse()->UpdatePosition();
    tutorial_->Update(kDt);
  }
  // Ticks while the window flies (at most a few seconds).
  void Settle() {
    for (int i = 0; i < 400; ++i) {
      kaMessageBoxImg* window = tutorial_->GetWindow();
      if (!window || (!window->IsOpening() && !window->IsClosing())) return;
      Tick();
    }
  }
  kaMenuButton* OkButton() const {
    kaMessageBoxImg* window = tutorial_->GetWindow();
    if (!window || !window->GetControls()) return nullptr;
    return dynamic_cast<kaMenuButton*>(window->GetControls()->GetCtrl(1));
  }
  // The player presses and releases OK with the pointer, and the window
  // flies out.
  void PressOk() {
    Settle();
    kaMenuButton* ok = OkButton();
    ASSERT_NE(ok, nullptr) << "step " << tutorial_->GetStep() << " has no OK button";
    hge_->Test_InjectMouseMove(ok->GetX(), ok->GetY());
    Tick();
    hge_->Test_InjectMouseButton(hgeKey::LButton, true);
    Tick();
    hge_->Test_InjectMouseButton(hgeKey::LButton, false);
    Tick();
    hge_->Test_InjectMouseMove(0, 0);
    Settle();
    Tick();
  }

  kaTutorial* tutorial_ = nullptr;
  int nextPoint_ = 0;
};
