// Objects with a rotation angle in radians.
#pragma once

class kaRotatable {
 public:
  virtual ~kaRotatable() = default;
  virtual float GetRotation() const = 0;
  virtual void SetRotation(float radians) = 0;
};
