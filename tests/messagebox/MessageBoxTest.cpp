#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "HeadlessWindow.h"
#include "TestPictures.h"
#include "assets/kaFont.h"
#include "assets/kaFontCache.h"
#include "assets/kaTextureManager.h"
#include "data/kaGlobals.h"
#include "data/kaStringTable.h"
#include "hgeGUI.h"
#include "input/kaMouse.h"
#include "kaEngine.h"
#include "scene/kaObject.h"
#include "ui/kaMenuButton.h"
#include "ui/kaMessageBox.h"
#include "ui/kaMessageBoxImg.h"
#include "ui/kaMessageTextBox.h"
#include "ui/kaTextInputBox.h"

namespace {

constexpr float kDimAlpha = 0.6f;
constexpr float kDt = 0.01f;
// menuBGsmall.dds and messagebox.dds.
constexpr float kPanelW = 420, kPanelH = 300;
constexpr float kNamePanelW = 400, kNamePanelH = 240;

std::unique_ptr<kaGlobals> TestGlobals(int nameMaxChars) {
  const std::string xml =
      "<Globals>"
      "<kaMessageBox><BlackFadeAlpha>0.6</BlackFadeAlpha><BlackFadeSpeed>2.0</BlackFadeSpeed>"
      "</kaMessageBox>"
      "<kaMenu><BackSlideSpeed>1500</BackSlideSpeed><BackMoveFadeIn>30</BackMoveFadeIn>"
      "<BackMoveFadeOut>30</BackMoveFadeOut></kaMenu>"
      "<kaProfile><NameMaxChars>" +
      std::to_string(nameMaxChars) + "</NameMaxChars></kaProfile></Globals>";
  return std::make_unique<kaGlobals>(xml.data(), xml.size());
}

kaTextureEntry* Texture(const wchar_t* name) { return GetTextureManager()->GetTexture(name); }
kaTextureEntry* Sheet() { return Texture(L"Media\\Textures\\gui\\DAMINIBUTTONS.dds"); }

class MessageBoxTest : public HeadlessWindow {
 protected:
  void SetUp() override {
    HeadlessWindow::SetUp();
    // Attaches the pack beside the test program: fonts, language files and
    // the pictures as the pack builder draws them.
    ASSERT_NE(GetEngine(), nullptr);
    SetGlobalsForTest(TestGlobals(12));
  }
  void TearDown() override {
    DeleteFontCache();
    DeleteMouse();
    HeadlessWindow::TearDown();
  }

