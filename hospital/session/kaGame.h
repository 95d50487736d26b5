// The hospital being played, reached through GetGame: its floors (index 0 is
// the ground floor) and their floor-transfer queue, the game mode, the
// hospital and the floor on display, the weather, the coffee counter and the
// expense sliders the floors and points read.
//
// This session loads no hospital file yet and runs no stage: floors are made
// empty by CreateFloors and loaded by their owners (kaLevel::Load).
#pragma once

#include <memory>
#include <vector>

class kaElevatorQueue;
class kaLevel;

class kaGame {
 public:
  static constexpr int kModeCampaign = 0;
  static constexpr int kModeEndless = 1;
  static constexpr int kMaxFloors = 4;

  static constexpr int kWeatherClear = 0;
  static constexpr int kWeatherRain = 1;
  static constexpr int kWeatherSnow = 2;

  kaGame();
  kaGame(const kaGame&) = delete;
  kaGame& operator=(const kaGame&) = delete;
  // The click queue goes first (it must not touch the points of deleted
  // floors), then the vehicles (a floor deletes what stands in its layers,
  // and a vehicle may stand there), the floors, the floor-transfer queue
  // (with the patients riding in it) and the patient factory.
  ~kaGame();

  // Replaces the floors by count empty ones (clamped to 0..4), indices set,
  // the top floor on display, and the floor-transfer queue by an empty one.
  // The click queue is emptied and loses its nurse first: she stood on the
  // old floors.
  void CreateFloors(int count);
  int GetFloorCount() const { return static_cast<int>(mFloors.size()); }
  // Null outside 0..count-1.
  kaLevel* GetFloor(int index) const;

  // 0 campaign, 1 endless.
  void SetMode(int mode) { mMode = mode; }
  int GetMode() const { return mMode; }
  // 0, 1 or 2 in endless mode.
  void SetEndlessDifficulty(int difficulty) { mEndlessDifficulty = difficulty; }
  int GetEndlessDifficulty() const { return mEndlessDifficulty; }
  void SetHospitalIndex(int index) { mHospitalIndex = index; }
  int GetHospitalIndex() const { return mHospitalIndex; }

  // The floor on display; GoToFloor ignores an index outside the floors.
  void GoToFloor(int floor);
  int GetCurrentFloor() const { return mCurrentFloor; }

  // A patient left the hospital: every floor forgets its number, then it
  // leaves the floor-transfer queue.
  void ForgetPatient(int patientNumber);
  // A treated patient: from the third hospital on, every few of them the
  // ground floor's pharmacy makes a coffee (fewer with a higher coffee
  // slider; by difficulty in endless mode).
  void AdvanceRecipeCounter();
  int GetCoffeeCounter() const { return mCoffeeCounter; }
  void SetCoffeeCounter(int count) { mCoffeeCounter = count; }

  // The floor-transfer queue of the floors (owned); null before CreateFloors.
  kaElevatorQueue* GetElevatorQueue() const { return mElevatorQueue.get(); }
  // A chosen ride: each queued patient leaves its floor's list and steps out
  // at the target floor's arrival point. Patients the target floor cannot
  // take stay queued.
  void ProcessElevatorQueue();
  // The nurse takes the elevator: the queued patients step out at once on the
  // floor where they boarded.
  void FlushElevatorQueue();

  // 0 clear, 1 rain, 2 snow. Only the type is kept: there are no weather
  // pictures or particles yet.
  void SetWeather(int weather) { mWeather = weather; }
  int GetWeather() const { return mWeather; }
  // The expense sliders, each clamped to 0..1.
  void SetPharmacySlider(float value);
  float GetPharmacySlider() const { return mPharmacySlider; }
  void SetCoffeeSlider(float value);
  float GetCoffeeSlider() const { return mCoffeeSlider; }
  void SetSalarySlider(float value);
  float GetSalarySlider() const { return mSalarySlider; }
  // The salary slider's steps, the seconds it adds to a treatment: section
  // Sliders, SalarySliderDiv values "SalarySlider%d" (missing ones 0). Read
  // when the session is made.
  void ReadSalarySteps();
  const std::vector<float>& GetSalarySteps() const { return mSalarySteps; }
  int GetSalaryStepCount() const { return static_cast<int>(mSalarySteps.size()); }
  // Some floor holds a point of that type (visible or not).
  bool HasActionPointType(int type) const;
  // Patients in the lists of all floors.
  int CountPatients() const;

  // The nurse's click queue, the floor-transfer queue, then every floor in
  // index order.
  void Update(float dt);

 private:
  int mMode = kModeCampaign;
  int mEndlessDifficulty = 0;
  int mHospitalIndex = 0;
  int mCurrentFloor = 0;
  int mWeather = kWeatherClear;
  int mCoffeeCounter = 0;
  float mPharmacySlider = 0.0f;
  float mCoffeeSlider = 0.0f;
  float mSalarySlider = 0.0f;
  std::vector<float> mSalarySteps;
  std::vector<std::unique_ptr<kaLevel>> mFloors;
  std::unique_ptr<kaElevatorQueue> mElevatorQueue;
};

// The session, created on first use.
kaGame* GetGame();
// The session if one exists, else null; never creates one.
kaGame* FindGame();
// Ends the session; the next GetGame makes a new one.
void DeleteGame();
