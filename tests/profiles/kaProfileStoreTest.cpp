/*
 * Drives the profile store through its public calls and checks the profiles.xml it leaves in the
 * user's data folder. Most tests put a file in place, load a store on it, change players or
 * values, save, and then read the file or load a second store to see what lasted. Others cover
 * unreadable files, failed saves, the shared store at shutdown, and a writer process killed in the
 * middle of saving. A store may also write when it is deleted, so tests call DisableSaving where
 * that would disturb the file.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cwchar>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "TestFolders.h"
#include "TestLog.h"
#include "UserFolders.h"
#include "Utf8.h"
#include "data/kaProfileStore.h"
#include "data/kaXmlHandle.h"
#include "kaEngine.h"

namespace {

// Shows null as "(null)", so a missing value fails differently from an empty one; the store
// returns both.
std::wstring Text(const wchar_t* value) { return value ? value : L"(null)"; }

// Gives -1 for a missing value, which stays apart from the 0 that wcstof gives for text that is no
// number.
float Value(kaProfileStore* store, const wchar_t* profile, const wchar_t* key) {
  const wchar_t* text = store->GetProfileValue(profile, key);
  return text ? std::wcstof(text, nullptr) : -1.0f;
}

// Gives each test an empty Media folder and no shared store. SetUp deletes that folder under
// whatever UserDataFolder() returns, so the environment must point away from a player's own data
// before these tests run.
class kaProfileStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = UserDataFolder() + "/" + kGameFolderName + "/Media";
    path = folder + "/profiles.xml";
    std::filesystem::remove_all(folder);
    // Reset before and after each test, so that none starts with the shared store another one left
    // behind.
    SetProfileStoreForTest(nullptr);
  }
  void TearDown() override { SetProfileStoreForTest(nullptr); }

  std::unique_ptr<kaProfileStore> LoadedStore() {
    auto store = std::make_unique<kaProfileStore>();
    // EXPECT and not ASSERT, which cannot be used in a function that returns a value; the store is
    // returned even if the load failed.
    EXPECT_TRUE(store->Load());
    return store;
  }
  // A store on a user file of these contents.
  std::unique_ptr<kaProfileStore> StoreOn(const std::string& contents) {
    EXPECT_TRUE(WriteTestFile(path, contents));
    return LoadedStore();
  }
  std::string UserFile() const {
    return std::filesystem::exists(path) ? ReadTestFile(path) : std::string("(none)");
  }

  std::string folder;
  std::string path;
};

// The scores differ so that a test can tell whose data it got. Fullscreen is 0 here but 1 in the
// pack's copy, and the volumes are left out, so it also shows which of the two files was loaded.
const char* kTwoPlayers =
    "<Profiles>\n"
    "  <ProfileNames><Name>Ann</Name><Name>Bob</Name></ProfileNames>\n"
    "  <DefaultProfile>Ann</DefaultProfile>\n"
    "  <ProfileData><Empty></Empty>\n"
    "    <Profile><Name>Ann</Name><score>10.000000</score></Profile>\n"
    "    <Profile><Name>Bob</Name><score>20.000000</score></Profile>\n"
    "  </ProfileData>\n"
    "  <Common><Fullscreen>0</Fullscreen></Common>\n"
    "</Profiles>\n";

TEST_F(kaProfileStoreTest, AFreshInstallStartsFromThePacksCopy) {
  // SetUp removed the user's folder, so the values below can come from the pack's copy alone.
  std::unique_ptr<kaProfileStore> store = LoadedStore();
  EXPECT_TRUE(store->GetProfileNames().empty());
  EXPECT_EQ(store->GetDefaultProfile(), L"");
  EXPECT_EQ(Text(store->GetCommonValue(L"Fullscreen")), L"1");
  EXPECT_EQ(Text(store->GetCommonValue(L"SoundFXVolume")), L"1.000000");
  EXPECT_EQ(Text(store->GetCommonValue(L"MusicVolume")), L"0.500000");
  EXPECT_EQ(UserFile(), "(none)") << "nothing is written before a save";

  ASSERT_TRUE(store->CreateProfile(L"Ann"));
  ASSERT_TRUE(store->Save());
  std::unique_ptr<kaProfileStore> again = LoadedStore();
  EXPECT_EQ(again->GetProfileNames(), std::vector<std::wstring>{L"Ann"});
  EXPECT_EQ(again->GetDefaultProfile(), L"Ann");
  // The folder made by the save is open to its owner only.
  EXPECT_EQ(std::filesystem::status(std::filesystem::path(folder)).permissions() &
                std::filesystem::perms::all,
            std::filesystem::perms::owner_all);
}

TEST_F(kaProfileStoreTest, CreateChooseAndDelete) {
  // This document has neither a name list nor profile data, so the first CreateProfile has to add
  // both.
  std::unique_ptr<kaProfileStore> store = StoreOn("<Profiles><Common/></Profiles>");
  ASSERT_TRUE(store->CreateProfile(L"Ann"));
  ASSERT_TRUE(store->CreateProfile(L"Bob"));
  // Creating a name again succeeds without adding it twice, as the list and the count of elements
  // below show.
  EXPECT_TRUE(store->CreateProfile(L"Ann")) << "an existing name is fine";
  EXPECT_FALSE(store->CreateProfile(L""));
  EXPECT_EQ(store->GetProfileNames(), (std::vector<std::wstring>{L"Ann", L"Bob"}));
  EXPECT_EQ(store->GetDefaultProfile(), L"Ann") << "the first one created";
  ASSERT_TRUE(store->Save());
  std::string file = UserFile();
  size_t data = file.find("<ProfileData>");
  ASSERT_NE(data, std::string::npos) << file;
  // The Empty element must come before the first Profile. Were it missing, find would return npos,
  // the largest value, and the comparison would fail too.
  EXPECT_LT(file.find("<Empty>", data), file.find("<Profile>", data)) << file;
  size_t profiles = 0;
  // The closing bracket in the search text keeps Profiles, ProfileNames and ProfileData out of the
  // count.
  for (size_t at = file.find("<Profile>"); at != std::string::npos;
       at = file.find("<Profile>", at + 1)) {
    ++profiles;
  }
  EXPECT_EQ(profiles, 2u) << file;

  EXPECT_TRUE(store->SetDefaultProfile(L"Bob"));
  EXPECT_FALSE(store->SetDefaultProfile(L"Nobody"));
  EXPECT_FALSE(store->SetDefaultProfile(L"bob")) << "names are case-sensitive";
  EXPECT_EQ(store->GetDefaultProfile(), L"Bob");
  // SetFloat names no player: it writes to the current one, which is Bob by now.
  ASSERT_TRUE(store->SetFloat(L"score", 5.0f));

  EXPECT_FALSE(store->DeleteProfile(L"Nobody"));
  ASSERT_TRUE(store->DeleteProfile(L"Bob"));
  EXPECT_FALSE(store->HasProfile(L"Bob"));
  EXPECT_EQ(store->GetProfileNames(), std::vector<std::wstring>{L"Ann"});
  EXPECT_EQ(store->GetDefaultProfile(), L"") << "the deleted default leaves none";
  // With no current player, reads give 0 and writes are refused; Ann does not take over.
  EXPECT_FLOAT_EQ(store->GetFloat(L"score"), 0.0f);
  EXPECT_FALSE(store->SetFloat(L"score", 1.0f));
  EXPECT_TRUE(store->HasProfile(L"Ann"));
}

TEST_F(kaProfileStoreTest, RenameChangesNothingUnlessTheOldOneExists) {
  struct Case {
    const wchar_t* from;
    const wchar_t* to;
    bool result;
    std::vector<std::wstring> names;
    const wchar_t* current;
  };
  // A renamed player moves to the end of the list: Ann to Cleo turns Ann, Bob into Bob, Cleo. The
  // current player changes only if it was the one renamed.
  const Case cases[] = {
      {L"Ann", L"Cleo", true, {L"Bob", L"Cleo"}, L"Cleo"},
      {L"Bob", L"Cleo", true, {L"Ann", L"Cleo"}, L"Ann"},
      {L"Zed", L"Bob", false, {L"Ann", L"Bob"}, L"Ann"},  // missing onto existing
      {L"Zed", L"Cleo", false, {L"Ann", L"Bob"}, L"Ann"},
      {L"Ann", L"Ann", true, {L"Ann", L"Bob"}, L"Ann"},
      {L"Ann", L"", false, {L"Ann", L"Bob"}, L"Ann"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(WideToUtf8(c.from)) + " -> " + WideToUtf8(c.to));
    std::unique_ptr<kaProfileStore> store = StoreOn(kTwoPlayers);
    // Saved once first, so that the comparison below is between two files written by the store and
    // not with the hand-made layout of kTwoPlayers.
    ASSERT_TRUE(store->Save());
    std::string before = UserFile();
    EXPECT_EQ(store->RenameProfile(c.from, c.to), c.result);
    EXPECT_EQ(store->GetProfileNames(), c.names);
    EXPECT_EQ(store->GetDefaultProfile(), c.current);
    // Once Bob has been renamed he is an unknown profile, which reads as an empty string and not
    // as null.
    EXPECT_EQ(Text(store->GetProfileValue(L"Bob", L"score")),
              std::wstring(c.result && std::wstring(c.from) == L"Bob" ? L"" : L"20.000000"));
    ASSERT_TRUE(store->Save());
    // Renaming a player to the same name succeeds but must change nothing. The std::wstring makes
    // this compare characters and not pointers.
    if (!c.result || std::wstring(c.from) == c.to) {
      EXPECT_EQ(UserFile(), before) << "the document is untouched";
    } else {
      EXPECT_EQ(Text(store->GetProfileValue(c.to, L"score")),
                std::wstring(c.from) == L"Ann" ? L"10.000000" : L"20.000000")
          << "the data moves with the name";
      EXPECT_FALSE(store->HasProfile(c.from));
    }
    store->DisableSaving();
  }
}

TEST_F(kaProfileStoreTest, RenameOntoAnotherPlayersNameReplacesThatPlayer) {
  struct Case {
    const wchar_t* from;
    const wchar_t* to;
    const wchar_t* current;
    const wchar_t* score;  // the renamed player's data stays with it
  };
  // In the first case Ann's 10 replaces Bob's 20 under the name Bob. In the second Bob takes the
  // name Ann, and the current player, still called Ann, now has Bob's 20.
  const Case cases[] = {
      {L"Ann", L"Bob", L"Bob", L"10.000000"},  // the current player takes the name
      {L"Bob", L"Ann", L"Ann", L"20.000000"},  // onto the current player's name
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(WideToUtf8(c.from)) + " -> " + WideToUtf8(c.to));
    std::unique_ptr<kaProfileStore> store = StoreOn(kTwoPlayers);
    ASSERT_TRUE(store->RenameProfile(c.from, c.to));
    EXPECT_FALSE(store->HasProfile(c.from));
    EXPECT_EQ(store->GetProfileNames(), std::vector<std::wstring>{c.to});
    EXPECT_EQ(store->GetDefaultProfile(), c.current);
    EXPECT_EQ(Text(store->GetProfileValue(c.to, L"score")), c.score);
    ASSERT_TRUE(store->Save());
    // Counts the elements in the file, because a lookup by name could find the right data and hide
    // a leftover second profile of the same name.
    std::string file = UserFile();
    size_t profiles = 0;
    for (size_t at = file.find("<Profile>"); at != std::string::npos;
         at = file.find("<Profile>", at + 1)) {
      ++profiles;
    }
    EXPECT_EQ(profiles, 1u) << file;
    store->DisableSaving();
  }
}

TEST_F(kaProfileStoreTest, ValuesOfProfilesAndCommonValues) {
  std::unique_ptr<kaProfileStore> store = StoreOn(kTwoPlayers);
  // A missing key of a known player gives null, while an unknown player gives an empty string;
  // callers have to expect both.
  EXPECT_EQ(store->GetProfileValue(L"Ann", L"stageNumber"), nullptr) << "missing key";
  EXPECT_EQ(Text(store->GetProfileValue(L"Nobody", L"score")), L"") << "unknown profile";
  EXPECT_FALSE(store->SetProfileValue(L"Nobody", L"score", L"1"));

  ASSERT_TRUE(store->SetProfileFloat(L"Bob", L"BestEndlessScore0", 2.5f));
  EXPECT_EQ(Text(store->GetProfileValue(L"Bob", L"BestEndlessScore0")), L"2.500000");
  // Goes to Ann, the current player, while the call above named Bob; the HasKey checks below show
  // that the two sets of keys stay apart.
  ASSERT_TRUE(store->SetInt(L"hospitalNumber", -3));
  EXPECT_EQ(Text(store->GetProfileValue(L"Ann", L"hospitalNumber")), L"-3");
  EXPECT_TRUE(store->HasKey(L"hospitalNumber"));
  EXPECT_FALSE(store->HasKey(L"BestEndlessScore0")) << "that is Bob's key";

  struct Read {
    const wchar_t* text;
    int asInt;
    float asFloat;
  };
  // Numbers are read from the start of the text up to the first character that does not fit: "12
  // apples" gives 12, "abc" gives 0, and "1.75" as an integer is cut to 1. Leading spaces are
  // skipped.
  for (const Read& r : {Read{L"12 apples", 12, 12.0f}, Read{L"abc", 0, 0.0f},
                        Read{L"1.75", 1, 1.75f}, Read{L"  -4", -4, -4.0f}}) {
    ASSERT_TRUE(store->SetProfileValue(L"Ann", L"dayNumber", r.text));
    EXPECT_EQ(store->GetInt(L"dayNumber"), r.asInt) << r.text;
    EXPECT_FLOAT_EQ(store->GetFloat(L"dayNumber"), r.asFloat) << r.text;
  }
  EXPECT_EQ(store->GetInt(L"noSuchKey"), 0);

  ASSERT_TRUE(store->SetCommonFloat(L"MusicVolume", 0.25f));
  ASSERT_TRUE(store->SetFullscreen(true));
  ASSERT_TRUE(store->Save());
  std::unique_ptr<kaProfileStore> again = LoadedStore();
  EXPECT_EQ(Text(again->GetCommonValue(L"MusicVolume")), L"0.250000");
  EXPECT_EQ(Text(again->GetCommonValue(L"Fullscreen")), L"1");
  // The pack's copy has this key but the user's file does not: once a user file is loaded, nothing
  // is filled in from the pack.
  EXPECT_EQ(again->GetCommonValue(L"SoundFXVolume"), nullptr);
  EXPECT_FLOAT_EQ(again->GetFloat(L"score"), 10.0f);
  ASSERT_TRUE(again->SetFullscreen(false));
  EXPECT_EQ(Text(again->GetCommonValue(L"Fullscreen")), L"0");
}

TEST_F(kaProfileStoreTest, LongValuesAndUnusualNamesRoundTrip) {
  std::unique_ptr<kaProfileStore> store = StoreOn("<Profiles/>");
  std::wstring layout;
  // The running number makes each part of the text different, so a lost or repeated piece would
  // show. The loop may overshoot, and resize then cuts to exactly 5000.
  for (int i = 0; layout.size() < 5000; ++i) layout += std::to_wstring(i) + L" 3 1 ";
  layout.resize(5000);
  // An accented letter, format directives that would do harm if a name were used as a format
  // string, characters XML must escape, and one that takes four bytes in UTF-8.
  const std::wstring names[] = {L"Ren\u00e9e", L"%s%n%ls", L"<a & \"b\">", L"\U0001F600 x"};
  for (const std::wstring& name : names) {
    ASSERT_TRUE(store->CreateProfile(name.c_str()));
    ASSERT_TRUE(store->SetProfileValue(name.c_str(), L"machineInformation", layout.c_str()));
  }
  ASSERT_TRUE(store->Save());
  std::unique_ptr<kaProfileStore> again = LoadedStore();
  EXPECT_EQ(again->GetProfileNames(),
            std::vector<std::wstring>(std::begin(names), std::end(names)));
  EXPECT_EQ(again->GetDefaultProfile(), names[0]);
  for (const std::wstring& name : names) {
    EXPECT_EQ(Text(again->GetProfileValue(name.c_str(), L"machineInformation")), layout);
  }
}

// A name is accepted only when a save and a load give it back exactly.
TEST_F(kaProfileStoreTest, NamesThatASaveWouldChangeAreRefused) {
  std::unique_ptr<kaProfileStore> store = StoreOn(kTwoPlayers);
  // XML parsers turn "\r" and "\r\n" into "\n", a name of spaces reads as no name, and surrogates
  // or values past U+10FFFF turn into U+FFFD in UTF-8, so none of these would come back as given.
  const std::wstring refused[] = {L"",
                                  L"   ",
                                  L"a\rb",
                                  L"a\r\nb",
                                  L"a\nb",
                                  L"\tAnn",
                                  L"x\x7f",
                                  L"x\x85",
                                  std::wstring(1, wchar_t(0xD800)) + L"a",
                                  L"a" + std::wstring(1, wchar_t(0xDFFF)),
                                  std::wstring(1, wchar_t(0x110000))};
  for (const std::wstring& name : refused) {
    EXPECT_FALSE(kaProfileStore::IsValidProfileName(name.c_str()));
    EXPECT_FALSE(store->CreateProfile(name.c_str()));
    // Bob must survive each refused rename; the list and HasProfile below confirm it.
    EXPECT_FALSE(store->RenameProfile(L"Bob", name.c_str()));
  }
  EXPECT_FALSE(kaProfileStore::IsValidProfileName(nullptr));
  EXPECT_EQ(store->GetProfileNames(), (std::vector<std::wstring>{L"Ann", L"Bob"}));
  EXPECT_TRUE(store->HasProfile(L"Bob"));

  // Spaces around or inside a name are fine as long as something else is there, and a no-break
  // space counts as something else.
  const std::wstring kept[] = {L" Ann ", L"A  B", L"\u00a0", L"Z\U0001F600"};
  for (const std::wstring& name : kept) ASSERT_TRUE(store->CreateProfile(name.c_str()));
  // Differs from the old name by leading spaces alone, so trimming on load would bring back plain
  // Bob.
  ASSERT_TRUE(store->RenameProfile(L"Bob", L"  Bob"));
  ASSERT_TRUE(store->Save());
  std::unique_ptr<kaProfileStore> again = LoadedStore();
  EXPECT_EQ(
      again->GetProfileNames(),
      (std::vector<std::wstring>{L"Ann", L" Ann ", L"A  B", L"\u00a0", L"Z\U0001F600", L"  Bob"}));
  for (const std::wstring& name : kept) EXPECT_TRUE(again->HasProfile(name.c_str()));
  EXPECT_FLOAT_EQ(Value(again.get(), L"  Bob", L"score"), 20.0f);
}

// Files that earlier versions could write: text after the root element, and
// a name of spaces (which reads as no name). Loaded, saved and loaded again,
// they keep every player and value.
TEST_F(kaProfileStoreTest, OddFilesKeepTheirPlayersAcrossASave) {
  const std::string spaces =
      "<Profiles><ProfileNames><Name>   </Name><Name>Ann</Name></ProfileNames>"
      "<ProfileData><Empty/><Profile><Name>   </Name><score>1</score></Profile>"
      "<Profile><Name>Ann</Name><score>10.000000</score></Profile></ProfileData></Profiles>";
  // The first file has text and a stray closing tag after the root element; the second has a
  // player whose name is only spaces.
  const std::string files[] = {std::string(kTwoPlayers) + "note</x>", spaces};
  for (const std::string& contents : files) {
    SCOPED_TRACE(contents);
    std::unique_ptr<kaProfileStore> store = StoreOn(contents);
    // Taken from the first load and used as the standard for the later ones, so the test does not
    // fix how the name of spaces is listed.
    const std::vector<std::wstring> names = store->GetProfileNames();
    ASSERT_TRUE(std::find(names.begin(), names.end(), L"Ann") != names.end());
    ASSERT_TRUE(store->Save());
    store->DisableSaving();
    // The first round reads what the first save wrote, the second what a store loaded from that
    // file wrote in turn, so a loss that shows only after another save is caught.
    for (int round = 0; round < 2; ++round) {
      std::unique_ptr<kaProfileStore> again = LoadedStore();
      EXPECT_EQ(again->GetProfileNames(), names);
      EXPECT_FLOAT_EQ(Value(again.get(), L"Ann", L"score"), 10.0f);
      EXPECT_FALSE(std::filesystem::exists(path + ".bad")) << "the saved file reads again";
      ASSERT_TRUE(again->Save());
      again->DisableSaving();
    }
  }
}

TEST_F(kaProfileStoreTest, AnUnreadableFileIsKeptAsideAndThePacksCopyUsed) {
  // Cut off in the middle, well formed but with the wrong root, empty, and a byte order mark with
  // nothing after it.
  const std::string unreadable[] = {"<Profiles><ProfileNames><Name>Ann", "<Other/>", "",
                                    "\xEF\xBB\xBF"};
  for (const std::string& contents : unreadable) {
    SCOPED_TRACE(contents);
    // A copy left by the round before must not be mistaken for this round's.
    std::filesystem::remove(path + ".bad");
    std::unique_ptr<kaProfileStore> store = StoreOn(contents);
    EXPECT_TRUE(store->HasDocument());
    EXPECT_EQ(Text(store->GetCommonValue(L"Fullscreen")), L"1") << "the pack's copy";
    EXPECT_EQ(ReadTestFile(path + ".bad"), contents) << "kept whole";
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_GT(LogLinesWith(GetEngine(), Utf8ToWide(path + ".bad")), 0);
    // The save writes a new profiles.xml; the file set aside must keep its first contents.
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(ReadTestFile(path + ".bad"), contents) << "a save leaves it alone";
    store->DisableSaving();
  }
}

TEST_F(kaProfileStoreTest, AFifoInPlaceOfTheFileCountsAsUnreadable) {
  // SetUp removed the folder, and mkfifo does not make missing parents.
  std::filesystem::create_directories(folder);
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  std::unique_ptr<kaProfileStore> store = LoadedStore();  // must not wait for a writer
  EXPECT_EQ(Text(store->GetCommonValue(L"Fullscreen")), L"1") << "the pack's copy";
  // The FIFO itself was moved aside, not read and copied, which frees the name for the regular
  // file that the save writes.
  EXPECT_TRUE(std::filesystem::is_fifo(path + ".bad"));
  ASSERT_TRUE(store->CreateProfile(L"Ann"));
  ASSERT_TRUE(store->Save());
  EXPECT_TRUE(std::filesystem::is_regular_file(path));
}

TEST_F(kaProfileStoreTest, WithoutAnyFileNothingIsFoundAndNothingChanges) {
  // Neither the user's folder nor the pack has a file of this name, so the store has no document.
  // Reads then give null, 0 or an empty list, and changes and saves return false.
  kaProfileStore store(L"Media\\no-such-profiles.xml");
  EXPECT_FALSE(store.Load());
  EXPECT_FALSE(store.CreateProfile(L"Ann"));
  EXPECT_FALSE(store.SetCommonFloat(L"MusicVolume", 1.0f));
  EXPECT_EQ(store.GetCommonValue(L"Fullscreen"), nullptr);
  EXPECT_FLOAT_EQ(store.GetFloat(L"score"), 0.0f);
  EXPECT_TRUE(store.GetProfileNames().empty());
  EXPECT_FALSE(store.Save());
  EXPECT_FALSE(std::filesystem::exists(folder + "/no-such-profiles.xml"));
}

TEST_F(kaProfileStoreTest, AFailedSaveIsReportedAndLogged) {
  std::unique_ptr<kaProfileStore> store = LoadedStore();
  ASSERT_TRUE(store->CreateProfile(L"Ann"));
  // Made after the load, so the load meets no file; only the save finds the name taken by a
  // folder, which a file cannot replace.
  std::filesystem::create_directories(path);  // a folder stands where the file goes
  EXPECT_FALSE(store->Save());
  EXPECT_GT(LogLinesWith(GetEngine(), Utf8ToWide(path)), 0);
  store->DisableSaving();
}

TEST_F(kaProfileStoreTest, NothingIsWrittenOnceSavingIsDisabled) {
  {
    // The inner block deletes the store before the file is checked, since deletion is its second
    // chance to write.
    std::unique_ptr<kaProfileStore> store = LoadedStore();
    ASSERT_TRUE(store->CreateProfile(L"Ann"));
    store->DisableSaving();
    EXPECT_FALSE(store->Save());
  }
  EXPECT_EQ(UserFile(), "(none)") << "not by Save, not at deletion";

  // A second copy of the program that meets an unreadable file leaves it be.
  ASSERT_TRUE(WriteTestFile(path, "<broken"));
  kaProfileStore second;
  // Must come before Load: with saving enabled, loading an unreadable file moves it to ".bad",
  // which would take it away from the copy that is running.
  second.DisableSaving();
  // Succeeds although the file is broken, because the pack's copy is used in its place.
  EXPECT_TRUE(second.Load());
  EXPECT_EQ(UserFile(), "<broken");
  EXPECT_FALSE(std::filesystem::exists(path + ".bad"));
}

TEST_F(kaProfileStoreTest, TheSingletonSavesWhenDeletedAndNeverComesBack) {
  kaProfileStore* store = GetProfileStore();
  ASSERT_TRUE(store->HasDocument());
  EXPECT_EQ(GetProfileStore(), store);
  ASSERT_TRUE(store->CreateProfile(L"Ann"));
  ASSERT_TRUE(store->SetCommonFloat(L"SoundFXVolume", 0.75f));
  // No Save was called, so what is found in the file next was written by the deletion. The pointer
  // in store is invalid from here on.
  DeleteProfileStore();
  std::string saved = UserFile();
  EXPECT_NE(saved.find("<Name>Ann</Name>"), std::string::npos) << saved;
  EXPECT_NE(saved.find("0.750000"), std::string::npos) << saved;

  // Late callers in the shutdown sequence get an empty store that never saves.
  kaProfileStore* late = GetProfileStore();
  ASSERT_TRUE(late);
  EXPECT_FALSE(late->HasDocument());
  EXPECT_FALSE(late->CreateProfile(L"Bob"));
  // Deleting the empty store must not put an empty document over the saved one.
  DeleteProfileStore();
  EXPECT_EQ(UserFile(), saved);
}

TEST_F(kaProfileStoreTest, AKillDuringASaveLeavesTheOldOrTheNewFile) {
  std::unique_ptr<kaProfileStore> store = StoreOn(kTwoPlayers);
  // Leaves a complete file in place before the first kill, so that even a writer stopped before
  // its first save finishes has an old file to leave behind.
  ASSERT_TRUE(store->Save());
  store->DisableSaving();
  for (int round = 0; round < 12; ++round) {
    // The child runs in a copy of the test process and may end only by _exit or the signal;
    // returning would run the remaining tests twice.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Big enough that a write takes a while; alternating so each save differs.
      kaProfileStore writer;
      if (!writer.Load()) _exit(3);
      std::wstring layout(200000, L'7');
      for (int i = 0;; ++i) {
        layout[0] = i % 2 ? L'1' : L'2';
        writer.SetProfileValue(L"Ann", L"machineInformation", layout.c_str());
        if (!writer.Save()) _exit(4);
      }
    }
    // The wait grows from 20 to 97 milliseconds over the rounds, so the kills land at different
    // points of a save.
    std::this_thread::sleep_for(std::chrono::milliseconds(20 + 7 * round));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The kill also succeeds on a child that has exited but was not waited for, so this status is
    // what reveals a writer that stopped with 3 or 4.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own: " << status;

    std::string bytes = ReadTestFile(path);
    // A file cut short would fail to parse, and the name looked up below shows that the players
    // are still there.
    std::unique_ptr<kaXmlHandle> xml = kaXmlHandle::Parse(bytes.data(), bytes.size());
    ASSERT_TRUE(xml) << "round " << round << ": the file does not parse";
    ASSERT_TRUE(xml->EnterChild(L"Profiles"));
    EXPECT_TRUE(xml->GetValue(L"ProfileNames", L"Name"));
  }
  // Each killed writer left at most its one temporary file; those of ended
  // processes go (as the next start does).
  auto files = [&] {
    int n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      n += entry.is_regular_file();
    return n;
  };
  // The profiles file and at most one temporary for each of the 12 killed writers.
  EXPECT_LE(files(), 1 + 12);
  // Works because waitpid has collected each child, so their ids no longer belong to a process.
  // Depth 0 searches this folder alone.
  RemoveStaleTemporaries(folder, 0);
  EXPECT_EQ(files(), 1) << "profiles.xml alone";
}

}  // namespace
