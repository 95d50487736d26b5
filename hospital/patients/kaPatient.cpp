/*
 * Runs one patient from arrival to payment: dragging, walking, health loss, the course of
 * treatment, the balloon that shows what is needed, and the closing bill. Update drives it all in
 * a fixed order; the posture step places body and head, and the hearts and balloon are placed from
 * the head position it leaves in mHeadPos. Posture says how the figure is held, while the
 * lifecycle decides whether health falls, whether the patient can be hit and when the money is
 * paid. Mouse calls only set posture and drag target; the frame step does the moving.
 */
#include "patients/kaPatient.h"

#include <cmath>
#include <string>

#include "actionpoints/kaActionPoint.h"
#include "assets/kaAnimationTable.h"
#include "assets/kaFont.h"
#include "assets/kaFontCache.h"
#include "assets/kaTextureManager.h"
#include "audio/kaSound.h"
#include "data/kaGlobals.h"
#include "hud/kaHUD.h"
#include "kaEngine.h"
#include "particles/kaParticles.h"
#include "pathfinding/kaPathFinder.h"
#include "patients/kaHealthIndicator.h"
#include "patients/kaPatientChild.h"
#include "patients/kaPatientFactory.h"
#include "patients/kaPatientMum.h"
#include "scene/kaFadeLinear.h"
#include "scene/kaMovementFade.h"
#include "scene/kaObject.h"
#include "scene/kaObjectAnimation.h"
#include "scene/kaScaleBump.h"
#include "session/kaGame.h"
#include "session/kaLevel.h"
#include "tutorial/kaTutorial.h"
#include "vehicles/kaAmbulance.h"
#include "vehicles/kaStretcher.h"

namespace {
// Filled on the first call of GetTuning and shared by all patients; a global changed after that
// has no effect here.
struct Tuning {
  float maxHealth = GetGlobalFloat(L"kaPatient", L"PatientMaxHealth");
  float maxDragSpeed = GetGlobalFloat(L"kaPatient", L"MaxDragSpeed");
  float dragSpeedDecrement = GetGlobalFloat(L"kaPatient", L"DragSpeedDecrement");
  float dragSoundSilence = GetGlobalFloat(L"kaPatient", L"PatientDragSoundSilence");
  float moveSpeed = GetGlobalFloat(L"kaPatient", L"GotoPositionMoveSpeed");
  float moveFadeIn = GetGlobalFloat(L"kaPatient", L"GotoPositionMoveFadeIn");
  float moveFadeOut = GetGlobalFloat(L"kaPatient", L"GotoPositionMoveFadeOut");
  int maxId = GetGlobalInt(L"kaPatient", L"PatientMaxId");
  float updateCycle = GetGlobalFloat(L"kaPatient", L"mUpdateCycle");
  float balloonTime = GetGlobalFloat(L"kaPatient", L"PatientBalloonTime");
  float balloonFadeTime = GetGlobalFloat(L"kaPatient", L"PatientBalloonFadeTime");
  float balloonFadeSpeed = GetGlobalFloat(L"kaPatient", L"PatientBalloonFadeSpeed");
  float balloonInterval = GetGlobalFloat(L"kaPatient", L"PatientBalloonShowIntervalTime");
  float pointsFontScale = GetGlobalFloat(L"kaPatient", L"PatientPointsFontScale");
  float pointsFlySpeed = GetGlobalFloat(L"kaPatient", L"PatientPointsFlySpeed");
  float pointsFlyFadeIn = GetGlobalFloat(L"kaPatient", L"PatientPointsFlyMoveFadeIn");
  float pointsFlyFadeOut = GetGlobalFloat(L"kaPatient", L"PatientPointsFlyMoveFadeOut");
  float pointsFadeSpeed = GetGlobalFloat(L"kaPatient", L"PatientPointsFadeSpeed");
  float pointsFlyTime = GetGlobalFloat(L"kaPatient", L"PatientPointsFlyTime");
};
const Tuning& GetTuning() {
  static const Tuning tuning;
  return tuning;
}

// Bills, heal bonuses and swing speeds this close to 0 count as 0.
constexpr float kEpsilon = 0.000001f;
constexpr int kRainAnimation = 295;
constexpr int kTriageType = 7;

kaTextureEntry* Texture(const wchar_t* name) { return GetTextureManager()->GetTexture(name); }

// Takes alpha from the top byte but writes it last, so 0xFFAAFFAA becomes about 0.667, 1, 0.667,
// 1.
void ColourToFloats(uint32_t argb, float out[4]) {
  out[0] = float((argb >> 16) & 0xFF) / 255.0f;
  out[1] = float((argb >> 8) & 0xFF) / 255.0f;
  out[2] = float(argb & 0xFF) / 255.0f;
  out[3] = float((argb >> 24) & 0xFF) / 255.0f;
}

// Limits each channel to 0..1 and rounds, so 0.5 gives 128. A NaN fails the first comparison and
// becomes 0.
uint32_t FloatsToColour(float r, float g, float b, float a) {
  auto byte = [](float v) {
    const float c = v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
    return uint32_t(c * 255.0f + 0.5f);
  };
  return (byte(a) << 24) | (byte(r) << 16) | (byte(g) << 8) | byte(b);
}

// A missing object or one without a sprite counts as not flipped.
bool IsFlippedX(const kaObject* object) {
  if (!object || !object->GetSprite()) return false;
  bool fx = false, fy = false;
  object->GetSprite()->GetFlip(&fx, &fy);
  return fx;
}

std::unique_ptr<kaObjectAnimation> NewAnimation(int id, float x, float y) {
  return GetAnimationTable()->CreateAnimation(x, y, id);
}
}  // namespace

