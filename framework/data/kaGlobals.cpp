/*
 * Answers tuning values by section and key as text, int or float. The GetGlobal functions go
 * through GetGlobals, which loads the shared set on first use and turns to a permanent empty set
 * after DeleteGlobals, so late lookups still get an answer. GetInt and GetFloat turn missing or
 * unreadable text into 0, while the token readers for list values report failure instead.
 */
#include "data/kaGlobals.h"

#include <cwchar>

#include "data/kaXmlHandle.h"
#include "kaEngine.h"

namespace {

// Plain pointers and flags only: constant-initialised, so any static
// initialiser may call GetGlobals first.
kaGlobals* gGlobals = nullptr;
// Tells "deleted" from "not loaded yet"; both have a null gGlobals, but only the second may load
// the file.
bool gDeleted = false;
unsigned gGeneration = 1;

// Answered after DeleteGlobals; never freed, so late callers stay safe.
kaGlobals* EmptyGlobals() {
  static kaGlobals* empty = new kaGlobals();
  return empty;
}

int ReadInt(const wchar_t* text) {
  int value = 0;
  // swscanf returns 0 for text that is no number and EOF for empty text, so the test is for
  // exactly one value read.
  if (!text || swscanf(text, L"%d", &value) != 1) return 0;
  return value;
}

float ReadFloat(const wchar_t* text) {
  float value = 0.0f;
  if (!text || swscanf(text, L"%f", &value) != 1) return 0.0f;
  return value;
}

// The start of the index-th list value: after the index-th space character.
const wchar_t* TokenStart(const wchar_t* text, int index) {
  if (!text || index < 0) return nullptr;
  const wchar_t* p = text;
  // In "10 20 30", index 2 skips two spaces and lands on "30". Every space counts: in "1  2" both
  // index 1 and index 2 read 2, since scanf skips the leftover blank.
  for (int spaces = 0; spaces < index; ++spaces) {
    p = wcschr(p, L' ');
    if (!p) return nullptr;
    ++p;
  }
  return p;
}

}  // namespace

kaGlobals::kaGlobals() = default;

kaGlobals::kaGlobals(const char* buffer, size_t size) {
  std::unique_ptr<kaXmlHandle> handle = kaXmlHandle::Parse(buffer, size);
  // The handle is kept only once its cursor is on Globals, because GetValue looks for sections
  // from there.
  if (handle && handle->EnterChild(L"Globals")) mHandle = std::move(handle);
}

kaGlobals::~kaGlobals() = default;

std::unique_ptr<kaGlobals> kaGlobals::Load(const wchar_t* resourceName) {
  HGE* engine = GetEngine();
  if (!engine || !resourceName) return std::make_unique<kaGlobals>();
  uint32_t size = 0;
  void* buffer = engine->Resource_Load(resourceName, &size);
  if (!buffer) {
    // Otherwise every speed and time silently reads 0.
    engine->System_Log(L"Tuning values: '%ls' is missing; every value reads 0.", resourceName);
    return std::make_unique<kaGlobals>();
  }
  auto globals = std::make_unique<kaGlobals>(static_cast<const char*>(buffer), size);
  // The buffer goes back right after parsing, so the parsed handle must not point into it.
  engine->Resource_Free(buffer);
  if (!globals->IsLoaded()) {
    engine->System_Log(
        L"Tuning values: '%ls' does not parse or has no Globals element; every value reads 0.",
        resourceName);
  }
  return globals;
}

const wchar_t* kaGlobals::GetValue(const wchar_t* section, const wchar_t* key) {
  return mHandle ? mHandle->GetValue(section, key) : nullptr;
}

int kaGlobals::GetInt(const wchar_t* section, const wchar_t* key) {
  return ReadInt(GetValue(section, key));
}

float kaGlobals::GetFloat(const wchar_t* section, const wchar_t* key) {
  return ReadFloat(GetValue(section, key));
}

kaGlobals* GetGlobals() {
  if (gGlobals) return gGlobals;
  if (gDeleted) return EmptyGlobals();
  gGlobals = kaGlobals::Load(L"Media\\globals.xml").release();
  return gGlobals;
}

void DeleteGlobals() {
  delete gGlobals;
  gGlobals = nullptr;
  gDeleted = true;
}

void SetGlobalsForTest(std::unique_ptr<kaGlobals> globals) {
  delete gGlobals;
  gGlobals = globals.release();
  // Without this, passing null after DeleteGlobals would keep answering the empty set instead of
  // loading again.
  gDeleted = false;
  ++gGeneration;
}

unsigned GetGlobalsGeneration() { return gGeneration; }

int GetGlobalInt(const wchar_t* section, const wchar_t* key) {
  return GetGlobals()->GetInt(section, key);
}

float GetGlobalFloat(const wchar_t* section, const wchar_t* key) {
  return GetGlobals()->GetFloat(section, key);
}

const wchar_t* GetGlobalText(const wchar_t* section, const wchar_t* key) {
  return GetGlobals()->GetValue(section, key);
}

float Clamp(float value, float min, float max) {
  // The lower bound is tested first, so with crossed bounds Clamp(5, 10, 0) gives 10. A NaN fails
  // both tests and comes back unchanged.
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

bool ParseFloatToken(const wchar_t* text, int index, float& out) {
  const wchar_t* start = TokenStart(text, index);
  float value = 0.0f;
  // For "0.5 2", index 1 gives 2, while index 2 finds no second space and fails. The local value
  // keeps a default preset in out intact on failure.
  if (!start || swscanf(start, L"%f", &value) != 1) return false;
  out = value;
  return true;
}

bool ParseIntToken(const wchar_t* text, int index, int& out) {
  const wchar_t* start = TokenStart(text, index);
  int value = 0;
  if (!start || swscanf(start, L"%d", &value) != 1) return false;
  out = value;
  return true;
}

std::wstring DoublePercentSigns(const wchar_t* text) {
  std::wstring doubled;
  if (!text) return doubled;
  for (const wchar_t* p = text; *p; ++p) {
    doubled.push_back(*p);
    // "50%" becomes "50%%", which a printf-style pattern prints as "50%" again.
    if (*p == L'%') doubled.push_back(L'%');
  }
  return doubled;
}
