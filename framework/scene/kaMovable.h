// Anything with a 2-D position.
#pragma once

class kaMovable {
 public:
  virtual ~kaMovable() = default;
  virtual float* GetPosition() { return mPos; }
  virtual const float* GetPositionConst() const { return mPos; }
  virtual void SetPosition(const float pos[2]) {
    mPos[0] = pos[0];
    mPos[1] = pos[1];
  }
  virtual float GetX() const { return mPos[0]; }
  virtual float GetY() const { return mPos[1]; }
  virtual void SetX(float x) { mPos[0] = x; }
  virtual void SetY(float y) { mPos[1] = y; }
  // Both coordinates at once (the sorted-layer update runs once).
  void SetPosition(float x, float y) {
    const float pos[2] = {x, y};
    SetPosition(pos);
  }

 protected:
  float mPos[2] = {0.0f, 0.0f};
};
