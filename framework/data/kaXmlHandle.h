// The wide-string access layer over the XML library that every data reader
// and the profiles store use. A handle holds a parsed document and a cursor
// on one of its elements; lookups are relative to the cursor ("start": the
// cursor element, or the document's top level when there is no cursor).
//
// Texts are UTF-8 in the files and wide strings here. Element and attribute
// names are ASCII: a name with any other character finds nothing and creates
// nothing. Failures are a null or false result; nothing is reported.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

class kaXmlHandle {
 public:
  // Called once per visited element with a sub-handle whose cursor is on that
  // element. The sub-handle belongs to the walk and is freed when the
  // callback returns; CreateSubHandle keeps one for later. Returning false
  // ends the walk early. The callback must not remove elements of the list
  // being walked.
  using ChildCallback = std::function<bool(kaXmlHandle* sub)>;

  ~kaXmlHandle();
  kaXmlHandle(const kaXmlHandle&) = delete;
  kaXmlHandle& operator=(const kaXmlHandle&) = delete;

  // Parses a file buffer; null when it does not parse. The buffer is copied,
  // so the caller may free it at once. A UTF-8 byte-order mark is skipped,
  // and text outside every element is dropped; a buffer without an element
  // does not parse. The first form reads up to the zero byte that
  // Resource_Load puts after the contents; the second reads exactly size bytes.
  static std::unique_ptr<kaXmlHandle> Parse(const char* buffer);
  static std::unique_ptr<kaXmlHandle> Parse(const char* buffer, size_t size);
  // Resource_Load + Parse + Resource_Free: null when the file is missing or
  // does not parse.
  static std::unique_ptr<kaXmlHandle> Load(const wchar_t* resourceName);

  // A new handle on the cursor element of this one, without a document of
  // its own: valid while this handle's document lives; freeing it never
  // touches the document. Null when there is no cursor.
  std::unique_ptr<kaXmlHandle> CreateSubHandle() const;

  // Moves the cursor to the first child element of start with that name;
  // when there is none the cursor stays and the result is false.
  bool EnterChild(const wchar_t* name);

  // Lookups. Each returns the text of an element (the value of its first
  // child node when that is a non-empty text node) or null when missing.
  // The result stays valid until the next lookup on the same handle.
  //
  // The text of element key inside the first element section of start.
  const wchar_t* GetValue(const wchar_t* section, const wchar_t* key);
  // The text of the first child element name of start.
  const wchar_t* GetChildText(const wchar_t* name);
  // The text of the cursor element itself; null when there is no cursor.
  const wchar_t* GetText();
  // The attribute name of the cursor element; null when there is no cursor.
  const wchar_t* GetAttribute(const wchar_t* name);

  // Setters: false when a name is not ASCII or empty, the text is null, or
  // a node cannot be added.
  //
  // Finds the first child element name of start, or appends one, and sets
  // its text (a text node is put first when its first child is none).
  bool SetChildText(const wchar_t* name, const wchar_t* text);
  // The same inside element "Common" of start (found or appended).
  bool SetCommonValue(const wchar_t* key, const wchar_t* text);
  // Appends a new element name holding text to the first element parent of
  // start (found or appended), even when one with that name exists.
  bool AppendChildText(const wchar_t* name, const wchar_t* parent, const wchar_t* text);
  // Removes the first child element name of start (with everything in it);
  // false when there is none. Sub-handles on removed elements dangle.
  bool RemoveChild(const wchar_t* name);
  // Appends a new empty element name to start, even when one with that name
  // exists; a sub-handle on it, or null when it cannot be added.
  std::unique_ptr<kaXmlHandle> AppendChild(const wchar_t* name);
  // Removes the cursor element (with everything in it) from its parent and
  // moves the cursor to that parent (null when it is the document's top
  // level). False without a cursor. Other sub-handles on it dangle.
  bool RemoveElement();

  // Walks the child elements of the first element parent of start, in
  // document order; only those named filter when filter is not null (exact,
  // case-sensitive). False when start has no element parent.
  bool ForEachChildOf(const wchar_t* parent, const ChildCallback& callback,
                      const wchar_t* filter = nullptr);
  // The same over the children of the cursor element; false without a cursor.
  bool ForEachChild(const wchar_t* filter, const ChildCallback& callback);

  // The whole document as Save writes it (UTF-8, indented); it parses again
  // to the same document. Empty without a document.
  std::string Print() const;
  // Writes the whole document, indented, to path (made absolute with
  // Resource_MakePath; "\" reads as "/"). It goes through a temporary file
  // in the same folder that is renamed over the old file, so an interrupted
  // save leaves the old file whole. False when any step fails; nothing is
  // written then.
  bool Save(const wchar_t* path) const;

 private:
  struct Impl;
  explicit kaXmlHandle(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> mImpl;
};

// Called once per entry with the element's name and text.
using XmlEntryCallback = std::function<void(const wchar_t* name, const wchar_t* text)>;

// Reads a file of element-and-text entries: parses buffer (false when it does
// not parse), finds the top-level element listName (false when missing) and
// calls callback for each child element of it that has a text, in file order
// (comments, empty elements and elements whose first child is not text are
// skipped). The name and text are valid during the call only.
bool ForEachXmlEntry(const wchar_t* listName, const char* buffer, const XmlEntryCallback& callback);
bool ForEachXmlEntry(const wchar_t* listName, const char* buffer, size_t size,
                     const XmlEntryCallback& callback);
// The same over a resource file (Resource_Load); false also when there is no
// engine or the file is missing.
bool ForEachXmlEntry(const wchar_t* listName, const std::wstring& resourceName,
                     const XmlEntryCallback& callback);
