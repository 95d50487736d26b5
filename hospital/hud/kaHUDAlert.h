// The column of low-health alerts in the head-up display: one ring button
// per weak patient, with a small picture of the patient, flying in from the
// right edge into a row right of the satisfaction meter. It blinks faster as
// the patient weakens, with a coin sound each time it lights, and goes as
// soon as the patient is well enough, gone, finished or picked up. A click
// shows the patient's floor, or picks the patient up when it is shown.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "hgeGUI.h"
#include "scene/kaObjectAnimation.h"

class kaMenuButton;
class kaPatient;

class kaHUDAlert {
 public:
  struct Entry {
    int patientNumber = 0;
    int buttonId = 0;
    std::unique_ptr<kaObjectAnimation> picture;  // may be null
    float blinkTimer = 0.0f;
    bool lit = false;
  };

  static constexpr const wchar_t* kBlinkSound = L"Media\\Audio\\PatientCoinMeter.ogg";

  // leftX: where the row begins (the meter's width).
  explicit kaHUDAlert(float leftX = 0.0f);
  ~kaHUDAlert();
  kaHUDAlert(const kaHUDAlert&) = delete;
  kaHUDAlert& operator=(const kaHUDAlert&) = delete;

  // An alert for the patient unless one exists for its number (a null
  // patient adds nothing); a mother carrying her child shows the child.
  void AddPatient(kaPatient* patient);
  // Prunes, places and blinks the alerts; with dt > 0 handles a click.
  void Update(float dt);
  // Each button, then its picture over it.
  void Render();
  // No alerts; button ids start at 1 again.
  void Clear();

  // The patients alerted, oldest first.
  std::vector<int> GetPatientNumbers() const;
  const std::map<int, Entry>& GetEntries() const { return mEntries; }
  kaMenuButton* GetButton(int buttonId) const;
  int GetNextButtonId() const { return mNextButtonId; }
  unsigned int GetSoundHandle() const { return mSound; }
  float GetLeftX() const { return mLeftX; }
  // The row's top, 50 x H/600.
  float GetTop() const { return mTop; }

 private:
  void Remove(std::map<int, Entry>::iterator& it);
  void HandleClick(int buttonId);

  float mLeftX;
  float mTop;
  unsigned int mSound = 0;
  std::map<int, Entry> mEntries;
  std::unique_ptr<hgeGUI> mGui;
  int mNextButtonId = 1;
};
