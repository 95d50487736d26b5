#include "session/kaGame.h"

#include <algorithm>

#include "patients/kaPatientFactory.h"
#include "session/kaLevel.h"
#include "vehicles/kaAmbulance.h"
#include "vehicles/kaHelicopter.h"
#include "vehicles/kaStretcher.h"

namespace {
std::unique_ptr<kaGame>& GameSlot() {
  static std::unique_ptr<kaGame> game;
  return game;
}
}  // namespace

kaGame::kaGame() = default;

kaGame::~kaGame() {
  DeleteAmbulance();
  DeleteStretcher();
  DeleteHelicopter();
  mFloors.clear();
  DeletePatientFactory();
}

void kaGame::CreateFloors(int count) {
  count = std::clamp(count, 0, kMaxFloors);
  mFloors.clear();
  for (int i = 0; i < count; ++i) {
    mFloors.push_back(std::make_unique<kaLevel>());
    mFloors.back()->SetFloorIndex(i);
  }
  mCurrentFloor = std::max(count - 1, 0);
}

kaLevel* kaGame::GetFloor(int index) const {
  if (index < 0 || index >= GetFloorCount()) return nullptr;
  return mFloors[static_cast<size_t>(index)].get();
}

void kaGame::GoToFloor(int floor) {
  if (floor >= 0 && floor < GetFloorCount()) mCurrentFloor = floor;
}

void kaGame::ForgetPatient(int patientNumber) {
  for (auto& floor : mFloors) floor->ForgetPatient(patientNumber);
}

bool kaGame::HasActionPointType(int type) const {
  return std::any_of(mFloors.begin(), mFloors.end(), [type](const auto& floor) {
    return floor->CountActionPointsOfType(type) > 0;
  });
}

int kaGame::CountPatients() const {
  int count = 0;
  for (const auto& floor : mFloors) count += static_cast<int>(floor->GetPatientList().size());
  return count;
}

// No floor-transfer queue yet: nobody rides.
void kaGame::FlushElevatorQueue() {}

void kaGame::Update(float dt) {
  for (auto& floor : mFloors) floor->Update(dt);
}

kaGame* GetGame() {
  auto& game = GameSlot();
  if (!game) game = std::make_unique<kaGame>();
  return game.get();
}

kaGame* FindGame() { return GameSlot().get(); }

void DeleteGame() { GameSlot().reset(); }
