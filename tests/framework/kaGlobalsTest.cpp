/*
 * Checks that tuning values held as XML text can be looked up by section and key as an int, a
 * float or text, and that an unreadable source answers with zeros or null. The first tests build
 * their own table; later ones use the process-wide table behind GetGlobals and the GetGlobal
 * helpers. That table outlives a test, so each test that uses it sets it first, and the last one
 * clears it again. The remaining tests cover number lists, percent signs and clamping.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/kaGlobals.h"
#include "kaEngine.h"

namespace {

const char* kTuning =
    "<?xml version=\"1.0\"?>\n"
    "<Globals>\n"
    "  <kaTest>\n"
    "    <Blanks>  7</Blanks>\n"
    "    <Letters>abc</Letters>\n"
    "    <Empty></Empty>\n"
    "    <Half>1.5</Half>\n"
    "    <Words>12 apples</Words>\n"
    "    <Negative>-3</Negative>\n"
    "    <Small>0.25</Small>\n"
    "    <List>4 8 15</List>\n"
    "  </kaTest>\n"
    "  <Dup><A>1</A></Dup>\n"
    "  <Dup><A>2</A><B>3</B></Dup>\n"
    "</Globals>\n";

std::unique_ptr<kaGlobals> TestGlobals() {
  // The length leaves out the terminating zero, which is no part of the XML.
  return std::make_unique<kaGlobals>(kTuning, std::char_traits<char>::length(kTuning));
}

TEST(kaGlobals, ReadsNumbersWithScanfRules) {
  std::unique_ptr<kaGlobals> globals = TestGlobals();
  ASSERT_TRUE(globals->IsLoaded());
  struct Case {
    const wchar_t* section;
    const wchar_t* key;
    int asInt;
    float asFloat;
  };
  // An int scan stops at the first character that cannot continue the number, so 1.5 gives 1, 0.25
  // gives 0 and "12 apples" gives 12. Text without a leading number gives 0, the same answer as a
  // missing key.
  const Case cases[] = {
      {L"kaTest", L"Blanks", 7, 7.0f},
      {L"kaTest", L"Letters", 0, 0.0f},
      {L"kaTest", L"Empty", 0, 0.0f},
      {L"kaTest", L"Half", 1, 1.5f},
      {L"kaTest", L"Words", 12, 12.0f},
      {L"kaTest", L"Negative", -3, -3.0f},
      {L"kaTest", L"Small", 0, 0.25f},
      {L"kaTest", L"Missing", 0, 0.0f},
      {L"kaMissing", L"Blanks", 0, 0.0f},
      {L"Dup", L"A", 1, 1.0f},
      {L"Dup", L"B", 0, 0.0f},  // only the first of two sections is searched
  };
  for (const Case& c : cases) {
    EXPECT_EQ(globals->GetInt(c.section, c.key), c.asInt) << c.section << L"/" << c.key;
    EXPECT_FLOAT_EQ(globals->GetFloat(c.section, c.key), c.asFloat) << c.section << L"/" << c.key;
  }
  EXPECT_EQ(std::wstring(globals->GetValue(L"kaTest", L"List")), L"4 8 15");
}

TEST(kaGlobals, UnreadableBuffersHoldNothing) {
  // One text is empty, one is cut off before its closing tags, and one is well formed under the
  // wrong root. The last does hold kaTest/A = 1, so reading 0 shows that the root's name matters.
  for (std::string text :
       {"", "<Globals><a>", "<NotGlobals><kaTest><A>1</A></kaTest></NotGlobals>"}) {
    kaGlobals globals(text.c_str(), text.size());
    EXPECT_FALSE(globals.IsLoaded()) << text;
    EXPECT_EQ(globals.GetInt(L"kaTest", L"A"), 0);
    EXPECT_EQ(globals.GetValue(L"kaTest", L"A"), nullptr);
  }
}

TEST(kaGlobals, MissingFileIsLoggedOnceAndReadsZero) {
  HGE* engine = GetEngine();
  ASSERT_TRUE(engine);
  // The log may already hold lines from earlier tests, so only its growth is checked.
  size_t before = engine->Test_GetLog().size();
  std::unique_ptr<kaGlobals> globals = kaGlobals::Load(L"Media\\no-such-tuning.xml");
  ASSERT_TRUE(globals);
  EXPECT_FALSE(globals->IsLoaded());
  EXPECT_EQ(globals->GetInt(L"kaProfile", L"NameMaxChars"), 0);
  // Read after the lookup above, so a line logged for the failed lookup would break the count too.
  const auto& log = engine->Test_GetLog();
  ASSERT_EQ(log.size(), before + 1);
  EXPECT_NE(log.back().find(L"no-such-tuning.xml"), std::wstring::npos) << log.back();
}

TEST(kaGlobals, GetGlobalsReadsThePacksFile) {
  SetGlobalsForTest(nullptr);
  kaGlobals* globals = GetGlobals();
  ASSERT_TRUE(globals);
  EXPECT_TRUE(globals->IsLoaded());
  EXPECT_EQ(GetGlobalInt(L"kaProfile", L"NameMaxChars"), 12);
  EXPECT_EQ(GetGlobals(), globals) << "loaded once";
}

TEST(kaGlobals, InstalledValuesServeTheLookupHelpersUntilDeleted) {
  SetGlobalsForTest(TestGlobals());
  EXPECT_EQ(GetGlobalInt(L"kaTest", L"Blanks"), 7);
  EXPECT_FLOAT_EQ(GetGlobalFloat(L"kaTest", L"Half"), 1.5f);
  // Checked first, because building a wstring from null is undefined.
  ASSERT_TRUE(GetGlobalText(L"kaTest", L"List"));
  EXPECT_EQ(std::wstring(GetGlobalText(L"kaTest", L"List")), L"4 8 15");
  EXPECT_EQ(GetGlobalText(L"kaTest", L"Missing"), nullptr);

  DeleteGlobals();
  // Late callers in the shutdown sequence get zeros, and nothing is re-read
  // (the pack's file has this key).
  ASSERT_TRUE(GetGlobals());
  EXPECT_FALSE(GetGlobals()->IsLoaded());
  EXPECT_EQ(GetGlobalInt(L"kaProfile", L"NameMaxChars"), 0);
  EXPECT_EQ(GetGlobalInt(L"kaTest", L"Blanks"), 0);
  EXPECT_EQ(GetGlobalText(L"kaTest", L"List"), nullptr);
  // Deleting twice has to be tolerated; the null then lets a later GetGlobals load the file again.
  DeleteGlobals();
  SetGlobalsForTest(nullptr);
}

TEST(kaGlobals, ParseTokenReadsTheValueAfterTheIndexthSpace) {
  struct Case {
    const wchar_t* text;
    int index;
    bool ok;
    int asInt;
    float asFloat;
  };
  // The index counts spaces, not numbers: "4 8 15" has two, so index 2 starts at 15 and index 3
  // has nowhere to start.
  const Case cases[] = {
      {L"4 8 15", 0, true, 4, 4.0f},
      {L"4 8 15", 2, true, 15, 15.0f},
      {L"4 8 15", 3, false, -1, -1.0f},
      {L"4  8", 1, true, 8, 8.0f},  // starts at the second blank, which the scan skips
      {L"4  8", 2, true, 8, 8.0f},
      {L"0.5 2.25", 1, true, 2, 2.25f},
      {L"1 x 3", 1, false, -1, -1.0f},
      {L"1 2 ", 2, false, -1, -1.0f},
      {L"", 0, false, -1, -1.0f},
      {nullptr, 0, false, -1, -1.0f},
      {L"4 8", -1, false, -1, -1.0f},
  };
  for (const Case& c : cases) {
    const wchar_t* shown = c.text ? c.text : L"(null)";
    // Both start at -1, so the failing rows also show that a failed parse leaves its output
    // untouched.
    int i = -1;
    float f = -1.0f;
    EXPECT_EQ(ParseIntToken(c.text, c.index, i), c.ok) << shown << L" @" << c.index;
    EXPECT_EQ(ParseFloatToken(c.text, c.index, f), c.ok) << shown << L" @" << c.index;
    EXPECT_EQ(i, c.asInt) << shown << L" @" << c.index;
    EXPECT_FLOAT_EQ(f, c.asFloat) << shown << L" @" << c.index;
  }
}

TEST(kaGlobals, DoublePercentSignsAndClamp) {
  // A printf-style format turns each doubled sign back into one, so the text can serve as a format
  // without its %s asking for an argument.
  EXPECT_EQ(DoublePercentSigns(L"%"), L"%%");
  EXPECT_EQ(DoublePercentSigns(L"50% off %s"), L"50%% off %%s");
  EXPECT_EQ(DoublePercentSigns(L"plain caf\u00e9"), L"plain caf\u00e9");
  EXPECT_EQ(DoublePercentSigns(L""), L"");
  EXPECT_EQ(DoublePercentSigns(nullptr), L"");

  EXPECT_EQ(Clamp(-1.0f, 0.0f, 1.0f), 0.0f);
  EXPECT_EQ(Clamp(2.0f, 0.0f, 1.0f), 1.0f);
  EXPECT_EQ(Clamp(0.5f, 0.0f, 1.0f), 0.5f);
  EXPECT_EQ(Clamp(1.0f, 0.0f, 1.0f), 1.0f);
}

}  // namespace
