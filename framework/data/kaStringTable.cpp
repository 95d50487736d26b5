/*
 * Looks up texts by key in parsed language files and hands out copies with the line breaks put in.
 * Each file object owns an XML handle whose cursor rests on the Language root, so a lookup
 * searches that element's direct children. The table asks its selected file first and its default
 * file second. Both start out null, so one must be loaded or installed before GetString finds
 * anything.
 */
#include "data/kaStringTable.h"

#include "data/kaXmlHandle.h"

namespace {

// A plain pointer: constant-initialised, so it is safe to use from any
// static initialiser.
kaStringTable* gStringTable = nullptr;

const wchar_t kBasePath[] = L"Media\\Languages\\lang";
const wchar_t kLanguageCode[] = L"EN";

std::wstring LanguageFileName(const wchar_t* code) { return std::wstring(kBasePath) + code; }

}  // namespace

// The handle must be non-null with its cursor already on Language, because Find uses it unchecked.
kaStringFile::kaStringFile(std::unique_ptr<kaXmlHandle> handle) : mHandle(std::move(handle)) {}

kaStringFile::~kaStringFile() = default;

std::unique_ptr<kaStringFile> kaStringFile::Load(const wchar_t* resourceName) {
  if (!resourceName) return nullptr;
  std::unique_ptr<kaXmlHandle> handle = kaXmlHandle::Load(resourceName);
  if (!handle || !handle->EnterChild(L"Language")) return nullptr;
  return std::unique_ptr<kaStringFile>(new kaStringFile(std::move(handle)));
}

std::unique_ptr<kaStringFile> kaStringFile::Parse(const char* buffer, size_t size) {
  if (!buffer) return nullptr;
  std::unique_ptr<kaXmlHandle> handle = kaXmlHandle::Parse(buffer, size);
  if (!handle || !handle->EnterChild(L"Language")) return nullptr;
  return std::unique_ptr<kaStringFile>(new kaStringFile(std::move(handle)));
}

const wchar_t* kaStringFile::Find(const wchar_t* key) {
  if (!key || !*key) return nullptr;
  return mHandle->GetChildText(key);
}

kaStringTable::kaStringTable() = default;

kaStringTable::~kaStringTable() = default;

std::wstring kaStringTable::DefaultFileName() { return LanguageFileName(kLanguageCode); }

bool kaStringTable::LoadDefault() {
  std::unique_ptr<kaStringFile> file = kaStringFile::Load(DefaultFileName().c_str());
  if (!file) return false;
  mDefault = std::move(file);
  return true;
}

bool kaStringTable::SetLanguage() {
  if (mLanguage == kLanguageCode && (mSelected || mDefault)) return true;
  // The default table is this language's file: GetString falls back to it
  // for every key, so it is not loaded a second time.
  if (!mDefault) {
    // Loaded into a local first, so a failure leaves mSelected and mLanguage as they were.
    std::unique_ptr<kaStringFile> file =
        kaStringFile::Load(LanguageFileName(kLanguageCode).c_str());
    if (!file) return false;
    mSelected = std::move(file);
  }
  mLanguage = kLanguageCode;
  return true;
}

const wchar_t* kaStringTable::GetLanguageCode() const { return kLanguageCode; }

std::wstring kaStringTable::GetString(const wchar_t* key) {
  const wchar_t* text = mSelected ? mSelected->Find(key) : nullptr;
  // An element that is present but empty counts as missing, so the default file is asked for it
  // too.
  if (!text && mDefault) text = mDefault->Find(key);
  if (!text) return std::wstring();
  return UnescapeNewlines(text);
}

void kaStringTable::SetFilesForTest(std::unique_ptr<kaStringFile> defaultFile,
                                    std::unique_ptr<kaStringFile> selectedFile) {
  mDefault = std::move(defaultFile);
  mSelected = std::move(selectedFile);
  // Without a selected file the language is cleared, so the next SetLanguage does not return
  // early.
  mLanguage = mSelected ? kLanguageCode : L"";
}

// Scans once from the left: a lone backslash at the end stays, and two backslashes followed by n
// give one backslash and a line feed.
std::wstring UnescapeNewlines(const std::wstring& text) {
  std::wstring result;
  result.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == L'\\' && i + 1 < text.size() && text[i + 1] == L'n') {
      result += L'\n';
      ++i;
    } else {
      result += text[i];
    }
  }
  return result;
}

kaStringTable* GetStringTable() {
  if (!gStringTable) gStringTable = new kaStringTable();
  return gStringTable;
}

// Pointers obtained earlier from GetStringTable dangle afterwards.
void DeleteStringTable() {
  delete gStringTable;
  gStringTable = nullptr;
}