  // One frame of input, then the box's update.
  void Step(kaMessageBox& box, float dt = kDt) {
    ASSERT_TRUE(hge_->Test_RunFrame());
    GetMouse()->UpdatePosition();
    box.Update(dt);
  }
  // Steps until the box leaves the state (at most seconds); the time taken.
  float StepWhile(kaMessageBox& box, int state, float seconds = 3.0f) {
    float t = 0;
    while (box.GetState() == state && t < seconds) {
      Step(box);
      t += kDt;
    }
    return t;
  }
  void Click(kaMessageBox& box, float x, float y) {
    hge_->Test_InjectMouseMove(x, y);
    Step(box);
    hge_->Test_InjectMouseButton(hgeKey::LButton, true);
    Step(box);
    hge_->Test_InjectMouseButton(hgeKey::LButton, false);
    Step(box);
  }
  void Type(kaMessageBox& box, int key, int character) {
    hge_->Test_InjectKey(key, character, true);
    Step(box);
    hge_->Test_InjectKey(key, 0, false);
    Step(box);
  }
  static kaMenuButton* Button(const kaMessageBox& box, int id) {
    return box.GetControls() ? dynamic_cast<kaMenuButton*>(box.GetControls()->GetCtrl(id))
                             : nullptr;
  }
};

TEST_F(MessageBoxTest, ClosedBoxDrawsAndDoesNothing) {
  kaMessageBox box(Sheet());
  EXPECT_TRUE(box.IsClosed());
  EXPECT_EQ(box.GetResult(), 0);
  const float x = box.GetPanel()->GetX(), y = box.GetPanel()->GetY();
  box.Update(1.0f);
  box.Close();  // nothing to close
  EXPECT_TRUE(box.IsClosed());
  EXPECT_EQ(box.GetPanel()->GetX(), x);
  EXPECT_EQ(box.GetPanel()->GetY(), y);
  Frame([&] { box.Render(); });
  EXPECT_EQ(LitPixels(), 0);
}

// Slides in over a fading dim, waits, slides out below the screen.
TEST_F(MessageBoxTest, SlideInAndOutReachTheirEnds) {
  kaMessageBox box(Sheet());
  box.Show(L"Quit the game?", L"Yes", L"No");
  EXPECT_TRUE(box.IsOpening());
  EXPECT_FLOAT_EQ(box.GetPanel()->GetX(), kW / 2.0f);
  EXPECT_FLOAT_EQ(box.GetPanel()->GetY(), -kPanelH);
  EXPECT_FLOAT_EQ(box.GetDim()->GetAlpha(), 0.0f);

  // 600 px at up to 1500 px/s, easing over 30% at each end: 0.64 s.
  const float opening = StepWhile(box, kaMessageBox::kOpening);
  EXPECT_NEAR(opening, 0.64f, 0.05f);
  EXPECT_EQ(box.GetState(), kaMessageBox::kWaiting);
  EXPECT_FLOAT_EQ(box.GetPanel()->GetX(), kW / 2.0f);
  EXPECT_FLOAT_EQ(box.GetPanel()->GetY(), kH / 2.0f);
  EXPECT_FLOAT_EQ(box.GetDim()->GetAlpha(), kDimAlpha);

  // Waiting lasts until a click or Close.
  for (int i = 0; i < 50; ++i) Step(box);
  EXPECT_EQ(box.GetState(), kaMessageBox::kWaiting);

  box.Close();
  EXPECT_TRUE(box.IsClosing());
  const float closing = StepWhile(box, kaMessageBox::kClosing);
  EXPECT_NEAR(closing, 0.64f, 0.05f);
  EXPECT_TRUE(box.IsClosed());
  EXPECT_FLOAT_EQ(box.GetPanel()->GetY(), kH + kPanelH);
  EXPECT_FLOAT_EQ(box.GetDim()->GetAlpha(), 0.0f);
  EXPECT_EQ(box.GetResult(), 0);
}

// One button in the middle; two at a quarter and three quarters of the
// panel; whichever lone button there is sits in the middle.
TEST_F(MessageBoxTest, ButtonsAreLaidOutOnThePanel) {
  struct Case {
    const wchar_t* label1;
    const wchar_t* label2;
    float x1, x2;  // expected x of buttons 1 and 2 relative to the panel centre
  };
  const Case cases[] = {
      {L"Yes", L"No", -kPanelW / 4, kPanelW / 4},
      {L"OK", nullptr, 0, 0},
      {nullptr, L"Cancel", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.label1 ? "1" : "-") << (c.label2 ? "2" : "-"));
    kaMessageBox box(Sheet());
    box.Show(L"Text", c.label1, c.label2);
    EXPECT_EQ(box.HasFirstButton(), c.label1 != nullptr);
    EXPECT_EQ(box.HasSecondButton(), c.label2 != nullptr);
    EXPECT_EQ(Button(box, 1) != nullptr, c.label1 != nullptr);
    EXPECT_EQ(Button(box, 2) != nullptr, c.label2 != nullptr);
    StepWhile(box, kaMessageBox::kOpening);
    const float buttonY = kH / 2.0f + kPanelH / 2 - 52;
    if (kaMenuButton* b = Button(box, 1)) {
      EXPECT_FLOAT_EQ(b->GetX(), kW / 2.0f + c.x1);
      EXPECT_FLOAT_EQ(b->GetY(), buttonY);
      EXPECT_EQ(b->GetText(), c.label1);
      EXPECT_TRUE(b->rect.TestPoint(b->GetX(), b->GetY()));
    }
    if (kaMenuButton* b = Button(box, 2)) {
      EXPECT_FLOAT_EQ(b->GetX(), kW / 2.0f + c.x2);
      EXPECT_FLOAT_EQ(b->GetY(), buttonY);
      EXPECT_EQ(b->GetText(), c.label2);
    }
  }
}

