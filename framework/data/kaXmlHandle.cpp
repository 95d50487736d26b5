#include "data/kaXmlHandle.h"

#include <tinyxml2.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "UserFolders.h"
#include "Utf8.h"
#include "kaEngine.h"

using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;
using tinyxml2::XMLNode;
using tinyxml2::XMLText;

struct kaXmlHandle::Impl {
  std::unique_ptr<XMLDocument> document;  // null in a sub-handle
  XMLElement* cursor = nullptr;           // null: the document's top level
  std::wstring text;                      // the last lookup's result

  XMLNode* Start() const {
    if (cursor) return cursor;
    return document.get();
  }
  XMLDocument* Document() const {
    if (document) return document.get();
    return cursor ? cursor->GetDocument() : nullptr;
  }
  // The state of a sub-handle on element.
  static std::unique_ptr<Impl> On(XMLElement* element) {
    auto impl = std::make_unique<Impl>();
    impl->cursor = element;
    return impl;
  }
};

namespace {

// Names are ASCII; anything else matches no element.
std::optional<std::string> NarrowName(const wchar_t* name) {
  if (!name) return std::nullopt;
  std::string narrow;
  for (const wchar_t* p = name; *p; ++p) {
    if (*p <= 0 || *p > 0x7F) return std::nullopt;
    narrow.push_back(static_cast<char>(*p));
  }
  return narrow;
}

// A name that can become a new element.
std::optional<std::string> NewElementName(const wchar_t* name) {
  std::optional<std::string> narrow = NarrowName(name);
  if (!narrow || narrow->empty()) return std::nullopt;
  return narrow;
}

const char* ElementText(const XMLElement* element) {
  if (!element) return nullptr;
  const XMLNode* first = element->FirstChild();
  const XMLText* text = first ? first->ToText() : nullptr;
  if (!text || !text->Value() || !*text->Value()) return nullptr;
  return text->Value();
}

XMLElement* FirstChildNamed(const XMLNode* start, const wchar_t* name) {
  if (!start) return nullptr;
  std::optional<std::string> narrow = NarrowName(name);
  if (!narrow) return nullptr;
  return const_cast<XMLElement*>(start->FirstChildElement(narrow->c_str()));
}

// A new empty element name as the last child of parent; null when it cannot
// be added (nothing is left over then).
XMLElement* AppendNew(XMLNode* parent, const std::string& name) {
  XMLDocument* document = parent->GetDocument();
  XMLElement* made = document->NewElement(name.c_str());
  if (!made) return nullptr;
  if (!parent->InsertEndChild(made)) {
    document->DeleteNode(made);
    return nullptr;
  }
  return made;
}

XMLElement* FindOrAppend(XMLNode* start, const std::string& name) {
  if (XMLElement* found = start->FirstChildElement(name.c_str())) return found;
  return AppendNew(start, name);
}

// Texts the library reads but cannot write back: text beside the root
// element (kept up to a stray end tag, written so that it no longer parses),
// and an empty text (a "&#0;" ends a text there), which hides the node after
// it from the element's text until a save drops it. Neither is content.
void DropTextsThatDoNotLast(XMLNode* parent, bool top) {
  for (XMLNode* node = parent->FirstChild(); node;) {
    XMLNode* next = node->NextSibling();
    if (const XMLText* text = node->ToText()) {
      if (top || !text->Value() || !*text->Value()) parent->DeleteChild(node);
    } else if (node->ToElement()) {
      DropTextsThatDoNotLast(node, false);
    }
    node = next;
  }
}

std::unique_ptr<XMLDocument> ParseDocument(const char* buffer, size_t size) {
  if (!buffer) return nullptr;
  // The library does no encoding detection of its own here: skip a UTF-8
  // byte-order mark so it never becomes part of the first node.
  if (size >= 3 && static_cast<unsigned char>(buffer[0]) == 0xEF &&
      static_cast<unsigned char>(buffer[1]) == 0xBB &&
      static_cast<unsigned char>(buffer[2]) == 0xBF) {
    buffer += 3;
    size -= 3;
  }
  auto document = std::make_unique<XMLDocument>();
  if (document->Parse(buffer, size) != tinyxml2::XML_SUCCESS) return nullptr;
  DropTextsThatDoNotLast(document.get(), true);
  // Without an element there is nothing to read, and nothing that would
  // parse again once written.
  if (!document->FirstChildElement()) return nullptr;
  return document;
}

// The library's own indented form, with the two things it would write so
// that they read back otherwise (both can only come from character
// references in a file, or from a setter):
// - a text of white space alone, which the parser drops: written as
//   references, one a character;
// - a carriage return, which the parser reads as a line feed: written as
//   "&#13;" (see PrintDocument).
class kaXmlPrinter : public tinyxml2::XMLPrinter {
 public:
  bool Visit(const XMLText& text) override {
    const char* value = text.Value();
    if (text.CData() || !value || !*value || !IsWhiteSpaceOnly(value)) {
      return XMLPrinter::Visit(text);
    }
    PushText("", false);  // the printer's own book-keeping of a text, writing nothing
    for (const char* p = value; *p; ++p) {
      char reference[8];
      std::snprintf(reference, sizeof reference, "&#%d;", static_cast<unsigned char>(*p));
      Write(reference);
    }
    return true;
  }

