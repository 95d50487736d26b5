#include "FuzzSupport.h"

#include <stdlib.h>
#include <tinyxml2.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "data/kaProfileStore.h"
#include "kaEngine.h"

namespace {

std::string gBase;

// A tmpfs when there is one: the profiles are synced to the disk on every
// save, which costs nothing there.
std::string TemporaryRoot() {
  std::error_code error;
  if (std::filesystem::is_directory("/dev/shm", error) && access("/dev/shm", W_OK) == 0) {
    return "/dev/shm";
  }
  return std::filesystem::temp_directory_path(error).string();
}

void RemoveTemporaryFolder() {
  std::error_code error;
  if (!gBase.empty())
    std::filesystem::remove_all(std::filesystem::path(gBase).parent_path(), error);
}

// The whole content of a node, one token per child, depth first.
void Content(const tinyxml2::XMLNode* node, bool top, std::string& out) {
  for (const tinyxml2::XMLNode* child = node->FirstChild(); child && out.size() < 1000000;
       child = child->NextSibling()) {
    if (const tinyxml2::XMLElement* element = child->ToElement()) {
      out += "<";
      out += element->Name();
      for (const tinyxml2::XMLAttribute* a = element->FirstAttribute(); a; a = a->Next()) {
        out += std::string(" ") + a->Name() + "=[" + a->Value() + "]";
      }
      out += ">";
      Content(element, false, out);
      out += "</>";
    } else if (const tinyxml2::XMLText* text = child->ToText()) {
      // The layer drops text beside the root element, and reads an empty
      // text (a "&#0;" cuts it there) as no text.
      if (!top && *text->Value()) {
        out += std::string(text->CData() ? "CDATA[" : "TEXT[") + text->Value() + "]";
      }
    } else if (child->ToComment()) {
      out += std::string("COMMENT[") + child->Value() + "]";
    } else if (child->ToDeclaration()) {
      out += std::string("DECL[") + child->Value() + "]";
    } else {
      out += std::string("OTHER[") + child->Value() + "]";
    }
  }
}

}  // namespace

std::string FuzzXmlContent(const std::string& text) {
  size_t skip = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;  // the byte-order mark
  tinyxml2::XMLDocument document;
  std::string out;
  if (document.Parse(text.data() + skip, text.size() - skip) == tinyxml2::XML_SUCCESS) {
    Content(&document, true, out);
  }
  return out;
}

// libvorbisfile 1.3.7 leaks its list of stream serial numbers when a
// stream's headers are bad (one word per failed open); nothing outside the
// library can reach it to free it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libvorbisfile\n"; }

void FuzzFail(const char* what, const char* file, int line) {
  std::fprintf(stderr, "FUZZ_CHECK failed: %s (%s:%d)\n", what, file, line);
  std::fflush(stderr);
  std::abort();
}

void FuzzSetUp() {
  if (!gBase.empty()) return;
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("ALSOFT_DRIVERS", "null", 1);
  std::string pattern = TemporaryRoot() + "/velorin-fuzz-XXXXXX";
  if (!mkdtemp(pattern.data())) FuzzFail("mkdtemp", __FILE__, __LINE__);
  const std::string temp = pattern;
  gBase = temp + "/base";
  namespace fs = std::filesystem;
  for (const char* sub : {"data", "cache", "runtime", "base"})
    fs::create_directories(temp + "/" + sub);
  setenv("XDG_DATA_HOME", (temp + "/data").c_str(), 1);
  setenv("XDG_CACHE_HOME", (temp + "/cache").c_str(), 1);
  setenv("XDG_RUNTIME_DIR", (temp + "/runtime").c_str(), 1);
  setenv("HOME", temp.c_str(), 1);
  std::error_code error;
  fs::copy(std::string(VELORIN_SOURCE_DIR_STR) + "/media/Media", gBase + "/Media",
           fs::copy_options::recursive, error);
  if (error) FuzzFail("copying the media folder", __FILE__, __LINE__);
  std::atexit(RemoveTemporaryFolder);

  HGE* hge = GetEngine();
  if (!hge) FuzzFail("no engine", __FILE__, __LINE__);
  hge->Test_SetBaseFolder(gBase);
  // Every run must give back all it took, or libFuzzer takes it for a leak
  // and scans the whole heap after it.
  hge->Test_KeepLog(false);
}

void FuzzSetUpWithWindow() {
  FuzzSetUp();
  if (!GetEngine()->System_Initiate()) FuzzFail("no window", __FILE__, __LINE__);
}

const std::string& FuzzBaseFolder() { return gBase; }

bool FuzzWriteFile(const std::string& path, const void* data, size_t size) {
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), std::streamsize(size));
  return bool(out);
}

std::string FuzzWriteProfilesFile(const uint8_t* data, size_t size) {
  std::string path;
  {
    kaProfileStore paths;
    paths.DisableSaving();
    FUZZ_CHECK(paths.GetUserFilePath(&path));
  }
  std::error_code error;
  std::filesystem::remove(path + ".bad", error);
  FUZZ_CHECK(FuzzWriteFile(path, data, size));
  return path;
}

std::vector<uint8_t> FuzzPicture(int width, int height) {
  std::vector<uint8_t> dds(128 + size_t(width) * size_t(height) * 4, 0);
  auto put = [&dds](size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) dds[at + size_t(i)] = uint8_t(value >> (8 * i));
  };
  dds[0] = 'D', dds[1] = 'D', dds[2] = 'S', dds[3] = ' ';
  put(4, 124);     // header size
  put(8, 0x100F);  // caps, height, width, pitch, pixel format
  put(12, uint32_t(height));
  put(16, uint32_t(width));
  put(20, uint32_t(width) * 4);  // pitch
  put(76, 32);                   // pixel format size
  put(80, 0x41);                 // RGB with alpha
  put(88, 32);                   // bits per pixel
  put(92, 0x00FF0000), put(96, 0x0000FF00), put(100, 0x000000FF), put(104, 0xFF000000);
  put(108, 0x1000);  // a texture
  for (size_t i = 128; i < dds.size(); i += 4) put(i, 0xFFFFFFFFu);
  return dds;
}

std::string FuzzText(const uint8_t* data, size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}
