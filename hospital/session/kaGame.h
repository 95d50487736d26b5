// The hospital being played, reached through GetGame: its floors (index 0 is
// the ground floor), the game mode, the hospital and the floor on display.
//
// This session loads no hospital file yet and runs no stage: floors are made
// empty by CreateFloors and filled by their owners.
#pragma once

#include <memory>
#include <vector>

class kaLevel;

class kaGame {
 public:
  static constexpr int kModeCampaign = 0;
  static constexpr int kModeEndless = 1;
  static constexpr int kMaxFloors = 4;

  kaGame();
  kaGame(const kaGame&) = delete;
  kaGame& operator=(const kaGame&) = delete;
  // The vehicles are deleted before the floors: a floor deletes what stands in
  // its layers, and a vehicle may stand there. The patient factory goes too.
  ~kaGame();

  // Replaces the floors by count empty ones (clamped to 0..4), indices set,
  // the top floor on display.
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

  // A patient left the hospital: every floor forgets its number.
  void ForgetPatient(int patientNumber);
  // Some floor holds a point of that type (visible or not).
  bool HasActionPointType(int type) const;
  // Patients in the lists of all floors.
  int CountPatients() const;
  // The riders of the floor-transfer queue get out at once (the nurse takes
  // the elevator).
  void FlushElevatorQueue();
  // The pharmacy expense slider, 0 to 1.
  void SetPharmacySlider(float value) { mPharmacySlider = value; }
  float GetPharmacySlider() const { return mPharmacySlider; }

  // Every floor steps one frame, in index order.
  void Update(float dt);

 private:
  int mMode = kModeCampaign;
  int mEndlessDifficulty = 0;
  int mHospitalIndex = 0;
  int mCurrentFloor = 0;
  float mPharmacySlider = 0.0f;
  std::vector<std::unique_ptr<kaLevel>> mFloors;
};

// The session, created on first use.
kaGame* GetGame();
// The session if one exists, else null; never creates one.
kaGame* FindGame();
// Ends the session; the next GetGame makes a new one.
void DeleteGame();
