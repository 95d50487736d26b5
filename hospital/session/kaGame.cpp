#include "session/kaGame.h"

#include <algorithm>
#include <string>

#include "actionpoints/kaActionPoint.h"
#include "actionpoints/kaActionPointPharmacy.h"
#include "data/kaGlobals.h"
#include "patients/kaPatient.h"
#include "patients/kaPatientFactory.h"
#include "session/kaElevatorQueue.h"
#include "session/kaLevel.h"
#include "staff/kaNursePath.h"
#include "vehicles/kaAmbulance.h"
#include "vehicles/kaHelicopter.h"
#include "vehicles/kaStretcher.h"

namespace {
std::unique_ptr<kaGame>& GameSlot() {
  static std::unique_ptr<kaGame> game;
  return game;
}

// The first hospital (0-based) whose treated patients bring coffee.
constexpr int kCoffeeFromHospital = 2;
// Treated patients per coffee in endless mode, by difficulty.
constexpr int kEndlessCoffeeThreshold[3] = {0, 2, 3};
}  // namespace

kaGame::kaGame() {
  SetPharmacySlider(GetGlobalFloat(L"kaGame", L"DefaultPharmacySliderValue"));
  SetCoffeeSlider(GetGlobalFloat(L"kaGame", L"DefaultCoffeeSliderValue"));
  SetSalarySlider(GetGlobalFloat(L"kaGame", L"DefaultSalarySliderValue"));
  ReadSalarySteps();
}

kaGame::~kaGame() {
  DeleteNursePath();
  DeleteAmbulance();
  DeleteStretcher();
  DeleteHelicopter();
  mFloors.clear();
  mElevatorQueue.reset();
  DeletePatientFactory();
}

void kaGame::CreateFloors(int count) {
  count = std::clamp(count, 0, kMaxFloors);
  kaNursePath* path = GetNursePath();
  path->Clear();
  path->SetNurse(nullptr);
  mFloors.clear();
  mElevatorQueue = std::make_unique<kaElevatorQueue>();
  for (int i = 0; i < count; ++i) {
    mFloors.push_back(std::make_unique<kaLevel>());
    mFloors.back()->SetFloorIndex(i);
    mFloors.back()->SetElevatorQueue(mElevatorQueue.get());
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
  if (mElevatorQueue) mElevatorQueue->Forget(patientNumber);
}

void kaGame::AdvanceRecipeCounter() {
  if (mHospitalIndex < kCoffeeFromHospital) return;
  ++mCoffeeCounter;
  int threshold = static_cast<int>(10.0f - 8.0f * mCoffeeSlider);
  if (mMode == kModeEndless) {
    threshold = kEndlessCoffeeThreshold[std::clamp(mEndlessDifficulty, 0, 2)];
  }
  if (mCoffeeCounter < threshold) return;
  kaLevel* ground = GetFloor(0);
  kaActionPointPharmacy::QueueCoffee(
      ground ? dynamic_cast<kaActionPointPharmacy*>(ground->GetPharmacy()) : nullptr);
  mCoffeeCounter = 0;
}

namespace {
// The patients of the queue step out at the arrival point of that floor;
// those it cannot take stay queued.
void Deliver(kaGame* game, kaElevatorQueue* queue, int floorIndex) {
  kaLevel* target = game->GetFloor(floorIndex);
  kaActionPoint* arrival = target ? target->GetElevatorArrival() : nullptr;
  std::list<kaPatient*> kept;
  for (kaPatient* patient : queue->mPatients) {
    if (!arrival || !arrival->AcceptPatient(patient)) {
      kept.push_back(patient);
      continue;
    }
    if (kaLevel* from = game->GetFloor(patient->GetFloor())) from->RemovePatient(patient);
    target->AddPatient(patient);
  }
  queue->mPatients.swap(kept);
  queue->mPending = false;
}
}  // namespace

void kaGame::ProcessElevatorQueue() {
  if (!mElevatorQueue || !mElevatorQueue->mPending) return;
  Deliver(this, mElevatorQueue.get(), mElevatorQueue->mTargetFloor);
}

void kaGame::FlushElevatorQueue() {
  if (!mElevatorQueue || mElevatorQueue->IsEmpty()) return;
  Deliver(this, mElevatorQueue.get(), mElevatorQueue->GetFront()->GetFloor());
}

void kaGame::SetPharmacySlider(float value) { mPharmacySlider = Clamp(value, 0.0f, 1.0f); }
void kaGame::SetCoffeeSlider(float value) { mCoffeeSlider = Clamp(value, 0.0f, 1.0f); }
void kaGame::SetSalarySlider(float value) { mSalarySlider = Clamp(value, 0.0f, 1.0f); }

void kaGame::ReadSalarySteps() {
  // The count comes from a data file: a typo must not become a huge array.
  constexpr int kMaxSalarySteps = 256;
  const int count = std::clamp(GetGlobalInt(L"Sliders", L"SalarySliderDiv"), 0, kMaxSalarySteps);
  mSalarySteps.assign(static_cast<size_t>(count), 0.0f);
  for (int i = 0; i < count; ++i) {
    const std::wstring key = L"SalarySlider" + std::to_wstring(i);
    mSalarySteps[static_cast<size_t>(i)] = GetGlobalFloat(L"Sliders", key.c_str());
  }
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

void kaGame::Update(float dt) {
  GetNursePath()->Update(dt);
  ProcessElevatorQueue();
  for (auto& floor : mFloors) floor->Update(dt);
}

kaGame* GetGame() {
  auto& game = GameSlot();
  if (!game) game = std::make_unique<kaGame>();
  return game.get();
}

kaGame* FindGame() { return GameSlot().get(); }

void DeleteGame() { GameSlot().reset(); }
