// The name entry: the characters it takes, Backspace, Enter, the maximum
// length, dead keys composed with the next letter, letters that arrive
// composed, the caret's blinking and reading the keyboard in polling mode.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "HeadlessWindow.h"
#include "assets/kaFontCache.h"
#include "assets/kaTextureManager.h"
#include "data/kaGlobals.h"
#include "input/kaDeadKeyTable.h"
#include "kaEngine.h"
#include "ui/kaTextInputBox.h"

namespace {

// Backspace and Enter serve both as key code and as character, which is why Type passes them
// twice. The accents on the next lines are character codes, not key codes.
constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr int kGrave = 96, kAcute = 180, kCircumflex = 94, kTilde = 126, kDiaeresis = 168;
constexpr int kShift = 16;

// Caret phases in binary fractions, so the timer sums are exact.
constexpr float kOnTime = 0.5f, kOffTime = 0.375f, kDt = 0.125f;

// The caret phases above as the game's tuning.
void SetCaretGlobals() {
  static const char kXml[] =
      "<Globals><kaTextInputBox><CarretOnTime>0.5</CarretOnTime>"
      "<CarretOffTime>0.375</CarretOffTime></kaTextInputBox></Globals>";
  SetGlobalsForTest(std::make_unique<kaGlobals>(kXml, std::strlen(kXml)));
}

// Needs no window: the boxes are driven by direct calls and get no font. The caret times are set
// before each test, and the shared dead key table is deleted after it, so the next test builds its
// own.
class TextInputTest : public ::testing::Test {
 protected:
  void SetUp() override { SetCaretGlobals(); }
  void TearDown() override { DeleteDeadKeyTable(); }

