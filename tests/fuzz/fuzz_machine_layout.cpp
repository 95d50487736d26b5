// The saved machine layout of a profile (its machineInformation text) under
// random input, applied to a hospital of two floors with empty places, bought
// machines, a comfort item and fixed points. What must hold: the floors keep
// exactly the points they had, each under its own id and floor; a fixed
// point (the counter, the desk, the elevator) is never touched; every point
// is of its old type, an empty place, or a type that can be bought; and the
// layout written afterwards, applied again after the bought machines are
// cleared, gives the same hospital and the same text.
#include <stdint.h>
#include <stdlib.h>

#include <map>
#include <sstream>
#include <string>

#include "FuzzSupport.h"
#include "actionpoints/kaActionPoint.h"
#include "actionpoints/kaActionPointCatalogue.h"
#include "actionpoints/kaActionPointEmpty.h"
#include "assets/kaAnimationTable.h"
#include "session/kaGame.h"
#include "session/kaLevel.h"

namespace {

// Ground floor: the counter, the desk, the elevator, two empty places (the
// second for beds), an x-ray, a bed, a hidden plant and an eye examination.
const char kGround[] = R"(<WorldInfo>
<actionFixedID>0 11</actionFixedID>
<actionDropArea>4 7</actionDropArea>
<actionDropArea>8 8</actionDropArea>
<actionEquipmentID>10 0</actionEquipmentID>
<actionEquipmentID>11 1</actionEquipmentID>
<actionDropArea>12 3</actionDropArea>
<actionDropArea>13 1</actionDropArea>
<actionFixedID>14 13</actionFixedID>
<actionDropArea>15 20</actionDropArea>
</WorldInfo>)";
// Floor 1: the small counter, the arrival place, the elevator, three empty
// places and a visible water cooler.
const char kUpper[] = R"(<WorldInfo>
<actionFixedID>0 32</actionFixedID>
<actionDropArea>1 9</actionDropArea>
<actionDropArea>8 8</actionDropArea>
<actionEquipmentID>10 1</actionEquipmentID>
<actionEquipmentID>11 0</actionEquipmentID>
<actionEquipmentID>12 0</actionEquipmentID>
<actionDropArea>13 15</actionDropArea>
</WorldInfo>)";

// A point and what it was when looked at (it may be gone since).
struct Held {
  kaActionPoint* point;
  int type;
  bool purchasable;
};

// Every point of the hospital by (floor, id).
std::map<std::pair<int, int>, Held> Points(kaGame* game) {
  std::map<std::pair<int, int>, Held> all;
  for (int f = 0; f < game->GetFloorCount(); ++f) {
    for (const auto& [id, point] : game->GetFloor(f)->GetActionPoints()) {
      all[{f, id}] = {point, point->GetType(), point->IsPurchasable()};
    }
  }
  return all;
}

std::string Describe(kaGame* game) {
  std::ostringstream out;
  for (const auto& [at, held] : Points(game)) {
    out << at.first << ':' << at.second << ' ' << held.type << ' ' << held.point->IsVisible();
    if (auto* slot = dynamic_cast<kaActionPointEmpty*>(held.point))
      out << ' ' << slot->GetSlotKind();
    out << '\n';
  }
  return out.str();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSetUpWithWindow();
  FUZZ_CHECK(GetAnimationTable()->Load());
  FUZZ_CHECK(GetActionPointCatalogue()->Load());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A profile's text is UTF-8; each byte as one character is as hostile.
  std::wstring text;
  for (size_t i = 0; i < size; ++i) text += wchar_t(data[i]);

  kaGame* game = GetGame();
  game->CreateFloors(2);
  FUZZ_CHECK(game->GetFloor(0)->LoadWorldInfoFromBuffer(kGround));
  FUZZ_CHECK(game->GetFloor(1)->LoadWorldInfoFromBuffer(kUpper));
  for (int f = 0; f < 2; ++f) game->GetFloor(f)->ClassifyActionPoints();
  const auto before = Points(game);

  game->ApplyMachineInformation(text);
  const auto after = Points(game);
  FUZZ_CHECK(after.size() == before.size());
  kaActionPointCatalogue* catalogue = GetActionPointCatalogue();
  for (const auto& [at, held] : after) {
    auto old = before.find(at);
    FUZZ_CHECK(old != before.end());
    FUZZ_CHECK(held.point->GetId() == at.second);
    FUZZ_CHECK(held.point->GetFloor() == at.first);
    const bool fixed = old->second.type != 0 && !old->second.purchasable;
    if (fixed) {
      FUZZ_CHECK(held.point == old->second.point);
      FUZZ_CHECK(held.type == old->second.type);
      continue;
    }
    if (held.type == old->second.type || held.type == 0) continue;
    kaActionPoint* prototype = catalogue->GetPrototype(held.type);
    FUZZ_CHECK(prototype && prototype->IsPurchasable());
  }

  // The layout as saved comes back the same.
  const std::wstring saved = game->BuildMachineInformation();
  const std::string applied = Describe(game);
  game->ClearBoughtMachines();
  game->ApplyMachineInformation(saved);
  FUZZ_CHECK(Describe(game) == applied);
  FUZZ_CHECK(game->BuildMachineInformation() == saved);
  DeleteGame();
  return 0;
}