// The kind record, head record, icon table and machine icons are kept as plain pointers and not
// deleted here, so they must outlive the patient.
kaPatient::kaPatient(int number, const kaPatientKind* kindRecord, int kind, float x, float y,
                     const kaPatientHead* headRecord, const float balloonOffsets[4],
                     const int* machineIconTable, kaObjectAnimation* machineIcons)
    : kaMouseDriven(kKindPatient),
      mPatientKind(kind),
      mNumber(number),
      mKindRecord(kindRecord),
      mHeadRecord(headRecord),
      mMachineIconTable(machineIconTable),
      mMachineIcons(machineIcons) {
  const Tuning& t = GetTuning();
  SetPosition(x, y);
  mVisible = true;
  mAlpha = 1.0f;
  // Starting the target at the patient's own place means there is no distance to swing over before
  // the mouse gives a new one.
  mDragTarget[0] = x;
  mDragTarget[1] = y;
  SetVoices();

  if (balloonOffsets) {
    mBalloonOffset[0] = balloonOffsets[0];
    mBalloonOffset[1] = balloonOffsets[1];
    mIconOffset[0] = balloonOffsets[2];
    mIconOffset[1] = balloonOffsets[3];
  }
  mBalloon = std::make_unique<kaObject>(Texture(L"Media\\Textures\\balloon.dds"), x, y);
  mBalloon->SetAlpha(0.0f);
  mRecipeSheet = std::make_unique<kaObjectAnimation>(Texture(L"Media\\Textures\\recipies.dds"), x,
                                                     y, 1.0f, 20, 5, 4);
  mBedSheet = std::make_unique<kaObjectAnimation>(
      Texture(L"Media\\Textures\\compse_prescription.dds"), x, y, 1.0f, 9, 3, 3);
  mHearts = std::make_unique<kaHealthIndicator>(x, y);
  mAngry = std::make_unique<kaParticles>(Texture(L"Media\\Textures\\particles.dds"), x, y,
                                         L"Media\\Particles\\angry.psi", 0.0f, 64.0f, 32.0f,
                                         32.0f, 2);

  static const uint32_t kTints[4] = {0xFFAAFFAAu, 0xFFFF9999u, 0xFFAAAAFFu, 0xFFD392FFu};
  HGE* hge = GetEngine();
  int tint = hge ? hge->Random_Int(0, 3) : 0;
  // Keeps the index inside the table whatever the generator returns; without an engine the first
  // tint is used.
  if (tint < 0 || tint > 3) tint = 0;
  ColourToFloats(kTints[tint], mHeadTint);
  const int overlay = hge ? hge->Random_Int(0, 0xFFFFFF) : 0xFFFFFF;
  // Only the lower 24 bits are random; the alpha byte is forced to full.
  mOverlayColour = 0xFF000000u | uint32_t(overlay);

  // This gives the figure its first body. Drawing, hit tests and Update use mBody without testing
  // it, so it has to be set before the constructor ends.
  SetBodyAnimation(8);
  SetHeadAnimation(8);
  mPosture = kPostureStanding;
  mLifecycle = kLifeInHospital;

  mPointsFont = GetFontCache()->GetFont(L"Media\\fonts\\28_grey.fnt", 0xFFAAFFAAu);
  mDigits = std::make_unique<kaObjectAnimation>(Texture(L"Media\\Textures\\numbers.dds"), x, y,
                                                1.0f, 10, 4, 3);
  mPointsCarrier = std::make_unique<kaObject>(x, y, 0.0f, 0.0f);
  mFloorSign = std::make_unique<kaObjectAnimation>(
      Texture(L"Media\\Textures\\gui\\elevator_numbers.dds"), x, y, 1.0f, 5, 3, 2);
  // The first balloon by timer comes only after a full interval.
  mBalloonIntervalTimer = t.balloonInterval;
}

kaPatient::~kaPatient() {
  kaSound* sound = GetSound();
  // A handle of 0 means that sound was never started, so there is nothing to release.
  for (unsigned int* handle : {&mPutBackSound, &mShakeSound, &mThanksSound, &mFailureSound,
                               &mFailedJingle, &mTreatedJingle, &mSymptomSound}) {
    if (*handle) sound->Release(*handle);
  }
  // The effects follow the animations: let go before those are deleted.
  mAngry->Follow(nullptr, 0.0f, 0.0f);
  SetLayer(nullptr);
}

// Picks path prefixes and counts for PlayRandom. Each count belongs to the prefix in the same
// position, so a change to a set of recordings must change both. Kinds without a set of their own
// use the general one.
void kaPatient::SetVoices() {
  struct Voices {
    const wchar_t *shake, *thanks, *failure;
    int shakeCount, thanksCount, failureCount;
  };
  static const Voices kWoman{L"Media\\Audio\\PatientShake_Woman", L"Media\\Audio\\PatientSuccess_Woman",
                             L"Media\\Audio\\PatientFailed_Woman", 3, 3, 2};
  static const Voices kGrandpa{L"Media\\Audio\\PatientShake_Grandpa",
                               L"Media\\Audio\\PatientSuccess_Grandpa",
                               L"Media\\Audio\\PatientFailed_Grandpa", 5, 6, 5};
  static const Voices kGranny{L"Media\\Audio\\PatientShake_Granny",
                              L"Media\\Audio\\PatientSuccess_Granny",
                              L"Media\\Audio\\PatientFailed_Granny", 7, 6, 4};
  static const Voices kBoy{L"Media\\Audio\\PatientShake_Boy", L"Media\\Audio\\PatientSuccess_Boy",
                           L"Media\\Audio\\PatientFailed_Boy", 5, 6, 4};
  static const Voices kArab{L"Media\\Audio\\PatientShake_Arab", L"Media\\Audio\\PatientSuccess_Arab",
                            L"Media\\Audio\\PatientFailed_Arab", 9, 4, 4};
  static const Voices kOther{L"Media\\Audio\\PatientShakeHard", L"Media\\Audio\\PatientThanks",
                             L"Media\\Audio\\PatientLeaves", 3, 5, 5};
  const Voices* v = &kOther;
  switch (mPatientKind) {
    case 2:
    case 7:
    case 10:
      v = &kWoman;
      break;
    case 3:
      v = &kGrandpa;
      break;
    case 4:
      v = &kGranny;
      break;
    case 6:
      v = &kBoy;
      break;
    case 9:
      v = &kArab;
      break;
    default:
      break;
  }
  mShakeVoice = v->shake;
  mThanksVoice = v->thanks;
  mFailureVoice = v->failure;
  mShakeCount = v->shakeCount;
  mThanksCount = v->thanksCount;
  mFailureCount = v->failureCount;
}

// K and H read one offset from the kind and head record, or 0 when the record is missing, so the
// layout code needs no null tests of its own.
float kaPatient::K(int i) const { return mKindRecord ? mKindRecord->mOffsets[i] : 0.0f; }
float kaPatient::H(int i) const { return mHeadRecord ? mHeadRecord->mOffsets[i] : 0.0f; }
bool kaPatient::HasVisibleHead() const { return mHead && mHead->IsVisible(); }

float kaPatient::HealthShare() const {
  // A maximum that is not positive gives a share of 0 instead of a division by it.
  const float max = GetTuning().maxHealth;
  return max > 0.0f ? GetHealth() / max : 0.0f;
}

// ---- animations -------------------------------------------------------------

void kaPatient::SetBodyAnimation(int index) {
  // Asking for the current index changes nothing, so callers may repeat the request each frame
  // without restarting the animation. Indexes outside 0 to 8 are ignored.
  if (index == mBodyIndex || index < 0 || index > 8) return;
  const int id = mKindRecord ? mKindRecord->mBodyIds[index] : -1;
  std::unique_ptr<kaObjectAnimation> body = NewAnimation(id, GetX(), GetY());
  // The figure always has a body, if only an empty one.
  if (!body) body = std::make_unique<kaObjectAnimation>();
  body->SetPosition(GetX(), GetY());
  body->Play();
  // GetAlpha still reads the old body at this point, so a half-faded patient stays half-faded
  // through the change.
  body->SetAlpha(GetAlpha());
  // The effect must let go of the old body before the move below deletes it.
  if (mAngry && mAngry->GetTarget() == mBody.get()) mAngry->Follow(nullptr, 0.0f, 0.0f);
  mBody = std::move(body);
  mBodyIndex = index;
  // The new body may be the effect's target, so the link is made afresh.
  AttachAngryEffect();
}

