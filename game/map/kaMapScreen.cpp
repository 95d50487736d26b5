/*
 * Runs the flight between two places on the hospital map, from a black screen back to a black
 * screen. Init reads the places and makes the drawable objects; StartFlight then builds a new
 * plane with its take-off effects, and Update steps the state through fading in, flying, fading
 * out and done. Each step waits for the overlay's fade or the plane's movement to end. Places and
 * the plane's position are kept without the horizontal centring shift, which Render adds as it
 * draws.
 */
#include "map/kaMapScreen.h"

#include <cmath>
#include <cwchar>
#include <numbers>

#include "assets/kaTextureManager.h"
#include "audio/kaSound.h"
#include "data/kaGlobals.h"
#include "data/kaTokenReader.h"
#include "data/kaXmlHandle.h"
#include "kaEngine.h"
#include "map/kaPlane.h"
#include "scene/kaCamera.h"
#include "scene/kaFadeLinear.h"
#include "scene/kaMovementFade.h"
#include "scene/kaObject.h"
#include "scene/kaObjectAnimation.h"
#include "scene/kaScaleLinear.h"

namespace {

// Read on first use, so a test can install its own values first.
struct Tuning {
  // The initialisers run once, when GetTuning makes its static object, so a global changed after
  // that has no effect on later flights.
  float moveSpeed = GetGlobalFloat(L"kaMapScreen", L"PlaneMoveSpeed");
  float moveFadeIn = GetGlobalFloat(L"kaMapScreen", L"PlaneMoveFadeIn");
  float moveFadeOut = GetGlobalFloat(L"kaMapScreen", L"PlaneMoveFadeOut");
  float distToFade = GetGlobalFloat(L"kaMapScreen", L"PlaneDistToFade");
  float distToScale = GetGlobalFloat(L"kaMapScreen", L"PlaneDistToScale");
  float fadeSpeed = GetGlobalFloat(L"kaMapScreen", L"PlaneFadeSpeed");
  float scaleSpeed = GetGlobalFloat(L"kaMapScreen", L"PlaneScaleSpeed");
  float minFade = GetGlobalFloat(L"kaMapScreen", L"PlaneMinFade");
  float maxFade = GetGlobalFloat(L"kaMapScreen", L"PlaneMaxFade");
  float minScale = GetGlobalFloat(L"kaMapScreen", L"PlaneMinScale");
  float maxScale = GetGlobalFloat(L"kaMapScreen", L"PlaneMaxScale");
  float blinkSpeed = GetGlobalFloat(L"kaMapScreen", L"HospitalBlinkSpeed");
  float blinkMaxFade = GetGlobalFloat(L"kaMapScreen", L"HospitalMaxFade");
  float blinkMinFade = GetGlobalFloat(L"kaMapScreen", L"HospitalMinFade");
  float blackFadeSpeed = GetGlobalFloat(L"kaGame", L"BlackFadeSpeed");
};

const Tuning& GetTuning() {
  static const Tuning tuning;
  return tuning;
}

// Each hospital owns three neighbouring frames of the 21-frame marker sheet, starting here; the
// largest base, 18, reaches frame 20, the last one. The first two hospitals have their groups in
// swapped order.
constexpr int kBaseFrames[kaMapScreen::kHospitalCount] = {3, 0, 6, 9, 12, 15, 18};
// The flight sound starts once the plane has grown past this scale.
constexpr float kSoundScale = 0.4f;

// Coordinates beyond this are no place on a map (a flight there would never
// end, and its way would not fit a float).
constexpr float kMaxCoordinate = 1000000.0f;

// A design coordinate scaled to the screen; false when it does not parse
// whole or lies beyond the map.
bool ReadCoordinate(kaTokenReader& reader, float& out) {
  float value = 0.0f;
  // The negated <= also refuses NaN. The limit applies to the value as written in the file, before
  // scaling.
  if (!reader.Float(value, true) || !(std::fabs(value) <= kMaxCoordinate)) return false;
  out = value * GetScreenScale();
  return true;
}

// "x y" of planeStart and planeEnd.
bool ReadPoint(const wchar_t* text, float out[2]) {
  // Both numbers go into a local point first, so a bad second number cannot leave a half-changed
  // place behind.
  kaTokenReader reader(text);
  float point[2];
  if (!ReadCoordinate(reader, point[0]) || !ReadCoordinate(reader, point[1]) || !reader.AtEnd()) {
    return false;
  }
  out[0] = point[0];
  out[1] = point[1];
  return true;
}

// Centres a map laid out 800 units wide: a screen 1024 wide gives a shift of 112, and one narrower
// than 800 gives a negative shift.
float HorizontalShift() { return (GetScreenWidth() - 800.0f) / 2.0f; }

}  // namespace

