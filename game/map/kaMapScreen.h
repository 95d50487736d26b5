// The world map between hospitals: the seven hospital markers, a plane that
// flies from one place to another and a black overlay that fades in before
// the flight and out after it. Places are hospitals 0-6, the plane's start
// point (-1) and its end point (-2), read from "Media\mapInfo.xml".
//
// The owner calls Init once, then per flight StartFlight, and Update and
// Render every frame until GetState() is kDone.
#pragma once

#include <cstddef>
#include <memory>

class kaObject;
class kaObjectAnimation;
class kaPlane;

class kaMapScreen {
 public:
  static constexpr int kHospitalCount = 7;
  static constexpr int kPlaneStart = -1;
  static constexpr int kPlaneEnd = -2;
  enum State { kFadingIn = 0, kFlying = 1, kFadingOut = 2, kDone = 3 };

  // One hospital of the map file, in screen units (x before the horizontal
  // centring shift); base frame: passed, + 1 ahead, + 2 the destination.
  struct Hospital {
    float x = 0.0f;
    float y = 0.0f;
    float extra[2] = {0.0f, 0.0f};  // read from the file, not used
    int baseFrame = 0;
  };

  kaMapScreen();
  ~kaMapScreen();
  kaMapScreen(const kaMapScreen&) = delete;
  kaMapScreen& operator=(const kaMapScreen&) = delete;

  // Reads the map file and makes the background, the markers, the blink and
  // the black overlay; false when the file is missing or has no MapInfo.
  bool Init();
  // "Media\mapInfo.xml" through the resource loader (see ParseMapInfo).
  bool LoadMapInfo();
  // The entries of a map file's bytes, over what was read before: every
  // hospitalInfo "index x y a b" with an index 0-6, planeStart and planeEnd
  // "x y". An entry whose numbers do not all parse, or that has more, or a
  // coordinate beyond +-1,000,000, is skipped. False when the bytes do not
  // parse or have no MapInfo element.
  bool ParseMapInfo(const char* buffer, size_t size);

  // A new flight between two places; the screen fades in from black. A
  // place outside -2..6 makes no flight: the screen is done at once.
  void StartFlight(int from, int to);
  void Update(float dt);
  // Through the global camera: the map, the markers, the plane, the black.
  void Render();

  int GetState() const { return mState; }

  // The sheet frame for a flight along (dx, dy) in screen units.
  static int GetHeadingFrame(float dx, float dy);
  // The frame hospital i shows on this flight.
  int GetMarkerFrame(int hospital) const;

  const Hospital& GetHospital(int index) const { return mHospitals[index]; }
  float GetPlaneStartX() const { return mPlaneStart[0]; }
  float GetPlaneStartY() const { return mPlaneStart[1]; }
  float GetPlaneEndX() const { return mPlaneEnd[0]; }
  float GetPlaneEndY() const { return mPlaneEnd[1]; }
  int GetDestination() const { return mDestination; }
  kaPlane* GetPlane() const { return mPlane.get(); }
  kaObject* GetBlink() const { return mBlink.get(); }
  kaObject* GetBlackOverlay() const { return mBlack.get(); }
  unsigned int GetFlightSound() const { return mFlightSound; }
  bool IsFlightSoundStarted() const { return mFlightSoundStarted; }

 private:
  // The screen point of a place; false outside -2..6.
  bool PointOf(int place, float out[2]) const;
  void CreatePlane(float x, float y);
  void UpdatePlane(float dt);
  void UpdateBlink(float dt);
  void FadeToBlack();

  unsigned int mFlightSound = 0;
  int mState = kFadingIn;
  bool mFlightSoundStarted = false;
  std::unique_ptr<kaObject> mBackground;
  std::unique_ptr<kaPlane> mPlane;
  std::unique_ptr<kaObjectAnimation> mMarkers;
  Hospital mHospitals[kHospitalCount];
  float mPlaneStart[2] = {0.0f, 0.0f};
  float mPlaneEnd[2] = {0.0f, 0.0f};
  int mDestination = 0;
  std::unique_ptr<kaObject> mBlink;
  std::unique_ptr<kaObject> mBlack;
};