void kaPatient::SetHeadAnimation(int index) {
  if (index == mHeadIndex || index < 0 || index > 13) return;
  // Stored before the lookup, so an index without a head is not looked up again on every frame.
  mHeadIndex = index;
  const int id = mHeadRecord ? mHeadRecord->mHeadIds[index] : kaPatientHead::kNoHead;
  if (id == kaPatientHead::kNoHead) {
    // The old head is only hidden, not deleted; the next index with a real head replaces it.
    if (mHead) mHead->SetVisible(false);
  } else {
    if (mAngry && mAngry->GetTarget() == mHead.get()) mAngry->Follow(nullptr, 0.0f, 0.0f);
    // The result may be null, in which case the patient is drawn without a head.
    mHead = NewAnimation(id, GetX(), GetY());
    if (mHead) {
      mHead->Play();
      ApplyTint(mHead.get());
    }
  }
  AttachAngryEffect();
}

void kaPatient::AttachAngryEffect() {
  if (!mAngry || !mAngry->IsActive()) return;
  if (HasVisibleHead()) {
    mAngry->Follow(mHead.get(), 0.0f, 0.0f);
    return;
  }
  // Without a visible head the effect follows the body, shifted to the spot where the head would
  // sit. A flipped body turns the sideways shift round.
  float ox = K(0) - H(2);
  const float oy = K(1) - H(3);
  if (IsFlippedX(mBody.get())) ox = -ox;
  mAngry->Follow(mBody.get(), ox, oy);
}

void kaPatient::ApplyTint(kaObjectAnimation* animation) const {
  if (!animation || !animation->GetSprite()) return;
  // p is the share of the course already done and moves the tint towards white. With 1 of 4
  // machines done p is 0.25, and a red of 0.667 rises to 0.75. No course, or one without machines,
  // keeps the full tint.
  float p = 0.0f;
  if (mPatientKind == kKindMother) {
    p = 1.0f;
  } else if (mCourse && !mCourse->mMachines.empty()) {
    p = float(mCourse->mStep) / float(mCourse->mMachines.size());
  }
  const float r = mHeadTint[0] + p * (1.0f - mHeadTint[0]);
  const float g = mHeadTint[1] + p * (1.0f - mHeadTint[1]);
  const float b = mHeadTint[2] + p * (1.0f - mHeadTint[2]);
  // The colour carries the alpha as well, so this call also brings the animation to the patient's
  // current opacity.
  animation->GetSprite()->SetColor(FloatsToColour(r, g, b, GetAlpha()));
}

// ---- drawing ----------------------------------------------------------------

void kaPatient::SetAlpha(float alpha) {
  mAlpha = alpha;
  // The body goes before the head because ApplyTint takes its alpha from GetAlpha, which reads the
  // body.
  mBody->SetAlpha(alpha);
  mDigits->SetAlpha(alpha);
  mHearts->SetAlpha(alpha);
  ApplyTint(mHead.get());
}

// The body's alpha is the one that counts; mAlpha only stands in until a body exists.
float kaPatient::GetAlpha() const { return mBody ? mBody->GetAlpha() : mAlpha; }

void kaPatient::RenderAt(float offsetX, float offsetY) {
  // Later draws cover earlier ones: the angry effect lies behind the figure, and the balloon comes
  // last, over everything else.
  if (mAngry->IsActive()) mAngry->RenderAt(offsetX, offsetY);
  mBody->RenderAt(offsetX, offsetY);
  if (HasVisibleHead()) {
    mHead->SetAlpha(GetAlpha());
    mHead->RenderAt(offsetX, offsetY);
  }
  // A finished or leaving patient loses hearts and number, and the points take over once the
  // hearts are marked as finishing.
  if (mLifecycle != kLifeLeaving && mLifecycle != kLifeFinished) {
    mHearts->RenderAt(offsetX, offsetY);
    if (mCourse) RenderNumber(offsetX, offsetY);
  }
  if (mHearts->IsFinishing()) RenderPoints(offsetX, offsetY);
  if (mRainOverlay) {
    const float scale = GetScreenScale();
    // The overlay does not follow the patient by itself, so its place over the head is worked out
    // from the body at each drawing.
    mRainOverlay->RenderAt(offsetX + mBody->GetX() + K(0) - H(2),
                           offsetY + mBody->GetY() + K(1) - H(3) + 10.0f * scale);
  }
  if (mBalloonTimeLeft > 0.0f) RenderBalloon(offsetX, offsetY);
}

void kaPatient::RenderNumber(float offsetX, float offsetY) {
  // The last digit sits on the left end of the filled hearts.
  const float fill = mHearts->GetFill() > 0.0f ? mHearts->GetFill() : 0.0f;
  // For hearts at x 200, a full row 100 wide and a fill of 0.5, the digit goes to 175. The number
  // thus moves right as health falls.
  const float lastX = mHearts->GetX() - mHearts->GetRowWidth() * fill / 2.0f;
  RenderDigits(lastX, mHearts->GetY(), 1.0f, offsetX, offsetY);
}

// Draws mNumber + 1. An align of 1 puts the last digit on x, 0.5 centres the number on it. With
// digits 20 wide, "12" lands at x - 20 and x, or at x - 10 and x + 10.
void kaPatient::RenderDigits(float x, float y, float align, float offsetX, float offsetY) {
  const std::wstring text = std::to_wstring(mNumber + 1);
  const float w = mDigits->GetDisplayWidth() * mDigits->GetScaleX();
  const int n = int(text.size());
  const float lead = align * float(n - 1);
  for (int i = 0; i < n; ++i) {
    // The sheet runs backwards: digit 9 is frame 0 and digit 0 is frame 9.
    mDigits->SetFrame(9 - (text[size_t(i)] - L'0'));
    mDigits->SetPosition(x + (float(i) - lead) * w, y);
    mDigits->RenderAt(offsetX, offsetY);
  }
}

