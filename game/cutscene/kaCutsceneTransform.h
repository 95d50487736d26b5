// A timed action of a cutscene on one of its images: it either starts an
// effect that brings a property to a value within a given time, or sets
// something at once. The player starts each action when its time comes and
// deletes it right after; the effects it started live on in the image.
#pragma once

class kaObject;

class kaCutsceneTransform {
 public:
  // Spans up to this many seconds set their value at once.
  static constexpr float kInstant = 0.000001f;

  virtual ~kaCutsceneTransform();
  // Runs the action over duration seconds (0: at once).
  virtual void Start(float duration) = 0;
  // Sets the final value at once.
  virtual void Apply() = 0;
  virtual void SetTarget(kaObject* target) { mTarget = target; }
  kaObject* GetTarget() const { return mTarget; }

 protected:
  // The speed that covers distance in duration seconds; false when the span
  // is instant or no float holds the speed (the value is then set at once).
  static bool SpeedOver(double distance, float duration, float& speed);

  kaObject* mTarget = nullptr;
};
