/*
 * Carries the campaign's place, money and scores between the profile store and a session, and
 * forgives damaged values on the way in: an unreadable key falls back to a default and a number
 * out of range is clamped. The writers fill the store's keys first and then save the file once
 * through SaveFile, except WriteRecord and RecordEndlessScore, which leave the file alone. In a
 * campaign the head-up display's lit stars hold the stage number, so LoadProgress sets them before
 * it loads the stage and the save methods read the stage back from them.
 */
#include "stage/kaProgress.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "data/kaGlobals.h"
#include "data/kaProfileStore.h"
#include "data/kaTokenReader.h"
#include "data/kaXmlHandle.h"
#include "hud/kaHUD.h"
#include "kaEngine.h"
#include "session/kaGame.h"
#include "staff/kaNurse.h"
#include "staff/kaNursePath.h"

namespace {

// Without an engine the message is dropped.
void Log(const wchar_t* format, int number) {
  if (HGE* engine = GetEngine()) engine->System_Log(format, number);
}

std::wstring CurrentProfile() { return GetProfileStore()->GetDefaultProfile(); }

// A count kept from 1: the key read with "%d", 1 when missing, unreadable or
// below 2, at most max.
int ReadCount(const wchar_t* key, int max) {
  int value = 1;
  if (!ParseIntToken(GetProfileStore()->GetProfileValue(CurrentProfile().c_str(), key), 0, value)) {
    return 1;
  }
  // The inner max keeps the upper bound at 1 or more, since std::clamp needs its bounds in order:
  // max 0 gives 1, and a stored 15 with max 10 gives 10.
  return std::clamp(value, 1, std::max(max, 1));
}

// A "%f" key that must hold a finite number; false when it does not.
bool ReadFinite(const wchar_t* key, float* out) {
  // Parsed into a local, so *out keeps the caller's value when the key is bad; infinity and NaN
  // count as bad too.
  float value = 0.0f;
  if (!ParseFloatToken(GetProfileStore()->GetProfileValue(CurrentProfile().c_str(), key), 0,
                       value) ||
      !std::isfinite(value)) {
    return false;
  }
  *out = value;
  return true;
}

int StageCount() { return GetGlobalInt(L"kaGame", L"StageCount"); }

// No key or no nurse leaves the colour alone; a key that is there but unreadable gives packed 0,
// which is black.
void ApplyNurseColor() {
  kaProfileStore* store = GetProfileStore();
  if (!store->HasKey(L"nurseColor")) return;
  kaNurse* nurse = GetNursePath()->GetNurse();
  if (!nurse) return;
  int packed = 0;
  if (!ParseIntToken(store->GetProfileValue(CurrentProfile().c_str(), L"nurseColor"), 0, packed)) {
    packed = 0;
  }
  // Taken as unsigned so that a negative value shifts as plain bits. 16744448 is 0x00FF8000: red
  // 255 / 255 = 1.0, green 128 / 255 = about 0.5, blue 0. The top byte is ignored.
  const uint32_t argb = static_cast<uint32_t>(packed);
  const auto channel = [argb](int shift) {
    return static_cast<float>((argb >> shift) & 0xFFu) / 255.0f;
  };
  nurse->SetColor(channel(16), channel(8), channel(0), 1.0f);
}

kaProgressRecord Record(int dayNumber, float totalFunds, int hospitalNumber, int stageNumber) {
  kaProgressRecord record;
  record.dayNumber = dayNumber;
  record.totalFunds = totalFunds;
  record.hasFunds = true;
  record.hospitalNumber = hospitalNumber;
  record.stageNumber = stageNumber;
  return record;
}

// A failure is returned either way, but logged only when saving is not disabled.
bool SaveFile(int dayNumber) {
  kaProfileStore* store = GetProfileStore();
  if (store->Save()) return true;
  if (!store->IsSavingDisabled()) Log(L"The progress after day %d could not be saved.", dayNumber);
  return false;
}

}  // namespace