void kaPatient::RenderBalloon(float offsetX, float offsetY) {
  HGE* hge = GetEngine();
  const float screenScale = GetScreenScale();
  const float bx = mBalloon->GetX();
  const float by = mBalloon->GetY();
  const float bw = mBalloon->GetFrameWidth() * mBalloon->GetScaleX();
  const float bh = mBalloon->GetFrameHeight() * mBalloon->GetScaleY();
  const float left = bx - bw * mBalloon->GetPivotX();
  const float top = by - bh * mBalloon->GetPivotY();
  float shift = 0.0f;
  // A balloon that would stick out over the top of the screen is pushed down to it: a top of -12
  // gives a shift of 12.
  if (top < 0.0f) shift = -top;
  hgeRect clock = GetHUD()->GetClock().GetRect();
  // The clock's rectangle is shrunk first, so a balloon may overlap its border a little before it
  // has to give way.
  clock.Set(clock.x1 + 60.0f * screenScale, clock.y1 + 20.0f * screenScale,
            clock.x2 - 60.0f * screenScale, clock.y2 - 20.0f * screenScale);
  const hgeRect drawn(left, top + shift, left + bw, top + shift + bh);
  // Shrinking can turn a small rectangle inside out, and then no test is made. Otherwise the
  // balloon's top moves to the clock's lower edge: top -12 and edge 80 give a shift of 92.
  if (clock.x1 < clock.x2 && clock.y1 < clock.y2 && drawn.Intersect(clock)) {
    shift = clock.y2 - top;
  }

  // The filter is a setting of the whole engine, so its old value is kept and put back at the end.
  const bool filter = hge ? hge->System_GetStateBool(hgeState::TextureFilter) : false;
  if (hge) hge->System_SetStateBool(hgeState::TextureFilter, true);
  mBalloon->RenderAt(offsetX, offsetY + shift);

  const float ix = bx + mIconOffset[0];
  const float iy = by + shift + mIconOffset[1];
  const float sx = mBalloon->GetScaleX();
  const float sy = mBalloon->GetScaleY();
  const float alpha = mBalloon->GetAlpha();
  // Sets every property on each use, since the machine icons come from outside and may carry other
  // values. A frame outside the sheet draws nothing.
  auto drawIcon = [&](kaObjectAnimation* icon, int frame) {
    if (!icon || frame < 0 || frame >= icon->GetFrameCount()) return;
    icon->SetFrame(frame);
    icon->SetPosition(ix, iy);
    icon->SetScaleXY(sx, sy);
    icon->SetAlpha(alpha);
    icon->RenderAt(offsetX, offsetY);
  };

  if (mBedMode) {
    const int entry = mCourse && !mCourse->mBed.empty() ? mCourse->mBed.front() : 0;
    // Entries 1 to 4 take frames 5 to 8 of the nine; an empty list or an entry below 1 takes frame
    // 0.
    drawIcon(mBedSheet.get(), entry < 1 ? 0 : entry + 4);
    mDigits->SetScaleXY(sx, sy);
    mDigits->SetAlpha(alpha);
    RenderDigits(ix, iy, 0.5f, offsetX, offsetY);
    // The same digits draw the number beside the hearts, so the balloon's scale and alpha must not
    // stay on them.
    mDigits->SetScale(1.0f);
    mDigits->SetAlpha(GetAlpha());
  } else if (mCourse && mCurrentActionPoint &&
             mCurrentActionPoint->GetType() == mBalloonMachineType) {
    drawIcon(mRecipeSheet.get(), 16);
    // Reached when the patient is at an action point of the type asked for. The number picks the
    // frame from the end: with a maxId of 16, number 0 takes frame 15 and number 15 takes frame 0.
    drawIcon(mRecipeSheet.get(), GetTuning().maxId - mNumber - 1);
  } else {
    const int type = mBalloonMachineType;
    const bool known = type >= 0 && type < kaPatientFactory::kMachineTypes;
    // A type outside the table, or no table at all, falls back to frame 1.
    const int frame = mMachineIconTable && known ? mMachineIconTable[type] + 1 : 1;
    drawIcon(mMachineIcons, frame);
    kaGame* game = FindGame();
    const int floors = game ? game->GetFloorCount() : 0;
    // With one floor the sign is left out, unless no machine was found, which is shown on any
    // building.
    if (!(floors <= 1 && mMachineFloor != -1)) {
      // Floors 0 to 3 map to frames 3 to 0; frame 4 stands for no floor found and also catches
      // floors the sheet has no sign for.
      int sign = mMachineFloor == -1 ? 4 : 3 - mMachineFloor;
      if (sign < 0 || sign > 4) sign = 4;
      const float iconH = mMachineIcons ? mMachineIcons->GetFrameHeight() : 0.0f;
      mFloorSign->SetPivot(0.5f, 1.0f);
      mFloorSign->SetFrame(sign);
      mFloorSign->SetPosition(ix, iy + iconH * sy / 2.15f);
      mFloorSign->SetScaleXY(sx, sy);
      mFloorSign->SetAlpha(alpha);
      mFloorSign->RenderAt(offsetX, offsetY);
    }
  }
  if (hge) hge->System_SetStateBool(hgeState::TextureFilter, filter);
}

void kaPatient::RenderPoints(float offsetX, float offsetY) {
  const float bill = GetBill();
  // A bill of 0 prints nothing.
  if (mPointsFont && (bill < -kEpsilon || bill > kEpsilon)) {
    // The font comes from the cache and may be in use elsewhere, so its colour is put back after
    // printing.
    const uint32_t saved = mPointsFont->GetColor();
    const uint32_t rgb = GetHealth() <= 0.0f ? 0xFFEEAAu : 0xAAFFAAu;
    const float a = mPointsCarrier->GetAlpha();
    const float clamped = a > 0.0f ? (a < 1.0f ? a : 1.0f) : 0.0f;
    mPointsFont->SetColor((uint32_t(clamped * 255.0f) << 24) | rgb);
    const float x = offsetX + mPointsCarrier->GetX();
    const float y = offsetY + mPointsCarrier->GetY() - mPointsFont->GetLineHeight() / 2.0f;
    // A negative number brings its own sign, while the plus has to be written into the format.
    if (bill < 0.0f)
      mPointsFont->Printf(x, y, kaFont::kAlignCentre | kaFont::kAlignMiddle, L"%.0f", double(bill));
    else
      mPointsFont->Printf(x, y, kaFont::kAlignCentre | kaFont::kAlignMiddle, L"+%.0f",
                          double(bill));
    mPointsFont->SetColor(saved);
  }
  if (mEndEffect) mEndEffect->RenderAt(offsetX, offsetY);
}

// ---- hit tests and mirroring ------------------------------------------------

bool kaPatient::HitTest(float x, float y) {
  // Patients who are walking in, handed over, leaving or finished cannot be picked with the mouse.
  if (mLifecycle == kLifeLeaving || mLifecycle == kLifeWalkingIn ||
      mLifecycle == kLifeHandedOver || mLifecycle == kLifeFinished)
    return false;
  if (HasVisibleHead() && mHead->HitTest(x, y)) return true;
  return mBody->HitTest(x, y);
}

bool kaPatient::HitTestMirrored(float x, float y, bool mirrored) {
  if (!mirrored) return HitTest(x, y);
  // The mirrored test really mirrors the figure, tests, and undoes it. Everything SetMirrored
  // changes is saved here and restored below: both flips, the head's x, mHeadPos[0] and the
  // hearts' x. A new change in SetMirrored needs its counterpart here.
  bool bodyFx = false, bodyFy = false, headFx = false, headFy = false;
  mBody->GetSprite()->GetFlip(&bodyFx, &bodyFy);
  float headAnimX = 0.0f;
  if (mHead) {
    mHead->GetSprite()->GetFlip(&headFx, &headFy);
    headAnimX = mHead->GetX();
  }
  const float headX = mHeadPos[0];
  const float heartsX = mHearts->GetX();
  SetMirrored(true, false);
  const bool hit = HitTest(x, y);
  mBody->GetSprite()->SetFlip(bodyFx, bodyFy);
  if (mHead) {
    mHead->GetSprite()->SetFlip(headFx, headFy);
    mHead->SetX(headAnimX);
  }
  mHeadPos[0] = headX;
  mHearts->SetX(heartsX);
  return hit;
}

void kaPatient::SetMirrored(bool flip, bool flipVertical) {
  mBody->GetSprite()->SetFlip(flip, flipVertical);
  // Turning the flip off resets only the body's sprite; the head and hearts keep their places.
  if (!flip) return;
  // Reflects the head's offset about the body's x. For a body at 100, K(0) of 30 and H(2) of 10,
  // the head moves from 120 to 80.
  mHeadPos[0] = mBody->GetX() - K(0) + H(2);
  if (mHead) {
    mHead->GetSprite()->SetFlip(flip, flipVertical);
    mHead->SetX(mHeadPos[0]);
    if (IsFlippedX(mHead.get())) mHearts->SetX(mHeadPos[0] - H(4));
  }
}

