/*
 * Checks reading named resources from a zip archive through ResourcePack and from a plain folder
 * through ReadFolderResource, both of which find names regardless of ASCII case. MakeZip builds
 * archives from Entry lists, the tests open them with right, wrong or absent passwords, and Bytes
 * turns the result into a string for comparing. Open needs a readable archive but does not report
 * a wrong password, which then shows at Read; OpenChecked tries the password at once and names the
 * problem. A read refused for its password must leave the buffer empty.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "ResourcePack.h"
#include "TestFolders.h"

namespace {

struct Entry {
  std::string name;
  std::string data;
  bool stored = false;  // no compression: a wrong key then yields data of the right length
};

// An archive written with libzip; each entry encrypted with the traditional
// PKWARE method when a password is given.
bool MakeZip(const std::string& path, const std::vector<Entry>& entries,
             const std::string& password, const std::vector<std::string>& folders = {}) {
  int error = 0;
  zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!z) return false;
  for (const std::string& folder : folders) {
    if (zip_dir_add(z, folder.c_str(), ZIP_FL_ENC_UTF_8) < 0) return zip_discard(z), false;
  }
  for (const Entry& e : entries) {
    // The last argument, 0, leaves the buffer with the caller, and libzip reads it only in
    // zip_close, so `entries` must stay alive and unchanged until then.
    zip_source_t* source = zip_source_buffer(z, e.data.data(), e.data.size(), 0);
    zip_int64_t index = source ? zip_file_add(z, e.name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
      // A successful zip_file_add hands the source to the archive; after a failed one it is still
      // ours to free.
      if (source) zip_source_free(source);
      zip_discard(z);
      return false;
    }
    if (e.stored) zip_set_file_compression(z, zip_uint64_t(index), ZIP_CM_STORE, 0);
    if (!password.empty() && zip_file_set_encryption(z, zip_uint64_t(index), ZIP_EM_TRAD_PKWARE,
                                                     password.c_str()) != 0) {
      zip_discard(z);
      return false;
    }
  }
  return zip_close(z) == 0;
}

std::string RandomBytes(size_t count, unsigned seed) {
  std::mt19937 random(seed);
  std::string out(count, '\0');
  for (char& c : out) c = char(random() & 0xff);
  return out;
}

std::string Bytes(const ResourceBuffer& data) {
  // Built from pointer and length, so zero bytes inside the data are kept.
  return std::string(reinterpret_cast<const char*>(data.data()), data.size());
}

const std::string kPassword = "k3oi3b6le9x2d0q1v9o8v7c3r8w5x4l";

// Several sizes, compressed and stored, one larger than a read chunk.
std::vector<Entry> SampleEntries() {
  // Names mix case and both separators, so they match the pack's own list only after normalising.
  // big.dds has 150 * 1024 = 153600 bytes.
  return {{"Media/Fonts/X.fnt", "info face=\"Test\" size=12\n"},
          {"media/data/tuning.xml", std::string(5000, 'a') + "<end/>"},
          {"Media\\Textures\\big.dds", RandomBytes(150 * 1024, 7), true},
          {"Media/one.txt", "1", true}};
}

}  // namespace

TEST(ResourcePack, RightPasswordReadsEveryEntryAndIgnoresFolders) {
  std::string path = MakeTestFolder("pack") + "/media.zip";
  std::vector<Entry> entries = SampleEntries();
  ASSERT_TRUE(MakeZip(path, entries, kPassword, {"Media/", "Media/Fonts/"}));

  ResourcePack pack;
  ASSERT_TRUE(pack.Open(path, kPassword));
  EXPECT_TRUE(pack.IsOpen());
  // Files only, by their normalised names, sorted.
  EXPECT_EQ(pack.EntryNames(),
            (std::vector<std::string>{"media/data/tuning.xml", "media/fonts/x.fnt", "media/one.txt",
                                      "media/textures/big.dds"}));
  ResourceBuffer out;
  for (const Entry& e : entries) {
    ASSERT_TRUE(pack.Read(e.name, out)) << e.name;
    EXPECT_EQ(Bytes(out), e.data) << e.name;
    // One zero byte follows the data and is not counted in size(), so text can be used as a C
    // string.
    EXPECT_EQ(out.data()[out.size()], 0) << e.name;
  }
  EXPECT_FALSE(pack.Read("Media/Fonts", out));
  EXPECT_FALSE(pack.Read("Media/Fonts/", out));
  EXPECT_FALSE(pack.Read("Media/Fonts/missing.fnt", out));
  // `out` still held the last entry, "1", before these reads, so a failed Read has to empty it.
  EXPECT_TRUE(out.empty());

  pack.Close();
  EXPECT_FALSE(pack.IsOpen());
  EXPECT_FALSE(pack.Read("Media/Fonts/X.fnt", out));
}

// The start of an entry, or of a file in the folder, and the whole size:
// as much as asked for, all of a shorter one, nothing of a missing one.
TEST(ResourcePack, StartsOfEntriesAndFilesComeWithTheWholeSize) {
  const std::string folder = MakeTestFolder("starts");
  const std::vector<Entry> entries = SampleEntries();
  ASSERT_TRUE(MakeZip(folder + "/media.zip", entries, kPassword));
  for (const Entry& e : entries) {
    ASSERT_TRUE(WriteTestFile(folder + "/disk/" + NormaliseResourceName(e.name), e.data));
  }
  ResourcePack pack;
  ASSERT_TRUE(pack.Open(folder + "/media.zip", kPassword));
  for (const Entry& e : entries) {
    // For the one-byte entry 128 asks for too much; for big.dds it is a small part, giving 128
    // bytes with a size of 153600. With a count of 0 the whole size must still be filled in.
    for (size_t count : {size_t(0), size_t(1), size_t(128), e.data.size(), e.data.size() + 9}) {
      SCOPED_TRACE(e.name + " " + std::to_string(count));
      const std::string want = e.data.substr(0, count);
      ResourceBuffer start;
      uint64_t size = 0;
      ASSERT_TRUE(pack.ReadStart(e.name, count, start, &size));
      EXPECT_EQ(Bytes(start), want);
      EXPECT_EQ(start.data()[start.size()], 0);
      EXPECT_EQ(size, e.data.size());
      // Cleared so that the next check can't pass on the archive's answer.
      size = 0;
      ASSERT_TRUE(ReadFolderResourceStart(folder + "/disk", NormaliseResourceName(e.name), count,
                                          start, &size));
      EXPECT_EQ(Bytes(start), want);
      EXPECT_EQ(size, e.data.size());
    }
  }
  ResourceBuffer start;
  uint64_t size = 0;
  EXPECT_FALSE(pack.ReadStart("Media/missing.dds", 128, start, &size));
  EXPECT_FALSE(ReadFolderResourceStart(folder + "/disk", "media/missing.dds", 128, start, &size));
  EXPECT_TRUE(start.empty());
}

TEST(ResourcePack, NoWrongPasswordYieldsData) {
  std::string path = MakeTestFolder("pack") + "/media.zip";
  // A one-byte entry is left out: a wrong key that passes the header check
  // then decrypts it to the right byte once in 256, which no check can see.
  std::vector<Entry> entries;
  for (Entry& e : SampleEntries()) {
    if (e.data.size() >= 4) entries.push_back(std::move(e));
  }
  ASSERT_TRUE(MakeZip(path, entries, kPassword));

  // About one wrong key in 256 passes libzip's open-time check; only the CRC
  // at the end of the data can refuse those.
  std::mt19937 random(12345);
  const std::string alphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
  // Includes near misses: the password without its 31st character and with one added.
  std::vector<std::string> wrong = {"", "x", kPassword.substr(0, 30), kPassword + "x"};
  // 300 keys on 3 entries make 900 reads, of which about 900 / 256, three or four, get past the
  // open-time check and reach the CRC.
  while (wrong.size() < 300) {
    std::string pw(31, 'a');
    for (char& c : pw) c = alphabet[random() % alphabet.size()];
    if (pw != kPassword) wrong.push_back(pw);
  }
  int yielded = 0;
  for (const std::string& pw : wrong) {
    ResourcePack pack;
    // Open succeeds even with a wrong password, since the traditional encryption leaves the
    // directory readable.
    ASSERT_TRUE(pack.Open(path, pw));
    for (const Entry& e : entries) {
      ResourceBuffer out;
      if (pack.Read(e.name, out) || !out.empty()) {
        ++yielded;
        ADD_FAILURE() << "password " << pw << " read " << e.name;
      }
    }
  }
  EXPECT_EQ(yielded, 0);
}

TEST(ResourcePack, UnencryptedArchive) {
  std::string path = MakeTestFolder("pack") + "/plain.zip";
  std::vector<Entry> entries = SampleEntries();
  ASSERT_TRUE(MakeZip(path, entries, ""));
  // A password given for entries that are not encrypted must be ignored, not turned into an error.
  for (const std::string& pw : {std::string(), kPassword}) {
    ResourcePack pack;
    ASSERT_TRUE(pack.Open(path, pw));
    ResourceBuffer out;
    for (const Entry& e : entries) {
      ASSERT_TRUE(pack.Read(e.name, out)) << e.name;
      EXPECT_EQ(Bytes(out), e.data);
    }
  }
}

TEST(ResourcePack, EncryptedArchiveWithoutPasswordReadsNothing) {
  std::string path = MakeTestFolder("pack") + "/media.zip";
  ASSERT_TRUE(MakeZip(path, SampleEntries(), kPassword));
  ResourcePack pack;
  ASSERT_TRUE(pack.Open(path, ""));
  ResourceBuffer out;
  EXPECT_FALSE(pack.Read("Media/Fonts/X.fnt", out));
}

TEST(ResourcePack, OpenRefusesMissingAndNonZipFiles) {
  std::string folder = MakeTestFolder("pack");
  ResourcePack pack;
  EXPECT_FALSE(pack.Open(folder + "/none.zip", ""));
  ASSERT_TRUE(WriteTestFile(folder + "/text.zip", "this is no zip archive at all"));
  EXPECT_FALSE(pack.Open(folder + "/text.zip", ""));
  EXPECT_FALSE(pack.IsOpen());
  ResourceBuffer out;
  EXPECT_FALSE(pack.Read("text", out));
}

TEST(ResourcePack, OpenCheckedTellsWhatMakesAPackUnusable) {
  const std::string folder = MakeTestFolder("checked");
  ASSERT_TRUE(MakeZip(folder + "/good.zip", SampleEntries(), kPassword));
  ASSERT_TRUE(MakeZip(folder + "/plain.zip", SampleEntries(), ""));
  ASSERT_TRUE(MakeZip(folder + "/folders.zip", {}, "", {"Media/", "Media/Fonts/"}));
  // The one-byte entry is all there is to try the password on, and the right one must still pass.
  ASSERT_TRUE(MakeZip(folder + "/tiny.zip", {{"Media/one.txt", "1", true}}, kPassword));
  const std::string good = ReadTestFile(folder + "/good.zip");
  // The end record takes 22 bytes when it has no comment, so cutting 30 removes it and the last 8
  // bytes of the directory before it; the file can't be recognised as an archive any more.
  ASSERT_TRUE(WriteTestFile(folder + "/cut.zip", good.substr(0, good.size() - 30)));
  ASSERT_TRUE(WriteTestFile(folder + "/empty.zip", ""));
  using Problem = ResourcePack::Problem;
  struct Case {
    const char* file;
    std::string password;
    Problem expected;
  } cases[] = {
      {"good.zip", kPassword, Problem::None},
      {"plain.zip", kPassword, Problem::None},
      {"tiny.zip", kPassword, Problem::None},
      {"none.zip", kPassword, Problem::Missing},
      {"empty.zip", kPassword, Problem::NotAnArchive},
      {"cut.zip", kPassword, Problem::NotAnArchive},
      {"folders.zip", kPassword, Problem::Empty},
      {"good.zip", "", Problem::Unreadable},
      {"good.zip", "another-build-password", Problem::Unreadable},
  };
  for (const Case& c : cases) {
    ResourcePack pack;
    EXPECT_EQ(pack.OpenChecked(folder + "/" + c.file, c.password), c.expected)
        << c.file << " with '" << c.password << "'";
    // With any problem the pack must end up closed, even where plain Open would have succeeded, as
    // with a wrong password.
    EXPECT_EQ(pack.IsOpen(), c.expected == Problem::None) << c.file;
  }
  // Every wrong key of a sweep is found at once.
  for (int i = 0; i < 100; ++i) {
    // A check of the open-time byte alone would miss a wrong key about once in 256, so 100 keys on
    // one entry have roughly a 1 in 3 chance of showing it.
    ResourcePack pack;
    EXPECT_EQ(pack.OpenChecked(folder + "/good.zip", "wrong" + std::to_string(i)),
              Problem::Unreadable)
        << i;
  }
}

// An entry that claims an encryption libzip does not know (the "strong
// encryption" flag) is refused before libzip opens it: its open of one
// leaks, which the sanitized build would report.
TEST(ResourcePack, EntryOfAnUnknownMethodIsRefused) {
  const std::string path = MakeTestFolder("method") + "/odd.zip";
  ASSERT_TRUE(
      MakeZip(path, {{"Media/a.txt", "plain text entry", true}, {"Media/b.txt", "bee", true}}, ""));
  std::string bytes = ReadTestFile(path);
  // The flags of the first entry, in its local header and its directory record.
  ASSERT_EQ(bytes.compare(0, 4, "PK\x03\x04"), 0);
  // Offset 6 is the low flag byte of a local header; 0x41 sets bit 0, encrypted, and bit 6, strong
  // encryption. A directory record has the same byte at offset 8, and both are changed so that
  // they agree.
  bytes[6] = 0x41;
  // Directory records follow the entry data, and the stored texts don't contain this signature, so
  // the first match is the record of a.txt.
  const size_t central = bytes.find("PK\x01\x02");
  ASSERT_NE(central, std::string::npos);
  bytes[central + 8] = 0x41;
  ASSERT_TRUE(WriteTestFile(path, bytes));
  ResourcePack pack;
  ASSERT_TRUE(pack.Open(path, kPassword));
  ResourceBuffer out;
  EXPECT_FALSE(pack.Read("Media/a.txt", out));
  ASSERT_TRUE(pack.Read("Media/b.txt", out));
  EXPECT_EQ(Bytes(out), "bee");
}

TEST(ResourcePack, ArchiveMadeByZipCommand) {
  std::string folder = MakeTestFolder("zipcmd");
  ASSERT_TRUE(WriteTestFile(folder + "/src/Media/Fonts/X.fnt", "font data"));
  ASSERT_TRUE(WriteTestFile(folder + "/src/Media/Data/Stage 1.xml", "<stage/>"));
  ASSERT_EQ(RunCommand("cd '" + folder + "/src' && zip -q -r -P pw ../cmd.zip Media"), 0);

  ResourcePack pack;
  ASSERT_TRUE(pack.Open(folder + "/cmd.zip", "pw"));
  ResourceBuffer out;
  ASSERT_TRUE(pack.Read("Media\\Fonts\\X.fnt", out));
  EXPECT_EQ(Bytes(out), "font data");
  ASSERT_TRUE(pack.Read("media/data/stage 1.xml", out));
  EXPECT_EQ(Bytes(out), "<stage/>");
  EXPECT_FALSE(pack.Read("Media/Fonts", out));  // zip stores the folders too

  ResourcePack wrong;
  // The zip command's encryption leaves names readable too, so the wrong password shows only at
  // Read.
  ASSERT_TRUE(wrong.Open(folder + "/cmd.zip", "px"));
  EXPECT_FALSE(wrong.Read("Media\\Fonts\\X.fnt", out));
}

TEST(ResourcePack, NamesMatchWithBackslashesAndAnyCase) {
  std::string path = MakeTestFolder("pack") + "/names.zip";
  ASSERT_TRUE(MakeZip(path,
                      {{"media/fonts/x.fnt", "lower"},
                       {"Media/Textures/GUI/DAMINIBUTTONS.dds", "upper"},
                       {"media/data/a.xml", "a"}},
                      ""));
  ResourcePack pack;
  ASSERT_TRUE(pack.Open(path, ""));
  // Separators, case, doubled slashes and single dots make no difference, and the stored name is
  // normalised as well as the one asked for.
  const std::pair<const char*, const char*> found[] = {
      {"Media\\Fonts\\X.fnt", "lower"},
      {"MEDIA/FONTS/X.FNT", "lower"},
      {"media//fonts/./x.fnt", "lower"},
      {"media/textures/gui/daminibuttons.dds", "upper"},
      {"Media\\Textures\\gui\\DAMINIBUTTONS.dds", "upper"},
  };
  ResourceBuffer out;
  for (const auto& [name, data] : found) {
    ASSERT_TRUE(pack.Read(name, out)) << name;
    EXPECT_EQ(Bytes(out), data) << name;
  }
  // The name with .. in the middle would lead to an entry that exists, but it is refused, not
  // resolved; a leading slash is not stripped either.
  for (const char* name :
       {"media/fonts/y.fnt", "media/fonts/x.fnt.bak", "", "media/data/../fonts/x.fnt",
        "..\\media\\fonts\\x.fnt", "/media/fonts/x.fnt"}) {
    EXPECT_FALSE(pack.Read(name, out)) << name;
  }
}

TEST(ResourcePack, NormaliseResourceNameTable) {
  // An empty result means no usable name. Single-dot and empty segments inside a name are dropped,
  // so ./Media/./Fonts/X.fnt keeps three; a segment of two dots, a leading separator or a drive
  // prefix rejects the whole name. Dots within a longer segment, as in a..b, are ordinary
  // characters.
  const std::pair<const char*, const char*> cases[] = {
      {"Media\\Fonts\\X.fnt", "media/fonts/x.fnt"},
      {"media/fonts/x.fnt", "media/fonts/x.fnt"},
      {"Media//Fonts\\\\X.fnt", "media/fonts/x.fnt"},
      {"./Media/./Fonts/X.fnt", "media/fonts/x.fnt"},
      {"Media/Fonts/", "media/fonts"},
      {"Médias/É.TXT", "médias/É.txt"},  // only ASCII letters change case
      {"a..b/c.", "a..b/c."},
      {"", ""},
      {".", ""},
      {"/media/x", ""},
      {"\\media\\x", ""},
      {"C:\\media\\x", ""},
      {"c:media", ""},
      {"..", ""},
      {"media/../x", ""},
      {"media\\..\\..\\etc\\passwd", ""},
      {"media/..", ""},
  };
  for (const auto& [in, expected] : cases) {
    EXPECT_EQ(NormaliseResourceName(in), expected) << in;
  }
}

TEST(ResourcePack, ReadFolderResourceMatchesCaseBlind) {
  std::string base = MakeTestFolder("media-folder");
  ASSERT_TRUE(WriteTestFile(base + "/Media/Fonts/X.fnt", "mixed"));
  ASSERT_TRUE(WriteTestFile(base + "/Media/Data/Tuning.XML", "tuning"));
  // Both spellings present: the exact one wins.
  ASSERT_TRUE(WriteTestFile(base + "/Media/Data/file.txt", "exact"));
  // Needs a file system that tells case apart; elsewhere both writes reach one file and the exact
  // name would read "other".
  ASSERT_TRUE(WriteTestFile(base + "/Media/Data/FILE.txt", "other"));
  ASSERT_TRUE(WriteTestFile(base + "/Media/empty.txt", ""));
  // Opening a FIFO for reading normally waits for a writer, so the folder reader must refuse it
  // without blocking.
  ASSERT_EQ(mkfifo((base + "/Media/pipe").c_str(), 0600), 0);

  ResourceBuffer out;
  ASSERT_TRUE(ReadFolderResource(base, "media/fonts/x.fnt", out));
  EXPECT_EQ(Bytes(out), "mixed");
  ASSERT_TRUE(ReadFolderResource(base, "media/data/tuning.xml", out));
  EXPECT_EQ(Bytes(out), "tuning");
  ASSERT_TRUE(ReadFolderResource(base, "media/data/file.txt", out));
  EXPECT_EQ(Bytes(out), "exact");
  // An empty file is a success, unlike a missing one: the size is 0, but there is still a buffer
  // with its closing zero.
  ASSERT_TRUE(ReadFolderResource(base, "media/empty.txt", out));
  EXPECT_TRUE(out.empty());
  ASSERT_NE(out.data(), nullptr);
  EXPECT_EQ(out.data()[0], 0);
  // A file that holds more than its size says (the kernel's files say 0)
  // is read to its end, with the zero after it.
  ASSERT_TRUE(ReadFolderResource("/proc/self", "status", out));
  EXPECT_NE(Bytes(out).find("Name:"), std::string::npos);
  EXPECT_EQ(out.data()[out.size()], 0);

  // x.fnt/z uses a file as a folder, and the name with .. points at a file that exists; both fail
  // like a missing one.
  for (const char* name : {"media/fonts/y.fnt", "media/fonts", "media/pipe", "media/fonts/x.fnt/z",
                           "media/../media/fonts/x.fnt", "", "/media/fonts/x.fnt"}) {
    EXPECT_FALSE(ReadFolderResource(base, name, out)) << name;
  }
  EXPECT_FALSE(ReadFolderResource(base + "/nowhere", "media/fonts/x.fnt", out));
}