kaMapScreen::kaMapScreen() {
  for (int i = 0; i < kHospitalCount; ++i) mHospitals[i].baseFrame = kBaseFrames[i];
}

kaMapScreen::~kaMapScreen() { GetSound()->Release(mFlightSound); }

bool kaMapScreen::Init() {
  // Loading comes first, so a failure leaves the screen without any of the objects below; the
  // other methods test for most of them before use.
  if (!LoadMapInfo()) return false;
  const float w = GetScreenWidth();
  const float h = GetScreenHeight();
  kaTextureManager* textures = GetTextureManager();
  mBackground = std::make_unique<kaObject>(
      textures->GetTexture(L"Media\\Textures\\Map\\map_background.dds"), w / 2.0f, h / 2.0f);
  mMarkers = std::make_unique<kaObjectAnimation>(
      textures->GetTexture(L"Media\\Textures\\Map\\hospitals.dds"), 0.0f, 0.0f, 0.0f, 21, 6, 4);
  // Render takes nothing but the alpha from this object and lends it to the destination marker, so
  // its zero size does not matter.
  mBlink = std::make_unique<kaObject>(0.0f, 0.0f, 0.0f, 0.0f);
  mBlink->SetAlpha(0.5f);
  mBlack = std::make_unique<kaObject>(0.0f, 0.0f, w, h);
  mBlack->GetSprite()->SetColor(0x00000000u);
  mBlack->SetAlpha(1.0f);
  return true;
}

bool kaMapScreen::LoadMapInfo() {
  HGE* engine = GetEngine();
  if (!engine) return false;
  uint32_t size = 0;
  void* data = engine->Resource_Load(L"Media\\mapInfo.xml", &size);
  if (!data) return false;
  // The result is held in a variable so that the buffer is freed whether or not parsing succeeds.
  const bool ok = ParseMapInfo(static_cast<const char*>(data), size);
  engine->Resource_Free(data);
  return ok;
}

bool kaMapScreen::ParseMapInfo(const char* buffer, size_t size) {
  return ForEachXmlEntry(
      L"MapInfo", buffer, size, [this](const wchar_t* name, const wchar_t* text) {
        if (std::wcscmp(name, L"hospitalInfo") == 0) {
          kaTokenReader reader(text);
          int index = 0;
          // The entry is read into a local and stored when complete, so a bad line keeps the
          // hospital's earlier values. When an index appears twice, the later good entry wins.
          Hospital read;
          if (!reader.Int(index, 0, kHospitalCount - 1) || !ReadCoordinate(reader, read.x) ||
              !ReadCoordinate(reader, read.y) || !reader.Float(read.extra[0], true) ||
              !reader.Float(read.extra[1], true) || !reader.AtEnd()) {
            return;
          }
          // The base frame is not in the file; without this copy the assignment would reset it to
          // 0 and the hospital would show the wrong marker.
          read.baseFrame = mHospitals[index].baseFrame;
          mHospitals[index] = read;
        } else if (std::wcscmp(name, L"planeStart") == 0) {
          ReadPoint(text, mPlaneStart);
        } else if (std::wcscmp(name, L"planeEnd") == 0) {
          ReadPoint(text, mPlaneEnd);
        }
      });
}

bool kaMapScreen::PointOf(int place, float out[2]) const {
  if (place >= 0 && place < kHospitalCount) {
    out[0] = mHospitals[place].x;
    out[1] = mHospitals[place].y;
  } else if (place == kPlaneStart) {
    out[0] = mPlaneStart[0];
    out[1] = mPlaneStart[1];
  } else if (place == kPlaneEnd) {
    out[0] = mPlaneEnd[0];
    out[1] = mPlaneEnd[1];
  } else {
    return false;
  }
  return true;
}

