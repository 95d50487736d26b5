// The readers of a hospital's files under random input: the same bytes are
// read as hospitals.xml, as levels.xml and as transportInfo.xml. What must
// hold: two reads agree; a hospital entry that is accepted has one to four
// floors, each with a layout below InfoFolder and a picture whose three
// fields were filled (no "%" left from the pattern), and a name of at most
// 255 characters; every stage value is a finite number and no stage plans
// fewer than no patients; every vehicle path point is finite.
#include <stdint.h>
#include <stdlib.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "audio/kaSound.h"
#include "data/kaXmlHandle.h"
#include "session/kaGame.h"
#include "vehicles/kaAmbulance.h"
#include "vehicles/kaHelicopter.h"
#include "vehicles/kaStretcher.h"

namespace {

void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "hospital files: %s\n", what);
  abort();
}

bool Same(const kaHospitalEntry& a, const kaHospitalEntry& b) {
  return a.name == b.name && a.pictures == b.pictures && a.layouts == b.layouts &&
         a.shell == b.shell && a.sign == b.sign;
}

bool Same(const kaStageEntry& a, const kaStageEntry& b) {
  return a.time == b.time && a.objectives == b.objectives &&
         a.expertObjectives == b.expertObjectives && a.patientCount == b.patientCount &&
         a.machineBreakCount == b.machineBreakCount && a.weatherId == b.weatherId &&
         a.moneyMultiplier == b.moneyMultiplier && a.ambulanceDelay == b.ambulanceDelay &&
         a.helicopterDelay == b.helicopterDelay && a.salaryValue == b.salaryValue &&
         a.pharmacyValue == b.pharmacyValue && a.maintenanceValue == b.maintenanceValue &&
         a.coffeeValue == b.coffeeValue;
}

void CheckHospitals(const std::string& text) {
  std::unique_ptr<kaXmlHandle> first = kaXmlHandle::Parse(text.c_str());
  std::unique_ptr<kaXmlHandle> second = kaXmlHandle::Parse(text.c_str());
  Require((first == nullptr) == (second == nullptr), "two parses disagree");
  if (!first || !first->EnterChild(L"HospitalInfo")) return;
  Require(second->EnterChild(L"HospitalInfo"), "two parses disagree on the root");
  const wchar_t* infoFolder = first->GetChildText(L"InfoFolder");
  const std::wstring folder = infoFolder ? infoFolder : L"";
  for (int h = -1; h < 9; ++h) {
    kaHospitalEntry a, b;
    const bool readA = kaGame::ReadHospitalEntry(*first, h, a);
    const bool readB = kaGame::ReadHospitalEntry(*second, h, b);
    Require(readA == readB && Same(a, b), "two reads of a hospital disagree");
    if (!readA) continue;
    const size_t floors = a.layouts.size();
    Require(floors >= 1 && floors <= 4, "a hospital of no floor or more than four");
    Require(a.pictures.size() == floors, "a floor without its picture");
    Require(a.name.size() <= 255, "a name over 255 characters");
    for (size_t i = 0; i < floors; ++i) {
      Require(a.layouts[i].compare(0, folder.size(), folder) == 0, "a layout outside its folder");
      Require(a.pictures[i].find(L"%d") == std::wstring::npos, "a picture field left unfilled");
    }
    // The cursor never moves: the next hospital reads from the same place.
    Require(first->GetChildText(L"InfoFolder") ? folder == first->GetChildText(L"InfoFolder")
                                               : folder.empty(),
            "the cursor moved");
  }
}

void CheckLevels(const std::string& text) {
  std::unique_ptr<kaXmlHandle> xml = kaXmlHandle::Parse(text.c_str());
  if (!xml || !xml->EnterChild(L"HospitalObjectives")) return;
  for (int h = 1; h <= 7; ++h) {
    std::unique_ptr<kaXmlHandle> hospital = xml->CreateSubHandle();
    if (!hospital || !hospital->EnterChild((L"Hospital" + std::to_wstring(h)).c_str())) continue;
    for (int stage = 0; stage <= 10; ++stage) {
      const kaStageEntry a = kaGame::ReadStageEntry(*hospital, stage);
      const kaStageEntry b = kaGame::ReadStageEntry(*hospital, stage);
      Require(Same(a, b), "two reads of a stage disagree");
      for (float v : {a.time, a.moneyMultiplier, a.ambulanceDelay, a.helicopterDelay, a.salaryValue,
                      a.pharmacyValue, a.maintenanceValue, a.coffeeValue}) {
        Require(std::isfinite(v), "a stage value that is not a finite number");
      }
      Require(a.patientCount >= 0, "a stage of fewer than no patients");
    }
  }
}

template <typename Vehicle>
void CheckPath(const std::string& text, int points) {
  Vehicle first, second;
  const bool readFirst = first.LoadTransportInfo(text.c_str());
  const bool readSecond = second.LoadTransportInfo(text.c_str());
  Require(readFirst == readSecond, "two reads of the transport file disagree");
  for (int i = 0; i < points; ++i) {
    Require(first.GetPathX(i) == second.GetPathX(i) && first.GetPathY(i) == second.GetPathY(i),
            "two reads built different paths");
    Require(std::isfinite(first.GetPathX(i)) && std::isfinite(first.GetPathY(i)),
            "a path point at no place");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    InstallDummySound();
    return true;
  }();
  (void)ready;

  const std::string text(reinterpret_cast<const char*>(data), size);
  CheckHospitals(text);
  CheckLevels(text);
  CheckPath<kaAmbulance>(text, kaAmbulance::kPathPoints);
  CheckPath<kaHelicopter>(text, kaHelicopter::kPathPoints);
  kaStretcher stretcher;
  stretcher.LoadTransportInfo(text.c_str());
  Require(std::isfinite(stretcher.GetLinkX()) && std::isfinite(stretcher.GetLinkY()),
          "a stretcher place that is not finite");
  return 0;
}
