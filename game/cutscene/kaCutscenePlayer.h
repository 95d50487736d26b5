// A story cutscene read from a storyboard file (a small subset of XAML): a
// Window whose Grid holds the Image elements, and in Window.Resources one
// Storyboard of key-frame animations on their position, angle, scale,
// opacity and visibility, plus two placeholder images, textHolder (whose
// tooltip key frames carry the subtitle keys) and soundHolder (the sound
// names). The images are drawn on a 960 x 600 design canvas centred on the
// screen; the subtitle is the language text "CutsceneText" + key.
//
// The owner calls Load once, then Update and Render every frame (the screen
// cleared to black before Render) until IsDone, or deletes it to skip.
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cutscene/kaCutsceneKeyFrames.h"
#include "scene/kaCamera.h"

class kaCutsceneTransform;
class kaFont;
class kaObject;
class kaTextureEntry;
class kaXmlHandle;

// One timed action of the list the player runs.
struct kaCutsceneEvent {
  float start;     // seconds from the start
  float duration;  // >= 0
  std::unique_ptr<kaCutsceneTransform> action;
};

class kaCutscenePlayer {
 public:
  kaCutscenePlayer();
  // Deletes the images and the actions not run, releases the sounds still
  // held and the pictures' textures.
  ~kaCutscenePlayer();
  kaCutscenePlayer(const kaCutscenePlayer&) = delete;
  kaCutscenePlayer& operator=(const kaCutscenePlayer&) = delete;

  // Reads the storyboard through the resource loader (see Parse).
  bool Load(const std::wstring& path);
  // Reads a storyboard file's bytes in place of what was read before. False
  // when they do not parse or Window, its Grid, Window.Resources or its
  // Storyboard is missing; whatever was read up to there stays, and the end
  // time stays 0 unless animations were read.
  //
  // Images need a Source (a plain relative name in the folder
  // Media\Textures\Cutscenes) and an x:Name; Width and Height default to 960
  // and 600, the RenderTransformOrigin to 0.5,0.5. An animation needs a
  // target image and a property of its kind; a key frame needs a KeyTime and
  // a Value that parse whole (numbers finite). Anything lacking is skipped;
  // key frames run in time order, equal times in file order. Sound names
  // must be plain relative names in the folder Media\Audio.
  bool Parse(const char* buffer, size_t size);

  // Runs the actions whose time has come and steps the images' effects;
  // nothing once done. Sounds that have ended are released.
  void Update(float dt);
  // The images through the canvas camera with texture filtering on, then
  // the subtitle; the engine's filter and the global camera are restored.
  void Render();
  bool IsDone() const { return mEndTime <= mCurrentTime; }

  const std::vector<std::unique_ptr<kaObject>>& GetImages() const { return mImages; }
  // Null when no image has that name.
  kaObject* FindImage(const std::wstring& name) const;
  // The actions not run yet, by start time.
  const std::deque<kaCutsceneEvent>& GetEvents() const { return mEvents; }
  float GetCurrentTime() const { return mCurrentTime; }
  float GetEndTime() const { return mEndTime; }
  // The subtitle key; empty: no subtitle.
  const std::wstring& GetCaptionKey() const { return mCaptionKey; }
  // The subtitle's text now ("" when none is shown).
  std::wstring GetSubtitleText() const;
  kaObject* GetTextHolder() const { return mTextHolder; }
  // Sources of played sounds not released yet.
  const std::vector<unsigned int>& GetSoundSources() const { return mSoundSources; }
  const kaCamera& GetCamera() const { return mCamera; }

 private:
  // Per image, the key frames merged into translations and scales at the end.
  struct MergedKeys {
    std::vector<kaCutsceneKeyFrame> x, y, scaleX, scaleY;
  };

  void Clear();
  void ReadImage(kaXmlHandle* element);
  void ReadNumericAnimation(kaXmlHandle* element);
  void ReadDiscreteAnimation(kaXmlHandle* element);
  void MergeKeys();
  void AddEvent(float start, float duration, std::unique_ptr<kaCutsceneTransform> action,
                kaObject* target);
  void ReleaseEndedSounds();
  void RenderSubtitle();

  std::vector<std::unique_ptr<kaObject>> mImages;
  std::map<std::wstring, kaObject*> mImagesByName;
  std::vector<kaTextureEntry*> mHeldTextures;  // one reference each until deletion
  std::deque<kaCutsceneEvent> mEvents;
  std::map<std::wstring, MergedKeys> mMergedKeys;  // by image name, in code order
  float mCurrentTime = 0.0f;
  float mEndTime = 0.0f;
  std::wstring mCaptionKey;
  kaObject* mTextHolder = nullptr;
  kaFont* mCaptionFont = nullptr;
  std::vector<unsigned int> mSoundSources;
  kaCamera mCamera;
};
