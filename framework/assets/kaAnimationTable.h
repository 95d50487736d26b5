// The sprite-sheet animations of "Media\animationInfo.xml" by numeric id:
// which texture, how the sheet is cut, the frame rate, looping and mirroring,
// and the frames to show; plus per-frame link offsets (points where
// something is attached to a given frame of an animation).
//
// File entries, each the text of one element under AnimationInfo:
//   <animation>id frameCount columns rows texture fps flip loop N f1 ... fN</animation>
//   <frameLink>id frame dx dy</frameLink>   (dx, dy in 800 x 600 design units)
// A record that does not hold exactly those values, or whose values cannot be
// played, is refused with a line in the engine log.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class kaObjectAnimation;

struct kaAnimationInfo {
  std::wstring textureName;  // relative to "Media\Textures\"
  int frameCount = 0;
  int columns = 0;
  int rows = 0;
  float fps = 0.0f;
  bool flip = false;  // mirrored horizontally
  bool loop = false;  // flags 5 when set, else 9 (play once)
  std::vector<int> sequence;
};

class kaAnimationTable {
 public:
  static constexpr const wchar_t* kFileName = L"Media\\animationInfo.xml";

  // Reads that file through the resource loader. False when the file is
  // missing or does not parse; refused records do not make it false.
  bool Load();
  // One entry of the file: "animation" and "frameLink" are read, other names
  // ignored.
  void OnElement(const wchar_t* name, const wchar_t* text);
  // Store one record (a later id replaces an earlier one); false, with a log
  // line, when the record is refused.
  bool ParseAnimation(const wchar_t* text);
  bool ParseFrameLink(const wchar_t* text);

  // A new animation of that id on "Media\Textures\" + its texture, not yet
  // playing. Null for an id the file does not define.
  std::unique_ptr<kaObjectAnimation> CreateAnimation(float x, float y, int id);
  // Gives an existing animation the record's sequence (from its start), frame
  // rate, flags and horizontal flip. The texture and grid stay: only switch
  // between ids of the same sheet. False for an undefined id (nothing changes).
  bool ApplyAnimation(int id, kaObjectAnimation* animation);
  // The record, or null for an undefined id.
  const kaAnimationInfo* GetAnimation(int id) const;
  // The offset of frame of animation id in screen units; (0, 0) and false
  // when the file defines no such link.
  bool GetFrameLinkOffset(int id, int frame, float& dx, float& dy) const;

 private:
  std::map<int, kaAnimationInfo> mAnimations;
  std::map<std::pair<int, int>, std::pair<float, float>> mFrameLinks;
};

// Created empty on the first call; deleted by the shutdown sequence.
kaAnimationTable* GetAnimationTable();
void DeleteAnimationTable();