  // A typed character; the key code of a letter is its capital, as the
  // keyboard reports it.
  static std::pair<int, int> Char(int c) {
    // For example 'a' (97) gives key 65 with character 97, and 'A' gives 65 for both. Characters
    // from 128 up, such as the acute accent (180), share the one key code 0xDE, so a test using
    // them relies on the character alone.
    return {c >= 'a' && c <= 'z' ? c - 32 : (c < 128 ? c : 0xDE), c};
  }
  // Types each character (Backspace and Enter as their key codes).
  static bool Type(kaTextInputBox& box, const std::vector<int>& chars) {
    bool entered = false;
    for (int c : chars) {
      const auto [key, chr] = (c == kBackspace || c == kEnter) ? std::pair{c, c} : Char(c);
      // HandleKey stands on the left of the || on purpose: the other way round, the characters
      // after an Enter would no longer be typed.
      entered = box.HandleKey(key, chr) || entered;
    }
    return entered;
  }
};

TEST_F(TextInputTest, TakesLettersDigitsSpacesAndComposedLetters) {
  struct Case {
    const char* what;
    std::vector<int> typed;
    std::wstring text;
  };
  // An accent waits for one following character only. In "refused char forgets accent" the '-'
  // adds nothing but still uses up the acute, so the e arrives plain; in "accent used once" the
  // second a is plain for the same reason. Where a pair has no entry, the letter is kept and the
  // accent dropped.
  const Case cases[] = {
      {"plain", {'A', 'n', 'n', ' ', '2', 'z', 'Z', '0', '9'}, L"Ann 2zZ09"},
      {"punctuation refused", {'-', '_', '.', '@', '!', 'x'}, L"x"},
      {"backspace", {'a', 'b', kBackspace, 'c'}, L"ac"},
      {"backspace on empty", {kBackspace, kBackspace, 'q'}, L"q"},
      {"grave a", {kGrave, 'a'}, L"\u00e0"},
      {"acute E", {kAcute, 'E'}, L"\u00c9"},
      {"circumflex o", {kCircumflex, 'o'}, L"\u00f4"},
      {"tilde O", {kTilde, 'O'}, L"\u00d5"},
      {"diaeresis u", {kDiaeresis, 'u'}, L"\u00fc"},
      {"tilde e has no entry", {kTilde, 'e'}, L"e"},
      {"acute n has no entry", {kAcute, 'n'}, L"n"},
      {"diaeresis digit", {kDiaeresis, '5'}, L"5"},
      {"later accent replaces", {kGrave, kAcute, 'e'}, L"\u00e9"},
      {"accent used once", {kGrave, 'a', 'a'}, L"\u00e0a"},
      {"backspace forgets accent", {'x', kGrave, kBackspace, 'a'}, L"a"},
      {"refused char forgets accent", {kAcute, '-', 'e'}, L"e"},
      {"composed letters arrive whole", {0xE9, 0xD6, 0xFF, 0xC0}, L"\u00e9\u00d6\u00ff\u00c0"},
      {"times and divide are no letters", {0xD7, 0xF7, 0xBF, 0xA9}, L""},
      {"accent then composed letter", {kGrave, 0xE9}, L"\u00e9"},
  };
  for (const Case& c : cases) {
    kaTextInputBox box(12, 400, 300, nullptr, nullptr);
    // No case types Enter, so Type must report that nothing was entered.
    EXPECT_FALSE(Type(box, c.typed)) << c.what;
    EXPECT_EQ(box.GetText(), c.text) << c.what;
    EXPECT_EQ(box.GetLength(), int(c.text.size())) << c.what;
    EXPECT_FALSE(box.IsDeadKeyPending()) << c.what;
  }
}

TEST_F(TextInputTest, EachAccentWithSpaceAndUncomposableLetter) {
  for (int accent : {kGrave, kAcute, kCircumflex, kTilde, kDiaeresis}) {
    kaTextInputBox box(12, 400, 300, nullptr, nullptr);
    Type(box, {accent});
    EXPECT_TRUE(box.IsDeadKeyPending()) << accent;
    EXPECT_EQ(box.GetText(), L"") << "the accent alone adds nothing: " << accent;
    // The waiting accent meets the space and is dropped, the second one meets y and is dropped
    // too, and the third joins a. That makes three characters from five typed.
    Type(box, {' ', accent, 'y', accent, 'a'});
    ASSERT_EQ(box.GetLength(), 3) << accent;
    EXPECT_EQ(box.GetText().substr(0, 2), L" y") << accent;
    // The lower-case a with these accents runs from 224 (grave) to 228 (diaeresis), while a plain
    // a is 97.
    EXPECT_GE(int(box.GetText()[2]), 224) << accent;  // every accent composes with a
  }
}

TEST_F(TextInputTest, MaximumLengthAndEnter) {
  kaTextInputBox box(3, 400, 300, nullptr, nullptr);
  EXPECT_EQ(box.id, 3);
  // The first three letters fill the box, d is refused, and the e after the grave is refused
  // together with its accent.
  Type(box, {'a', 'b', 'c', 'd', kGrave, 'e'});
  EXPECT_EQ(box.GetText(), L"abc");
  EXPECT_FALSE(box.IsDeadKeyPending());  // a full box drops the accent too
  EXPECT_TRUE(Type(box, {kEnter}));
  EXPECT_EQ(box.GetText(), L"abc");
  // Backspace frees one place in the full box, so the x fits.
  Type(box, {kBackspace, 'x'});
  EXPECT_EQ(box.GetText(), L"abx");

  box.SetText(L"longer name");
  // SetText keeps to the maximum as well: it cuts the text to three characters, and null clears
  // it.
  EXPECT_EQ(box.GetText(), L"lon");
  box.SetText(nullptr);
  EXPECT_EQ(box.GetText(), L"");

  // A maximum below 1 still leaves room for one character.
  for (int max : {0, -5}) {
    kaTextInputBox tiny(max, 400, 300, nullptr, nullptr);
    EXPECT_EQ(tiny.GetMaxLength(), 1);
    Type(tiny, {'a', 'b'});
    EXPECT_EQ(tiny.GetText(), L"a");
  }
}

// KeyClick returns true when Enter ends the entry. In polling mode it ignores keys handed to it,
// so a key that is also read from the keyboard is not taken twice; an Enter passed this way does
// not raise the done flag either.
TEST_F(TextInputTest, KeysFromTheContainerOnlyWhenNotPolling) {
  kaTextInputBox box(12, 400, 300, nullptr, nullptr);
  EXPECT_FALSE(box.KeyClick('A', 'a'));
  EXPECT_TRUE(box.KeyClick(kEnter, kEnter));
  box.SetPolling(true);
  EXPECT_FALSE(box.KeyClick('B', 'b'));
  EXPECT_FALSE(box.KeyClick(kEnter, kEnter));
  EXPECT_EQ(box.GetText(), L"a");
  EXPECT_FALSE(box.IsEntryDone());
}

TEST_F(TextInputTest, DeadKeyTable) {
  const kaDeadKeyTable* table = GetDeadKeyTable();
  EXPECT_EQ(GetDeadKeyTable(), table);
  for (int c : {kGrave, kAcute, kCircumflex, kTilde, kDiaeresis}) EXPECT_TRUE(table->IsDeadKey(c));
  // The apostrophe and the quotation mark look like accents but are ordinary characters, and 181
  // lies just past the acute (180).
  for (int c : {int('a'), int('\''), int('"'), 0, 181}) EXPECT_FALSE(table->IsDeadKey(c));
  EXPECT_EQ(table->Compose(kTilde, 'a'), 227);
  EXPECT_EQ(table->Compose(kDiaeresis, 'I'), 207);
  EXPECT_EQ(table->Compose(kCircumflex, 'U'), 219);
  // A pair without an entry gives back the letter itself, so a caller need not check first.
  EXPECT_EQ(table->Compose(kTilde, 'U'), 'U');
  EXPECT_EQ(table->Compose(kGrave, 'y'), 'y');
}

TEST_F(TextInputTest, CaretBlinksWithItsTuningTimes) {
  kaTextInputBox box(12, 400, 300, nullptr, nullptr);
  EXPECT_FALSE(box.IsCaretVisible());
  // On for 0.5 s (four updates), off for 0.375 s (three), on again.
  const bool expected[] = {true, true, true, true, false, false, false, true, true};
  // The first update turns the caret on with 0.5 s to run. Updates two to four leave 0.375, 0.25
  // and 0.125; the fifth reaches zero and starts the 0.375 s off phase, which the eighth ends.
  for (size_t i = 0; i < std::size(expected); ++i) {
    box.Update(kDt);
    EXPECT_EQ(box.IsCaretVisible(), expected[i]) << "update " << i + 1;
  }
  // A long frame starts the next phase afresh: the timer is set, not added to.
  box.Update(2.0f);
  EXPECT_FALSE(box.IsCaretVisible());
  box.Update(kDt);
  EXPECT_FALSE(box.IsCaretVisible());
  // The off phase begun by the long frame lasts its full 0.375 s: 0.125 has passed, and these 0.25
  // end it. Had the 2 s been carried over, the caret would have come back sooner.
  box.Update(kOffTime - kDt);
  EXPECT_TRUE(box.IsCaretVisible());
}

// Runs a box inside the engine's real frame loop, with injected keys and a fixed time step, and
// gives drawing tests a window whose pixels can be counted.
class PollingTest : public HeadlessWindow {
 protected:
  void SetUp() override {
    SetCaretGlobals();
    ASSERT_NE(GetEngine(), nullptr);  // the pack, for its fonts
    HeadlessWindow::SetUp();
    // The frame function captures nothing, so it reaches the box through the static sBox.
    // Returning false keeps the engine running.
    hge_->System_SetStateFunc(hgeState::FrameFunc, [] {
      if (sBox) sBox->Update(GetEngine()->Timer_GetDelta());
      return false;
    });
    hge_->Test_SetFixedDelta(kDt);
  }
  void TearDown() override {
    // The box was a local of the test body and is already gone here, so the pointer must not
    // outlive it.
    sBox = nullptr;
    // Fonts and textures are given up while the engine still runs; the base class shuts it down
    // afterwards.
    DeleteFontCache();
    DeleteTextureManager();
    HeadlessWindow::TearDown();
    DeleteDeadKeyTable();
  }
  // Press and release each get a frame of their own, so the box has an update in which to read the
  // press.
  void Key(int key, int chr) {
    hge_->Test_InjectKey(key, chr, true);
    ASSERT_TRUE(hge_->Test_RunFrame());
    hge_->Test_InjectKey(key, chr, false);
    ASSERT_TRUE(hge_->Test_RunFrame());
  }

