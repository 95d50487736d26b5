/*
 * Keeps the players' profiles as an XML tree and edits it in memory. Load takes the user's own
 * file, or the default file when that gives nothing usable; Save and the destructor write only to
 * the user's folder. Lookups start from mHandle's cursor, which must stay on Profiles, so the
 * methods go deeper through sub-handles. A profile's data and its entry in ProfileNames are
 * separate elements, so creating, renaming and deleting must change both. The getters and setters
 * without a profile name work on the default profile.
 */
#include "data/kaProfileStore.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cwchar>

#include "UserFolders.h"
#include "Utf8.h"
#include "data/kaGlobals.h"
#include "data/kaXmlHandle.h"
#include "kaEngine.h"

namespace {

// A plain pointer, never a static object: the service is deleted by the
// shutdown sequence alone, not by a destructor at exit whose order against
// the other services' would be the linker's.
kaProfileStore* gProfileStore = nullptr;
// Lets a call after shutdown get an empty store instead of reading the file again.
bool gProfileStoreDeleted = false;

// The path goes in as an argument, never as part of the pattern.
void Log(const wchar_t* format, const std::string& path) {
  // With no engine there is no log, and the message is dropped.
  if (HGE* engine = GetEngine()) {
    engine->System_Log(format, Utf8ToWide(path).c_str());
  }
}

std::wstring FormatFloat(float value) {
  // The largest float needs 39 digits before the point, well within 512. Six decimals are kept, so
  // 0.0000001 is stored as "0.000000" and reads back as 0.
  wchar_t text[512];
  int length = std::swprintf(text, sizeof text / sizeof text[0], L"%f", static_cast<double>(value));
  return length < 0 ? std::wstring() : std::wstring(text, static_cast<size_t>(length));
}

std::wstring FormatInt(int value) { return std::to_wstring(value); }

// Null equals nothing, not even another null, so an element without text never matches.
bool SameText(const wchar_t* a, const wchar_t* b) { return a && b && std::wcscmp(a, b) == 0; }

// A sub-handle on the first child element child of parent (under start)
// whose text is text; null when there is none.
std::unique_ptr<kaXmlHandle> FindChildWithText(kaXmlHandle* start, const wchar_t* parent,
                                               const wchar_t* child, const wchar_t* text) {
  std::unique_ptr<kaXmlHandle> found;
  start->ForEachChildOf(
      parent,
      [&](kaXmlHandle* sub) {
        // True goes on to the next child and false ends the walk, so the first match wins. The
        // result is a handle of its own, which the caller can keep after the walk.
        if (!SameText(sub->GetText(), text)) return true;
        found = sub->CreateSubHandle();
        return false;
      },
      child);
  return found;
}

}  // namespace

kaProfileStore::kaProfileStore(const wchar_t* defaultPath)
    : mDefaultPath(defaultPath ? defaultPath : L"") {}

kaProfileStore::~kaProfileStore() {
  // Edits not saved before are written here, and a failure can only be logged. DisableSaving
  // beforehand is how a store is dropped unsaved.
  if (!mSavingDisabled && mHandle) Save();
}

bool kaProfileStore::GetUserFilePath(std::string* out) const {
  std::string data = UserDataFolder();
  if (data.empty() || !out) return false;
  // Both kinds of slash count, so a default path of "Media\a.xml" gives the file name "a.xml".
  size_t slash = mDefaultPath.find_last_of(L"\\/");
  std::wstring fileName =
      slash == std::wstring::npos ? mDefaultPath : mDefaultPath.substr(slash + 1);
  if (fileName.empty()) return false;
  std::string folder = data + "/" + kGameFolderName + "/Media";
  // The folders are made even when the caller only wants to read. out is set only after that
  // succeeds.
  if (!MakeFolders(folder)) return false;
  *out = folder + "/" + WideToUtf8(fileName);
  return true;
}

kaProfileStore::ReadResult kaProfileStore::ReadUserFile(const std::string& path,
                                                        std::vector<uint8_t>* contents) const {
  if (ReadWholeFile(path, *contents)) return ReadResult::Read;
  // errno must be read straight after the failed read, before another call can change it. Only "no
  // such file" counts as Missing; a file that exists but may not be read is Failed, so it is
  // protected from being overwritten.
  return errno == ENOENT ? ReadResult::Missing : ReadResult::Failed;
}

