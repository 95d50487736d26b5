// Map files of any bytes through the map screen's reader. What must hold:
// every place read is finite and the hospitals keep their marker frames;
// what was read, written out as a map file, reads back the same; a flight
// between places chosen by the input (inside -2..6 or not) keeps the plane
// finite and only moves forward through the screen's states.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FuzzCheck.h"
#include "audio/kaSound.h"
#include "kaEngine.h"
#include "map/kaMapScreen.h"
#include "map/kaPlane.h"

namespace {

const int kBaseFrames[kaMapScreen::kHospitalCount] = {3, 0, 6, 9, 12, 15, 18};

void CheckPlaces(const kaMapScreen& map) {
  for (int i = 0; i < kaMapScreen::kHospitalCount; ++i) {
    const kaMapScreen::Hospital& h = map.GetHospital(i);
    FUZZ_CHECK(std::isfinite(h.x) && std::isfinite(h.y));
    FUZZ_CHECK(std::isfinite(h.extra[0]) && std::isfinite(h.extra[1]));
    FUZZ_CHECK(h.baseFrame == kBaseFrames[i]);
  }
  FUZZ_CHECK(std::isfinite(map.GetPlaneStartX()) && std::isfinite(map.GetPlaneStartY()));
  FUZZ_CHECK(std::isfinite(map.GetPlaneEndX()) && std::isfinite(map.GetPlaneEndY()));
}

std::string Number(float v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.9g", double(v));
  return text;
}

// A map file of what the map holds (the screen is 600 high: no scaling).
std::string Write(const kaMapScreen& map) {
  std::string file = "<MapInfo>\n<planeStart>" + Number(map.GetPlaneStartX()) + " " +
                     Number(map.GetPlaneStartY()) + "</planeStart>\n";
  for (int i = 0; i < kaMapScreen::kHospitalCount; ++i) {
    const kaMapScreen::Hospital& h = map.GetHospital(i);
    file += "<hospitalInfo>" + std::to_string(i) + " " + Number(h.x) + " " + Number(h.y) + " " +
            Number(h.extra[0]) + " " + Number(h.extra[1]) + "</hospitalInfo>\n";
  }
  return file + "<planeEnd>" + Number(map.GetPlaneEndX()) + " " + Number(map.GetPlaneEndY()) +
         "</planeEnd>\n</MapInfo>\n";
}

bool Same(const kaMapScreen& a, const kaMapScreen& b) {
  for (int i = 0; i < kaMapScreen::kHospitalCount; ++i) {
    const kaMapScreen::Hospital &p = a.GetHospital(i), &q = b.GetHospital(i);
    if (p.x != q.x || p.y != q.y || p.extra[0] != q.extra[0] || p.extra[1] != q.extra[1]) {
      return false;
    }
  }
  return a.GetPlaneStartX() == b.GetPlaneStartX() && a.GetPlaneStartY() == b.GetPlaneStartY() &&
         a.GetPlaneEndX() == b.GetPlaneEndX() && a.GetPlaneEndY() == b.GetPlaneEndY();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    GetEngine();  // the pack beside the program: tuning and pictures
    InstallDummySound();
    return true;
  }();
  (void)ready;
  kaMapScreen map;
  const bool read = map.ParseMapInfo(reinterpret_cast<const char*>(data), size);
  CheckPlaces(map);
  if (read) {
    const std::string file = Write(map);
    kaMapScreen again;
    FUZZ_CHECK(again.ParseMapInfo(file.data(), file.size()));
    FUZZ_CHECK(Same(map, again));
  }

  // A flight between two places the input picks: its bytes summed.
  unsigned sum = 0;
  for (size_t i = 0; i < size; ++i) sum = sum * 31u + data[i];
  const int from = int(sum % 12u) - 3;
  const int to = int((sum / 12u) % 12u) - 3;
  map.StartFlight(from, to);
  int state = map.GetState();
  for (int frame = 0; frame < 900 && state != kaMapScreen::kDone; ++frame) {
    map.Update(1.0f / 30.0f);
    FUZZ_CHECK(map.GetState() >= state && map.GetState() <= kaMapScreen::kDone);
    state = map.GetState();
    if (const kaPlane* plane = map.GetPlane()) {
      FUZZ_CHECK(std::isfinite(plane->GetX()) && std::isfinite(plane->GetY()));
      FUZZ_CHECK(plane->GetCurrentFrame() >= 0 &&
                 plane->GetCurrentFrame() < kaPlane::kHeadingCount);
    }
  }
  const bool placed = from >= -2 && from <= 6 && to >= -2 && to <= 6;
  if (!placed) FUZZ_CHECK(state == kaMapScreen::kDone && map.GetPlane() == nullptr);
  return 0;
}
