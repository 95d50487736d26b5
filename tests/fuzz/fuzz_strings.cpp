// Language files over any buffer: every key of the file answers one of the
// texts the file gives it (backslash-n turned into a line feed) or nothing,
// and a key it lacks answers "".
#include <map>
#include <memory>
#include <set>
#include <string>

#include "FuzzSupport.h"
#include "data/kaStringTable.h"
#include "data/kaXmlHandle.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSetUp();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = FuzzText(data, size);
  std::unique_ptr<kaStringFile> file = kaStringFile::Parse(text.data(), text.size());
  if (!file) return 0;
  std::map<std::wstring, std::set<std::wstring>> texts;
  ForEachXmlEntry(L"Language", text.data(), text.size(),
                  [&texts](const wchar_t* name, const wchar_t* value) {
                    if (texts.size() < 500) texts[name].insert(UnescapeNewlines(value));
                  });
  kaStringTable table;
  table.SetFilesForTest(std::move(file), nullptr);
  for (const auto& [key, candidates] : texts) {
    const std::wstring got = table.GetString(key.c_str());
    FUZZ_CHECK(got.empty() || candidates.count(got) == 1);
  }
  FUZZ_CHECK(table.GetString(L"NoSuchKeyInAnyFile").empty() ||
             texts.count(L"NoSuchKeyInAnyFile") == 1);
  FUZZ_CHECK(table.GetString(nullptr).empty());
  return 0;
}