  static inline kaTextInputBox* sBox = nullptr;
};

TEST_F(PollingTest, ReadsTheKeyboardAndRaisesDoneOnEnter) {
  kaTextInputBox box(12, 400, 300, nullptr, nullptr);
  box.SetPolling(true);
  sBox = &box;
  Key('J', 'J');
  Key(0xBA, kAcute);
  Key(kShift, 0);  // a key without a character is not read
  Key('E', 'e');
  Key(kBackspace, kBackspace);
  Key('O', 'o');
  // The accent and the E leave one letter, which Backspace removes before the o is typed.
  EXPECT_EQ(box.GetText(), L"Jo");
  EXPECT_FALSE(box.IsEntryDone());
  Key(kEnter, kEnter);
  EXPECT_TRUE(box.IsEntryDone());
  Key('X', 'x');
  EXPECT_TRUE(box.IsEntryDone());  // never cleared by the box
  // Enter does not close the box: later letters are still added, so whoever owns it must act on
  // the flag.
  EXPECT_EQ(box.GetText(), L"Jox");
}

TEST_F(PollingTest, CaretIsDrawnOnlyWhenFocusedOrPolling) {
  kaFont* font = GetFontCache()->GetFont(L"Media\\fonts\\20_blue.fnt", 0xFFFFFFFFu);
  ASSERT_FALSE(font->IsEmpty());
  kaTextInputBox box(12, 400, 300, nullptr, font);
  box.SetText(L"Mia");
  // A new box starts with its caret hidden. This update begins the on phase, so the first three
  // counts differ only through focus and polling.
  box.Update(kDt);
  ASSERT_TRUE(box.IsCaretVisible());
  auto lit = [&] {
    // Frame clears to black first, so the count covers just what Render drew.
    Frame([&] { box.Render(); });
    return LitPixels();
  };
  const int textOnly = lit();
  EXPECT_GT(textOnly, 0);
  box.Focus(true);
  const int focused = lit();
  EXPECT_GT(focused, textOnly);
  box.Focus(false);
  box.SetPolling(true);
  EXPECT_EQ(lit(), focused);
  // The whole on phase passes in one update. Polling is still set, so the drop back to the text's
  // own pixels comes from the blinking alone.
  box.Update(kOnTime);  // caret off
  EXPECT_EQ(lit(), textOnly);
}

}  // namespace
