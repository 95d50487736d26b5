// The vehicle tests' fixture: the pack's hospitals, a sound service that
// counts what is started (a sound kept while it plays is not started again
// until it is released), stepping the vehicles by the frame time.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../game_session/SessionTestUtil.h"
#include "actionpoints/kaActionPointAmbulance.h"
#include "actionpoints/kaActionPointHelicopter.h"
#include "actionpoints/kaActionPointStretcher.h"
#include "patients/kaPatientChild.h"
#include "patients/kaPatientMum.h"
#include "scene/kaObjectAnimation.h"
#include "vehicles/kaAmbulance.h"
#include "vehicles/kaHelicopter.h"
#include "vehicles/kaStretcher.h"

namespace vehicle_test {

// Every source plays until it is released.
class PlayingSound : public kaSoundDummy {
 public:
  bool PlaySound(unsigned int& source, const std::wstring& fileName, bool, bool keep) override {
    if (keep && source != 0) return true;
    if (source) Release(source);
    ++started[fileName];
    source = ++mNext;
    return true;
  }
  bool Release(unsigned int& source) override {
    source = 0;
    return true;
  }
  bool IsPlaying(unsigned int source) override { return source != 0; }
  int Started(const std::wstring& name) const {
    auto it = started.find(L"Media\\Audio\\" + name + L".ogg");
    return it == started.end() ? 0 : it->second;
  }

  std::map<std::wstring, int> started;

 private:
  unsigned int mNext = 0;
};

constexpr float kDt = 1.0f / 30.0f;

// A point where the vehicle's picture is hit, searched around it.
template <typename Vehicle>
bool HitOn(Vehicle* vehicle, float& x, float& y) {
  for (y = vehicle->GetY() - 150.0f; y < vehicle->GetY() + 60.0f; y += 3.0f) {
    for (x = vehicle->GetX() - 100.0f; x < vehicle->GetX() + 100.0f; x += 3.0f) {
      if (vehicle->HitTest(x, y)) return true;
    }
  }
  return false;
}

class VehicleTest : public SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    auto sound = std::make_unique<PlayingSound>();
    sounds_ = sound.get();
    InstallSoundForTest(std::move(sound));
  }

  // The ground floor of pack hospital index, its bay and its stretcher spot.
  kaLevel* Hospital(int index) {
    kaGame* game = LoadPackHospital(index);
    ground_ = game->GetFloor(0);
    for (const auto& [id, point] : ground_->GetActionPoints()) {
      if (auto* bay = dynamic_cast<kaActionPointAmbulance*>(point)) bay_ = bay;
      if (auto* spot = dynamic_cast<kaActionPointStretcher*>(point)) spot_ = spot;
    }
    EXPECT_NE(bay_, nullptr);
    EXPECT_NE(spot_, nullptr);
    return ground_;
  }

  // A frame of the vehicles and of every floor (the spot steps the
  // stretcher); at most frames frames until done() holds.
  template <typename Done>
  bool Drive(Done done, int frames = 900) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      GetAmbulance()->Update(kDt);
      if (FindHelicopter()) GetHelicopter()->Update(kDt);
      StepFloors(kDt);
    }
    return done();
  }
  bool DriveTo(int ambulanceState) {
    return Drive([&] { return GetAmbulance()->GetState() == ambulanceState; });
  }
  // Away with nothing under way, then in to the bay.
  void Park() {
    GetAmbulance()->Reset();
    GetAmbulance()->Arrive();
    ASSERT_TRUE(DriveTo(kaAmbulance::kParked));
  }

  // A child of the pack handed out of its mother's arms, both on the ground
  // floor (which owns them).
  kaPatientChild* Child() {
    kaCourseEntry course;
    course.startHealth = 100.0f;
    course.machines = {3, 0};
    auto* mother = dynamic_cast<kaPatientMum*>(
        GetPatientFactory()->CreatePatientOfKind(kaPatient::kKindMother, course, false));
    EXPECT_NE(mother, nullptr);
    if (!mother) return nullptr;
    kaPatientChild* child = mother->GetChild();
    mother->HandOutChild();
    ground_->AddPatient(mother);
    ground_->AddPatient(child);
    return child;
  }
  kaPatient* Adult() {
    kaPatient* patient = MakePatient();
    ground_->AddPatient(patient);
    return patient;
  }

  PlayingSound* sounds_ = nullptr;
  kaLevel* ground_ = nullptr;
  kaActionPointAmbulance* bay_ = nullptr;
  kaActionPointStretcher* spot_ = nullptr;
};

}  // namespace vehicle_test