kaProgressRecord kaProgress::ReadRecord(int hospitalCount, int stageCount) {
  kaProgressRecord record;
  record.hospitalNumber = ReadHospitalNumber(hospitalCount);
  record.stageNumber = ReadCount(L"stageNumber", stageCount);
  record.dayNumber = ReadCount(L"dayNumber", kMaxDayNumber);
  record.hasFunds = ReadFinite(L"totalFunds", &record.totalFunds);
  if (!record.hasFunds) record.totalFunds = 0.0f;
  return record;
}

void kaProgress::WriteRecord(const kaProgressRecord& record) {
  kaProfileStore* store = GetProfileStore();
  store->SetInt(L"dayNumber", record.dayNumber);
  store->SetFloat(L"totalFunds", record.totalFunds);
  store->SetInt(L"hospitalNumber", record.hospitalNumber);
  store->SetInt(L"stageNumber", record.stageNumber);
}

int kaProgress::ReadHospitalNumber(int hospitalCount) {
  int value = 0;
  const std::wstring current = CurrentProfile();
  if (!ParseIntToken(GetProfileStore()->GetProfileValue(current.c_str(), L"hospitalNumber"), 0,
                     value)) {
    value = 0;
  }
  // With no hospitals the upper bound is 0, not -1, so the bounds stay in order; a stored 7 with 5
  // hospitals gives 4.
  return std::clamp(value, 0, std::max(hospitalCount - 1, 0));
}

int kaProgress::CountHospitals(const std::wstring& hospitalsFile) {
  std::unique_ptr<kaXmlHandle> hospitals = kaXmlHandle::Load(hospitalsFile.c_str());
  int count = 0;
  if (!hospitals || !hospitals->EnterChild(L"HospitalInfo")) return 0;
  kaTokenReader number(hospitals->GetChildText(L"Number"));
  if (!number.Int(count, 0)) return 0;
  return count;
}

void kaProgress::LoadProgress(kaGame* game, int* dayNumber, float* totalFunds) {
  kaHUDStars& stars = GetHUD()->GetStars();
  if (game->GetMode() == kaGame::kModeCampaign) {
    const kaProgressRecord record = ReadRecord(game->GetHospitalCount(), StageCount());
    *dayNumber = record.dayNumber;
    *totalFunds = record.hasFunds ? record.totalFunds : ReadStartMoney(game);
    stars.lit = record.stageNumber;
    game->LoadMachines();
    game->LoadSliders();
  } else {
    *dayNumber = 1;
    *totalFunds = 0.0f;
    // Here the stars are lives, and LoadStage below gets the full count as its stage.
    stars.lit = std::max(StageCount(), 0);
    game->LoadEndlessMachines();
  }
  ApplyNurseColor();
  game->LoadStage(stars.lit);
}

bool kaProgress::SaveProgress(kaGame* game, int dayNumber, float totalFunds) {
  if (game->GetMode() != kaGame::kModeCampaign) return false;
  WriteRecord(Record(dayNumber, totalFunds, game->GetHospitalIndex(), GetHUD()->GetStars().lit));
  game->SaveMachines();
  game->SaveSliders();
  return SaveFile(dayNumber);
}

