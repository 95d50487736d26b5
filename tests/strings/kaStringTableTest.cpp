/*
 * Feeds string tables from XML held in memory and from the game's own language file, and compares
 * the texts that lookups give back. ParseFile turns a literal into a parsed file; a table takes
 * one such file as its default and one as the selected language, asks the selected one first, and
 * answers a key found in neither with an empty text. The last test uses the table shared by the
 * whole process, so it deletes that table before it starts and again at its end, leaving no loaded
 * texts to later tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/kaStringTable.h"

namespace {

std::unique_ptr<kaStringFile> ParseFile(const std::string& text) {
  return kaStringFile::Parse(text.data(), text.size());
}

const std::string kDefault =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<Language>\n"
    "  <Shared>from default</Shared>\n"
    "  <OnlyDefault>fallback</OnlyDefault>\n"
    "  <Empty></Empty>\n"
    "</Language>\n";

// The doubled backslashes are C++ escapes: the XML holds a backslash and the letter n, which the
// table must turn into one line break. In Backslashes the file reads a\b \\n; only the last
// backslash pairs with the n, so the one before it and the one in a\b stay.
std::string SelectedFile(const std::string& longText) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<Language>\n"
         "  <Shared>from selected</Shared>\n"
         "  <OneBreak>Line1\\nLine2</OneBreak>\n"
         "  <TwoBreaks>a\\n\\nb</TwoBreaks>\n"
         "  <Edges>\\nx\\</Edges>\n"
         "  <Backslashes>a\\b \\\\n</Backslashes>\n"
         "  <Percent>100% %s %d %n %ls</Percent>\n"
         "  <Accents>Caf\xC3\xA9 \xE2\x80\x93 gr\xC3\xBC\xC3\x9F &amp; &lt;ok&gt;</Accents>\n"
         "  <Long>" +
         longText +
         "</Long>\n"
         "</Language>\n";
}

TEST(kaStringTable, LooksUpSelectedThenDefaultAndTurnsEscapes) {
  const std::string longText(2000, 'w');
  kaStringTable table;
  table.SetFilesForTest(ParseFile(kDefault), ParseFile(SelectedFile(longText)));
  struct Case {
    const wchar_t* key;
    std::wstring expected;
  };
  const Case cases[] = {
      {L"Shared", L"from selected"},
      {L"OnlyDefault", L"fallback"},
      {L"Missing", L""},
      {L"Empty", L""},
      {L"OneBreak", L"Line1\nLine2"},
      {L"TwoBreaks", L"a\n\nb"},
      {L"Edges", L"\nx\\"},
      {L"Backslashes", L"a\\b \\\n"},
      {L"Percent", L"100% %s %d %n %ls"},  // data, never a format
      {L"Accents", L"Caf\u00e9 \u2013 gr\u00fc\u00df & <ok>"},
      {L"Long", std::wstring(longText.begin(), longText.end())},  // whole, not cut
      {L"Caf\u00e9", L""},  // a key that cannot be an element name
      {L"", L""},
      {nullptr, L""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(table.GetString(c.key), c.expected) << (c.key ? c.key : L"(null)");
  }
}

TEST(kaStringTable, ResultsAreIndependentCopies) {
  kaStringTable table;
  // The selected file may be null; both keys then come from the default.
  table.SetFilesForTest(ParseFile(kDefault), nullptr);
  const std::wstring first = table.GetString(L"Shared");
  const std::wstring second = table.GetString(L"OnlyDefault");
  EXPECT_EQ(first, L"from default");
  EXPECT_EQ(second, L"fallback");
}

TEST(kaStringTable, EmptyOrUnreadableFilesGiveEmptyTexts) {
  kaStringTable table;
  EXPECT_EQ(table.GetString(L"Shared"), L"");
  // Three ways to fail: no text at all, elements left open, and well-formed XML whose root is not
  // Language.
  for (std::string text : {"", "<Language><a>", "<Strings><Shared>x</Shared></Strings>"}) {
    EXPECT_EQ(ParseFile(text), nullptr) << text;
  }
  EXPECT_EQ(kaStringFile::Load(L"Media\\Languages\\langXX"), nullptr);
}

TEST(kaStringTable, ThePacksEnglishFileServesBothTables) {
  DeleteStringTable();
  kaStringTable* table = GetStringTable();
  ASSERT_TRUE(table);
  EXPECT_EQ(GetStringTable(), table);
  EXPECT_EQ(table->GetString(L"ButtonYes"), L"") << "nothing loaded yet";
  ASSERT_TRUE(table->LoadDefault());
  EXPECT_EQ(table->GetString(L"ButtonYes"), L"Yes");
  EXPECT_TRUE(table->SetLanguage());
  EXPECT_TRUE(table->SetLanguage()) << "already selected";
  for (const wchar_t* key :
       {L"ButtonYes", L"ButtonNo", L"ButtonOk", L"ButtonCancel", L"ButtonChangePlayer",
        L"ButtonPlay", L"ButtonEndless", L"ButtonOptions", L"ButtonBestNurses", L"ButtonCredits",
        L"ButtonQuit", L"QuitQuestion"}) {
    EXPECT_FALSE(table->GetString(key).empty()) << key;
  }
  DeleteStringTable();
  // A fresh, empty table after the shutdown step.
  EXPECT_EQ(GetStringTable()->GetString(L"ButtonYes"), L"");
  // The lookup above made a new table, so a second delete is needed.
  DeleteStringTable();
}

}  // namespace
