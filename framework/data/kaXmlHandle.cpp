#include "data/kaXmlHandle.h"

#include <errno.h>
#include <fcntl.h>
#include <tinyxml2.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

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

XMLElement* FindOrAppend(XMLNode* start, const std::string& name) {
  if (XMLElement* found = start->FirstChildElement(name.c_str())) return found;
  XMLDocument* document = start->GetDocument();
  XMLElement* made = document->NewElement(name.c_str());
  if (!made) return nullptr;
  if (!start->InsertEndChild(made)) {
    document->DeleteNode(made);
    return nullptr;
  }
  return made;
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
  return document;
}

bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    ssize_t written = write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

// Writes contents to a temporary file beside path and renames it over path,
// so readers see either the old file or the new one, never half of it.
bool ReplaceFile(const std::string& path, const char* contents, size_t size) {
  std::string temp = path + ".XXXXXX";
  int fd = mkstemp(temp.data());
  if (fd < 0) return false;
  bool ok = WriteAll(fd, contents, size) && fsync(fd) == 0;
  if (close(fd) != 0) ok = false;
  if (ok && rename(temp.c_str(), path.c_str()) != 0) ok = false;
  if (!ok) {
    unlink(temp.c_str());
    return false;
  }
  // Make the rename itself durable; the new file is in place either way.
  size_t slash = path.rfind('/');
  std::string folder =
      slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (dir >= 0) {
    fsync(dir);
    close(dir);
  }
  return true;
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
  auto impl = std::make_unique<Impl>();
  impl->cursor = mImpl->cursor;
  return std::unique_ptr<kaXmlHandle>(new kaXmlHandle(std::move(impl)));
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
  if (!parentElement) return false;
  XMLDocument* document = start->GetDocument();
  XMLElement* element = document->NewElement(narrowName->c_str());
  if (!element) return false;
  if (!parentElement->InsertEndChild(element)) {
    document->DeleteNode(element);
    return false;
  }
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
  XMLDocument* document = start->GetDocument();
  XMLElement* element = document->NewElement(narrow->c_str());
  if (!element) return nullptr;
  if (!start->InsertEndChild(element)) {
    document->DeleteNode(element);
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  impl->cursor = element;
  return std::unique_ptr<kaXmlHandle>(new kaXmlHandle(std::move(impl)));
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
  auto impl = std::make_unique<Impl>();
  impl->cursor = parentElement;
  kaXmlHandle onParent(std::move(impl));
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
    auto impl = std::make_unique<Impl>();
    impl->cursor = child;
    kaXmlHandle sub(std::move(impl));
    if (callback && !callback(&sub)) break;
  }
  return true;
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
  tinyxml2::XMLPrinter printer;
  document->Print(&printer);
  if (printer.CStrSize() < 1) return false;
  return ReplaceFile(absolute, printer.CStr(), static_cast<size_t>(printer.CStrSize() - 1));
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
