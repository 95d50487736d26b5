/*
 * Advances a frame sequence by elapsed time and shows the matching cell by moving the sprite's
 * texture rectangle. SetSheet fixes the grid and cell size, on which SetFrame and HitTest depend;
 * SetSequence supplies the cells and Play starts from the end that the direction flag selects.
 * Update then turns the time used up into a number of passes, moves mSequenceIndex by that many
 * and calls SetFrame. mSequenceIndex is a place in the sequence, while mCurrentFrame is a cell of
 * the sheet.
 */
#include "scene/kaObjectAnimation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "assets/kaTextureEntry.h"

kaObjectAnimation::kaObjectAnimation(kaTextureEntry* texture, float x, float y, float fps,
                                     int frameCount, int columns, int rows) {
  mPos[0] = x;
  mPos[1] = y;
  SetSheet(texture, frameCount, columns, rows);
  SetFps(fps);
}

kaObjectAnimation::kaObjectAnimation() = default;

kaObjectAnimation::kaObjectAnimation(const kaObjectAnimation& other)
    : kaObject(other),
      kaUpdateable(other),
      mColumns(other.mColumns),
      mRows(other.mRows),
      mPlaying(other.mPlaying),
      mSequenceIndex(other.mSequenceIndex),
      mCurrentFrame(other.mCurrentFrame),
      mFrameCount(other.mFrameCount),
      mFps(other.mFps),
      mFrameTime(other.mFrameTime),
      mTimeLeft(other.mTimeLeft),
      mSequence(other.mSequence),
      mFlags(other.mFlags) {}

kaObjectAnimation::~kaObjectAnimation() = default;

void kaObjectAnimation::SetGrid(int frameCount, int columns, int rows) {
  mFrameCount = frameCount;
  // The column and row counts are divisors in SetSheet, SetFrame and HitTest, so neither may be
  // zero.
  mColumns = std::max(columns, 1);
  mRows = std::max(rows, 1);
}

void kaObjectAnimation::SetSheet(kaTextureEntry* texture, int frameCount, int columns, int rows) {
  // The new reference first: the same sheet again stays loaded.
  const HTEXTURE tex = texture ? texture->Acquire() : 0;
  // Works on the old mTexture, so it has to run before the member is replaced.
  ReleaseTexture();
  mTexture = texture;
  SetGrid(frameCount, columns, rows);
  const float imageWidth = mTexture ? float(mTexture->GetWidth()) : 0.0f;
  const float imageHeight = mTexture ? float(mTexture->GetHeight()) : 0.0f;
  mFrameWidth = imageWidth / float(mColumns);
  mFrameHeight = imageHeight / float(mRows);
  mDisplayWidth = mFrameWidth;
  mDisplayHeight = mFrameHeight;
  mSprite->SetTexture(tex);
  mTextureBound = mTexture != nullptr;
  SetFrame(0);
  // The texture was needed for its size only. mTextureBound stays true, so showing the animation
  // later rebinds the handle without resetting the cell rectangle.
  if (mTexture && !mVisible) {
    mTexture->Release();
    mSprite->SetTexture(0);
  }
}

bool kaObjectAnimation::HitTest(float x, float y) {
  if (!mSprite->GetTexture() || !mTexture) return false;
  const int imageWidth = mTexture->GetWidth();
  const int imageHeight = mTexture->GetHeight();
  const int cellWidth = imageWidth / mColumns;
  const int cellHeight = imageHeight / mRows;
  int tx = 0, ty = 0;
  if (!FramePixelAt(x, y, cellWidth, cellHeight, &tx, &ty)) return false;
  // A frame number beyond the sheet has no pixels to test.
  if (mCurrentFrame < 0) return false;
  // Frame 6 in a sheet of 4 columns is column 2, row 1; with cells 32 wide, tx = 5 becomes 69. The
  // wide type keeps large frame numbers from overflowing.
  const long long px = (long long)(mCurrentFrame % mColumns) * cellWidth + tx;
  const long long py = (long long)(mCurrentFrame / mColumns) * cellHeight + ty;
  if (px >= imageWidth || py >= imageHeight) return false;
  return mTexture->TestPixel(int(px), int(py));
}

void kaObjectAnimation::SetFrame(int n) {
  const float x = float(n % mColumns) * mFrameWidth;
  const float y = float(n / mColumns) * mFrameHeight;
  mSprite->SetTextureRect(x, y, mFrameWidth, mFrameHeight);
  PlaceHotSpot();
  mCurrentFrame = n;
}

void kaObjectAnimation::Play() {
  if (mSequence.empty()) return;
  mSequenceIndex = (mFlags & kForward) ? 0 : int(mSequence.size()) - 1;
  SetFrame(mSequence[size_t(mSequenceIndex)]);
  mTimeLeft = mFrameTime;
  mPlaying = true;
}

void kaObjectAnimation::Update(float dt) {
  kaObject::Update(dt);
  if (!mPlaying || mSequence.empty()) {
    mPlaying = false;
    return;
  }
  if (!(mFrameTime > 0.0f) || !std::isfinite(dt)) return;
  mTimeLeft -= dt;
  if (mTimeLeft > 0.0f) return;

  // Every whole frame time that has run out is one pass; computed at once
  // so that a long step cannot spin.
  double passes = std::floor(-double(mTimeLeft) / double(mFrameTime)) + 1.0;
  // With frame time 0.1, 0.02 left and dt 0.25, the timer is at -0.23: three passes, and 0.07
  // remains for the frame now shown.
  double left = double(mTimeLeft) + passes * double(mFrameTime);
  if (left <= 0.0) {
    passes += 1.0;
    left += double(mFrameTime);
  }
  mTimeLeft = left > 0.0 && left <= double(mFrameTime) ? float(left) : mFrameTime;

  const long long length = (long long)mSequence.size();
  const bool forward = (mFlags & kForward) != 0;
  long long index = std::clamp<long long>(mSequenceIndex, 0, length - 1);
  if (mFlags & kLoop) {
    // Reduced while still a double, because a huge pass count might not fit an integer.
    const long long steps = (long long)std::fmod(passes, double(length));
    // Backward from index 1 by 3 in a length of 4: -2 % 4 is -2, and adding the length gives 2.
    index = forward ? (index + steps) % length : ((index - steps) % length + length) % length;
  } else {
    // Passes beyond the end stop the animation on its last entry.
    const long long room = forward ? length - 1 - index : index;
    // Reaching the last entry exactly keeps playing, so that entry gets its full frame time; the
    // next pass stops it.
    if (passes > double(room)) {
      mPlaying = false;
      if (room == 0) return;
      index = forward ? length - 1 : 0;
    } else {
      index = forward ? index + (long long)passes : index - (long long)passes;
    }
  }
  mSequenceIndex = int(index);
  SetFrame(mSequence[size_t(index)]);
}

void kaObjectAnimation::SetSequence(std::vector<int> sequence) {
  // The shown cell and the play state stay as they are until the next SetFrame or Update.
  mSequence = std::move(sequence);
  mSequenceIndex = 0;
}

void kaObjectAnimation::SetSequenceIndex(int index) {
  // An empty sequence gives 0 here, so the clamp range stays valid.
  const int last = std::max(int(mSequence.size()) - 1, 0);
  mSequenceIndex = std::clamp(index, 0, last);
}

void kaObjectAnimation::SetFps(float fps) {
  mFps = fps;
  mFrameTime = fps > 0.0f && std::isfinite(fps) ? 1.0f / fps : 0.0f;
}
