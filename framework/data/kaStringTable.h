// The texts the player reads, looked up by key in the language files
// "Media\Languages\lang" + language code (no extension): XML, root Language,
// one element per key whose text is the string, UTF-8. The two characters
// backslash and n in a text stand for a line break.
//
// Texts are data: callers draw them literally and never use them as a
// printf pattern (see DoublePercentSigns for renderers that need one).
#pragma once

#include <cstddef>
#include <memory>
#include <string>

class kaXmlHandle;

// One loaded language file.
class kaStringFile {
 public:
  ~kaStringFile();
  kaStringFile(const kaStringFile&) = delete;
  kaStringFile& operator=(const kaStringFile&) = delete;

  // Through the resource loader; null when the file is missing, does not
  // parse or has no Language root.
  static std::unique_ptr<kaStringFile> Load(const wchar_t* resourceName);
  // The same from a file buffer of size bytes.
  static std::unique_ptr<kaStringFile> Parse(const char* buffer, size_t size);

  // The raw text of key (escapes not yet turned), or null when the file has
  // no such element or it holds no text. Valid until the next lookup here.
  const wchar_t* Find(const wchar_t* key);

 private:
  explicit kaStringFile(std::unique_ptr<kaXmlHandle> handle);
  std::unique_ptr<kaXmlHandle> mHandle;  // cursor on Language
};

class kaStringTable {
 public:
  kaStringTable();
  ~kaStringTable();
  kaStringTable(const kaStringTable&) = delete;
  kaStringTable& operator=(const kaStringTable&) = delete;

  // Loads the English file as the default table; false (keeping the table as
  // it was) when it is missing or does not parse.
  bool LoadDefault();
  // That file's resource name.
  static std::wstring DefaultFileName();
  // Selects the language (English: the only one there is) and loads its file
  // as the selected table, unless the default table is loaded: that one is
  // the same file and answers for it. True at once when it is already
  // selected; false, keeping the old selection, when its file does not load.
  bool SetLanguage();
  // The code of the language whose texts GetString answers ("EN").
  const wchar_t* GetLanguageCode() const;

  // The text of key from the selected table, else from the default one, else
  // "". Each backslash-n pair becomes a line feed. The result is the caller's
  // own copy, so several lookups may be held at once.
  std::wstring GetString(const wchar_t* key);

  // Tests only: installs tables in place of the files (either may be null).
  void SetFilesForTest(std::unique_ptr<kaStringFile> defaultFile,
                       std::unique_ptr<kaStringFile> selectedFile);

 private:
  std::unique_ptr<kaStringFile> mDefault;
  std::unique_ptr<kaStringFile> mSelected;  // null when the default answers for it
  std::wstring mLanguage;                   // code of the selected language; empty when none
};

// Every backslash-n pair of text replaced by one line feed.
std::wstring UnescapeNewlines(const std::wstring& text);

// The table; the first call (and the first after DeleteStringTable) creates
// it empty, with nothing loaded.
kaStringTable* GetStringTable();
// Part of the shutdown sequence.
void DeleteStringTable();