// The players' progress in an unreadable file is kept for them to recover:
// the file is renamed aside before anything can be saved over it. When that
// fails, nothing is saved this session rather than overwriting it.
void kaProfileStore::KeepAside(const std::string& path) {
  // With saving already off, nothing here can overwrite the file, so it stays under its own name.
  if (mSavingDisabled) {
    Log(L"The profiles file '%ls' could not be read; the default profiles are used.", path);
    return;
  }
  std::string aside = path + ".bad";
  // rename replaces an earlier file of the same ".bad" name, so only the latest one is kept.
  if (std::rename(path.c_str(), aside.c_str()) == 0) {
    Log(L"The profiles file could not be read; it was kept as '%ls' and the default profiles "
        L"are used.",
        aside);
    return;
  }
  Log(L"The profiles file '%ls' could not be read nor moved aside; profiles will not be saved.",
      path);
  mSavingDisabled = true;
}

bool kaProfileStore::Load() {
  mHandle.reset();
  std::string path;
  if (GetUserFilePath(&path)) {
    std::vector<uint8_t> contents;
    ReadResult read = ReadUserFile(path, &contents);
    if (read == ReadResult::Read) {
      mHandle = kaXmlHandle::Parse(reinterpret_cast<const char*>(contents.data()), contents.size());
      if (mHandle && !mHandle->EnterChild(L"Profiles")) mHandle.reset();
    }
    // Covers a failed read, text that does not parse and a wrong root element. A missing file is
    // the normal first start and needs no warning.
    if (!mHandle && read != ReadResult::Missing) KeepAside(path);
  }
  if (!mHandle) {
    // Only the contents come from the default file; a later Save still writes to the user's path.
    mHandle = kaXmlHandle::Load(mDefaultPath.c_str());
    if (mHandle && !mHandle->EnterChild(L"Profiles")) mHandle.reset();
  }
  return mHandle != nullptr;
}

bool kaProfileStore::Save() {
  // With no tree loaded there is nothing to write, and an existing user file is left untouched.
  if (mSavingDisabled || !mHandle) return false;
  std::string path;
  if (!GetUserFilePath(&path)) {
    Log(L"The profiles could not be saved: no folder for them under '%ls'.", UserDataFolder());
    return false;
  }
  if (!mHandle->Save(Utf8ToWide(path).c_str())) {
    Log(L"The profiles could not be saved to '%ls'.", path);
    return false;
  }
  return true;
}

bool kaProfileStore::HasProfile(const wchar_t* name) { return FindProfile(name) != nullptr; }

// The result stands on the Profile element itself, so callers can read, edit or remove it without
// moving the store's cursor. Null when the name is null or unknown.
std::unique_ptr<kaXmlHandle> kaProfileStore::FindProfile(const wchar_t* name) {
  if (!mHandle || !name) return nullptr;
  std::unique_ptr<kaXmlHandle> found;
  mHandle->ForEachChildOf(
      L"ProfileData",
      [&](kaXmlHandle* profile) {
        if (!SameText(profile->GetChildText(L"Name"), name)) return true;
        found = profile->CreateSubHandle();
        return false;
      },
      L"Profile");
  return found;
}

bool kaProfileStore::AppendProfileElement(const wchar_t* name) {
  // Worked through a sub-handle so the store's cursor stays on Profiles.
  std::unique_ptr<kaXmlHandle> data = mHandle->CreateSubHandle();
  if (!data) return false;
  if (!data->EnterChild(L"ProfileData")) {
    // Writing an Empty child brings the missing ProfileData into being, and the second EnterChild
    // then has to find it. Profile searches ask for Profile elements by name, so they pass over
    // Empty.
    if (!mHandle->AppendChildText(L"Empty", L"ProfileData", L"")) return false;
    if (!data->EnterChild(L"ProfileData")) return false;
  }
  std::unique_ptr<kaXmlHandle> profile = data->AppendChild(L"Profile");
  return profile && profile->SetChildText(L"Name", name);
}

bool kaProfileStore::IsValidProfileName(const wchar_t* name) {
  if (!name) return false;
  bool visible = false;
  for (const wchar_t* p = name; *p; ++p) {
    const uint32_t c = static_cast<uint32_t>(*p);
    // Control characters are refused, tabs and line breaks among them.
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return false;
    // Surrogates and values above 0x10FFFF have no valid UTF-8 form.
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return false;
    // One character other than a space is enough: " A" is accepted, "   " is not.
    if (c != L' ') visible = true;
  }
  return visible;
}

