// Resources through the engine, without a window: pack first, then the
// media folder; the zero byte after the data; paths made for writing.
#include <gtest/gtest.h>
#include <zip.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "EngineTestUtil.h"
#include "hge.h"

namespace {

// A zip of (name, contents) entries; traditional encryption when a password is given.
bool MakeZip(const std::string& path,
             const std::vector<std::pair<std::string, std::string>>& entries,
             const std::string& password = "") {
  int error = 0;
  zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!z) return false;
  for (const auto& [name, data] : entries) {
    // The last argument, 0, leaves the buffer with the caller, and libzip reads it when zip_close
    // writes the archive. The entries must therefore outlive that call, which they do as the
    // caller's argument, taken by reference.
    zip_source_t* source = zip_source_buffer(z, data.data(), data.size(), 0);
    zip_int64_t index = source ? zip_file_add(z, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
      // A successful zip_file_add passes the source to the archive, so it is freed by hand in this
      // branch and not in the encryption branch below.
      if (source) zip_source_free(source);
      zip_discard(z);
      return false;
    }
    if (!password.empty() && zip_file_set_encryption(z, zip_uint64_t(index), ZIP_EM_TRAD_PKWARE,
                                                     password.c_str()) != 0) {
      // zip_discard drops the handle without writing, so a failed build leaves no half-made pack
      // for a test to open.
      zip_discard(z);
      return false;
    }
  }
  return zip_close(z) == 0;
}

// Loads a resource as text; "<null>" when missing. Checks the zero byte.
std::string Load(HGE* hge, const wchar_t* name) {
  // A value other than 0 shows whether a failed load really sets the size; starting at 0 would
  // hide an untouched argument.
  uint32_t size = 12345;
  void* data = hge->Resource_Load(name, &size);
  if (!data) {
    EXPECT_EQ(size, 0u) << "size of a missing resource";
    return "<null>";
  }
  // Built from the reported size and not up to the first zero byte, so a wrong size changes the
  // text. Both this copy and the check one byte past the data must come before Resource_Free.
  std::string text(static_cast<const char*>(data), size);
  EXPECT_EQ(static_cast<const char*>(data)[size], '\0') << "no zero byte after the data";
  hge->Resource_Free(data);
  return text;
}

// Gives each test a new engine and a folder of its own. Both.txt can also be put in a pack, so its
// text tells which source answered; DiskOnly.txt shows the fall back to the folder.
class EngineResources : public ::testing::Test {
 protected:
  void SetUp() override {
    base_ = MakeTestFolder("base");
    ASSERT_TRUE(WriteTestFile(base_ + "/Media/Data/Both.txt", "disk both"));
    ASSERT_TRUE(WriteTestFile(base_ + "/Media/Data/DiskOnly.txt", "disk only"));
    ASSERT_TRUE(WriteTestFile(base_ + "/Media/Empty.txt", ""));
    ASSERT_TRUE(WriteTestFile(base_ + "/secret.txt", "outside Media"));
    hge_ = hgeCreate(HGE_VERSION);
    // Relative pack and resource names are resolved against this folder, so it is set before a
    // test loads or attaches anything.
    hge_->Test_SetBaseFolder(base_);
  }
  void TearDown() override { hge_->Release(); }
  std::string base_;
  HGE* hge_ = nullptr;
};

TEST_F(EngineResources, MediaFolderBeforeInitiate) {
  EXPECT_EQ(Load(hge_, L"Media\\Data\\DiskOnly.txt"), "disk only");
  // The case differs in the folders as well as in the file name, while the file on disk keeps its
  // mixed case.
  EXPECT_EQ(Load(hge_, L"MEDIA\\data\\diskonly.TXT"), "disk only");
  EXPECT_EQ(Load(hge_, L"Media/Data/DiskOnly.txt"), "disk only");
  EXPECT_EQ(Load(hge_, L"Media\\Empty.txt"), "");
  EXPECT_EQ(Load(hge_, L"Media\\Data\\Missing.txt"), "<null>");
  EXPECT_EQ(Load(hge_, L""), "<null>");
  // SetUp did write secret.txt, so a null here means that the path was refused, not that the file
  // is absent.
  EXPECT_EQ(Load(hge_, L"Media\\..\\secret.txt"), "<null>");
  // The added slash makes the name start at the root. Widening char by char keeps the path right
  // for ASCII names.
  EXPECT_EQ(Load(hge_, (L"/" + std::wstring(base_.begin(), base_.end()) + L"/secret.txt").c_str()),
            "<null>");
  EXPECT_EQ(hge_->Resource_Load(nullptr), nullptr);
  void* noSize = hge_->Resource_Load(L"Media\\Data\\Both.txt");  // size out is optional
  EXPECT_NE(noSize, nullptr);
  hge_->Resource_Free(noSize);
  hge_->Resource_Free(nullptr);
}