 private:
  // The parser's white space: the C locale's.
  static bool IsWhiteSpaceOnly(const char* text) {
    for (const char* p = text; *p; ++p) {
      if (!std::strchr(" \t\n\v\f\r", *p)) return false;
    }
    return true;
  }
};

// The document as kaXmlPrinter prints it, every carriage return left in a
// text or an attribute written as "&#13;".
std::string PrintDocument(const XMLDocument& document) {
  kaXmlPrinter printer;
  document.Print(&printer);
  std::string text;
  if (printer.CStrSize() < 1) return text;
  const char* printed = printer.CStr();
  const size_t size = static_cast<size_t>(printer.CStrSize() - 1);
  text.reserve(size);
  for (size_t i = 0; i < size; ++i) {
    if (printed[i] == '\r') {
      text += "&#13;";
    } else {
      text += printed[i];
    }
  }
  return text;
}

}  // namespace

kaXmlHandle::kaXmlHandle(std::unique_ptr<Impl> impl) : mImpl(std::move(impl)) {}

kaXmlHandle::~kaXmlHandle() = default;

std::unique_ptr<kaXmlHandle> kaXmlHandle::Parse(const char* buffer) {
  if (!buffer) return nullptr;
  return Parse(buffer, strlen(buffer));
}

std::unique_ptr<kaXmlHandle> kaXmlHandle::Parse(const char* buffer, size_t size) {
  std::unique_ptr<XMLDocument> document = ParseDocument(buffer, size);
  if (!document) return nullptr;
  auto impl = std::make_unique<Impl>();
  impl->document = std::move(document);
  return std::unique_ptr<kaXmlHandle>(new kaXmlHandle(std::move(impl)));
}

std::unique_ptr<kaXmlHandle> kaXmlHandle::Load(const wchar_t* resourceName) {
  HGE* engine = GetEngine();
  if (!engine || !resourceName) return nullptr;
  uint32_t size = 0;
  void* buffer = engine->Resource_Load(resourceName, &size);
  if (!buffer) return nullptr;
  std::unique_ptr<kaXmlHandle> handle = Parse(static_cast<const char*>(buffer), size);
  engine->Resource_Free(buffer);
  return handle;
}

std::unique_ptr<kaXmlHandle> kaXmlHandle::CreateSubHandle() const {
  if (!mImpl->cursor) return nullptr;
  return std::unique_ptr<kaXmlHandle>(new kaXmlHandle(Impl::On(mImpl->cursor)));
}

