/*
 * Turns a storyboard into a set of images and one queue of timed actions, then plays the queue
 * against a running clock. Parse reads the images first, since animations find their targets by
 * image name, then the numeric and the discrete animations. These set starting states and queue
 * actions, but position and scale keys wait in mMergedKeys until MergeKeys pairs their axes; only
 * then is the queue sorted. Update starts the actions that are due and steps the images, which
 * carry the effects from there.
 */
#include "cutscene/kaCutscenePlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "assets/kaFont.h"
#include "assets/kaFontCache.h"
#include "assets/kaTextureEntry.h"
#include "assets/kaTextureManager.h"
#include "audio/kaSound.h"
#include "cutscene/kaCutsceneFade.h"
#include "cutscene/kaCutsceneRotation.h"
#include "cutscene/kaCutsceneScale.h"
#include "cutscene/kaCutsceneSound.h"
#include "cutscene/kaCutsceneTooltip.h"
#include "cutscene/kaCutsceneTranslation.h"
#include "cutscene/kaCutsceneVisible.h"
#include "cutscene/kaStoryboardFormat.h"
#include "data/kaStringTable.h"
#include "data/kaTokenReader.h"
#include "data/kaXmlHandle.h"
#include "kaEngine.h"
#include "scene/kaObject.h"