bool kaProfileStore::CreateProfile(const wchar_t* name) {
  if (!mHandle || !IsValidProfileName(name)) return false;
  // An existing name counts as success and changes nothing, so a repeated call adds no second
  // entry.
  if (HasProfile(name)) return true;
  if (!AppendProfileElement(name)) return false;
  if (!mHandle->AppendChildText(L"Name", L"ProfileNames", name)) return false;
  // The first profile created becomes the default; later ones leave an existing default alone.
  if (!mHandle->GetChildText(L"DefaultProfile")) {
    if (!mHandle->SetChildText(L"DefaultProfile", name)) return false;
  }
  return true;
}

// Removes just the first profile of that name, which is why RenameProfile calls it in a loop.
bool kaProfileStore::RemoveProfileData(const wchar_t* name) {
  std::unique_ptr<kaXmlHandle> profile = FindProfile(name);
  return profile && profile->RemoveElement();
}

bool kaProfileStore::RemoveProfileName(const wchar_t* name) {
  std::unique_ptr<kaXmlHandle> entry =
      FindChildWithText(mHandle.get(), L"ProfileNames", L"Name", name);
  return entry && entry->RemoveElement();
}

bool kaProfileStore::RemoveDefaultProfileElement() {
  return mHandle->RemoveChild(L"DefaultProfile");
}

bool kaProfileStore::DeleteProfile(const wchar_t* name) {
  // HasProfile also turns away a null name, which the string copy below could not take.
  if (!mHandle || !HasProfile(name)) return false;
  // A copy: name may point into a buffer the edits below overwrite.
  const std::wstring gone = name;
  RemoveProfileData(gone.c_str());
  RemoveProfileName(gone.c_str());
  // After its owner is deleted there is no default: GetDefaultProfile gives "", the plain getters
  // give 0 and the plain setters fail, until SetDefaultProfile or the next newly created profile
  // names one.
  if (SameText(mHandle->GetChildText(L"DefaultProfile"), gone.c_str())) {
    RemoveDefaultProfileElement();
  }
  return true;
}

bool kaProfileStore::RenameProfile(const wchar_t* oldName, const wchar_t* newName) {
  if (!mHandle || !oldName || !IsValidProfileName(newName)) return false;
  std::unique_ptr<kaXmlHandle> profile = FindProfile(oldName);
  if (!profile) return false;
  // Must come before the removal loop below, which would otherwise delete the very profile being
  // renamed.
  if (std::wcscmp(oldName, newName) == 0) return true;

  const std::wstring from = oldName;
  const std::wstring to = newName;
  // Another player of the new name is replaced by the renamed one (the
  // profile screen has asked first), so the name stays unique.
  while (RemoveProfileData(to.c_str())) {
  }
  if (!profile->SetChildText(L"Name", to.c_str())) return false;
  RemoveProfileName(from.c_str());
  // Old entries of the new name go as well, so that exactly one is left after the append. With the
  // list A, B, C, renaming A to C gives B, C: the renamed player moves to the end.
  while (RemoveProfileName(to.c_str())) {
  }
  mHandle->AppendChildText(L"Name", L"ProfileNames", to.c_str());
  // The default is stored by name, so it has to follow the rename or it would point at no profile.
  if (SameText(mHandle->GetChildText(L"DefaultProfile"), from.c_str())) {
    mHandle->SetChildText(L"DefaultProfile", to.c_str());
  }
  return true;
}

std::vector<std::wstring> kaProfileStore::GetProfileNames() {
  std::vector<std::wstring> names;
  if (!mHandle) return names;
  mHandle->ForEachChildOf(L"ProfileNames", [&](kaXmlHandle* entry) {
    const wchar_t* text = entry->GetText();
    // An entry without text still gives a string, so the result has one item for each child of
    // ProfileNames.
    names.push_back(text ? text : L"");
    return true;
  });
  return names;
}

std::wstring kaProfileStore::GetDefaultProfile() {
  if (!mHandle) return {};
  const wchar_t* name = mHandle->GetChildText(L"DefaultProfile");
  return name ? name : L"";
}

bool kaProfileStore::SetDefaultProfile(const wchar_t* name) {
  // Only an existing profile can become the default; a null or unknown name leaves the current
  // one.
  if (!mHandle || !HasProfile(name)) return false;
  const std::wstring current = name;
  return mHandle->SetChildText(L"DefaultProfile", current.c_str());
}

