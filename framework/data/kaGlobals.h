// The tuning values of "Media\globals.xml": root Globals, one element per
// section (named after the class it tunes), one element per key whose text is
// the value. Classes read their values into statics during static
// initialisation, before main, so everything here works on first use and
// holds no namespace-scope object with a constructor.
//
// Numbers are read like wide scanf "%d" / "%f": leading blanks skipped, the
// longest numeric prefix taken ("1.5" as an integer is 1); a missing section,
// key or number reads 0.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

class kaXmlHandle;

class kaGlobals {
 public:
  // Holds nothing: every lookup finds nothing.
  kaGlobals();
  // Parses a file buffer (size bytes); holds nothing when it does not parse
  // or has no Globals root.
  kaGlobals(const char* buffer, size_t size);
  ~kaGlobals();
  kaGlobals(const kaGlobals&) = delete;
  kaGlobals& operator=(const kaGlobals&) = delete;

  // Reads a tuning file through the resource loader. Never null: when the
  // file is missing or unreadable it says so in the engine log and the
  // result holds nothing.
  static std::unique_ptr<kaGlobals> Load(const wchar_t* resourceName);

  bool IsLoaded() const { return mHandle != nullptr; }

  // The text of section/key, or null; valid until the next lookup here.
  const wchar_t* GetValue(const wchar_t* section, const wchar_t* key);
  int GetInt(const wchar_t* section, const wchar_t* key);
  float GetFloat(const wchar_t* section, const wchar_t* key);

 private:
  std::unique_ptr<kaXmlHandle> mHandle;  // cursor on Globals
};

// The tuning values; the first call loads "Media\globals.xml" (creating the
// engine and attaching the pack on the way). Never null: after DeleteGlobals
// it answers an empty set whose lookups find nothing, and nothing is loaded
// again.
kaGlobals* GetGlobals();
// Part of the shutdown sequence.
void DeleteGlobals();
// Tests only: installs a set of values in place of the file (null: back to
// "not loaded yet", so the next GetGlobals reads the file again).
void SetGlobalsForTest(std::unique_ptr<kaGlobals> globals);
// Rises each time SetGlobalsForTest installs a set (1 before any): a class
// that keeps values it read once compares it to read them again after a test
// has installed other values. In the game it never changes.
unsigned GetGlobalsGeneration();

// Lookups on GetGlobals(), for static initialisers and run-time reads.
int GetGlobalInt(const wchar_t* section, const wchar_t* key);
float GetGlobalFloat(const wchar_t* section, const wchar_t* key);
// The raw text (for list values), or null; valid until the next lookup.
const wchar_t* GetGlobalText(const wchar_t* section, const wchar_t* key);

// min when value < min, max when value > max, else value.
float Clamp(float value, float min, float max);

// Reads the value after the index-th space character of a space-separated
// list (index 0: the first value) with "%f" / "%d". False, leaving out as it
// was, when text is null, has fewer than index spaces, or no number follows.
bool ParseFloatToken(const wchar_t* text, int index, float& out);
bool ParseIntToken(const wchar_t* text, int index, int& out);

// A copy of text with every percent sign doubled, for a text that must pass
// through a printf-style renderer as its pattern. Null gives "".
std::wstring DoublePercentSigns(const wchar_t* text);