// Clicks while the panel slides in are not seen; a click on button 2 once
// it waits answers 2, closes the box and the answer stays.
TEST_F(MessageBoxTest, ClickAnswersOnlyWhileWaiting) {
  kaMessageBox box(Sheet());
  box.Show(L"Quit the game?", L"Yes", L"No");
  Step(box);
  ASSERT_TRUE(box.IsOpening());
  const kaMenuButton* no = Button(box, 2);
  ASSERT_NE(no, nullptr);
  Click(box, no->GetX(), no->GetY());
  EXPECT_TRUE(box.IsOpening());
  EXPECT_EQ(box.GetResult(), 0);

  StepWhile(box, kaMessageBox::kOpening);
  for (int i = 0; i < 5; ++i) Step(box);
  EXPECT_EQ(box.GetState(), kaMessageBox::kWaiting);
  EXPECT_EQ(box.GetResult(), 0);

  Click(box, no->GetX(), no->GetY());
  EXPECT_EQ(box.GetResult(), 2);
  EXPECT_TRUE(box.IsClosing());
  StepWhile(box, kaMessageBox::kClosing);
  EXPECT_TRUE(box.IsClosed());
  EXPECT_EQ(box.GetResult(), 2);
}

// The answer of one showing is not read as the answer of the next.
TEST_F(MessageBoxTest, ShowClearsThePreviousAnswer) {
  kaMessageBox box(Sheet());
  box.Show(L"First?", L"Yes", L"No");
  StepWhile(box, kaMessageBox::kOpening);
  Click(box, Button(box, 1)->GetX(), Button(box, 1)->GetY());
  ASSERT_EQ(box.GetResult(), 1);
  StepWhile(box, kaMessageBox::kClosing);

  box.Show(L"Second?", L"Yes", L"No");
  EXPECT_EQ(box.GetResult(), 0);
  EXPECT_TRUE(box.IsOpening());
  // Closed by its owner before any click: still no answer.
  Step(box);
  box.Close();
  StepWhile(box, kaMessageBox::kClosing);
  EXPECT_TRUE(box.IsClosed());
  EXPECT_EQ(box.GetResult(), 0);
}

TEST_F(MessageBoxTest, YesNoTakesTheLanguageTexts) {
  ASSERT_TRUE(GetStringTable()->LoadDefault());
  kaMessageBox box(Sheet());
  box.ShowYesNo(L"Sure?");
  ASSERT_NE(Button(box, 1), nullptr);
  ASSERT_NE(Button(box, 2), nullptr);
  EXPECT_EQ(Button(box, 1)->GetText(), GetStringTable()->GetString(L"ButtonYes"));
  EXPECT_EQ(Button(box, 2)->GetText(), GetStringTable()->GetString(L"ButtonNo"));
  EXPECT_FALSE(Button(box, 1)->GetText().empty());
  DeleteStringTable();
}

// Percent signs are text: "%%" shows two signs, not one, and "%s" or "%n"
// is harmless.
TEST_F(MessageBoxTest, TextWithPercentSignsIsDrawnLiterally) {
  // Pixels of the panel that the text changes.
  std::vector<uint32_t> blank;
  auto textPixels = [&](const wchar_t* text) {
    kaMessageBox box(Sheet());
    box.SetDimmed(false);
    box.Show(text, nullptr, nullptr);
    StepWhile(box, kaMessageBox::kOpening);
    EXPECT_EQ(box.GetText(), text);
    Frame([&] { box.Render(); });
    const std::vector<uint32_t>& frame = hge_->Test_GetFrame();
    if (blank.empty()) blank = frame;
    int changed = 0;
    for (size_t i = 0; i < frame.size(); ++i) changed += frame[i] != blank[i];
    return changed;
  };
  ASSERT_EQ(textPixels(L""), 0);
  const int one = textPixels(L"50%");
  const int two = textPixels(L"50%%");
  EXPECT_GT(one, 0);
  EXPECT_GT(two, one);
  EXPECT_GT(textPixels(L"%s %n %ls %d"), 0);
}