// Uses K(5), the same offset by which UpdatePosture places a standing body; GetHeldBase uses K(3),
// that of a held one.
void kaPatient::GetStandingBase(float& x, float& y) const {
  x = GetX();
  y = GetY() + K(5);
}

void kaPatient::GetHeldBase(float& x, float& y) const {
  x = GetX();
  y = GetY() + K(3);
}

// ---- movement ---------------------------------------------------------------

void kaPatient::MoveTo(float x, float y) {
  const Tuning& t = GetTuning();
  SetMovement(std::make_unique<kaMovementFade>(x, y, t.moveSpeed, t.moveFadeIn, t.moveFadeOut));
}

void kaPatient::SetMovement(std::unique_ptr<kaMovement> movement) {
  mMovement = std::move(movement);
  // Passing null just ends the current movement.
  if (!mMovement) return;
  mMovement->Attach(this);
  // Only patients walking in or leaving get a new destination and a walking figure; for the others
  // the movement merely carries the position along.
  if (mLifecycle != kLifeLeaving && mLifecycle != kLifeWalkingIn) return;
  const hgeVector turned =
      DeflectPoint(GetX(), GetY(), mMovement->GetDestinationX(), mMovement->GetDestinationY());
  // Attached again, the movement plans its way to the turned point.
  mMovement->SetDestination(turned.x, turned.y);
  mMovement->Attach(this);
  // Bit 0 means to the right, bit 1 means towards larger y, so right and down is 3. These are body
  // animations 0 to 3; a patient without health uses heads 4 to 7 instead.
  const int d = (turned.x > GetX() ? 1 : 0) + (turned.y > GetY() ? 2 : 0);
  SetBodyAnimation(d);
  SetHeadAnimation(GetHealth() <= 0.0f ? d + 4 : d);
  if (mPosture != kPostureWalking) {
    mPosture = kPostureWalking;
    // A step of no time places body and head for the new posture, so nothing is drawn in the old
    // layout.
    Update(0.0f);
  }
}

bool kaPatient::IsMoving() const { return mMovement && !mMovement->IsDone(); }

// ---- mouse ------------------------------------------------------------------

void kaPatient::MouseDown(float x, float y) {
  if (mPosture != kPostureDragged) {
    mPosture = kPostureDragged;
    SetBodyAnimation(6);
    // UpdateSwing chooses the frame itself, and it does so only while the body is not playing.
    mBody->Stop();
    const int length = int(mBody->GetSequence().size());
    // At least 1, so that the last swing frame never falls before the first.
    mSwingFrameCount = length > 0 ? length : 1;
    mSwingFirstFrame = mBody->GetCurrentFrame();
    Update(0.0f);
  }
  // Each press clears the pause, so the first hard swing can be heard at once.
  mDragSoundSilence = 0.0f;
  mDragTarget[0] = x;
  // The target lies K(1) above the pointer, and MouseMove must use the same shift or the figure
  // would jump when the drag begins.
  mDragTarget[1] = y - K(1);
  Update(0.0f);
}

void kaPatient::MouseMove(float x, float y) {
  mDragTarget[0] = x;
  mDragTarget[1] = y - K(1);
}

void kaPatient::MouseUp(float /*x*/, float /*y*/) {
  if (mPosture != kPostureStanding) {
    mPosture = kPostureStanding;
    SetBodyAnimation(8);
    // Runs after the posture has changed, so the figure stands properly before the next frame.
    Update(0.0f);
  }
  // Done on every release, even when the patient was already standing.
  mBody->SetRotation(0.0f);
}

// ---- frame step -------------------------------------------------------------

void kaPatient::Update(float dt) {
  // The order matters. Movement comes first because the posture step reads the new position, and
  // the hearts come last because they hang on the head placed by that step. The balloon is updated
  // before the posture, so it uses the head position of the step before.
  if (mMovement) mMovement->Update(dt);
  UpdateRain(dt);
  mBody->Update(dt);
  if (mHead) mHead->Update(dt);
  if (mAngry->IsActive()) mAngry->Update(dt);
  if (mPosture == kPostureCollapsed) mLyingTimer -= dt;
  mDragSoundSilence = mDragSoundSilence - dt > 0.0f ? mDragSoundSilence - dt : 0.0f;
  PlayLeavingVoice();
  UpdateBalloon(dt);
  UpdateHealth(dt);
  UpdatePosture(dt);
  UpdateIndicators(dt);
}

void kaPatient::PlayLeavingVoice() {
  if (mVoicePlayed) return;
  if (mLifecycle != kLifeFinished && mLifecycle != kLifeLeaving) return;
  kaSound* sound = GetSound();
  if (GetHealth() <= 0.0f) {
    // The failure voice waits for the jingle started by PlayEndSound. Leaving without setting
    // mVoicePlayed makes the next step try again.
    if (sound->IsPlaying(mFailedJingle)) return;
    sound->PlayRandom(mFailureSound, mFailureVoice, mFailureCount, false, false);
  } else if (mPatientKind != kKindMother) {
    sound->PlayRandom(mThanksSound, mThanksVoice, mThanksCount, false, false);
  }
  // Also set for a mother, who says nothing, so the test is not repeated.
  mVoicePlayed = true;
}

void kaPatient::UpdateRain(float dt) {
  if (!mRainOverlay) return;
  mRainOverlay->Update(dt);
  switch (mRainState) {
    case kRainOpening:
      if (!mRainOverlay->IsPlaying()) mRainState = kRainOpen;
      break;
    case kRainClosing:
      if (!mRainOverlay->IsPlaying()) {
        mRainOverlay->SetFade(std::make_unique<kaFadeLinear>(0.0f, 2.0f));
        // The state goes back to none while the overlay is still fading, which lets
        // OpenRainOverlay start a new one straight away.
        mRainState = kRainNone;
      }
      break;
    case kRainNone:
      // An overlay in this state is on its way out and is deleted when its fade has ended.
      if (mRainOverlay->IsFadeDone()) mRainOverlay.reset();
      break;
    default:
      break;
  }
}

