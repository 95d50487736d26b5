// The players' profiles and the settings they share, kept in one XML file per
// user: "$XDG_DATA_HOME/Lumra's Velorin/Media/profiles.xml". When that file is
// missing the pack's "Media\profiles.xml" is read instead (and saved to the
// per-user path later); one that cannot be read is moved aside as
// "profiles.xml.bad" and logged first, so a save never destroys it.
//
//   Profiles
//     ProfileNames   one Name per profile, in creation order
//     DefaultProfile the current player's name (absent when there is none)
//     ProfileData    Empty, then one Profile per profile: Name + one element per key
//     Common         shared settings: SoundFXVolume, MusicVolume ("%f"), Fullscreen ("%d")
//
// Profile names and keys are compared exactly. Names are data: they are only
// ever element texts. Numbers are written with "%f" / "%d" and read with the
// same patterns (0 when missing or not a number).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class kaXmlHandle;

class kaProfileStore {
 public:
  // Holds nothing until Load. defaultPath is the pack's copy; its file-name
  // part (after the last backslash) also names the per-user file.
  explicit kaProfileStore(const wchar_t* defaultPath = L"Media\\profiles.xml");
  // Saves (unless saving is disabled), then frees everything.
  ~kaProfileStore();
  kaProfileStore(const kaProfileStore&) = delete;
  kaProfileStore& operator=(const kaProfileStore&) = delete;

  // Reads the per-user file, else the pack's copy; false when neither gives
  // a Profiles document (the store then holds nothing: lookups find nothing,
  // changes fail). Called again, it drops unsaved changes.
  bool Load();
  // The per-user file's path (UTF-8), its folders made (0700) when missing;
  // false when there is no data folder or it cannot be made.
  bool GetUserFilePath(std::string* out) const;
  // Writes the whole document to the per-user path through a temporary file
  // and a rename. False (and a log line) when it could not be written, when
  // the store holds nothing, or when saving is disabled.
  bool Save();
  // From now on nothing is written: not by Save, not at deletion, and an
  // unreadable file met by a later Load is left where it is. For a second
  // copy of the program, which must never write the file.
  void DisableSaving() { mSavingDisabled = true; }
  bool IsSavingDisabled() const { return mSavingDisabled; }
  bool HasDocument() const { return mHandle != nullptr; }
  // The document, cursor on Profiles; null when the store holds nothing.
  kaXmlHandle* GetHandle() { return mHandle.get(); }

  // --- Profiles
  bool HasProfile(const wchar_t* name);
  // A sub-handle on the first Profile element of that name, or null.
  std::unique_ptr<kaXmlHandle> FindProfile(const wchar_t* name);
  // A name the file keeps exactly: not empty once spaces are trimmed, and
  // no control characters (line breaks and tabs included) or code points
  // that are no characters (surrogates). Others would come back changed
  // after a save, losing the player.
  static bool IsValidProfileName(const wchar_t* name);
  // True at once when it exists. Otherwise appends it (making ProfileData,
  // with its Empty element, and ProfileNames when missing); the first
  // profile created becomes the default. False for a name that is not valid.
  bool CreateProfile(const wchar_t* name);
  // False when it does not exist. Removes its data and its name; deleting the
  // default profile leaves none.
  bool DeleteProfile(const wchar_t* name);
  // Renames an existing profile; its name moves to the end of the list and a
  // default profile stays the default. When newName is another profile's,
  // that profile is replaced: its data goes and the name is listed once.
  // Changes nothing and answers false when oldName does not exist or newName
  // is not valid; renaming to the same name changes nothing (true).
  bool RenameProfile(const wchar_t* oldName, const wchar_t* newName);
  // The names of ProfileNames, in file order.
  std::vector<std::wstring> GetProfileNames();
  // The current player's name; empty when there is none.
  std::wstring GetDefaultProfile();
  // Makes an existing profile the current one; false when it does not exist.
  bool SetDefaultProfile(const wchar_t* name);

  // --- Values of one profile
  // The text of key: null when the profile has no such key (or it is empty),
  // "" when the profile does not exist. Valid until the next call.
  const wchar_t* GetProfileValue(const wchar_t* profile, const wchar_t* key);
  // Sets or adds key; false when the profile does not exist.
  bool SetProfileValue(const wchar_t* profile, const wchar_t* key, const wchar_t* text);
  bool SetProfileFloat(const wchar_t* profile, const wchar_t* key, float value);  // "%f"
  bool SetProfileInt(const wchar_t* profile, const wchar_t* key, int value);      // "%d"

  // --- Values of the default profile
  bool HasKey(const wchar_t* key);
  float GetFloat(const wchar_t* key);  // 0 without default profile, key or number
  int GetInt(const wchar_t* key);
  bool SetFloat(const wchar_t* key, float value);
  bool SetInt(const wchar_t* key, int value);

  // --- Common values
  // The text of Common/key, or null; valid until the next lookup here.
  const wchar_t* GetCommonValue(const wchar_t* key);
  bool SetCommonFloat(const wchar_t* key, float value);  // "%f"
  bool SetFullscreen(bool fullscreen);                   // Common/Fullscreen, "%d"

 private:
  enum class ReadResult { Read, Missing, Failed };
  ReadResult ReadUserFile(const std::string& path, std::vector<uint8_t>* contents) const;
  void KeepAside(const std::string& path);
  bool AppendProfileElement(const wchar_t* name);
  bool RemoveProfileData(const wchar_t* name);
  bool RemoveProfileName(const wchar_t* name);
  bool RemoveDefaultProfileElement();

  std::unique_ptr<kaXmlHandle> mHandle;  // cursor on Profiles
  std::wstring mDefaultPath;
  std::wstring mValue;  // the last GetProfileValue result
  bool mSavingDisabled = false;
};

// The store; the first call creates it and loads the file. Never null: after
// DeleteProfileStore it answers an empty store that never saves, and nothing
// is loaded again.
kaProfileStore* GetProfileStore();
// Part of the shutdown sequence: saves (unless disabled) and frees the store.
void DeleteProfileStore();
// For a second copy of the program: frees the store, if there is one,
// without saving; GetProfileStore then answers an empty store that never
// loads or saves, so nothing of the user's file is read or written.
void DropProfileStore();
// Tests only: installs a store (null: back to "not created yet", so the next
// GetProfileStore loads the file again).
void SetProfileStoreForTest(std::unique_ptr<kaProfileStore> store);