TEST_F(MessageBoxTest, PictureBoxSlidesToAnyPointWithAnyHotSpot) {
  kaMessageBoxImg box(Texture(L"Media\\Textures\\gui\\menuBGsmall.dds"), Sheet(),
                      Texture(L"Media\\Textures\\Tutorial\\bolacha cara_senhora com figura "
                              L"gastronomica.dds"));
  Frame([&] { box.Render(); });
  EXPECT_EQ(LitPixels(), 0);

  // Top-right corner to (720, 50).
  box.ShowAt(1.0f, 0.0f, 720.0f, 50.0f, L"Drag the patient to a bed.", L"OK", nullptr);
  EXPECT_FLOAT_EQ(box.GetPanel()->GetX(), 720.0f);
  EXPECT_FLOAT_EQ(box.GetPanel()->GetY(), -kPanelH);
  StepWhile(box, kaMessageBox::kOpening);
  ASSERT_EQ(box.GetState(), kaMessageBox::kWaiting);
  EXPECT_FLOAT_EQ(box.GetPanel()->GetX(), 720.0f);
  EXPECT_FLOAT_EQ(box.GetPanel()->GetY(), 50.0f);
  const float left = 720.0f - kPanelW;
  EXPECT_FLOAT_EQ(box.GetPicture()->GetX(), left + kPanelW / 2);
  EXPECT_FLOAT_EQ(box.GetPicture()->GetY(), 50.0f + 9.0f);
  EXPECT_FLOAT_EQ(Button(box, 1)->GetX(), left + kPanelW / 2);
  EXPECT_FLOAT_EQ(Button(box, 1)->GetY(), 50.0f + kPanelH - 52);
  // The panel's top-right corner is drawn at the point.
  Frame([&] { box.Render(); });
  EXPECT_NE(Pixel(715, 150), 0u);
  EXPECT_EQ(Pixel(725, 150), 0u);  // the dim over a black frame

  // Show: centred at the screen centre again.
  box.Show(L"Well done!", nullptr, nullptr);
  StepWhile(box, kaMessageBox::kOpening);
  EXPECT_FLOAT_EQ(box.GetPanel()->GetPivotX(), 0.5f);
  EXPECT_FLOAT_EQ(box.GetPanel()->GetX(), kW / 2.0f);
  EXPECT_FLOAT_EQ(box.GetPanel()->GetY(), kH / 2.0f);
  EXPECT_FLOAT_EQ(box.GetPicture()->GetY(), kH / 2.0f - kPanelH / 2 + 9.0f);
}

std::unique_ptr<kaMessageTextBox> NewNameBox() {
  return std::make_unique<kaMessageTextBox>(Sheet());
}

// The name typed, then Enter: answer 1 with the name in the entry; the next
// showing starts with a fresh, empty entry and no answer.
TEST_F(MessageBoxTest, NameBoxAnswersOneOnEnter) {
  auto box = NewNameBox();
  box->Show(L"Your name?", L"OK", L"Cancel");
  ASSERT_NE(box->GetInput(), nullptr);
  EXPECT_TRUE(box->GetInput()->IsPolling());
  EXPECT_EQ(box->GetInput()->GetMaxLength(), 12);
  StepWhile(*box, kaMessageBox::kOpening);
  Type(*box, 'B', 'B');
  Type(*box, 'O', 'o');
  EXPECT_EQ(box->GetInput()->GetText(), L"Bo");
  EXPECT_EQ(box->GetState(), kaMessageBox::kWaiting);
  Type(*box, hgeKey::Enter, 13);
  EXPECT_EQ(box->GetResult(), 1);
  EXPECT_TRUE(box->IsClosing());
  EXPECT_EQ(box->GetInput()->GetText(), L"Bo");
  StepWhile(*box, kaMessageBox::kClosing);
  EXPECT_TRUE(box->IsClosed());
  EXPECT_EQ(box->GetResult(), 1);

  box->Show(L"Your name?", L"OK", L"Cancel");
  EXPECT_EQ(box->GetResult(), 0);
  ASSERT_NE(box->GetInput(), nullptr);
  EXPECT_EQ(box->GetInput()->GetText(), L"");
  EXPECT_FALSE(box->GetInput()->IsEntryDone());

  // Enter on an empty entry answers 1 all the same; the owner checks the name.
  StepWhile(*box, kaMessageBox::kOpening);
  Type(*box, hgeKey::Enter, 13);
  EXPECT_EQ(box->GetResult(), 1);
  EXPECT_TRUE(box->IsClosing());
}

// The typed name reads on the entry's white field: dark letters, not white.
TEST_F(MessageBoxTest, TheTypedNameShowsOnTheField) {
  auto box = NewNameBox();
  box->SetDimmed(false);
  box->Show(L"Your name?", L"OK", L"Cancel");
  StepWhile(*box, kaMessageBox::kOpening);
  const hgeRect field = box->GetInput()->rect;
  auto darkInField = [&] {
    Frame([&] { box->Render(); });
    int dark = 0;
    for (int y = int(field.y1) + 6; y < int(field.y2) - 6; ++y) {
      for (int x = int(field.x1) + 24; x < int(field.x2) - 24; ++x) {
        const uint32_t p = Pixel(x, y);
        dark += ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 300;
      }
    }
    return dark;
  };
  const int empty = darkInField();
  for (char c : {'W', 'W', 'W'}) Type(*box, c, c);
  EXPECT_GT(darkInField(), empty + 100);
}

