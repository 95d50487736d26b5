// The weather of a stage in front of the building: rain (particles falling
// over the street and the storeys, with a looping rain sound) or snow
// (particles alone). Clear weather has neither. Owned by the session, made
// anew for every stage.
#pragma once

#include <memory>

class kaParticles;

class kaWeather {
 public:
  static constexpr int kClear = 0;
  static constexpr int kRain = 1;
  static constexpr int kSnow = 2;

  // One place the particles are drawn at, in design units; the camera's
  // part of y is added by Render.
  struct Offset {
    float dx;
    float dy;
  };
  struct OffsetRow {
    const Offset* offsets;
    int count;
  };

  // Clear.
  kaWeather();
  kaWeather(const kaWeather&) = delete;
  kaWeather& operator=(const kaWeather&) = delete;
  // The particles go and the rain sound is released.
  ~kaWeather();

  // Rain or snow makes its particle system, fired above the top of the
  // screen; rain also loops "RainLoop.ogg". Any type but 1 and 2 is clear.
  // What an earlier type made goes first. Always true.
  bool SetType(int type);
  int GetType() const { return mType; }
  // Steps the particles of rain or snow.
  void Update(float dt);
  // The particles at each offset of the type's row, shifted by the camera:
  // (dx, dy - cameraY), both times H / 600, plus (W - 800) / 2 across as the
  // floors are.
  void Render(float cameraY);

  kaParticles* GetParticles() const { return mParticles.get(); }
  unsigned int GetRainSound() const { return mRainSound; }
  // The offsets of a type (none for clear weather).
  static OffsetRow GetOffsets(int type);

 private:
  void Clear();

  unsigned int mRainSound = 0;
  std::unique_ptr<kaParticles> mParticles;
  int mType = kClear;
};
