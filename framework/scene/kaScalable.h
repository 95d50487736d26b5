// A scale pair, (1, 1) by default.
#pragma once

// Keeps the pair in one protected array that the virtual setters write and the getters read, so a
// subclass can override a setter to react; GetScale fills the caller's array and returns it.
class kaScalable {
 public:
  virtual ~kaScalable() = default;
  virtual void SetScale(float s) { mScale[0] = mScale[1] = s; }
  virtual void SetScaleXY(float sx, float sy) {
    mScale[0] = sx;
    mScale[1] = sy;
  }
  virtual void SetScaleX(float sx) { mScale[0] = sx; }
  virtual void SetScaleY(float sy) { mScale[1] = sy; }
  virtual float* GetScale(float out[2]) const {
    out[0] = mScale[0];
    out[1] = mScale[1];
    return out;
  }
  virtual float GetScaleX() const { return mScale[0]; }
  virtual float GetScaleY() const { return mScale[1]; }

 protected:
  float mScale[2] = {1.0f, 1.0f};
};
