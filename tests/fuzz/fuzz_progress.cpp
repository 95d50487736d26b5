// The saved progress over any input: the same bytes are read as the profiles
// file and as levels.xml. What must hold: the campaign's place read from a
// profile lies within the hospitals and stages, the day within its limit,
// the funds and the endless bests are finite; written and saved, a record
// loads again the same (the funds to "%f"'s six decimals, and exactly from
// then on); an endless best equal to the stored one is never replaced; a
// hospital's start money is finite.
#include <cmath>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "data/kaProfileStore.h"
#include "stage/kaProgress.h"

namespace {

constexpr int kHospitals = 7;
constexpr int kStages = 9;

bool Within(const kaProgressRecord& r) {
  return r.hospitalNumber >= 0 && r.hospitalNumber < kHospitals && r.stageNumber >= 1 &&
         r.stageNumber <= kStages && r.dayNumber >= 1 && r.dayNumber <= kaProgress::kMaxDayNumber &&
         std::isfinite(r.totalFunds) && (r.hasFunds || r.totalFunds == 0.0f);
}

// A fresh store from the per-user file, installed as the game's.
void LoadStore() {
  auto store = std::make_unique<kaProfileStore>();
  store->Load();
  SetProfileStoreForTest(std::move(store));
}

void DropStore() {
  GetProfileStore()->DisableSaving();
  SetProfileStoreForTest(nullptr);
}

kaProgressRecord SaveAndReload(const kaProgressRecord& record) {
  kaProgress::WriteRecord(record);
  FUZZ_CHECK(GetProfileStore()->Save());
  DropStore();
  LoadStore();
  return kaProgress::ReadRecord(kHospitals, kStages);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSetUp();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // As levels.xml.
  const std::string levels = FuzzBaseFolder() + "/Media/Fuzz/levels.xml";
  FUZZ_CHECK(FuzzWriteFile(levels, data, size));
  for (int hospital = -1; hospital <= kHospitals + 1; ++hospital) {
    FUZZ_CHECK(std::isfinite(kaProgress::ReadStartMoney(hospital, L"Media\\Fuzz\\levels.xml")));
  }

  // As the profiles file.
  FuzzWriteProfilesFile(data, size);
  LoadStore();
  const kaProgressRecord read = kaProgress::ReadRecord(kHospitals, kStages);
  FUZZ_CHECK(Within(read));
  FUZZ_CHECK(kaProgress::ReadRecord(kHospitals, kStages) == read);
  for (int difficulty = 0; difficulty < 3; ++difficulty) {
    const float best = kaProgress::GetBestEndlessScore(difficulty);
    FUZZ_CHECK(std::isfinite(best));
    FUZZ_CHECK(!kaProgress::RecordEndlessScore(difficulty, best));
    FUZZ_CHECK(kaProgress::GetBestEndlessScore(difficulty) == best);
  }

  // A player the file keeps (the store's own target covers the others).
  const std::wstring player = GetProfileStore()->GetDefaultProfile();
  if (kaProfileStore::IsValidProfileName(player.c_str()) &&
      GetProfileStore()->HasProfile(player.c_str())) {
    kaProgressRecord written = read;
    written.hasFunds = true;
    const kaProgressRecord once = SaveAndReload(written);
    FUZZ_CHECK(once.hospitalNumber == read.hospitalNumber);
    FUZZ_CHECK(once.stageNumber == read.stageNumber);
    FUZZ_CHECK(once.dayNumber == read.dayNumber);
    FUZZ_CHECK(once.hasFunds);
    FUZZ_CHECK(std::fabs(once.totalFunds - read.totalFunds) <=
               1e-6f + std::fabs(read.totalFunds) * 1e-6f);
    FUZZ_CHECK(SaveAndReload(once) == once);
  }
  DropStore();
  return 0;
}