const wchar_t* kaProfileStore::GetProfileValue(const wchar_t* profile, const wchar_t* key) {
  std::unique_ptr<kaXmlHandle> found = FindProfile(profile);
  if (!found) {
    // An unknown profile answers "", while a known profile without the key answers null, so
    // callers can tell the two apart.
    mValue.clear();
    return mValue.c_str();
  }
  const wchar_t* text = found->GetChildText(key);
  if (!text) return nullptr;
  // Copied because found is gone on return. The pointer stays good only until the next
  // GetProfileValue that writes mValue, and GetFloat and GetInt make such calls too.
  mValue = text;
  return mValue.c_str();
}

bool kaProfileStore::SetProfileValue(const wchar_t* profile, const wchar_t* key,
                                     const wchar_t* text) {
  std::unique_ptr<kaXmlHandle> found = FindProfile(profile);
  return found && found->SetChildText(key, text);
}

bool kaProfileStore::SetProfileFloat(const wchar_t* profile, const wchar_t* key, float value) {
  return SetProfileValue(profile, key, FormatFloat(value).c_str());
}

bool kaProfileStore::SetProfileInt(const wchar_t* profile, const wchar_t* key, int value) {
  return SetProfileValue(profile, key, FormatInt(value).c_str());
}

bool kaProfileStore::HasKey(const wchar_t* key) {
  std::unique_ptr<kaXmlHandle> profile = FindProfile(GetDefaultProfile().c_str());
  // Looks for the element, not for a number in it, so it can tell a stored 0 from the 0 that
  // GetInt and GetFloat give for a missing key.
  return profile && profile->EnterChild(key);
}

float kaProfileStore::GetFloat(const wchar_t* key) {
  std::wstring current = GetDefaultProfile();
  float value = 0.0f;
  // The token reader refuses null text, so a missing key falls through to 0 just like text that is
  // no number.
  if (!current.empty() && ParseFloatToken(GetProfileValue(current.c_str(), key), 0, value)) {
    return value;
  }
  return 0.0f;
}

int kaProfileStore::GetInt(const wchar_t* key) {
  std::wstring current = GetDefaultProfile();
  int value = 0;
  if (!current.empty() && ParseIntToken(GetProfileValue(current.c_str(), key), 0, value)) {
    return value;
  }
  return 0;
}

bool kaProfileStore::SetFloat(const wchar_t* key, float value) {
  std::wstring current = GetDefaultProfile();
  // With no default profile there is nowhere to store the value, so nothing changes and the answer
  // is false.
  return !current.empty() && SetProfileFloat(current.c_str(), key, value);
}

bool kaProfileStore::SetInt(const wchar_t* key, int value) {
  std::wstring current = GetDefaultProfile();
  return !current.empty() && SetProfileInt(current.c_str(), key, value);
}

const wchar_t* kaProfileStore::GetCommonValue(const wchar_t* key) {
  // Common lies beside the profiles, so its values are shared by all players. The pointer comes
  // straight from the tree's handle and is not copied into mValue.
  return mHandle ? mHandle->GetValue(L"Common", key) : nullptr;
}

bool kaProfileStore::SetCommonFloat(const wchar_t* key, float value) {
  return mHandle && mHandle->SetCommonValue(key, FormatFloat(value).c_str());
}

bool kaProfileStore::SetFullscreen(bool fullscreen) {
  return mHandle && mHandle->SetCommonValue(L"Fullscreen", fullscreen ? L"1" : L"0");
}

kaProfileStore* GetProfileStore() {
  if (!gProfileStore) {
    gProfileStore = new kaProfileStore();
    if (gProfileStoreDeleted) {
      // This late store is never loaded, so its lookups find nothing and it writes nothing when
      // deleted.
      gProfileStore->DisableSaving();
    } else {
      gProfileStore->Load();
    }
  }
  return gProfileStore;
}

void DeleteProfileStore() {
  // The store's destructor saves here. Deleting null does nothing, so a second call has no further
  // effect.
  delete gProfileStore;
  gProfileStore = nullptr;
  gProfileStoreDeleted = true;
}

void DropProfileStore() {
  // Has to come before the delete, whose destructor would otherwise write the unsaved edits.
  if (gProfileStore) gProfileStore->DisableSaving();
  DeleteProfileStore();
}

void SetProfileStoreForTest(std::unique_ptr<kaProfileStore> store) {
  // The store being replaced still saves itself here unless its saving was disabled. A null store
  // makes the next GetProfileStore load from file again.
  delete gProfileStore;
  gProfileStore = store.release();
  gProfileStoreDeleted = false;
}