TEST_F(EngineResources, PackComesFirstThenTheFolder) {
  ASSERT_TRUE(MakeZip(base_ + "/media.zip", {{"Media/Data/Both.txt", "pack both"},
                                             {"Media/Data/PackOnly.txt", "pack only"}}));
  EXPECT_FALSE(hge_->Resource_AttachPack(L"missing.zip", nullptr));
  ASSERT_TRUE(hge_->Resource_AttachPack(L"media.zip", nullptr));
  // Both sources hold this name, and the pack wins even though its entry is spelled Both.txt.
  EXPECT_EQ(Load(hge_, L"Media\\Data\\both.txt"), "pack both");
  EXPECT_EQ(Load(hge_, L"Media\\Data\\PackOnly.txt"), "pack only");
  EXPECT_EQ(Load(hge_, L"Media\\Data\\DiskOnly.txt"), "disk only");

  // A pack that does not open leaves the attached one in place.
  EXPECT_FALSE(hge_->Resource_AttachPack(L"missing.zip", nullptr));
  EXPECT_EQ(Load(hge_, L"Media\\Data\\PackOnly.txt"), "pack only");

  // Attaching again replaces; an absolute name is used as it stands.
  std::string other = MakeTestFolder("other");
  ASSERT_TRUE(MakeZip(other + "/second.zip", {{"Media/Data/Second.txt", "second"}}));
  std::wstring absolute(other.begin(), other.end());
  ASSERT_TRUE(hge_->Resource_AttachPack((absolute + L"/second.zip").c_str(), nullptr));
  EXPECT_EQ(Load(hge_, L"Media\\Data\\Second.txt"), "second");
  // The first pack held this entry and the folder never did, so null proves that the old pack is
  // gone. Both.txt then comes from disk again, because second.zip has no such entry.
  EXPECT_EQ(Load(hge_, L"Media\\Data\\PackOnly.txt"), "<null>");
  EXPECT_EQ(Load(hge_, L"Media\\Data\\Both.txt"), "disk both");
}

TEST_F(EngineResources, EncryptedPackNeedsItsPassword) {
  ASSERT_TRUE(MakeZip(base_ + "/locked.zip", {{"Media/Data/Both.txt", "locked both"}}, "k3y4pack"));
  // Wrong password: the pack is refused, and the folder answers.
  EXPECT_FALSE(hge_->Resource_AttachPack(L"locked.zip", L"k3y4pacl"));
  EXPECT_EQ(Load(hge_, L"Media\\Data\\Both.txt"), "disk both");
  ASSERT_TRUE(hge_->Resource_AttachPack(L"locked.zip", L"k3y4pack"));
  EXPECT_EQ(Load(hge_, L"Media\\Data\\Both.txt"), "locked both");
}

// A pack that cannot be used leaves one line with its path and the cause,
// never the password.
TEST_F(EngineResources, FailedAttachIsLoggedWithItsCauseWithoutThePassword) {
  ASSERT_TRUE(MakeZip(base_ + "/good.zip", {{"Media/Data/Both.txt", "locked both"}}, "topsecret"));
  const std::string good = ReadTestFile(base_ + "/good.zip");
  ASSERT_TRUE(WriteTestFile(base_ + "/empty.zip", ""));
  // A zip keeps its central directory at the end, so the first half of a good archive has entries
  // but no directory to find them by.
  ASSERT_TRUE(WriteTestFile(base_ + "/cut.zip", good.substr(0, good.size() / 2)));
  // This one is a well-formed zip under another password, so it gets past the archive check and
  // fails on its contents.
  ASSERT_TRUE(MakeZip(base_ + "/other.zip", {{"Media/Data/Both.txt", "locked both"}}, "topsecreu"));
  struct Case {
    const wchar_t* pack;
    const wchar_t* cause;
  } cases[] = {
      {L"missing.zip", L"there is no such file"},
      {L"empty.zip", L"no zip archive"},
      {L"cut.zip", L"no zip archive"},
      {L"other.zip", L"password or contents are wrong"},
  };
  for (const Case& c : cases) {
    // Counted anew for each case, so lines from earlier cases or from the Load below do not upset
    // the check for exactly one new line.
    const size_t before = hge_->Test_GetLog().size();
    EXPECT_FALSE(hge_->Resource_AttachPack(c.pack, L"topsecret"));
    const auto& log = hge_->Test_GetLog();
    ASSERT_EQ(log.size(), before + 1);
    EXPECT_NE(log.back().find(c.pack), std::wstring::npos) << log.back();
    EXPECT_NE(log.back().find(c.cause), std::wstring::npos) << log.back();
    EXPECT_EQ(log.back().find(L"topsecret"), std::wstring::npos) << log.back();
    EXPECT_EQ(Load(hge_, L"Media\\Data\\Both.txt"), "disk both") << "no pack attached";
  }
}

TEST_F(EngineResources, MakePath) {
  std::wstring base(base_.begin(), base_.end());
  struct Case {
    const wchar_t* in;
    std::wstring out;
  };
  // An absolute path comes back unchanged; a relative one goes under the base folder with its
  // backslashes turned into slashes. The files need not exist: SetUp makes no Media/profiles.xml.
  const Case cases[] = {
      {L"/home/u/.local/share/x/profiles.xml", L"/home/u/.local/share/x/profiles.xml"},
      {L"Media\\profiles.xml", base + L"/Media/profiles.xml"},
      {L"a/b\\c.txt", base + L"/a/b/c.txt"},
      {L"file.txt", base + L"/file.txt"},
  };
  for (const Case& c : cases) EXPECT_EQ(hge_->Resource_MakePath(c.in), c.out) << c.in;
}

// Stays outside the fixture because SetUp there replaces the very default that is checked here.
TEST(EngineResourcesDefault, BaseFolderIsTheExecutablesFolder) {
  HGE* hge = hgeCreate(HGE_VERSION);
  std::string folder = BinaryDir();
  std::wstring binary(folder.begin(), folder.end());
  EXPECT_EQ(hge->Resource_MakePath(L"media.zip"), binary + L"/media.zip");
  hge->Release();
}

}  // namespace