bool kaXmlHandle::EnterChild(const wchar_t* name) {
  XMLElement* child = FirstChildNamed(mImpl->Start(), name);
  if (!child) return false;
  mImpl->cursor = child;
  return true;
}

const wchar_t* kaXmlHandle::GetValue(const wchar_t* section, const wchar_t* key) {
  XMLElement* sectionElement = FirstChildNamed(mImpl->Start(), section);
  const char* text = ElementText(FirstChildNamed(sectionElement, key));
  if (!text) return nullptr;
  mImpl->text = Utf8ToWide(text, strlen(text));
  return mImpl->text.c_str();
}

const wchar_t* kaXmlHandle::GetChildText(const wchar_t* name) {
  const char* text = ElementText(FirstChildNamed(mImpl->Start(), name));
  if (!text) return nullptr;
  mImpl->text = Utf8ToWide(text, strlen(text));
  return mImpl->text.c_str();
}

const wchar_t* kaXmlHandle::GetText() {
  const char* text = ElementText(mImpl->cursor);
  if (!text) return nullptr;
  mImpl->text = Utf8ToWide(text, strlen(text));
  return mImpl->text.c_str();
}

const wchar_t* kaXmlHandle::GetAttribute(const wchar_t* name) {
  if (!mImpl->cursor) return nullptr;
  std::optional<std::string> narrow = NarrowName(name);
  if (!narrow) return nullptr;
  const char* value = mImpl->cursor->Attribute(narrow->c_str());
  if (!value) return nullptr;
  mImpl->text = Utf8ToWide(value, strlen(value));
  return mImpl->text.c_str();
}

bool kaXmlHandle::SetChildText(const wchar_t* name, const wchar_t* text) {
  XMLNode* start = mImpl->Start();
  std::optional<std::string> narrow = NewElementName(name);
  if (!start || !narrow || !text) return false;
  XMLElement* element = FindOrAppend(start, *narrow);
  if (!element) return false;
  // SetText replaces the first child only when it is text; otherwise it puts
  // a new text node first, so the element's other children stay as they are.
  element->SetText(WideToUtf8(text).c_str());
  return true;
}

bool kaXmlHandle::SetCommonValue(const wchar_t* key, const wchar_t* text) {
  XMLNode* start = mImpl->Start();
  std::optional<std::string> narrow = NewElementName(key);
  if (!start || !narrow || !text) return false;
  XMLElement* common = FindOrAppend(start, "Common");
  XMLElement* element = common ? FindOrAppend(common, *narrow) : nullptr;
  if (!element) return false;
  element->SetText(WideToUtf8(text).c_str());
  return true;
}

bool kaXmlHandle::AppendChildText(const wchar_t* name, const wchar_t* parent, const wchar_t* text) {
  XMLNode* start = mImpl->Start();
  std::optional<std::string> narrowName = NewElementName(name);
  std::optional<std::string> narrowParent = NewElementName(parent);
  if (!start || !narrowName || !narrowParent || !text) return false;
  XMLElement* parentElement = FindOrAppend(start, *narrowParent);
  XMLElement* element = parentElement ? AppendNew(parentElement, *narrowName) : nullptr;
  if (!element) return false;
  element->SetText(WideToUtf8(text).c_str());
  return true;
}

bool kaXmlHandle::RemoveChild(const wchar_t* name) {
  XMLNode* start = mImpl->Start();
  XMLElement* child = FirstChildNamed(start, name);
  if (!child) return false;
  start->DeleteChild(child);
  return true;
}

std::unique_ptr<kaXmlHandle> kaXmlHandle::AppendChild(const wchar_t* name) {
  XMLNode* start = mImpl->Start();
  std::optional<std::string> narrow = NewElementName(name);
  if (!start || !narrow) return nullptr;
  XMLElement* element = AppendNew(start, *narrow);
  if (!element) return nullptr;
  return std::unique_ptr<kaXmlHandle>(new kaXmlHandle(Impl::On(element)));
}

