// The readers of a hospital's files under random input: the same bytes are
// read as hospitals.xml, as levels.xml and as transportInfo.xml. What must
// hold: two reads agree; a hospital entry that is accepted has one to four
// floors, each with a layout below InfoFolder and a picture whose three
// fields were filled (no "%" left from the pattern), and a name of at most
// 255 characters; every stage value is a finite number and no stage plans
// fewer than no patients; every vehicle path point is finite; every
// ambulance animation line that is taken names a slot of the ambulance, a
// plain file below the textures folder and frames inside its sheet, and the
// ambulance accepts a file exactly when it parses and gives a doors line.
#include <stdint.h>
#include <stdlib.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "data/kaTokenReader.h"
#include "data/kaXmlHandle.h"
#include "scene/kaObjectAnimation.h"
#include "session/kaGame.h"
#include "vehicles/kaAmbulance.h"
#include "vehicles/kaHelicopter.h"
#include "vehicles/kaStretcher.h"
#include "vehicles/kaTransportInfo.h"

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

void CheckAmbulanceAnimations(const std::string& text) {
  bool doors = false;
  const bool parsed =
      ForEachTransportEntry(text.c_str(), [&doors](const std::wstring& name, const wchar_t* line) {
        if (name != L"ambulanceAnimation") return;
        kaTransportAnimation a, b;
        const bool readA = ReadTransportAnimation(line, kaAmbulance::kSlots, a);
        const bool readB = ReadTransportAnimation(line, kaAmbulance::kSlots, b);
        Require(readA == readB && a.frames == b.frames && a.file == b.file,
                "two reads of an animation line disagree");
        if (!readA) return;
        doors = doors || a.slot == kaAmbulance::kDoors;
        Require(a.slot >= 0 && a.slot < kaAmbulance::kSlots, "an animation of no slot");
        Require(IsPlainRelativeName(a.file, 255), "a texture outside the textures folder");
        Require(a.fps > 0.0f && std::isfinite(a.fps), "an animation that never plays");
        Require(!a.frames.empty(), "an animation without frames");
        for (int frame : a.frames) {
          Require(frame >= 0 && frame < a.frameCount &&
                      (long long)frame < (long long)a.columns * a.rows,
                  "a frame outside its sheet");
        }
      });
  kaAmbulance ambulance;
  Require(ambulance.LoadTransportInfo(text.c_str()) == (parsed && doors),
          "the ambulance took a file without doors or refused one with them");
  for (int slot = 0; slot < kaAmbulance::kSlots; ++slot) {
    const kaObjectAnimation* animation = ambulance.GetAnimation(slot);
    if (!animation) continue;
    for (int frame : animation->GetSequence()) {
      Require(frame >= 0 && frame < animation->GetFrameCount(), "a sequence outside its sheet");
    }
  }
  // Its journey runs on whatever it read.
  ambulance.Arrive();
  for (int i = 0; i < 8; ++i) ambulance.Update(0.5f);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSetUp();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  CheckHospitals(text);
  CheckLevels(text);
  CheckPath<kaAmbulance>(text, kaAmbulance::kPathPoints);
  CheckPath<kaHelicopter>(text, kaHelicopter::kPathPoints);
  CheckAmbulanceAnimations(text);
  kaStretcher stretcher;
  stretcher.LoadTransportInfo(text.c_str());
  Require(std::isfinite(stretcher.GetLinkX()) && std::isfinite(stretcher.GetLinkY()),
          "a stretcher place that is not finite");
  return 0;
}
