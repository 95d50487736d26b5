// The XML layer and the tuning values over any buffer. What Print writes
// (Save writes the same) parses again to the same document: the same
// elements, attributes, texts and comments in the same order, and the layer
// reads the same texts from it. The tuning values answer what the file holds.
#include <tinyxml2.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "Utf8.h"
#include "data/kaGlobals.h"
#include "data/kaXmlHandle.h"

namespace {

// The texts and "id" attributes of the cursor's children, the way the layer
// reads them through sub-handles.
std::vector<std::wstring> ChildTexts(kaXmlHandle* handle) {
  std::vector<std::wstring> out;
  handle->ForEachChild(nullptr, [&out](kaXmlHandle* sub) {
    const wchar_t* text = sub->GetText();
    out.push_back(text ? text : L"(none)");
    const wchar_t* attribute = sub->GetAttribute(L"id");
    out.push_back(attribute ? attribute : L"(none)");
    return out.size() < 2000;
  });
  return out;
}

// Names the layer can look up: ASCII only.
bool IsAscii(const char* name) {
  for (; *name; ++name) {
    if (static_cast<unsigned char>(*name) > 0x7F) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSetUp();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = FuzzText(data, size);
  if (std::unique_ptr<kaXmlHandle> xml = kaXmlHandle::Parse(text.data(), text.size())) {
    const std::string printed = xml->Print();
    std::unique_ptr<kaXmlHandle> again = kaXmlHandle::Parse(printed.data(), printed.size());
    FUZZ_CHECK(again != nullptr);
    FUZZ_CHECK(FuzzXmlContent(printed) == FuzzXmlContent(text));
    // The first element of each, and its children's texts.
    tinyxml2::XMLDocument probe;
    probe.Parse(printed.data(), printed.size());
    if (const tinyxml2::XMLElement* root = probe.FirstChildElement()) {
      const std::wstring name = Utf8ToWide(root->Name());
      if (xml->EnterChild(name.c_str())) {
        FUZZ_CHECK(again->EnterChild(name.c_str()));
        FUZZ_CHECK(ChildTexts(xml.get()) == ChildTexts(again.get()));
      }
    }
  }

  // The tuning values: every key of the first section of each name reads
  // as the file's text.
  kaGlobals globals(text.data(), text.size());
  tinyxml2::XMLDocument document;
  if (globals.IsLoaded() && document.Parse(text.data(), text.size()) == tinyxml2::XML_SUCCESS) {
    const tinyxml2::XMLElement* root = document.FirstChildElement("Globals");
    std::set<std::string> sections;
    int checked = 0;
    for (const tinyxml2::XMLElement* section = root ? root->FirstChildElement() : nullptr;
         section && checked < 500; section = section->NextSiblingElement()) {
      if (!sections.insert(section->Name()).second) continue;
      std::set<std::string> keys;
      for (const tinyxml2::XMLElement* key = section->FirstChildElement(); key && checked < 500;
           key = key->NextSiblingElement(), ++checked) {
        if (!keys.insert(key->Name()).second) continue;
        if (!IsAscii(section->Name()) || !IsAscii(key->Name())) continue;
        const std::wstring sectionName = Utf8ToWide(section->Name());
        const std::wstring keyName = Utf8ToWide(key->Name());
        const tinyxml2::XMLNode* first = key->FirstChild();
        const char* expected = first && first->ToText() ? first->Value() : nullptr;
        if (expected && !*expected) expected = nullptr;
        const wchar_t* value = globals.GetValue(sectionName.c_str(), keyName.c_str());
        FUZZ_CHECK((value == nullptr) == (expected == nullptr));
        if (value) FUZZ_CHECK(std::wstring(value) == Utf8ToWide(expected));
        globals.GetInt(sectionName.c_str(), keyName.c_str());
        globals.GetFloat(sectionName.c_str(), keyName.c_str());
      }
    }
  }
  return 0;
}