void kaMapScreen::CreatePlane(float x, float y) { mPlane = std::make_unique<kaPlane>(x, y); }

int kaMapScreen::GetHeadingFrame(float dx, float dy) {
  // Infinite or NaN differences have no heading, and converting NaN to int would be undefined.
  if (!std::isfinite(dx) || !std::isfinite(dy)) return 0;
  // The heading turned by -pi/2, so that straight down is angle 0.
  const double a = std::atan2(-double(dx), double(dy));
  // The angle lies in -pi..pi, so the product lies between 11.5 and 34.5 and is never negative;
  // the remainder brings it into 0..22. Straight down gives 23, so frame 0. Right has a = -pi/2
  // and 23 * 1.25 = 28.75, so frame 5; up gives 34.5, so frame 11; left gives 17.25, so frame 17.
  const int frame = int(kaPlane::kHeadingCount * (1.0 - a / (2.0 * std::numbers::pi)));
  return frame % kaPlane::kHeadingCount;
}

void kaMapScreen::StartFlight(int from, int to) {
  float start[2], dest[2];
  // Both places are checked before anything changes, so a bad one never leaves a plane half set
  // up; mDestination then keeps its earlier value.
  if (!PointOf(from, start) || !PointOf(to, dest)) {
    // Nothing to fly: the screen stays black and reports done.
    mPlane.reset();
    if (mBlack) {
      mBlack->SetFade(nullptr);
      mBlack->SetAlpha(1.0f);
    }
    mState = kDone;
    return;
  }
  const Tuning& t = GetTuning();
  mDestination = to;
  CreatePlane(start[0], start[1]);
  mPlane->SetScale(t.minScale);
  mPlane->SetAlpha(t.maxFade);
  mPlane->SetMovement(
      std::make_unique<kaMovementFade>(dest[0], dest[1], t.moveSpeed, t.moveFadeIn, t.moveFadeOut));
  // The heading is chosen once, from the start point to the destination; UpdatePlane does not turn
  // the plane afterwards.
  mPlane->SetFrame(GetHeadingFrame(dest[0] - mPlane->GetX(), dest[1] - mPlane->GetY()));
  // The plane grows as it takes off.
  mPlane->SetFade(std::make_unique<kaFadeLinear>(t.maxFade, t.fadeSpeed));
  // UpdatePlane waits until this growth is done before it attaches the landing scale, so a short
  // flight cannot cut the take-off short.
  mPlane->SetScaleEffect(std::make_unique<kaScaleLinear>(t.maxScale, t.maxScale, t.scaleSpeed));
  if (mBlack) {
    mBlack->SetAlpha(1.0f);
    mBlack->SetFade(std::make_unique<kaFadeLinear>(0.0f, t.blackFadeSpeed));
  }
  mState = kFadingIn;
}

void kaMapScreen::Update(float dt) {
  // The overlay is updated ahead of the switch because two of the states test whether its fade has
  // finished.
  if (mBlack) mBlack->Update(dt);
  switch (mState) {
    case kFadingIn:
      if (!mBlack || mBlack->IsFadeDone()) {
        // Cleared on entry to each flight, so that the sound can start again when the same screen
        // is used for another one.
        mFlightSoundStarted = false;
        mState = kFlying;
      }
      break;
    case kFlying:
      UpdatePlane(dt);
      // Update keeps coming here while the plane is larger than the limit; the flag lets the sound
      // start once per flight.
      if (mPlane && mPlane->GetScaleX() > kSoundScale && !mFlightSoundStarted) {
        GetSound()->PlaySound(mFlightSound, L"Media\\Audio\\MapPlaneFlight.ogg", false, false);
        mFlightSoundStarted = true;
      }
      break;
    case kFadingOut:
      if (!mBlack || mBlack->IsFadeDone()) mState = kDone;
      break;
    default:
      break;
  }
}

