// kaGame's saved machine layout and expense sliders: what the player bought
// and how the sliders stand, kept in the current profile between days.
#include <cwchar>
#include <memory>
#include <string>

#include "actionpoints/kaActionPoint.h"
#include "actionpoints/kaActionPointCatalogue.h"
#include "actionpoints/kaActionPointEmpty.h"
#include "data/kaGlobals.h"
#include "data/kaProfileStore.h"
#include "data/kaTokenReader.h"
#include "session/kaGame.h"
#include "session/kaLevel.h"

namespace {

constexpr int kEmptyType = 0;
constexpr int kBedType = 1;
// Stands where the type id goes in a saved record to mark an empty place. GetMachineInformation
// writes it instead of type 0, and ApplyMachineInformation turns it back into an empty place or a
// hidden comfort item.
constexpr int kEmptyRecord = -1;

// Plant, water, food, television: bought once, then only shown or hidden.
bool IsComfortItem(int type) { return type == 13 || type == 15 || type == 16 || type == 34; }

// One row ties a profile key to its setter and getter, so SaveSliders and LoadSliders walk the
// same table and a new slider needs just one more row.
struct SliderKey {
  const wchar_t* key;
  void (kaGame::*set)(float);
  float (kaGame::*get)() const;
};
constexpr SliderKey kSliderKeys[] = {
    {L"maintenanceSliderValue", &kaGame::SetMaintenanceSlider, &kaGame::GetMaintenanceSlider},
    {L"pharmacySliderValue", &kaGame::SetPharmacySlider, &kaGame::GetPharmacySlider},
    {L"salarySliderValue", &kaGame::SetSalarySlider, &kaGame::GetSalarySlider},
    {L"coffeeSliderValue", &kaGame::SetCoffeeSlider, &kaGame::GetCoffeeSlider},
};

// A fresh point of type for the place of old (visible unless it is the empty
// place); null when the catalogue has no such prototype.
std::unique_ptr<kaActionPoint> FreshPoint(const kaActionPoint& old, int type) {
  kaActionPoint* prototype = GetActionPointCatalogue()->GetPrototype(type);
  // Type 0 passes without the purchasable test, since the empty place is how a machine is taken
  // away; any other type must be one that can be bought.
  if (!prototype || (type != kEmptyType && !prototype->IsPurchasable())) return nullptr;
  std::unique_ptr<kaActionPoint> point = prototype->Clone(old.GetId());
  old.CopyPlacementTo(point.get());
  if (auto* place = dynamic_cast<kaActionPointEmpty*>(point.get())) {
    // A bed leaves a place marked for beds; anything else leaves one marked for any machine.
    place->SetSlotKind(old.GetType() == kBedType ? kaActionPointEmpty::kBedOnly
                                                 : kaActionPointEmpty::kAnyMachine);
    point->SetVisible(false);
  } else {
    point->SetVisible(true);
  }
  return point;
}

}  // namespace

void kaGame::SaveSliders() {
  kaProfileStore* store = GetProfileStore();
  const std::wstring current = store->GetDefaultProfile();
  if (current.empty()) return;
  for (const SliderKey& slider : kSliderKeys) {
    store->SetProfileFloat(current.c_str(), slider.key, (this->*slider.get)());
  }
}

void kaGame::LoadSliders() {
  kaProfileStore* store = GetProfileStore();
  const std::wstring current = store->GetDefaultProfile();
  if (current.empty()) return;
  for (const SliderKey& slider : kSliderKeys) {
    // A missing key leaves the slider where it stands, while a value that does not parse sets it
    // to 0.
    if (!store->HasKey(slider.key)) continue;
    float value = 0.0f;
    if (!ParseFloatToken(store->GetProfileValue(current.c_str(), slider.key), 0, value)) {
      value = 0.0f;
    }
    (this->*slider.set)(value);
  }
}

// Writes three numbers for each point it keeps: floor, id, type. A visible purchasable point 12 of
// type 1 on floor 0 gives "0 12 1 ", an empty place 14 on floor 1 gives "1 14 -1 ". Hidden
// purchasable points are left out.
std::wstring kaGame::GetMachineInformation() const {
  std::wstring text;
  for (int floor = 0; floor < GetFloorCount(); ++floor) {
    for (const auto& [id, point] : GetFloor(floor)->GetActionPoints()) {
      int type = point->GetType();
      if (type == kEmptyType) {
        type = kEmptyRecord;
      } else if (!point->IsPurchasable() || !point->IsVisible()) {
        continue;
      }
      text +=
          std::to_wstring(floor) + L' ' + std::to_wstring(id) + L' ' + std::to_wstring(type) + L' ';
    }
  }
  return text;
}

void kaGame::SaveMachines() {
  kaProfileStore* store = GetProfileStore();
  const std::wstring current = store->GetDefaultProfile();
  if (current.empty() || !store->HasProfile(current.c_str())) return;
  store->SetProfileValue(current.c_str(), L"machineInformation", GetMachineInformation().c_str());
}

void kaGame::LoadMachines() {
  kaProfileStore* store = GetProfileStore();
  const std::wstring current = store->GetDefaultProfile();
  if (current.empty()) return;
  ApplyMachineInformation(store->GetProfileValue(current.c_str(), L"machineInformation"));
}

void kaGame::LoadEndlessMachines() {
  const std::wstring key = L"EndlessModeMachineInfo" + std::to_wstring(mEndlessDifficulty);
  ApplyMachineInformation(GetGlobalText(L"kaGame", key.c_str()));
}

// Applies the records in order and stops at the first that is incomplete or refused; those before
// it stay applied.
void kaGame::ApplyMachineInformation(const wchar_t* text) {
  if (!text) return;
  kaTokenReader records(text);
  int floorIndex = 0;
  int id = 0;
  int type = 0;
  while (records.Int(floorIndex) && records.Int(id) && records.Int(type)) {
    kaLevel* floor = GetFloor(floorIndex);
    kaActionPoint* old = floor ? floor->GetActionPoint(id) : nullptr;
    // Only places the workshop can change: a damaged profile must not turn
    // the desk or the elevator into something else.
    if (!old || (old->GetType() != kEmptyType && !old->IsPurchasable())) return;
    if (type == kEmptyRecord) {
      // Already empty: the place keeps its slot kind instead of being built anew.
      if (old->GetType() == kEmptyType) continue;
      if (IsComfortItem(old->GetType())) {
        old->SetVisible(false);
        continue;
      }
      type = kEmptyType;
    }
    std::unique_ptr<kaActionPoint> point = FreshPoint(*old, type);
    if (!point) return;
    // The floor takes over the new point and drops its own references to the old one, but does not
    // delete it, so that is done here, after the swap.
    floor->ReplaceActionPoint(id, point.release());
    delete old;
  }
}

void kaGame::ClearBoughtMachines() {
  for (int floor = 0; floor < GetFloorCount(); ++floor) GetFloor(floor)->ClearBoughtMachines();
}