bool kaXmlHandle::RemoveElement() {
  XMLElement* element = mImpl->cursor;
  if (!element) return false;
  XMLNode* parent = element->Parent();
  if (!parent) return false;
  mImpl->cursor = parent->ToElement();
  parent->DeleteChild(element);
  return true;
}

bool kaXmlHandle::ForEachChildOf(const wchar_t* parent, const ChildCallback& callback,
                                 const wchar_t* filter) {
  XMLElement* parentElement = FirstChildNamed(mImpl->Start(), parent);
  if (!parentElement) return false;
  kaXmlHandle onParent(Impl::On(parentElement));
  return onParent.ForEachChild(filter, callback);
}

bool kaXmlHandle::ForEachChild(const wchar_t* filter, const ChildCallback& callback) {
  if (!mImpl->cursor) return false;
  std::optional<std::string> narrowFilter;
  if (filter) {
    narrowFilter = NarrowName(filter);
    if (!narrowFilter) return true;  // no element can carry that name
  }
  const char* wanted = narrowFilter ? narrowFilter->c_str() : nullptr;
  for (XMLElement* child = mImpl->cursor->FirstChildElement(wanted); child;
       child = child->NextSiblingElement(wanted)) {
    kaXmlHandle sub(Impl::On(child));
    if (callback && !callback(&sub)) break;
  }
  return true;
}

std::string kaXmlHandle::Print() const {
  XMLDocument* document = mImpl->Document();
  return document ? PrintDocument(*document) : std::string();
}

bool kaXmlHandle::Save(const wchar_t* path) const {
  XMLDocument* document = mImpl->Document();
  HGE* engine = GetEngine();
  if (!document || !engine || !path || !*path) return false;
  std::wstring name = path;
  for (wchar_t& c : name) {
    if (c == L'\\') c = L'/';
  }
  std::string absolute = WideToUtf8(engine->Resource_MakePath(name.c_str()));
  if (absolute.empty()) return false;
  const std::string text = PrintDocument(*document);
  // Never replace a readable file with one that would not read again.
  if (text.empty() || !ParseDocument(text.data(), text.size())) return false;
  // Readable by the user alone and synced to the disk: saved documents hold
  // the players' progress.
  return ReplaceFile(absolute, text.data(), text.size(), 0600, true);
}

namespace {

bool WalkEntries(const wchar_t* listName, const char* buffer, size_t size,
                 const XmlEntryCallback& callback) {
  std::unique_ptr<XMLDocument> document = ParseDocument(buffer, size);
  if (!document) return false;
  XMLElement* list = FirstChildNamed(document.get(), listName);
  if (!list) return false;
  std::wstring name;
  std::wstring text;
  for (XMLElement* entry = list->FirstChildElement(); entry; entry = entry->NextSiblingElement()) {
    const char* value = ElementText(entry);
    if (!value) continue;
    name = Utf8ToWide(entry->Name(), strlen(entry->Name()));
    text = Utf8ToWide(value, strlen(value));
    if (callback) callback(name.c_str(), text.c_str());
  }
  return true;
}

}  // namespace

bool ForEachXmlEntry(const wchar_t* listName, const char* buffer,
                     const XmlEntryCallback& callback) {
  if (!buffer) return false;
  return WalkEntries(listName, buffer, strlen(buffer), callback);
}

bool ForEachXmlEntry(const wchar_t* listName, const char* buffer, size_t size,
                     const XmlEntryCallback& callback) {
  return WalkEntries(listName, buffer, size, callback);
}

bool ForEachXmlEntry(const wchar_t* listName, const std::wstring& resourceName,
                     const XmlEntryCallback& callback) {
  HGE* engine = GetEngine();
  if (!engine) return false;
  uint32_t size = 0;
  void* buffer = engine->Resource_Load(resourceName.c_str(), &size);
  if (!buffer) return false;
  const bool walked = WalkEntries(listName, static_cast<const char*>(buffer), size, callback);
  engine->Resource_Free(buffer);
  return walked;
}
