// A headless engine with the pack's tuning, pictures, animations, object file
// and patient data, for the floor tests; points the tests control; a sound
// service that records what is played.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "HeadlessWindow.h"
#include "actionpoints/kaActionPoint.h"
#include "actionpoints/kaActionPointCatalogue.h"
#include "actionpoints/kaActionPointMumHandler.h"
#include "assets/kaAnimationTable.h"
#include "assets/kaFontCache.h"
#include "assets/kaTextureManager.h"
#include "audio/kaSoundDummy.h"
#include "data/kaGlobals.h"
#include "hud/kaHUD.h"
#include "input/kaMouse.h"
#include "kaEngine.h"
#include "patients/kaPatient.h"
#include "patients/kaPatientFactory.h"
#include "session/kaElevatorQueue.h"
#include "session/kaGame.h"
#include "session/kaLevel.h"
#include "staff/kaNursePath.h"
#include "tutorial/kaTutorial.h"
#include "vehicles/kaAmbulance.h"
#include "vehicles/kaHelicopter.h"
#include "vehicles/kaStretcher.h"

// Plays nothing and remembers every file it was asked to play.
class RecordingSound : public kaSoundDummy {
 public:
  bool PlaySound(unsigned int& source, const std::wstring& fileName, bool loop,
                 bool keep) override {
    played.push_back(fileName);
    if (!source) source = ++mLastHandle;
    (void)loop;
    (void)keep;
    return true;
  }
  int Count(const std::wstring& fileName) const {
    return int(std::count(played.begin(), played.end(), fileName));
  }
  std::vector<std::wstring> played;

 private:
  unsigned int mLastHandle = 0;
};

// A point without a picture: its hit rectangle is the area given, it takes
// drops unless told otherwise, and it notes what the floor asks of it.
class FloorTestPoint : public kaActionPoint, public kaActionPointMumHandler {
 public:
  explicit FloorTestPoint(int type) : kaActionPoint(type) {}
  FloorTestPoint(const FloorTestPoint& prototype, int id) : kaActionPoint(prototype, id) {}

  // Visible, slots at its position, hit inside (x1, y1)-(x2, y2).
  static std::unique_ptr<FloorTestPoint> Make(int type, int id, int slots, float x1, float y1,
                                              float x2, float y2) {
    FloorTestPoint prototype(type);
    auto point = std::make_unique<FloorTestPoint>(prototype, id);
    point->SetLinkCount(slots);
    point->SetHitRect(x1, y1, x2, y2);
    point->SetPosition((x1 + x2) / 2.0f, (y1 + y2) / 2.0f);
    point->SetVisible(true);
    point->mAcceptsDrops = true;
    return point;
  }

  std::unique_ptr<kaActionPoint> Clone(int id) const override {
    return std::make_unique<FloorTestPoint>(*this, id);
  }
  bool CanAcceptPatient(kaPatient* patient) override {
    ++offered;
    return refuse ? false : kaActionPoint::CanAcceptPatient(patient);
  }
  void OnPatientPlaced(kaPatient* patient) override {
    // Seated: the point draws it from now on.
    patient->SetLayer(nullptr);
  }
  void OnPatientReturned(kaPatient* patient) override { patient->SetLayer(nullptr); }
  void OnPatientGone(int number) override { gone.push_back(number); }
  void OnMumArrived() override { ++mumArrivals; }
  void SetAcceptsDrops(bool accepts) { mAcceptsDrops = accepts; }

  bool refuse = false;
  int offered = 0;
  int mumArrivals = 0;
  std::vector<int> gone;
};

class FloorFixture : public HeadlessWindow {
 public:
  static int StartNode() { return GetGlobalInt(L"kaPatient", L"PatientStartNode"); }
  static int ChairNode() { return GetGlobalInt(L"kaPatient", L"PatientChairNode"); }

 protected:
  void SetUp() override {
    ASSERT_NE(GetEngine(), nullptr);  // the pack attached, as in the game
    HeadlessWindow::SetUp();
    GetEngine()->Random_Seed(99);
    // The pack's tuning for every test of the program, so that values kept
    // on first use are the same whichever test runs first.
    SetGlobalsForTest(nullptr);
    auto sound = std::make_unique<RecordingSound>();
    sound_ = sound.get();
    InstallSoundForTest(std::move(sound));
    ASSERT_TRUE(GetAnimationTable()->Load());
    ASSERT_TRUE(GetActionPointCatalogue()->Load());
    ASSERT_TRUE(GetPatientFactory()->Load());
    GetPatientFactory()->ResetForStage(0, 0);
  }
  void TearDown() override {
    DeleteGame();
    DeleteNursePath();
    DeleteTutorial();
    DeleteHUD();
    DeleteMouse();
    DeleteAmbulance();
    DeleteStretcher();
    DeleteHelicopter();
    DeletePatientFactory();
    DeleteActionPointCatalogue();
    DeleteFontCache();
    DeleteAnimationTable();
    DeleteTextureManager();
    DeleteSound();
    HeadlessWindow::TearDown();
  }

  // A patient of kind 0 whose course is the machines given (a leading 0:
  // finished), made by the pack's factory; the floor does not hold it yet.
  static kaPatient* MakePatient(std::vector<int> machines = {3, 0}) {
    kaPatientFactory* factory = GetPatientFactory();
    kaCourseEntry course;
    course.startHealth = 100.0f;
    course.machines = machines;
    kaPatient* patient = factory->CreatePatientOfKind(0, course, false);
    if (!patient) return nullptr;
    auto plan = std::make_unique<kaPatientCourse>();
    plan->mMachines = machines;
    patient->SetCourse(std::move(plan));
    return patient;
  }

  // A pixel of the patient where its own hit test holds.
  static bool FindHit(kaPatient* patient, float& x, float& y) {
    for (y = patient->GetY() - 150.0f; y < patient->GetY() + 60.0f; y += 2.0f) {
      for (x = patient->GetX() - 60.0f; x < patient->GetX() + 60.0f; x += 2.0f) {
        if (patient->HitTest(x, y)) return true;
      }
    }
    return false;
  }

  // What a frame of play does for the floors, without the stage's clock,
  // spawning and breakdowns: the click queue, the floor-transfer queue, then
  // every floor.
  static void StepFloors(float dt) {
    kaGame* game = GetGame();
    GetNursePath()->Update(dt);
    game->ProcessElevatorQueue();
    for (int i = 0; i < game->GetFloorCount(); ++i) game->GetFloor(i)->Update(dt);
  }

  // Steps the session's floors until done() holds, at most frames times.
  template <typename Done>
  static bool StepUntil(Done done, int frames = 2000, float dt = 0.05f) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      StepFloors(dt);
    }
    return done();
  }

  RecordingSound* sound_ = nullptr;
};
