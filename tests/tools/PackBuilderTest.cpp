/*
 * Builds packs from small throwaway media folders and reads them back through ResourcePack, or
 * through libzip where entry metadata matters. Other tests open the pack and password that the
 * build left in the binary folder, run the command-line tool, or render registered pictures
 * without any pack. Failure tests check that a refused build keeps an existing pack and that
 * errors do not repeat the password. Most tests start from MakeSource, whose result is the folder
 * above Media/, the form BuildPack expects.
 */
#include <cairo.h>
#include <gtest/gtest.h>
#include <tinyxml2.h>
#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "DdsImage.h"
#include "PackBuilder.h"
#include "Fonts.h"
#include "HospitalFiles.h"
#include "Particles.h"
#include "Pictures.h"
#include "Sounds.h"
#include "ResourcePack.h"
#include "TestFolders.h"

namespace fs = std::filesystem;

namespace {

// Both passwords have the required 31 characters (26 letters and 5 digits), so the second fails
// only because it does not match the pack, not because of its form.
const std::string kPassword = "abcdefghijklmnopqrstuvwxyz01234";
const std::string kOtherPassword = "zyxwvutsrqponmlkjihgfedcba98765";

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// Binary data that deflate cannot squeeze to nothing.
std::string Noise(size_t n) {
  // A fixed seed gives the same bytes on every run. Bits 23 to 30 are taken because the low bits
  // of such a generator repeat after short periods; the unsigned multiplication is meant to wrap.
  std::string s(n, '\0');
  uint32_t x = 12345;
  for (char& c : s) {
    x = x * 1103515245u + 12345u;
    c = char(x >> 23);
  }
  return s;
}

// A small media folder: relative name under Media/ -> contents.
std::map<std::string, std::string> SampleFiles() {
  // Covers a space and mixed case in names, a name without extension, UTF-8 text and an empty
  // file. The explicit length 6 keeps the zero bytes around "tail", which a plain literal would
  // cut at the first one.
  return {
      {"globals.xml", "<Globals><kaProfile><NameMaxChars>12</NameMaxChars></kaProfile></Globals>"},
      {"Textures/Sub Folder/Data.BIN", Noise(200000) + std::string("\0tail\0", 6)},
      {"Languages/langEN", "caf\xc3\xa9 \xe2\x82\xac"},
      {"empty.txt", ""},
  };
}

// Uses EXPECT inside because gtest's ASSERT macros need a function returning void; a failed write
// is reported but the test carries on.
std::string MakeSource(const std::string& name, const std::map<std::string, std::string>& files) {
  const std::string root = MakeTestFolder(name);
  for (const auto& [relative, contents] : files) {
    EXPECT_TRUE(WriteTestFile(root + "/Media/" + relative, contents));
  }
  return root;
}

// What the archive records about an entry, readable without the password. The last two fields hold
// libzip method codes.
struct ZipEntryInfo {
  std::string name;
  time_t mtime;
  uint16_t compression;
  uint16_t encryption;
};

// Returns the entries in archive order, which the sorting test relies on. An archive that cannot
// be opened gives an empty list, and an entry without readable metadata is left out, so callers
// notice by comparing with the names they expect.
std::vector<ZipEntryInfo> ListZip(const std::string& path) {
  std::vector<ZipEntryInfo> out;
  int error = 0;
  zip_t* z = zip_open(path.c_str(), ZIP_RDONLY, &error);
  if (!z) return out;
  for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
    zip_stat_t st;
    if (zip_stat_index(z, zip_uint64_t(i), 0, &st) != 0) continue;
    // The name must be copied before the archive is closed, as libzip owns the text that st.name
    // points to.
    out.push_back({st.name, st.mtime, st.comp_method, st.encryption_method});
  }
  zip_discard(z);
  return out;
}