void kaPatient::UpdatePosture(float dt) {
  const float px = GetX();
  const float py = GetY();
  int posture = mPosture;
  // Bodies 0 to 3 are the walking ones, so they get the walking layout even if mPosture says
  // otherwise. Only the local copy changes.
  if (mBodyIndex >= 0 && mBodyIndex <= 3) posture = kPostureWalking;
  float bodyX = mBody->GetX();
  float bodyY = mBody->GetY();
  // Reads bodyX and bodyY by reference, so each case must set them before calling it.
  auto headFromNeck = [&]() {
    mHeadPos[0] = bodyX + K(0) - H(2);
    mHeadPos[1] = bodyY + K(1) - H(3);
  };
  switch (posture) {
    case kPostureDragged: {
      SetHeadAnimation(11);
      UpdateSwing(dt);
      // UpdateSwing may have moved the patient, so px and py are out of date here.
      const float x = GetX();
      const float y = GetY();
      // While dragged the layout is reversed: the head is placed from the patient's position and
      // the body hangs from the head. With x 200, H(6) 10, H(2) 15 and K(6) 25, the head is at 190
      // and the body at 180, or at 215 when flipped.
      mHeadPos[0] = x - H(6);
      mHeadPos[1] = y + K(1) - H(7);
      bodyX = mHeadPos[0] + H(2) - K(6);
      bodyY = mHeadPos[1] + H(3) - K(7);
      if (IsFlippedX(mBody.get())) bodyX = mHeadPos[0] + K(6);
      break;
    }
    case kPostureStanding:
      SetHeadAnimation(8);
      bodyX = px - K(4);
      bodyY = py - K(5);
      headFromNeck();
      break;
    case kPostureHeld:
    case kPostureInPoint:
      SetHeadAnimation(8);
      // A flipped body needs its sideways offset on the other side.
      if (IsFlippedX(mBody.get())) {
        bodyX = px + K(2);
        bodyY = py - K(3);
      } else {
        bodyX = px - K(2);
        bodyY = py - K(3);
      }
      headFromNeck();
      break;
    case kPostureCollapsed:
      SetHeadAnimation(9);
      bodyX = px - K(4);
      bodyY = py - K(5);
      headFromNeck();
      break;
    case kPostureWalking:
    case kPostureWalkingOut:
      bodyX = px - K(4);
      bodyY = py - K(5);
      if (HasVisibleHead()) {
        float lx = 0.0f, ly = 0.0f;
        const int id = mKindRecord ? mKindRecord->mBodyIds[mBodyIndex] : -1;
        // The walking head follows a link point that depends on the body frame now showing, so it
        // moves with the steps.
        GetAnimationTable()->GetFrameLinkOffset(id, mBody->GetCurrentFrame(), lx, ly);
        mHeadPos[0] = bodyX + lx - H(2);
        mHeadPos[1] = bodyY + ly - H(3);
        // Turns the -H(2) of the line above into +H(2) for a mirrored head.
        if (IsFlippedX(mHead.get())) mHeadPos[0] += 2.0f * H(2);
      }
      break;
    default:
      // Other postures leave body and head where they were last put.
      return;
  }
  mBody->SetPosition(bodyX, bodyY);
  if (mHead) mHead->SetPosition(mHeadPos[0], mHeadPos[1]);
}

void kaPatient::UpdateSwing(float dt) {
  const Tuning& t = GetTuning();
  const float e = mDragTarget[0] - GetX();
  // With the target less than a pixel away the swing dies down, and each branch stops at 0 so it
  // cannot swing back the other way.
  if (std::fabs(e) < 1.0f) {
    const float step = t.dragSpeedDecrement * dt;
    if (mSwingSpeed > 0.0f)
      mSwingSpeed = mSwingSpeed - step > 0.0f ? mSwingSpeed - step : 0.0f;
    else if (mSwingSpeed < 0.0f)
      mSwingSpeed = mSwingSpeed + step < 0.0f ? mSwingSpeed + step : 0.0f;
  } else if (dt > 0.0f) {
    // Without elapsed time there is no speed to measure.
    mSwingSpeed = Clamp(mSwingSpeed + e / dt, -t.maxDragSpeed, t.maxDragSpeed);
  }
  int f = mSwingFirstFrame;
  if (t.maxDragSpeed > 0.0f) {
    const float share = std::fabs(mSwingSpeed) / t.maxDragSpeed;
    // Rounds to the nearest frame: at half the top speed with 9 frames, 0.5 x 8 + 0.5 is 4.5,
    // which gives the fifth frame.
    f += int(share * float(mSwingFrameCount - 1) + 0.5f);
  }
  const int last = mSwingFirstFrame + mSwingFrameCount - 1;
  if (f > last) f = last;
  // The voice plays only on reaching the last frame from an earlier one, so holding a full swing
  // does not repeat it. A body with one frame makes no sound.
  if (mBody->GetCurrentFrame() < f && f == last && mSwingFrameCount > 1 &&
      mDragSoundSilence <= 0.0f) {
    GetSound()->PlayRandom(mShakeSound, mShakeVoice, mShakeCount, false, false);
    mDragSoundSilence = t.dragSoundSilence;
  }
  if (!mBody->IsPlaying()) mBody->SetFrame(f);
  const bool left = mSwingSpeed < -kEpsilon && f > mSwingFirstFrame;
  bool fx = false, fy = false;
  mBody->GetSprite()->GetFlip(&fx, &fy);
  // Flips only for a leftward swing that has left the first frame, and keeps the vertical flip as
  // it was.
  mBody->GetSprite()->SetFlip(left, fy);
  // A movement still running keeps control of the position; once it is over the patient jumps
  // straight to the target.
  if (!mMovement || mMovement->IsDone()) {
    mMovement.reset();
    SetPosition(mDragTarget[0], mDragTarget[1]);
  }
}

// ---- rain overlay -----------------------------------------------------------

void kaPatient::OpenRainOverlay() {
  if (mRainState != kRainNone) return;
  // A closing overlay still fading out is replaced.
  StartRainOverlay(kaObjectAnimation::kBackwardOnce, kRainOpening);
}

void kaPatient::CloseRainOverlay() {
  // Only a fully open overlay can be closed; a call while it is still opening has no effect.
  if (mRainState != kRainOpen) return;
  StartRainOverlay(kaObjectAnimation::kForwardOnce, kRainClosing);
}

void kaPatient::StartRainOverlay(int flags, int state) {
  mRainOverlay = NewAnimation(kRainAnimation, 0.0f, 0.0f);
  if (!mRainOverlay) {
    // Falling back to none lets a later open try again.
    mRainState = kRainNone;
    return;
  }
  mRainOverlay->GetSprite()->SetColor(mOverlayColour);
  mRainOverlay->SetFlags(flags);
  mRainOverlay->Play();
  mRainState = state;
}

std::unique_ptr<kaObjectAnimation> kaPatient::CreateOverlayAnimation() {
  // Uses head 9, the one a collapsed patient wears. The caller owns the result, and it is null if
  // the record has no such head.
  const int id = mHeadRecord ? mHeadRecord->mHeadIds[9] : kaPatientHead::kNoHead;
  if (id == kaPatientHead::kNoHead) return nullptr;
  std::unique_ptr<kaObjectAnimation> overlay = NewAnimation(id, 0.0f, 0.0f);
  if (!overlay) return nullptr;
  overlay->Play();
  ApplyTint(overlay.get());
  return overlay;
}

void kaPatient::SetFloor(int floor) {
  mFloor = floor;
  // Setting the floor also completes a change that was pending.
  mFloorChangePending = false;
}

// ---- health, course, balloon ------------------------------------------------

