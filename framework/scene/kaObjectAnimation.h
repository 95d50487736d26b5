// A sprite that shows cells of a sprite sheet (columns x rows equal cells,
// frame n at column n mod columns, row n div columns) in a sequence at a
// frame rate, forward or backward, looping or once.
#pragma once

#include <vector>

#include "scene/kaObject.h"
#include "scene/kaUpdateable.h"

class kaObjectAnimation : public kaObject, public kaUpdateable {
 public:
  // Flag bits and the values callers use.
  enum Flags {
    kForward = 1,
    kStopAtFirst = 2,
    kLoop = 4,
    kOnce = 8,
    kForwardLoop = kForward | kLoop,      // 5
    kForwardOnce = kForward | kOnce,      // 9
    kBackwardOnce = kStopAtFirst | kOnce  // 10
  };

  // Acquires the texture; frame size = image size / (columns, rows); shows
  // cell 0. Not playing, empty sequence, flags 5.
  kaObjectAnimation(kaTextureEntry* texture, float x, float y, float fps, int frameCount,
                    int columns, int rows);
  // No texture yet (SetSheet fills it), flags 5.
  kaObjectAnimation();
  // The object copy plus grid, play state, timing, flags and sequence.
  kaObjectAnimation(const kaObjectAnimation& other);
  kaObjectAnimation& operator=(const kaObjectAnimation&) = delete;
  ~kaObjectAnimation() override;

  // The cell of the current frame.
  bool HitTest(float x, float y) override;
  // Effects, then the frames: several may pass in one step, the last shows.
  void Update(float dt) override;

  // Shows cell n of the sheet; n becomes the current frame.
  void SetFrame(int n);
  // From the first entry (forward) or the last (backward); nothing without
  // a sequence.
  void Play();
  void Stop() { mPlaying = false; }
  bool IsPlaying() const { return mPlaying; }
  int GetCurrentFrame() const { return mCurrentFrame; }

  // Replaces the sheet: the texture, its grid and frame size (display size
  // too), the sprite on cell 0 with its colour, flips and blend kept. The
  // texture is loaded for its size; a hidden animation keeps no reference.
  void SetSheet(kaTextureEntry* texture, int frameCount, int columns, int rows);

  // Frame numbers in play order; the position goes back to the start.
  void SetSequence(std::vector<int> sequence);
  const std::vector<int>& GetSequence() const { return mSequence; }
  void SetSequenceIndex(int index);
  int GetSequenceIndex() const { return mSequenceIndex; }
  // fps <= 0 holds the current frame.
  void SetFps(float fps);
  float GetFps() const { return mFps; }
  float GetFrameTime() const { return mFrameTime; }
  void SetFlags(int flags) { mFlags = flags; }
  int GetFlags() const { return mFlags; }
  int GetColumns() const { return mColumns; }
  int GetRows() const { return mRows; }
  int GetFrameCount() const { return mFrameCount; }

 protected:
  // A grid of at least one cell each way.
  void SetGrid(int frameCount, int columns, int rows);

  int mColumns = 1;
  int mRows = 1;
  bool mPlaying = false;
  int mSequenceIndex = 0;
  int mCurrentFrame = 0;
  int mFrameCount = 0;
  float mFps = 0.0f;
  float mFrameTime = 0.0f;  // 0: frames do not advance
  float mTimeLeft = 0.0f;
  std::vector<int> mSequence;
  int mFlags = kForwardLoop;
};