// Works from the session's present stage and hospital, so it must run before the controller moves
// the session on, or it would count one stage too many. With 10 stages, stage 4 writes stage 5;
// stage 10 writes the next hospital at stage 1, or the same day again at the last hospital.
bool kaProgress::SaveWonDay(kaGame* game, int dayNumber, float fundsAfterWin, float dayScore) {
  if (game->GetMode() != kaGame::kModeCampaign) return false;
  kaProfileStore* store = GetProfileStore();
  const int stage = GetHUD()->GetStars().lit;
  const int hospital = game->GetHospitalIndex();
  if (stage + 1 <= StageCount()) {
    float score = 0.0f;
    // A missing or broken score counts as 0, so the sum starts afresh instead of failing.
    if (!ReadFinite(L"score", &score)) score = 0.0f;
    store->SetFloat(L"score", score + dayScore);
    WriteRecord(Record(std::min(dayNumber + 1, kMaxDayNumber), fundsAfterWin, hospital, stage + 1));
    game->SaveMachines();
    game->SaveSliders();
  } else if (hospital + 1 < game->GetHospitalCount()) {
    // A new hospital starts bare, with the sliders where a new game has them.
    WriteRecord(Record(1, ReadStartMoney(hospital + 1, game->GetLevelsFile()), hospital + 1, 1));
    const std::wstring current = CurrentProfile();
    // Emptied rather than saved from the session, which is still at the old hospital.
    store->SetProfileValue(current.c_str(), L"machineInformation", L"");
    // Each pair is the profile key to write, then the key in section kaGame that its default comes
    // from.
    const wchar_t* const defaults[][2] = {
        {L"maintenanceSliderValue", L"DefaultMaintenanceSliderValue"},
        {L"pharmacySliderValue", L"DefaultPharmacySliderValue"},
        {L"salarySliderValue", L"DefaultSalarySliderValue"},
        {L"coffeeSliderValue", L"DefaultCoffeeSliderValue"},
    };
    for (const auto& slider : defaults) {
      store->SetProfileFloat(current.c_str(), slider[0], GetGlobalFloat(L"kaGame", slider[1]));
    }
  } else {
    WriteRecord(Record(dayNumber, fundsAfterWin, hospital, stage));
    game->SaveMachines();
    game->SaveSliders();
  }
  return SaveFile(dayNumber);
}

// The workshop's target replaces the carried funds and is not added to them: with funds 1000, a
// target of 700 and a score of 200, a visit gives 900 and no visit 1200.
float kaProgress::FundsAfterWin(bool workshopVisited, float workshopMoneyTarget, float totalFunds,
                                float dayScore) {
  return (workshopVisited ? workshopMoneyTarget : totalFunds) + dayScore;
}

// The element names count from 1, so index 0 reads Hospital1. A missing file, element or number
// all take the same way out.
float kaProgress::ReadStartMoney(int hospitalIndex, const std::wstring& levelsFile) {
  std::unique_ptr<kaXmlHandle> levels = kaXmlHandle::Load(levelsFile.c_str());
  float money = 0.0f;
  // Both elements must be entered: a cursor left higher up would read
  // another hospital's value.
  if (!levels || !levels->EnterChild(L"HospitalObjectives") ||
      !levels->EnterChild((L"Hospital" + std::to_wstring(hospitalIndex + 1)).c_str()) ||
      !ParseFloatToken(levels->GetChildText(L"StartMoney"), 0, money) || !std::isfinite(money)) {
    Log(L"Hospital %d has no start money; it starts with none.", hospitalIndex + 1);
    return 0.0f;
  }
  return money;
}

float kaProgress::ReadStartMoney(const kaGame* game) {
  return ReadStartMoney(game->GetHospitalIndex(), game->GetLevelsFile());
}

float kaProgress::GetBestEndlessScore(int difficulty) {
  float best = 0.0f;
  if (!ReadFinite((L"BestEndlessScore" + std::to_wstring(difficulty)).c_str(), &best)) return 0.0f;
  return best;
}

// The comparison is strict, so equalling the best writes nothing, and neither does a score of 0
// where none is stored. Infinity is refused because GetBestEndlessScore would turn it back into 0.
bool kaProgress::RecordEndlessScore(int difficulty, float score) {
  if (!std::isfinite(score) || !(score > GetBestEndlessScore(difficulty))) return false;
  return GetProfileStore()->SetFloat((L"BestEndlessScore" + std::to_wstring(difficulty)).c_str(),
                                     score);
}