void kaPatient::UpdateHealth(float dt) {
  // Health stands still during the tutorial, outside the hospital stay, and while the patient is
  // dragged, collapsed or walking; the timer stops too.
  if (GetTutorial()->IsActive()) return;
  if (mLifecycle != kLifeInHospital) return;
  if (mPosture == kPostureDragged || mPosture == kPostureCollapsed ||
      mPosture == kPostureWalking || mPosture == kPostureWalkingOut)
    return;
  const Tuning& t = GetTuning();
  mHealthTimer += dt;
  if (mHealthTimer < t.updateCycle) return;
  // The remainder is carried over: with a cycle of 1, a timer of 1.05 leaves 0.05. At most one
  // cycle is taken per call, however long the step.
  mHealthTimer -= t.updateCycle;
  // Damage and bonus work together: health 50, damage 3 and bonus 1 leave 48.
  mHealth = Clamp(mHealth - mDamage + mHealBonus, 0.0f, t.maxHealth);
}

bool kaPatient::IsDone() const {
  if (mLifecycle == kLifeFinished || mLifecycle == kLifeLeaving) return true;
  // A patient whose course has not been revealed yet is not done; a machine of 0 means nothing is
  // left to visit.
  return mCourse && GetCourseMachine(mCourse.get()) == 0;
}

void kaPatient::SetPendingCourse(std::unique_ptr<kaPatientCourse> course) {
  mPendingCourse = std::move(course);
}

void kaPatient::RevealCourse() {
  // Without a pending course the present one stays, so a second call does not wipe it.
  if (!mPendingCourse) return;
  mCourse = std::move(mPendingCourse);
}

void kaPatient::SetCourse(std::unique_ptr<kaPatientCourse> course) { mCourse = std::move(course); }

void kaPatient::AdvanceCourse(kaPatient* patient) {
  if (!patient || !patient->mCourse) return;
  kaPatientCourse& course = *patient->mCourse;
  // In bed mode a step uses up the first bed entry and leaves the machine step alone. Otherwise
  // the step rises, but not past the number of machines.
  if (patient->mBedMode && !course.mBed.empty()) {
    course.mBed.erase(course.mBed.begin());
  } else if (course.mStep < int(course.mMachines.size())) {
    ++course.mStep;
  }
  if (!course.mBed.empty())
    patient->ShowBalloon();
  else
    patient->mBedMode = false;
  // The tint depends on the step just changed.
  patient->ApplyTint(patient->mHead.get());
  if (GetCourseMachine(&course) == 0)
    GetSound()->PlaySound(patient->mPutBackSound, L"Media\\Audio\\PutBack.ogg", false, false);
}

void kaPatient::StartBedMode(kaPatient* patient) {
  if (!patient) return;
  patient->mBedMode = true;
  if (patient->mCourse) {
    // Entries of 1 are replaced by kinds drawn from a pool without repeats; other entries stay as
    // set. Of six such entries, the first four receive 1 to 4 in some order and the fifth starts a
    // fresh pool.
    std::vector<int> pool{1, 2, 3, 4};
    HGE* hge = GetEngine();
    for (int& entry : patient->mCourse->mBed) {
      if (entry != 1) continue;
      // More than four random entries: the kinds repeat rather than run out.
      if (pool.empty()) pool = {1, 2, 3, 4};
      int i = hge ? hge->Random_Int(0, int(pool.size()) - 1) : 0;
      // Keeps the index inside the pool, which is never empty here.
      if (i < 0 || i >= int(pool.size())) i = 0;
      entry = pool[size_t(i)];
      pool.erase(pool.begin() + i);
    }
  }
  patient->ShowBalloon();
}

void kaPatient::PlayEndSound(kaPatient* patient) {
  if (!patient) return;
  if (patient->GetHealth() <= 0.0f)
    GetSound()->PlaySound(patient->mFailedJingle, L"Media\\Audio\\PatientFailed.ogg", false, false);
  else
    GetSound()->PlaySound(patient->mTreatedJingle, L"Media\\Audio\\PatientTreated.ogg", false,
                          false);
}

void kaPatient::SettleBill() {
  if (mBillSettled) return;
  // Set before the outcome is looked at, so even a bill left unchanged by an unfinished course is
  // settled for good.
  mBillSettled = true;
  if (mHealth <= 0.0f) {
    // A lost patient costs double: a bill of 100 becomes -200.
    mBill *= -2.0f;
    return;
  }
  if (GetCourseMachine(mCourse.get()) != 0) return;
  // Above 0.9 the bill is tripled. Below that it rises in steps of a half: a share of 0.6 gives
  // int(2.4) = 2 and doubles it, while exactly 0.75 gives 2.5 times.
  const float r = HealthShare();
  if (r > 0.9f)
    mBill *= 3.0f;
  else
    mBill *= 1.0f + 0.5f * float(int(4.0f * r));
}

void kaPatient::ShowBalloon() {
  if (mCourse && GetCourseMachine(mCourse.get()) == 0) return;
  const Tuning& t = GetTuning();
  const kaFade* fade = mBalloon->GetFade();
  // The balloon pops up anew only if it is hidden or already fading out. If it is in full view,
  // just its time is renewed.
  if (mBalloonTimeLeft <= 0.0f || (fade && fade->GetEndAlpha() < 0.5f)) {
    mBalloon->SetFade(std::make_unique<kaFadeLinear>(1.0f, t.balloonFadeSpeed));
    mBalloon->SetScale(0.01f);
    mBalloon->SetScaleEffect(std::make_unique<kaScaleBump>());
    kaGame* game = FindGame();
    // Patients on floors not in view show their balloons silently.
    if (game && game->GetCurrentFloor() == mFloor)
      GetSound()->PlaySound(mSymptomSound, L"Media\\Audio\\PatientSymptomShow.ogg", false, false);
  }
  mBalloonTimeLeft = t.balloonTime;
}

bool kaPatient::IsBalloonShown() const {
  // Not yet true while the balloon's effects are running, nor once its time has run out.
  return mBalloon->AreEffectsDone() && mBalloon->GetAlpha() > 0.0f && mBalloonTimeLeft > 0.0f;
}

void kaPatient::UpdateBalloon(float dt) {
  const Tuning& t = GetTuning();
  // No balloon outside the hospital stay or while a heal bonus is at work. Time left drops to 0,
  // which stops the drawing at once, and the interval starts over.
  if (mLifecycle != kLifeInHospital || std::fabs(mHealBonus) > kEpsilon) {
    mBalloonIntervalTimer = t.balloonInterval;
    mBalloonTimeLeft = 0.0f;
    const kaFade* fade = mBalloon->GetFade();
    if (mBalloon->GetAlpha() > 0.0f && !(fade && fade->GetEndAlpha() <= 0.0f))
      mBalloon->SetFade(std::make_unique<kaFadeLinear>(0.0f, t.balloonFadeSpeed));
    return;
  }
  mBalloonIntervalTimer -= dt;
  if (mBalloonIntervalTimer <= 0.0f) {
    // Adding the interval instead of setting it keeps the overshoot.
    mBalloonIntervalTimer += t.balloonInterval;
    ShowBalloon();
  }
  mBalloonTimeLeft -= dt;
  if (mBalloonTimeLeft <= 0.0f) {
    mBalloonTimeLeft = 0.0f;
    return;
  }
  // Held at the full interval while the balloon is up, so the wait for the next one counts from
  // its end.
  mBalloonIntervalTimer = t.balloonInterval;
  mBalloon->Update(dt);
  const kaFade* fade = mBalloon->GetFade();
  // Starts the fade-out once, in the last stretch of the balloon's time; the test of the end alpha
  // keeps it from being restarted each step.
  if (mBalloonTimeLeft <= t.balloonFadeTime && mBalloon->IsFadeDone() &&
      !(fade && fade->GetEndAlpha() <= 0.0f))
    mBalloon->SetFade(std::make_unique<kaFadeLinear>(0.0f, t.balloonFadeSpeed));

  if (!mCourse) {
    mBalloonMachineType = kTriageType;
  } else {
    const int machine = GetCourseMachine(mCourse.get());
    // With no machine left the last type is kept, so the balloon does not change while it goes
    // away.
    if (machine != 0) mBalloonMachineType = machine;
  }
  // Must follow the choice of type, because the search looks for that type.
  FindMachineFloor();
  mBalloon->SetPosition(mHeadPos[0] + H(0) - mBalloonOffset[0],
                        mHeadPos[1] + H(1) - mBalloonOffset[1]);
}

