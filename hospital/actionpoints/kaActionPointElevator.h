// The elevator door of a floor (type 8). A patient dropped here leaves the
// floor's picture and waits in the hospital's floor-transfer queue until a
// target floor is chosen: at once in a hospital of two floors, otherwise by
// one of the floor buttons shown beside the door while the player looks at
// this floor. The floor opens and closes its doors; the nurse is never sent
// here.
#pragma once

#include <memory>

#include "actionpoints/kaActionPoint.h"

class hgeGUI;
class kaElevatorQueue;

class kaActionPointElevator final : public kaActionPoint {
 public:
  static constexpr int kShutFrame = 3;
  static constexpr int kOpenFrame = 0;

  explicit kaActionPointElevator(int type);
  // The base copy with the prototype's door state and queue; buttons are
  // built at once when the queue is known.
  kaActionPointElevator(const kaActionPointElevator& prototype, int instanceId);
  // Deletes the buttons and digits, releases the door sounds.
  ~kaActionPointElevator() override;

  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override;
  void RenderAt(float dx, float dy) override;
  // The frame rectangle centred on the position; no pixel test.
  bool HitTest(float x, float y) override;
  // Doors one frame step per FrameSeconds; then the floor choice.
  void Update(float dt) override;
  // Only into an empty queue of a hospital with another floor.
  bool CanAcceptPatient(kaPatient* patient) override;
  // The patient leaves its slot and layer and rides: to the other floor at
  // once with two floors, else when a button is clicked.
  void OnPatientPlaced(kaPatient* patient) override;
  // The nurse is never sent to an elevator.
  bool AddCheckBox(float x, float y) override;
  void StopSounds() override;

  // The session's queue (not owned); the floor hands it over.
  void SetQueue(kaElevatorQueue* queue) { mQueue = queue; }
  kaElevatorQueue* GetQueue() const { return mQueue; }
  // (Re)builds one button per floor of the session (at most 4), floor 1's
  // lowest.
  void CreateButtons();
  hgeGUI* GetButtons() const { return mButtons.get(); }
  bool AreButtonsArmed() const { return mButtonsArmed; }

  // Heading: shut (towards frame 3) or open (towards frame 0); the floor
  // sets it every frame. A change plays the open or close sound.
  void SetShut(bool shut);
  bool IsShut() const { return mShut; }

 private:
  static int SessionFloorCount();

  unsigned int mOpenSound = 0;
  unsigned int mCloseSound = 0;
  kaElevatorQueue* mQueue = nullptr;
  bool mShut = true;
  float mFrameTime = 0.0f;
  std::unique_ptr<hgeGUI> mButtons;
  std::unique_ptr<kaObjectAnimation> mDigits;
  bool mButtonsArmed = false;
};