void kaMapScreen::UpdatePlane(float dt) {
  // Without a plane no movement could ever end, so the flight goes straight to its fade-out
  // instead of staying in kFlying.
  if (!mPlane) {
    FadeToBlack();
    return;
  }
  mPlane->Update(dt);
  UpdateBlink(dt);
  // This leaves kFlying, so UpdatePlane is not called again for this flight and the fade-out is
  // not restarted each frame. The rest of this call still runs.
  if (mPlane->IsMovementDone()) FadeToBlack();

  // Near the destination the plane shrinks and fades as it lands.
  const kaMovement* movement = mPlane->GetMovement();
  if (!movement) return;
  const Tuning& t = GetTuning();
  const float d = std::hypot(movement->GetDestinationX() - mPlane->GetX(),
                             movement->GetDestinationY() - mPlane->GetY());
  // The distance alone would replace the fade on every frame near the destination, starting it
  // over each time; IsFadeDone lets a running one finish.
  if (mPlane->IsFadeDone() && d <= t.distToFade) {
    mPlane->SetFade(std::make_unique<kaFadeLinear>(t.minFade, t.fadeSpeed));
  }
  if (mPlane->IsScaleDone() && d <= t.distToScale) {
    mPlane->SetScaleEffect(std::make_unique<kaScaleLinear>(t.minScale, t.minScale, t.scaleSpeed));
  }
}

void kaMapScreen::UpdateBlink(float dt) {
  if (!mBlink) return;
  mBlink->Update(dt);
  if (!mBlink->IsFadeDone()) return;
  const Tuning& t = GetTuning();
  // Each finished fade picks the opposite end, judged by which side of 0.5 the alpha is on. With
  // limits 0.2 and 0.9, reaching 0.9 selects 0.2 and the reverse. The pulse needs the minimum
  // below 0.5 and the maximum at 0.5 or above; otherwise it settles at one end.
  const float target = mBlink->GetAlpha() < 0.5f ? t.blinkMaxFade : t.blinkMinFade;
  mBlink->SetFade(std::make_unique<kaFadeLinear>(target, t.blinkSpeed));
}

void kaMapScreen::FadeToBlack() {
  mState = kFadingOut;
  if (!mBlack) return;
  // The overlay is made clear first, so the fade-out covers the whole range from 0 to 1.
  mBlack->SetAlpha(0.0f);
  mBlack->SetFade(std::make_unique<kaFadeLinear>(1.0f, GetTuning().blackFadeSpeed));
}

int kaMapScreen::GetMarkerFrame(int hospital) const {
  // The index is not checked, so it must be 0 to 6. For destination 3, hospital 1 shows 0
  // (passed), hospital 3 shows 9 + 2 = 11 and hospital 5 shows 15 + 1 = 16. With a plane point as
  // destination, -1 or -2, every hospital counts as ahead.
  const int base = mHospitals[hospital].baseFrame;
  if (hospital == mDestination) return base + 2;
  return hospital >= mDestination ? base + 1 : base;
}

void kaMapScreen::Render() {
  // Screen coordinates, whatever view the hospital drew with before.
  GetGlobalCamera()->Apply();
  if (mBackground) mBackground->Render();
  const float shift = HorizontalShift();
  if (mMarkers) {
    for (int i = 0; i < kHospitalCount; ++i) {
      mMarkers->SetFrame(GetMarkerFrame(i));
      if (i == mDestination && mBlink) {
        // One object draws all seven markers, so its own alpha is put back afterwards; otherwise
        // the markers drawn next would blink too.
        const float alpha = mMarkers->GetAlpha();
        mMarkers->SetAlpha(mBlink->GetAlpha());
        mMarkers->RenderAt(mHospitals[i].x + shift, mHospitals[i].y);
        mMarkers->SetAlpha(alpha);
      } else {
        mMarkers->RenderAt(mHospitals[i].x + shift, mHospitals[i].y);
      }
    }
  }
  // The plane gets the same shift as the markers, which keeps its path lined up with them.
  if (mPlane) mPlane->RenderAt(shift, 0.0f);
  // Drawn last so that it covers everything else on the map.
  if (mBlack && mBlack->GetAlpha() > 0.0f) mBlack->Render();
}