void kaPatient::FindMachineFloor() {
  mMachineFloor = -1;
  kaGame* game = FindGame();
  if (!game) return;
  const int floors = game->GetFloorCount();
  // Nearest floor first, the upper one first at equal distance; a point with
  // room beats any point.
  for (int pass = 0; pass < 2; ++pass) {
    const bool needFree = pass == 0;
    for (int distance = 0; distance < floors; ++distance) {
      // From floor 1 of 3 the order is 1, 2, 0. Distances run on past the ends of the building, so
      // this relies on GetFloor giving null there.
      const int candidates[2] = {mFloor + distance, mFloor - distance};
      for (int c = 0; c < (distance == 0 ? 1 : 2); ++c) {
        kaLevel* level = game->GetFloor(candidates[c]);
        if (level && level->FindActionPointByType(mBalloonMachineType, needFree)) {
          mMachineFloor = candidates[c];
          return;
        }
      }
    }
  }
}

// ---- end of stay ------------------------------------------------------------

void kaPatient::UpdateIndicators(float dt) {
  const Tuning& t = GetTuning();
  // The finishing flag lets this block run once; a second pass would restart the fades and the
  // flight of the points.
  if (mLifecycle == kLifeFinished && !mHearts->IsFinishing()) {
    const float hx = mHeadPos[0] + H(4);
    const float hy = mHeadPos[1] + H(5);
    mHearts->SetPosition(hx, hy);
    mHearts->SetFade(std::make_unique<kaFadeLinear>(0.0f, t.pointsFadeSpeed));
    mHearts->SetFinishing(true);
    // Hearts fly off the head: broken ones (frame 0) for a patient who did
    // not make it, whole ones (frame 2) otherwise.
    const float heartX = GetHealth() <= 0.0f ? 0.0f : 48.0f;
    mEndEffect = std::make_unique<kaParticles>(Texture(L"Media\\Textures\\heart.dds"), hx, hy,
                                               L"Media\\Particles\\happyhearts.psi", heartX, 0.0f,
                                               24.0f, 20.0f, 2);
    mEndEffect->GetParticleSystem()->Fire();
    mEndEffect->SetActive(true);
    mPointsCarrier->SetPosition(hx, hy);
    const float lineHeight = mPointsFont ? mPointsFont->GetLineHeight() : 0.0f;
    // The target lies above the top of the screen by the height of the scaled text, so the points
    // fly right out of view.
    mPointsCarrier->SetMovement(std::make_unique<kaMovementFade>(
        hx, -(lineHeight * t.pointsFontScale), t.pointsFlySpeed, t.pointsFlyFadeIn,
        t.pointsFlyFadeOut));
    mPointsCarrier->SetAlpha(0.0f);
    mPointsCarrier->SetFade(std::make_unique<kaFadeLinear>(1.0f, t.pointsFadeSpeed));
  }
  if (mLifecycle != kLifeFinished && mLifecycle != kLifeLeaving) {
    mHearts->SetPosition(mHeadPos[0] + H(4), mHeadPos[1] + H(5));
  }
  // Payment waits until the hearts have faded, and mPaid keeps later steps from paying again.
  if ((mLifecycle == kLifeFinished || mLifecycle == kLifeLeaving) && !mPaid &&
      mHearts->IsFadeDone()) {
    GetHUD()->AddMoney(GetBill());
    GetHUD()->AddSatisfaction(GetHealth());
    mPaid = true;
  }
  const float fill = HealthShare();
  mHearts->SetFill(fill);
  if (fill <= 0.0f) {
    mHearts->SetFrame(0);
    mHearts->Stop();
  }
  mHearts->Update(dt);
  if (mHearts->IsFinishing()) UpdatePoints(dt);
}

void kaPatient::UpdatePoints(float dt) {
  const Tuning& t = GetTuning();
  mPointsCarrier->Update(dt);
  // A negative hold time means the hold has not begun. The value set below is never negative, so
  // the stages run in order: fade in, hold, fade out.
  if (mPointsHoldLeft < 0.0f) {
    // The hold starts once the text has faded in.
    if (mPointsCarrier->GetFade() && mPointsCarrier->IsFadeDone() &&
        mPointsCarrier->GetAlpha() > 0.5f)
      mPointsHoldLeft = t.pointsFlyTime > 0.0f ? t.pointsFlyTime : 0.0f;
  } else if (!mPointsFading) {
    mPointsHoldLeft -= dt;
    if (mPointsHoldLeft <= 0.0f) {
      // Held at 0, since a negative value would read as not yet begun.
      mPointsHoldLeft = 0.0f;
      mPointsCarrier->SetFade(std::make_unique<kaFadeLinear>(0.0f, t.pointsFadeSpeed));
      mPointsFading = true;
    }
  }
  if (mEndEffect) mEndEffect->Update(dt);
}

// ---- lookup -----------------------------------------------------------------

kaPatient* FindPatient(int number) {
  auto matches = [number](kaPatient* p) -> kaPatient* {
    if (!p) return nullptr;
    if (p->GetNumber() == number) return p;
    // A carried child is on no floor's list.
    if (auto* mum = dynamic_cast<kaPatientMum*>(p)) {
      // The child is looked up through its mother, as long as she is carrying it.
      if (mum->mHasChild && mum->mChild && mum->mChild->GetNumber() == number) return mum->mChild;
    }
    return nullptr;
  };
  kaGame* game = FindGame();
  if (!game) return nullptr;
  // Floors are searched before the vehicles, and the first match is returned.
  for (int i = 0; i < game->GetFloorCount(); ++i) {
    const kaLevel* level = game->GetFloor(i);
    if (!level) continue;
    for (kaPatient* p : level->GetPatientList()) {
      if (kaPatient* found = matches(p)) return found;
    }
  }
  // The vehicles' riders are on no floor either.
  if (kaAmbulance* ambulance = FindAmbulance()) {
    // An empty vehicle hands over null, which matches turns away.
    if (kaPatient* found = matches(ambulance->GetPatient())) return found;
  }
  if (kaStretcher* stretcher = FindStretcher()) {
    if (kaPatient* found = matches(stretcher->GetPatient())) return found;
  }
  return nullptr;
}