namespace {

// The design canvas.
constexpr float kCanvasWidth = 960.0f;
constexpr float kCanvasHeight = 600.0f;
constexpr float kDegreesToRadians = 0.017453292f;
// Height of the subtitle box, in design units.
constexpr float kSubtitleHeight = 100.0f;
// The XAML null: as a target name it skips the animation, as a tooltip value it clears the
// subtitle, as a sound name it plays nothing.
const wchar_t kNull[] = L"{x:Null}";
const wchar_t kTextHolder[] = L"textHolder";
const wchar_t kSoundHolder[] = L"soundHolder";

// An attribute's text, or nothing when the element lacks it.
std::optional<std::wstring> Attribute(kaXmlHandle* element, const wchar_t* name) {
  const wchar_t* text = element->GetAttribute(name);
  if (!text) return std::nullopt;
  return std::wstring(text);
}

// A whole finite number, or the fallback.
float NumberOr(const std::optional<std::wstring>& text, float fallback) {
  float value = 0.0f;
  return text && ParseWholeFloat(*text, value, true) ? value : fallback;
}

// "x,y" of RenderTransformOrigin, or the centre.
void ReadOrigin(const std::optional<std::wstring>& text, float out[2]) {
  out[0] = out[1] = 0.5f;
  if (!text) return;
  const size_t comma = text->find(L',');
  if (comma == std::wstring::npos) return;
  float x = 0.0f, y = 0.0f;
  if (ParseWholeFloat(text->substr(0, comma), x, true) &&
      ParseWholeFloat(text->substr(comma + 1), y, true)) {
    out[0] = x;
    out[1] = y;
  }
}

// The key frames of an animation element with both attributes readable.
template <typename Value, typename ReadValue>
std::vector<std::pair<float, Value>> ReadKeys(kaXmlHandle* animation, const wchar_t* keyElement,
                                              ReadValue readValue) {
  std::vector<std::pair<float, Value>> keys;
  animation->ForEachChild(keyElement, [&](kaXmlHandle* key) {
    const std::optional<std::wstring> time = Attribute(key, L"KeyTime");
    const std::optional<std::wstring> text = Attribute(key, L"Value");
    float seconds = 0.0f;
    Value value{};
    if (time && text && ParseStoryboardKeyTime(*time, seconds) && readValue(*text, value)) {
      keys.emplace_back(seconds, std::move(value));
    }
    return true;
  });
  // Time order; equal times keep their order in the file.
  std::stable_sort(keys.begin(), keys.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  // Callers rely on the order: the front key gives the starting state, the back key the end time.
  return keys;
}

}  // namespace

// Centres the scaled canvas on the screen: at scale 1.2 on a 1280 x 720 screen the canvas is 1152
// x 720, so the camera gets (64, 0).
kaCutscenePlayer::kaCutscenePlayer()
    : mCamera(-(kCanvasWidth * GetScreenScale() - GetScreenWidth()) / 2.0f,
              -(kCanvasHeight * GetScreenScale() - GetScreenHeight()) / 2.0f) {}

kaCutscenePlayer::~kaCutscenePlayer() { Clear(); }

// Actions go before the images they point to, and images before the texture references that keep
// their pictures loaded. Both times return to 0, so IsDone holds until a key later than 0 is read.
void kaCutscenePlayer::Clear() {
  mEvents.clear();
  mMergedKeys.clear();
  mImagesByName.clear();
  mTextHolder = nullptr;
  mCaptionFont = nullptr;
  mImages.clear();
  for (kaTextureEntry* texture : mHeldTextures) texture->Release();
  mHeldTextures.clear();
  kaSound* sound = GetSound();
  for (unsigned int& source : mSoundSources) sound->Release(source);
  mSoundSources.clear();
  mCaptionKey.clear();
  mCurrentTime = 0.0f;
  mEndTime = 0.0f;
}

// Clears before the first early return, so a failed load leaves nothing of the previous cutscene.
bool kaCutscenePlayer::Load(const std::wstring& path) {
  Clear();
  HGE* engine = GetEngine();
  if (!engine) return false;
  uint32_t size = 0;
  void* data = engine->Resource_Load(path.c_str(), &size);
  if (!data) return false;
  const bool ok = Parse(static_cast<const char*>(data), size);
  engine->Resource_Free(data);
  return ok;
}

bool kaCutscenePlayer::Parse(const char* buffer, size_t size) {
  Clear();
  std::unique_ptr<kaXmlHandle> document = kaXmlHandle::Parse(buffer, size);
  if (!document || !document->EnterChild(L"Window")) return false;

  std::unique_ptr<kaXmlHandle> grid = document->CreateSubHandle();
  if (!grid || !grid->EnterChild(L"Grid")) return false;
  grid->ForEachChild(L"Image", [this](kaXmlHandle* image) {
    ReadImage(image);
    return true;
  });

  std::unique_ptr<kaXmlHandle> storyboard = document->CreateSubHandle();
  if (!storyboard || !storyboard->EnterChild(L"Window.Resources") ||
      !storyboard->EnterChild(L"Storyboard")) {
    return false;
  }
  storyboard->ForEachChild(L"DoubleAnimationUsingKeyFrames", [this](kaXmlHandle* animation) {
    ReadNumericAnimation(animation);
    return true;
  });
  storyboard->ForEachChild(L"ObjectAnimationUsingKeyFrames", [this](kaXmlHandle* animation) {
    ReadDiscreteAnimation(animation);
    return true;
  });
  // Must follow the numeric pass, which sets the starting states it reads, and precede the sort,
  // because it appends its actions at the end of the queue.
  MergeKeys();
  // By start time; actions of equal times run in the order they were made.
  std::stable_sort(
      mEvents.begin(), mEvents.end(),
      [](const kaCutsceneEvent& a, const kaCutsceneEvent& b) { return a.start < b.start; });

  mTextHolder = FindImage(kTextHolder);
  if (mTextHolder) {
    mCaptionFont = GetFontCache()->GetFont(L"Media\\fonts\\arial.fnt", 0xFFFFFFFFu);
  }
  mCurrentTime = 0.0f;
  return true;
}

void kaCutscenePlayer::ReadImage(kaXmlHandle* element) {
  const std::optional<std::wstring> source = Attribute(element, L"Source");
  const std::optional<std::wstring> name = Attribute(element, L"x:Name");
  if (!source || !name) return;
  const std::wstring picture =
      LocaliseStoryboardPicture(*source, GetStringTable()->GetLanguageCode());
  if (!IsPlainRelativeName(picture)) return;
  const float s = GetScreenScale();
  const float width = NumberOr(Attribute(element, L"Width"), kCanvasWidth) * s;
  const float height = NumberOr(Attribute(element, L"Height"), kCanvasHeight) * s;
  float origin[2];
  ReadOrigin(Attribute(element, L"RenderTransformOrigin"), origin);

  // Made visible to learn the picture's size, then hidden until a key
  // frame shows it; the player's own reference keeps the texture loaded.
  kaTextureEntry* texture =
      GetTextureManager()->GetTexture(L"Media\\Textures\\Cutscenes\\" + picture);
  auto image = std::make_unique<kaObject>(texture, 0.0f, 0.0f, true);
  image->SetPivot(origin[0], origin[1]);
  image->SetDisplaySize(width, height);
  texture->Acquire();
  mHeldTextures.push_back(texture);
  image->SetVisible(false);
  // With a duplicate name the later image takes the entry; the earlier one is still owned and
  // rendered, but no animation finds it.
  mImagesByName[*name] = image.get();
  mImages.push_back(std::move(image));
}

kaObject* kaCutscenePlayer::FindImage(const std::wstring& name) const {
  const auto it = mImagesByName.find(name);
  return it == mImagesByName.end() ? nullptr : it->second;
}

// Appends without regard to time; Parse sorts the queue once all actions are in. The action only
// borrows the target, which mImages owns.
void kaCutscenePlayer::AddEvent(float start, float duration,
                                std::unique_ptr<kaCutsceneTransform> action, kaObject* target) {
  action->SetTarget(target);
  mEvents.push_back({start, duration, std::move(action)});
}

void kaCutscenePlayer::ReadNumericAnimation(kaXmlHandle* element) {
  const std::optional<std::wstring> targetName = Attribute(element, L"Storyboard.TargetName");
  const std::optional<std::wstring> path = Attribute(element, L"Storyboard.TargetProperty");
  if (!targetName || !path || *targetName == kNull) return;
  kaObject* target = FindImage(*targetName);
  const kaStoryboardProperty property = ParseStoryboardProperty(*path);
  // The range test relies on the numeric properties standing together in the enum, from
  // kPropertyRotation to kPropertyScaleY.
  if (!target || property < kPropertyRotation || property > kPropertyScaleY) return;

  // Values in screen units: positions on the canvas (the file's are offsets
  // from its centre), scales of what the image had before this animation.
  const float s = GetScreenScale();
  // Read before the first key is applied below, so all keys of this animation scale the same base:
  // base 0.5 with keys 1 and 2 gives 0.5 and 1.
  float base = 1.0f;
  if (property == kPropertyScaleX) base = target->GetScaleX();
  if (property == kPropertyScaleY) base = target->GetScaleY();
  // Example at screen scale 2: a file x of -100 becomes 2 * -100 + 2 * 960 / 2 = 760, and 0 lands
  // on the canvas centre, 960. Opacity passes unchanged.
  auto convert = [&](float a) {
    switch (property) {
      case kPropertyRotation:
        return a * kDegreesToRadians;
      case kPropertyX:
        return s * a + s * kCanvasWidth / 2.0f;
      case kPropertyY:
        return s * a + s * kCanvasHeight / 2.0f;
      case kPropertyScaleX:
      case kPropertyScaleY:
        return a * base;
      default:
        return a;
    }
  };
  const auto keys = ReadKeys<float>(element, L"SplineDoubleKeyFrame",
                                    [&](const std::wstring& text, float& value) {
                                      float a = 0.0f;
                                      if (!ParseWholeFloat(text, a, true)) return false;
                                      value = convert(a);
                                      // A finite number in the file can still overflow once
                                      // scaled; such a key is dropped.
                                      return std::isfinite(value);
                                    });
  if (keys.empty()) return;
  mEndTime = std::max(mEndTime, keys.back().first);

  // The first key frame is the starting state.
  const float first = keys.front().second;
  // Set now, whatever the first key's time: a first key at 3 seconds gives the image its value
  // from the start.
  switch (property) {
    case kPropertyRotation:
      target->SetRotation(first);
      break;
    case kPropertyX:
      target->SetX(first);
      break;
    case kPropertyY:
      target->SetY(first);
      break;
    case kPropertyOpacity:
      target->SetAlpha(first);
      break;
    case kPropertyScaleX:
      target->SetScaleX(first);
      break;
    case kPropertyScaleY:
      target->SetScaleY(first);
      break;
    default:
      break;
  }

  if (property == kPropertyRotation || property == kPropertyOpacity) {
    // Each action runs from the previous key's time to its own: keys at 0, 2 and 5 give starts 0,
    // 0 and 2 with durations 0, 2 and 3. Equal times give duration 0, which sets the value at
    // once.
    float start = 0.0f;
    for (const auto& [time, value] : keys) {
      std::unique_ptr<kaCutsceneTransform> action;
      if (property == kPropertyRotation) {
        action = std::make_unique<kaCutsceneRotation>(value);
      } else {
        action = std::make_unique<kaCutsceneFade>(value);
      }
      AddEvent(start, time - start, std::move(action), target);
      start = time;
    }
    return;
  }
  // Kept by image name so that an image's x and y, read from separate elements, meet in one entry.
  MergedKeys& merged = mMergedKeys[*targetName];
  std::vector<kaCutsceneKeyFrame>& list = property == kPropertyX        ? merged.x
                                          : property == kPropertyY      ? merged.y
                                          : property == kPropertyScaleX ? merged.scaleX
                                                                        : merged.scaleY;
  for (const auto& [time, value] : keys) list.push_back({time, value});
}

void kaCutscenePlayer::ReadDiscreteAnimation(kaXmlHandle* element) {
  const std::optional<std::wstring> targetName = Attribute(element, L"Storyboard.TargetName");
  const std::optional<std::wstring> path = Attribute(element, L"Storyboard.TargetProperty");
  if (!targetName || !path || *targetName == kNull) return;
  kaObject* target = FindImage(*targetName);
  const kaStoryboardProperty property = ParseStoryboardProperty(*path);
  if (!target || (property != kPropertyVisibility && property != kPropertyToolTip)) return;

  const auto keys = ReadKeys<std::wstring>(element, L"DiscreteObjectKeyFrame",
                                           [](const std::wstring& text, std::wstring& value) {
                                             value = text;
                                             return true;
                                           });
  if (keys.empty()) return;
  // Counted before the target's name is looked at, so tooltip keys that queue nothing still
  // lengthen the cutscene.
  mEndTime = std::max(mEndTime, keys.back().first);

  if (property == kPropertyVisibility) {
    auto visible = [](const std::wstring& value) {
      // A substring test, so a wrapped form such as {x:Static Visibility.Visible} counts; text
      // without that exact word, such as Collapsed, hides.
      return value.find(L"Visible") != std::wstring::npos;
    };
    target->SetVisible(visible(keys.front().second));
    for (const auto& [time, value] : keys) {
      AddEvent(time, 0.0f, std::make_unique<kaCutsceneVisible>(visible(value)), target);
    }
  } else if (*targetName == kTextHolder) {
    for (const auto& [time, value] : keys) {
      // Left empty for the null value, which makes the action clear the subtitle instead of
      // setting a key.
      std::optional<std::wstring> text;
      if (value != kNull) text = value;
      AddEvent(time, 0.0f, std::make_unique<kaCutsceneTooltip>(std::move(text), &mCaptionKey),
               target);
    }
  } else if (*targetName == kSoundHolder) {
    for (const auto& [time, value] : keys) {
      // A sound name picks a file under the sound folder, nothing outside it.
      if (value == kNull || !IsPlainRelativeName(value)) continue;
      // The action keeps a pointer to mSoundSources, as the tooltip action does to mCaptionKey;
      // this holds because the player cannot be copied or moved and drops its actions in Clear.
      AddEvent(
          time, 0.0f,
          std::make_unique<kaCutsceneSound>(L"Media\\Audio\\" + value + L".ogg", &mSoundSources),
          target);
    }
  }
}

// Starts from the image's present pair, already set to the first keys, so an axis without keys
// keeps its value. Example: x keys 100 at 0 and 300 at 4, y keys 0 at 0 and 50 at 2 give (100, 0)
// at 0, (200, 50) over 0 to 2 and (300, 50) over 2 to 4.
void kaCutscenePlayer::MergeKeys() {
  for (auto& [name, keys] : mMergedKeys) {
    kaObject* image = FindImage(name);
    if (!image) continue;
    if (!keys.x.empty() || !keys.y.empty()) {
      for (const kaCutsceneSegment& segment :
           MergeCutsceneKeyFrames(image->GetX(), image->GetY(), keys.x, keys.y)) {
        AddEvent(segment.start, segment.duration,
                 std::make_unique<kaCutsceneTranslation>(segment.x, segment.y), image);
      }
    }
    if (!keys.scaleX.empty() || !keys.scaleY.empty()) {
      for (const kaCutsceneSegment& segment : MergeCutsceneKeyFrames(
               image->GetScaleX(), image->GetScaleY(), keys.scaleX, keys.scaleY)) {
        AddEvent(segment.start, segment.duration,
                 std::make_unique<kaCutsceneScale>(segment.x, segment.y), image);
      }
    }
  }
  mMergedKeys.clear();
}

void kaCutscenePlayer::ReleaseEndedSounds() {
  kaSound* sound = GetSound();
  std::erase_if(mSoundSources, [sound](unsigned int source) {
    if (sound->IsPlaying(source)) return false;
    sound->Release(source);
    return true;
  });
}

void kaCutscenePlayer::Update(float dt) {
  // Comes before the IsDone test, so sounds that outlast the storyboard are still released while
  // the owner keeps updating.
  ReleaseEndedSounds();
  if (IsDone()) return;
  mCurrentTime += dt;
  // A long frame may run several actions, in start order. No action starts after the end time, so
  // the update that reaches it empties the queue.
  while (!mEvents.empty() && mEvents.front().start <= mCurrentTime) {
    kaCutsceneEvent event = std::move(mEvents.front());
    mEvents.pop_front();
    event.action->Start(event.duration);
  }
  // Runs after the starts, so an effect attached above is already stepped by this frame's dt.
  for (const std::unique_ptr<kaObject>& image : mImages) image->Update(dt);
}

std::wstring kaCutscenePlayer::GetSubtitleText() const {
  if (!mTextHolder || mCaptionKey.empty()) return std::wstring();
  return GetStringTable()->GetString((L"CutsceneText" + mCaptionKey).c_str());
}

void kaCutscenePlayer::Render() {
  HGE* engine = GetEngine();
  if (!engine) return;
  const bool filter = engine->System_GetStateBool(hgeState::TextureFilter);
  engine->System_SetStateBool(hgeState::TextureFilter, true);
  mCamera.Apply();
  for (const std::unique_ptr<kaObject>& image : mImages) image->Render();
  RenderSubtitle();
  engine->System_SetStateBool(hgeState::TextureFilter, filter);
  GetGlobalCamera()->Apply();
}

void kaCutscenePlayer::RenderSubtitle() {
  if (!mCaptionFont) return;
  const std::wstring text = GetSubtitleText();
  if (text.empty()) return;
  const float s = GetScreenScale();
  const float w = mTextHolder->GetDisplayWidth() * mTextHolder->GetScaleX();
  const float h = mTextHolder->GetDisplayHeight() * mTextHolder->GetScaleY();
  // At most as wide as the screen, and placed by the pivot's share of that width: x 480, pivot
  // 0.5, holder width 1200 and screen width 960 give box 960 and left 0.
  const float box = std::min(w, GetScreenWidth());
  const float left = mTextHolder->GetX() - mTextHolder->GetPivotX() * box;
  // The box's lower edge lies half the holder's height below its y: y 300, h 200 and s 1 give top
  // 300 and bottom 400.
  const float top = mTextHolder->GetY() + h / 2.0f - kSubtitleHeight * s;

  // The font comes from the cache, so its colour is put back after drawing.
  const uint32_t colour = mCaptionFont->GetColor();
  const float alpha = std::clamp(mTextHolder->GetAlpha(), 0.0f, 1.0f);
  // Replaces the top byte only: alpha 0.5 gives 127, or 0x7F. The clamp keeps the cast within one
  // byte.
  mCaptionFont->SetColor((colour & 0x00FFFFFFu) | (uint32_t(alpha * 255.0f) << 24));
  // The text is data: drawn as it stands, never as a format.
  mCaptionFont->RenderBox(std::floor(left), std::floor(top), box, kSubtitleHeight * s,
                          kaFont::kAlignCentre | kaFont::kAlignMiddle, text);
  mCaptionFont->SetColor(colour);
}