std::vector<std::string> FolderListing(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
  // Directory iteration has no defined order, so the names are sorted to allow exact comparison.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

TEST(PackBuilder, PackedFilesReadBackWithThePasswordOnly) {
  const auto files = SampleFiles();
  const std::string source = MakeSource("pack-source", files);
  const std::string out = MakeTestFolder("pack-out") + "/media.zip";
  std::string error;
  ASSERT_TRUE(BuildPack(source, out, kPassword, error)) << error;

  ResourcePack pack;
  ASSERT_TRUE(pack.Open(out, kPassword));
  for (const auto& [relative, contents] : files) {
    std::vector<uint8_t> data;
    EXPECT_TRUE(pack.Read("Media/" + relative, data)) << relative;
    EXPECT_EQ(data, Bytes(contents)) << relative;
  }
  std::vector<uint8_t> data;
  EXPECT_TRUE(pack.Read("MEDIA\\textures\\sub folder\\data.bin", data));  // as the game asks

  ResourcePack wrong;
  // Opening succeeds even with the wrong password; the mismatch shows only when an entry is read.
  ASSERT_TRUE(wrong.Open(out, kOtherPassword));
  for (const auto& [relative, contents] : files) {
    if (contents.empty()) continue;  // nothing to decrypt wrongly
    std::vector<uint8_t> got;
    EXPECT_FALSE(wrong.Read("Media/" + relative, got)) << relative;
    // A failed read must not hand back partly decrypted bytes.
    EXPECT_TRUE(got.empty());
  }
  std::vector<uint8_t> icon;
  EXPECT_FALSE(wrong.Read("Media/Textures/icon.dds", icon));
}

TEST(PackBuilder, EntriesAreNamedSortedStampedAndEncrypted) {
  const std::string source = MakeSource("layout-source", SampleFiles());
  const std::string folder = MakeTestFolder("layout-out");
  std::string error;
  ASSERT_TRUE(BuildPack(source, folder + "/one.zip", kPassword, error)) << error;
  // The same source is packed twice so that the loop below can show that names, order and time
  // stamps do not vary between builds.
  ASSERT_TRUE(BuildPack(source, folder + "/two.zip", kPassword, error)) << error;
  // Only the finished packs are left: no temporary files.
  EXPECT_EQ(FolderListing(folder), (std::vector<std::string>{"one.zip", "two.zip"}));

  const auto one = ListZip(folder + "/one.zip");
  const auto two = ListZip(folder + "/two.zip");
  std::vector<std::string> names;
  for (const auto& e : one) names.push_back(e.name);
  // Case kept as in the folder, every name under Media/, byte order: the
  // source files plus every drawn picture and synthesised sound.
  std::vector<std::string> expected = {"Media/Languages/langEN",
                                       "Media/Textures/Sub Folder/Data.BIN", "Media/empty.txt",
                                       "Media/globals.xml"};
  for (const Picture& picture : RegisteredPictures()) expected.push_back(picture.name);
  for (const Sound& sound : RegisteredSounds()) expected.push_back(sound.name);
  std::vector<PackFile> fonts;
  std::string fontError;
  ASSERT_TRUE(RasteriseFonts(fonts, fontError)) << fontError;
  for (const PackFile& font : fonts) expected.push_back(font.name);
  for (const PackFile& particles : ParticleFiles()) expected.push_back(particles.name);
  for (const PackFile& hospital : HospitalFiles()) expected.push_back(hospital.name);
  // Byte order puts capitals before small letters, so Media/Textures/... comes before
  // Media/empty.txt. Duplicates stay in the list, so a name packed twice makes the comparison
  // fail.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names, expected);
  // Must stop the test on a mismatch, because the loop indexes both lists with the same i.
  ASSERT_EQ(two.size(), one.size());
  for (size_t i = 0; i < one.size(); ++i) {
    SCOPED_TRACE(one[i].name);
    EXPECT_EQ(two[i].name, one[i].name);
    EXPECT_EQ(two[i].mtime, one[i].mtime);
    EXPECT_EQ(one[i].encryption, ZIP_EM_TRAD_PKWARE);
    EXPECT_EQ(one[i].compression, ZIP_CM_DEFLATE);
    std::tm local{};
    // ZIP's basic time stamp has no time zone and libzip converts it as local time, so the year is
    // checked in local time too.
    localtime_r(&one[i].mtime, &local);
    EXPECT_EQ(local.tm_year + 1900, 2000);
  }
}

TEST(PackBuilder, DrawnIconIsInThePack) {
  // The build's pack: no media file can stand in for a drawn picture, as the
  // names would clash.
  const std::string password = ReadTestFile(BinaryDir() + "/generated/pack-password.txt");
  ResourcePack pack;
  ASSERT_TRUE(pack.Open(BinaryDir() + "/media.zip", password));
  std::vector<uint8_t> data;
  ASSERT_TRUE(pack.Read("Media\\Textures\\icon.dds", data));
  DdsImage icon;
  ASSERT_TRUE(DecodeDds(data.data(), data.size(), icon));
  EXPECT_EQ(icon.width, 64);
  EXPECT_EQ(icon.height, 64);
  size_t opaque = 0, clear = 0;
  for (uint32_t p : icon.argb) {
    // Partly transparent edge pixels count in neither total, so the two need not add up to 64 *
    // 64.
    opaque += (p >> 24) == 0xff;
    clear += (p >> 24) == 0;
  }
  EXPECT_GT(opaque, 64u * 64u / 2);
  EXPECT_GT(clear, 0u);                             // the rounded corners
  EXPECT_EQ(icon.argb[0], 0u);                      // a corner
  // Index 32 * 64 + 32 is row 32, column 32.
  EXPECT_EQ(icon.argb[32 * 64 + 32] >> 24, 0xffu);  // the middle
}

TEST(PackBuilder, EveryRegisteredPictureDecodesAtItsSize) {
  ASSERT_FALSE(RegisteredPictures().empty());
  for (const Picture& picture : RegisteredPictures()) {
    SCOPED_TRACE(picture.name);
    // rfind with start position 0 can match only at the very beginning, which makes this a prefix
    // test.
    EXPECT_EQ(picture.name.rfind("Media/", 0), 0u);
    std::vector<uint8_t> dds;
    ASSERT_TRUE(RenderPictureDds(picture, dds));
    DdsImage image;
    ASSERT_TRUE(DecodeDds(dds.data(), dds.size(), image));
    EXPECT_EQ(image.width, picture.width);
    EXPECT_EQ(image.height, picture.height);
  }
}

TEST(PackBuilder, DrawnPixelsHaveStraightAlpha) {
  // cairo keeps colour premultiplied; the pack must hold it divided back out,
  // or every soft edge turns dark.
  const Picture half{"Media/Textures/test.dds", 3, 2, DdsFormat::A8R8G8B8,
                     [](cairo_t* cr, int, int) {
                       // With alpha 0.5, cairo stores red, green and blue as about 128, 64 and 32.
                       // Dividing by the alpha must bring back 255, 128 and 64.
                       cairo_set_source_rgba(cr, 1.0, 0.5, 0.25, 0.5);
                       cairo_paint(cr);
                     }};
  std::vector<uint32_t> argb;
  ASSERT_TRUE(RenderPicture(half, argb));
  ASSERT_EQ(argb.size(), 6u);
  for (uint32_t p : argb) {
    EXPECT_NEAR(int(p >> 24), 128, 1);
    // Colours get a wider tolerance than alpha: dividing by one half doubles the rounding error of
    // the stored value.
    EXPECT_NEAR(int((p >> 16) & 0xff), 255, 2);
    EXPECT_NEAR(int((p >> 8) & 0xff), 128, 2);
    EXPECT_NEAR(int(p & 0xff), 64, 2);
  }
}

TEST(PackBuilder, FailuresLeaveTheOldPackAlone) {
  struct Case {
    const char* what;
    std::map<std::string, std::string> files;  // empty: no Media folder at all
  };
  // The clash and the duplicate differ from the other name only in case, so they are caught only
  // if names are compared without regard to it. The last case needs a file system that keeps
  // Globals.xml and globals.xml apart; otherwise just one file would exist.
  const Case cases[] = {
      {"no Media folder", {}},
      {"a file clashing with a drawn picture", {{"textures/ICON.dds", "x"}}},
      {"names differing only in case", {{"Globals.xml", "a"}, {"globals.xml", "b"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The folder name is reused in each round, so MakeTestFolder has to return it empty: a
    // leftover ICON.dds would make the last case fail for the wrong reason.
    const std::string source =
        c.files.empty() ? MakeTestFolder("bad-source") : MakeSource("bad-source", c.files);
    const std::string folder = MakeTestFolder("bad-out");
    // Not a real archive; the text only serves to show whether the file was touched.
    ASSERT_TRUE(WriteTestFile(folder + "/media.zip", "old pack"));
    std::string error;
    EXPECT_FALSE(BuildPack(source, folder + "/media.zip", kPassword, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(ReadTestFile(folder + "/media.zip"), "old pack");
    // An exact listing also catches a temporary file left behind by the failed build.
    EXPECT_EQ(FolderListing(folder), std::vector<std::string>{"media.zip"});
  }
  // An output folder that does not exist.
  const std::string source = MakeSource("good-source", {{"globals.xml", "<Globals/>"}});
  std::string error;
  EXPECT_FALSE(BuildPack(source, TestTempFolder() + "/missing/media.zip", kPassword, error));
  EXPECT_FALSE(error.empty());
}

TEST(PackBuilder, PasswordFileMustHoldThirtyOneLowercaseLettersAndDigits) {
  struct Case {
    std::string contents;
    bool ok;
  };
  const std::string good = kPassword;
  // One line ending, LF or CRLF, may follow the password; a second one or a leading one is
  // refused. The cases with a capital, a space, a hyphen or a zero byte are all 31 characters
  // long, so the length alone cannot reject them. The explicit 31 keeps the text after the zero
  // byte.
  const Case cases[] = {
      {good, true},
      {good + "\n", true},
      {good + "\r\n", true},
      {"", false},
      {good.substr(0, 30), false},
      {good + "5", false},
      {good + "\n\n", false},
      {"Abcdefghijklmnopqrstuvwxyz01234", false},
      {"abcdefghijklmno qrstuvwxyz01234", false},
      {"abcdefghijklmno-qrstuvwxyz01234", false},
      {std::string("abcdefghijklmno\0qrstuvwxyz01234", 31), false},
      {"\n" + good, false},
  };
  const std::string folder = MakeTestFolder("passwords");
  for (const Case& c : cases) {
    SCOPED_TRACE("contents of " + std::to_string(c.contents.size()) + " bytes");
    ASSERT_TRUE(WriteTestFile(folder + "/pw.txt", c.contents));
    // The old value shows that a refused file clears the password instead of leaving the previous
    // one in place.
    std::string password = "left over", error;
    EXPECT_EQ(ReadPackPassword(folder + "/pw.txt", password, error), c.ok);
    if (c.ok) {
      EXPECT_EQ(password, good);
    } else {
      EXPECT_TRUE(password.empty());
      EXPECT_FALSE(error.empty());
      // The error must not quote the start of the file, which may be a nearly correct password.
      // Shorter contents are skipped because searching for an empty string finds a match at
      // position 0.
      if (c.contents.size() > 8) {
        EXPECT_EQ(error.find(c.contents.substr(0, 8)), std::string::npos);
      }
    }
  }
  std::string password, error;
  EXPECT_FALSE(ReadPackPassword(folder + "/none.txt", password, error));
  EXPECT_FALSE(error.empty());
  // The library refuses a bad password handed in directly, too.
  const std::string source = MakeSource("pw-source", {{"globals.xml", "<Globals/>"}});
  // Checks the library's own guard, which ReadPackPassword does not stand in front of here. A
  // refusal must come without creating the output file.
  EXPECT_FALSE(BuildPack(source, folder + "/media.zip", "short", error));
  EXPECT_FALSE(fs::exists(folder + "/media.zip"));
}

TEST(PackBuilder, CommandRefusesABadPasswordFileAndBuildsWithAGoodOne) {
  const std::string tool = BinaryDir() + "/velorin-pack";
  const std::string folder = MakeTestFolder("command");
  const std::string source = MakeSource("command-source", {{"globals.xml", "<Globals/>"}});
  const std::string secretish = "abcdefghijklmnopqrstuvwxyz0123";  // one short
  ASSERT_TRUE(WriteTestFile(folder + "/bad.txt", secretish));
  ASSERT_TRUE(WriteTestFile(folder + "/good.txt", kPassword + "\n"));
  // Returns the tool's exit status and sends both output streams to log.txt. Each run overwrites
  // that log, so it has to be read before the next call. The single quotes keep paths with spaces
  // whole.
  auto run = [&](const std::string& passwordFile, const std::string& out) {
    return RunCommand("'" + tool + "' --source '" + source + "' --output '" + out +
                      "' --password-file '" + passwordFile + "' >'" + folder + "/log.txt' 2>&1");
  };

  EXPECT_NE(run(folder + "/bad.txt", folder + "/bad.zip"), 0);
  EXPECT_FALSE(fs::exists(folder + "/bad.zip"));
  const std::string log = ReadTestFile(folder + "/log.txt");
  EXPECT_FALSE(log.empty());
  // The refused text must not be echoed, since a real password with a typing error would end up in
  // build logs.
  EXPECT_EQ(log.find(secretish), std::string::npos);

  EXPECT_NE(run(folder + "/missing.txt", folder + "/bad.zip"), 0);
  // Leaves out the output and the password file; missing arguments must give a failing exit status
  // too.
  EXPECT_NE(RunCommand("'" + tool + "' --source '" + source + "' >/dev/null 2>&1"), 0);

  // The log is checked for emptiness afterwards, so a successful run must print nothing at all, on
  // either stream.
  ASSERT_EQ(run(folder + "/good.txt", folder + "/good.zip"), 0);
  EXPECT_EQ(ReadTestFile(folder + "/log.txt"), "");  // the password is never printed
  ResourcePack pack;
  ASSERT_TRUE(pack.Open(folder + "/good.zip", kPassword));
  std::vector<uint8_t> data;
  EXPECT_TRUE(pack.Read("Media/globals.xml", data));
  EXPECT_EQ(data, Bytes("<Globals/>"));
}

TEST(PackBuilder, BuiltMediaPackHoldsTheGlobals) {
  const std::string password = ReadTestFile(BinaryDir() + "/generated/pack-password.txt");
  ResourcePack pack;
  ASSERT_TRUE(pack.Open(BinaryDir() + "/media.zip", password));
  std::vector<uint8_t> data;
  ASSERT_TRUE(pack.Read("Media\\globals.xml", data));
  // Compares with the file in the source tree, so a pack that was not rebuilt after an edit of
  // globals.xml fails here.
  EXPECT_EQ(data, Bytes(ReadTestFile(SourceDir() + "/media/Media/globals.xml")));
  std::vector<uint8_t> icon;
  EXPECT_TRUE(pack.Read("Media\\Textures\\icon.dds", icon));

  // The tuning values the game reads now.
  tinyxml2::XMLDocument doc;
  // The length is passed because the vector has no terminating zero byte.
  ASSERT_EQ(doc.Parse(reinterpret_cast<const char*>(data.data()), data.size()),
            tinyxml2::XML_SUCCESS);
  const tinyxml2::XMLElement* root = doc.RootElement();
  ASSERT_NE(root, nullptr);
  EXPECT_STREQ(root->Name(), "Globals");
  struct Key {
    const char* section;
    const char* key;
    double value;
  };
  for (const Key& k : {Key{"kaProfile", "NameMaxChars", 12}, Key{"kaProfile", "MaxProfiles", 6},
                       Key{"kaScaleBump", "MaxTime", 0.6}, Key{"kaMenu", "MenuFadeInSpeed", 2.0},
                       Key{"kaMenu", "MenuFadeOutSpeed", 2.0}}) {
    SCOPED_TRACE(std::string(k.section) + "/" + k.key);
    const tinyxml2::XMLElement* section = root->FirstChildElement(k.section);
    ASSERT_NE(section, nullptr);
    const tinyxml2::XMLElement* key = section->FirstChildElement(k.key);
    ASSERT_NE(key, nullptr);
    // GetText returns null for an element without text, and strtod must not be given null.
    ASSERT_NE(key->GetText(), nullptr);
    // strtod returns 0 for text that is not a number; none of the expected values is 0, so such
    // text fails as well.
    EXPECT_DOUBLE_EQ(std::strtod(key->GetText(), nullptr), k.value);
  }
}
