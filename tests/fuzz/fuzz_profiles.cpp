// The profiles store over any profiles file: loaded, saved and loaded again
// it holds the same document, the same players and the same values; a damaged
// file is kept aside, never saved over. A name the store accepts survives a
// save exactly.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "Utf8.h"
#include "data/kaProfileStore.h"
#include "data/kaXmlHandle.h"

namespace {

// The keys the game writes, and the settings every player shares.
constexpr const wchar_t* kKeys[] = {L"hospitalNumber", L"machineInformation", L"score", L"Name"};
constexpr const wchar_t* kCommon[] = {L"SoundFXVolume", L"MusicVolume", L"Fullscreen"};

struct Snapshot {
  std::string document;
  std::vector<std::wstring> names;
  std::wstring current;
  std::vector<std::wstring> values;

  bool operator==(const Snapshot& other) const {
    return document == other.document && names == other.names && current == other.current &&
           values == other.values;
  }
};

std::wstring Text(const wchar_t* text) { return text ? text : L"(null)"; }

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Snapshot Take(kaProfileStore& store) {
  Snapshot s;
  if (store.GetHandle()) s.document = FuzzXmlContent(store.GetHandle()->Print());
  s.names = store.GetProfileNames();
  s.current = store.GetDefaultProfile();
  for (const std::wstring& name : s.names) {
    s.values.push_back(store.HasProfile(name.c_str()) ? L"profile" : L"no profile");
    for (const wchar_t* key : kKeys)
      s.values.push_back(Text(store.GetProfileValue(name.c_str(), key)));
  }
  for (const wchar_t* key : kCommon) s.values.push_back(Text(store.GetCommonValue(key)));
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSetUp();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = FuzzWriteProfilesFile(data, size);
  std::error_code error;

  kaProfileStore first;
  FUZZ_CHECK(first.Load());  // the user's file, or the media folder's copy
  // A file that does not read is kept whole for the player.
  const bool keptAside = std::filesystem::exists(path + ".bad", error);
  if (keptAside) FUZZ_CHECK(ReadFile(path + ".bad") == FuzzText(data, size));
  const Snapshot loaded = Take(first);
  FUZZ_CHECK(first.Save());

  kaProfileStore second;
  FUZZ_CHECK(second.Load());
  FUZZ_CHECK(!std::filesystem::exists(path + ".bad", error) || keptAside);
  FUZZ_CHECK(Take(second) == loaded);

  // A name taken from the input: accepted, it comes back exactly.
  const std::string firstLine = FuzzText(data, std::min<size_t>(size, 40));
  std::wstring name = Utf8ToWide(firstLine.substr(0, firstLine.find('\n')));
  name = name.substr(0, name.find(L'\0'));
  if (kaProfileStore::IsValidProfileName(name.c_str())) {
    FUZZ_CHECK(second.CreateProfile(name.c_str()));
    FUZZ_CHECK(second.SetProfileValue(name.c_str(), L"score", name.c_str()));
    FUZZ_CHECK(second.Save());
    kaProfileStore third;
    FUZZ_CHECK(third.Load());
    FUZZ_CHECK(third.HasProfile(name.c_str()));
    FUZZ_CHECK(Text(third.GetProfileValue(name.c_str(), L"score")) == name);
    const std::vector<std::wstring> names = third.GetProfileNames();
    FUZZ_CHECK(std::find(names.begin(), names.end(), name) != names.end());
  }
  return 0;
}
