// One animation of a figure described in a data file (the nurse's
// Media\nurseInfo.xml, the vehicles' transport file): blank-separated
//   index flip frameCount fps columns rows texture n frame_1 ... frame_n
// where the frame sequence is the last n numbers of the text. The texture is
// a plain relative name below "Media\Textures\".
#pragma once

#include <memory>
#include <string>
#include <vector>

class kaObjectAnimation;

struct kaAnimationLine {
  // Bounds of a sane line: larger values are a broken file, not a figure.
  static constexpr int kMaxFrames = 4096;
  static constexpr int kMaxGrid = 256;
  static constexpr size_t kMaxNameLength = 200;

  // False (the line is unusable) when a value is missing or not a number, a
  // count is not positive or above its bound, the name is not a plain
  // relative name, fewer than n numbers follow, or a frame of the sequence
  // lies outside the sheet.
  bool Parse(const wchar_t* text);

  // The animation on "Media\Textures\" + texture at (0, 0), its sequence set
  // (index 0) and, with the flip flag, mirrored horizontally. Not playing.
  std::unique_ptr<kaObjectAnimation> Build() const;

  int index = 0;
  bool flip = false;
  int frameCount = 0;
  float fps = 0.0f;
  int columns = 0;
  int rows = 0;
  std::wstring texture;
  std::vector<int> frames;
};