TEST_F(MessageBoxTest, NameBoxSecondButtonAnswersTwo) {
  auto box = NewNameBox();
  box->Show(L"Your name?", L"OK", L"Cancel");
  StepWhile(*box, kaMessageBox::kOpening);
  Type(*box, 'A', 'a');
  Click(*box, Button(*box, 2)->GetX(), Button(*box, 2)->GetY());
  EXPECT_EQ(box->GetResult(), 2);
  EXPECT_TRUE(box->IsClosing());
}

// The entry sits on the panel's centre line, halfway between the text's
// first line and the top of the buttons, with one, two, a lone second or no
// button at all.
TEST_F(MessageBoxTest, NameBoxPlacesTheEntryAboveTheButtons) {
  struct Case {
    const wchar_t* label1;
    const wchar_t* label2;
  };
  const Case cases[] = {
      {L"OK", L"Cancel"}, {L"OK", nullptr}, {nullptr, L"Cancel"}, {nullptr, nullptr}};
  const float lineHeight =
      GetFontCache()->GetFont(L"Media\\fonts\\20_blue.fnt", 0xFFFFFFFFu)->GetLineHeight();
  const float top = kH / 2.0f - kNamePanelH / 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.label1 ? "1" : "-") << (c.label2 ? "2" : "-"));
    auto box = NewNameBox();
    box->Show(L"Your name?", c.label1, c.label2);
    StepWhile(*box, kaMessageBox::kOpening);
    ASSERT_EQ(box->GetState(), kaMessageBox::kWaiting);
    EXPECT_FLOAT_EQ(box->GetPanel()->GetFrameWidth(), kNamePanelW);
    const kaObject* frame = box->GetInput()->GetFrame();
    EXPECT_FLOAT_EQ(frame->GetX(), kW / 2.0f);
    // Without buttons, the line their centres would sit on.
    kaMenuButton* button = c.label1 ? Button(*box, 1) : Button(*box, 2);
    const float buttonH = button ? button->GetHeight() : 0.0f;
    EXPECT_TRUE(!button || buttonH > 0.0f);
    const float buttonRow = top + kNamePanelH - 52;
    const float below = c.label1 || c.label2 ? buttonRow - buttonH / 2 : buttonRow;
    EXPECT_FLOAT_EQ(frame->GetY(), (top + lineHeight + below) / 2.0f);
    Frame([&] { box->Render(); });
  }
}

TEST_F(MessageBoxTest, NameLengthIsAtLeastOne) {
  const int cases[][2] = {{12, 12}, {3, 3}, {1, 1}, {0, 1}, {-4, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c[0]);
    SetGlobalsForTest(TestGlobals(c[0]));
    auto box = NewNameBox();
    EXPECT_EQ(box->GetMaxChars(), c[1]);
    box->Show(L"Your name?", L"OK", nullptr);
    EXPECT_EQ(box->GetInput()->GetMaxLength(), c[1]);
  }
}

// A question over a dimmed scene, saved for a look.
TEST_F(MessageBoxTest, ScreenshotOverDimmedScene) {
  // The scene: a light floor with two coloured beds.
  kaObject floor(0, 0, float(kW), float(kH));
  floor.GetSprite()->SetColor(0xFFE8E0D0u);
  kaObject bed1(60, 60, 160, 90), bed2(580, 440, 160, 90);
  bed1.GetSprite()->SetColor(0xFF40A0E0u);
  bed2.GetSprite()->SetColor(0xFFE05080u);

  kaMessageBox box(Sheet());
  box.Show(L"Do you really want to quit? 100% of today's progress is kept.", L"Yes", L"No");
  StepWhile(box, kaMessageBox::kOpening);
  for (int i = 0; i < 20; ++i) Step(box);
  ASSERT_FLOAT_EQ(box.GetDim()->GetAlpha(), kDimAlpha);

  Frame([&] {
    floor.Render();
    bed1.Render();
    bed2.Render();
    box.Render();
  });
  // The floor darkened to 40%, the panel's cream face lit.
  EXPECT_TRUE(NearColour(Pixel(20, 300), 0x5D5A53, 3));
  EXPECT_TRUE(NearColour(Pixel(100, 100), 0x1A4059, 3));
  EXPECT_GT(int(Pixel(400, 170) >> 16), 0xE0);

  ASSERT_TRUE(SaveFramePng(hge_->Test_GetFrame(), kW, kH, "messagebox.png"));
}

}  // namespace
