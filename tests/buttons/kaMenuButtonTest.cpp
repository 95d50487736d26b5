// Menu buttons driven through the gui container with injected mouse input:
// hover, clicks, disabled and hidden buttons, the state frames, the value
// box layout, literal captions and the icon variant; and the pack's button
// sheets and menu sounds.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "HeadlessWindow.h"
#include "PicturesButtons.h"
#include "SoundsMenu.h"
#include "TestFolders.h"
#include "TestPictures.h"
#include "assets/kaFontCache.h"
#include "assets/kaTextureManager.h"
#include "audio/kaSound.h"
#include "hgeGUI.h"
#include "input/kaMouse.h"
#include "kaEngine.h"
#include "scene/kaMovementLinear.h"
#include "ui/kaMenuButton.h"
#include "ui/kaMenuButtonAttach.h"
#include "ui/kaMenuButtonImg.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
const wchar_t* const kMedio = L"Media\\Textures\\gui\\montage_mediobutton.dds";
const wchar_t* const kInsert = L"Media\\Textures\\gui\\montage_insertbutton.dds";
// 2 x 2 cells of 8 x 8 pixels, cell n an opaque grey of 0x30 * (n + 1).
const wchar_t* const kQuad = L"Media\\Tests\\quad.dds";
// 4 cells of 2 x 2 pixels in one row, cell n an opaque blue of 0x40 * (n + 1).
const wchar_t* const kIcons = L"Media\\Tests\\icons.dds";

uint32_t QuadColour(int n) { return 0x303030u * uint32_t(n + 1); }
uint32_t IconColour(int n) { return 0x40u * uint32_t(n + 1) - 1; }

class ButtonTest : public HeadlessWindow {
 protected:
  void SetUp() override {
    // The pack: its fonts, button sheets and menu sounds.
    ASSERT_NE(GetEngine(), nullptr);
    HeadlessWindow::SetUp();
    // The test sheets, which the pack lacks, from a folder of this test.
    const std::string folder = MakeTestFolder("button_media");
    std::vector<uint32_t> quad(16 * 16), icons(8 * 2);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x)
        quad[size_t(y * 16 + x)] = 0xFF000000u | QuadColour(y / 8 * 2 + x / 8);
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 8; ++x) icons[size_t(y * 8 + x)] = 0xFF000000u | IconColour(x / 2);
    ASSERT_TRUE(WriteTestPicture(folder + "/Media/Tests/quad.dds", quad, 16, 16));
    ASSERT_TRUE(WriteTestPicture(folder + "/Media/Tests/icons.dds", icons, 8, 2));
    hge_->Test_SetBaseFolder(folder);
    hge_->Test_SetFixedDelta(kDt);
    hge_->System_SetStateFunc(hgeState::FrameFunc, OnFrame);
    // A service of its own: an earlier test may have shut one down.
    InstallSoundForTest(std::make_unique<kaSound>());
    ASSERT_TRUE(GetSound()->Init());
    current_ = this;
    gui_ = std::make_unique<hgeGUI>();
  }
  void TearDown() override {
    gui_.reset();
    current_ = nullptr;
    hge_->System_SetStateFunc(hgeState::FrameFunc, nullptr);
    InstallSoundForTest(nullptr);
    DeleteMouse();
    DeleteFontCache();
    DeleteTextureManager();
    HeadlessWindow::TearDown();
  }

  static bool OnFrame() {
    GetMouse()->UpdatePosition();
    current_->clicked_ = current_->gui_->Update(kDt);
    return false;
  }
  // One frame after the input; the id the container reported in it.
  int Step() {
    EXPECT_TRUE(hge_->Test_RunFrame());
    return clicked_;
  }
  int MoveTo(float x, float y) {
    hge_->Test_InjectMouseMove(x, y);
    return Step();
  }
  int Left(bool down) {
    hge_->Test_InjectMouseButton(hgeKey::LButton, down);
    return Step();
  }

  kaTextureEntry* Texture(const wchar_t* name) { return GetTextureManager()->GetTexture(name); }
  // A medio button of id 1 centred on (400, 300): 200 x 52, rectangle
  // (300, 274)-(500, 326). The container owns it.
  kaMenuButton* AddMedio(int id = 1, float x = 400, float y = 300) {
    auto* b = new kaMenuButton(L"Play", id, x, y, Texture(kMedio), nullptr, 3, 3, 1);
    gui_->AddCtrl(b);
    return b;
  }
  kaFont* PackFont() { return GetFontCache()->GetFont(L"Media\\fonts\\20_pink.fnt", 0xFFFFFFFFu); }

  static ButtonTest* current_;
  std::unique_ptr<hgeGUI> gui_;
  int clicked_ = 0;
};
ButtonTest* ButtonTest::current_ = nullptr;

TEST_F(ButtonTest, SheetsAndSoundsOfThePack) {
  const std::vector<Picture> pictures = ButtonPictures();
  ASSERT_EQ(pictures.size(), 2u);
  struct Sheet {
    const char* name;
    int frames, frameW, frameH;
  };
  const Sheet sheets[] = {{"Media/Textures/gui/montage_mediobutton.dds", 3, 200, 52},
                          {"Media/Textures/gui/montage_insertbutton.dds", 1, 200, 44}};
  for (size_t i = 0; i < pictures.size(); ++i) {
    SCOPED_TRACE(sheets[i].name);
    EXPECT_EQ(pictures[i].name, sheets[i].name);
    ASSERT_EQ(pictures[i].width, sheets[i].frames * sheets[i].frameW);
    ASSERT_EQ(pictures[i].height, sheets[i].frameH);
    std::vector<uint32_t> argb;
    ASSERT_TRUE(RenderPicture(pictures[i], argb));
    const int w = pictures[i].width, fw = sheets[i].frameW, fh = sheets[i].frameH;
    std::vector<uint32_t> centres;
    for (int f = 0; f < sheets[i].frames; ++f) {
      // Rounded: the corners are clear, the face is opaque.
      EXPECT_EQ(argb[size_t(f * fw)] >> 24, 0u);
      EXPECT_EQ(argb[size_t((fh - 1) * w + f * fw + fw - 1)] >> 24, 0u);
      const uint32_t centre = argb[size_t(fh / 2 * w + f * fw + fw / 2)];
      EXPECT_EQ(centre >> 24, 0xFFu);
      centres.push_back(centre);
    }
    // Normal, highlighted and pressed look different.
    for (size_t a = 0; a < centres.size(); ++a)
      for (size_t b = a + 1; b < centres.size(); ++b) EXPECT_NE(centres[a], centres[b]);
  }

  // The buttons' two, then the menus' fly sounds.
  const std::vector<Sound> sounds = MenuSounds();
  ASSERT_EQ(sounds.size(), 5u);
  EXPECT_EQ(sounds[0].name, "Media/Audio/MenuTick.ogg");
  EXPECT_EQ(sounds[1].name, "Media/Audio/MenuSelect.ogg");
  EXPECT_EQ(sounds[2].name, "Media/Audio/MenuButtonFlyIn.ogg");
  EXPECT_EQ(sounds[3].name, "Media/Audio/MenuButtonFlyOut.ogg");
  EXPECT_EQ(sounds[4].name, "Media/Audio/MenuWindowFlyOut.ogg");
  EXPECT_LE(sounds[0].frames, sounds[0].rate / 10);  // a short tick
  EXPECT_LE(sounds[1].frames, sounds[1].rate);
  for (const Sound& s : sounds) {
    SCOPED_TRACE(s.name);
    const auto samples = SynthesiseSound(s);
    float peak = 0;
    for (float v : samples[0]) peak = std::max(peak, std::fabs(v));
    EXPECT_GT(peak, 0.1f);
    EXPECT_LE(peak, 0.9f);                           // soft, never clipping
    EXPECT_LT(std::fabs(samples[0].back()), 0.01f);  // ends in silence: no click
  }
}

TEST_F(ButtonTest, HoverHighlightsTakesFocusAndReplaysOneTick) {
  kaMenuButton* other = AddMedio(2, 400, 100);
  kaMenuButton* button = AddMedio(1);
  EXPECT_EQ(button->rect.x1, 300.0f);
  EXPECT_EQ(button->rect.y1, 274.0f);
  EXPECT_EQ(button->rect.x2, 500.0f);
  EXPECT_EQ(button->rect.y2, 326.0f);
  gui_->SetFocus(2);
  EXPECT_TRUE(other->IsHighlighted());

  MoveTo(10, 10);
  EXPECT_FALSE(button->IsHighlighted());
  EXPECT_EQ(MoveTo(400, 300), 0);
  EXPECT_TRUE(button->IsHighlighted());
  EXPECT_EQ(gui_->GetFocus(), 1);
  EXPECT_FALSE(other->IsHighlighted());
  const unsigned int first = button->GetTickSound();
  ASSERT_NE(first, 0u);
  EXPECT_TRUE(GetSound()->IsPlaying(first));
  kaSoundStreamState state;
  ASSERT_TRUE(GetSound()->Test_GetStreamState(first, state));
  EXPECT_EQ(state.fileName, L"Media\\Audio\\MenuTick.ogg");

  // Moving about inside plays nothing more.
  MoveTo(420, 310);
  EXPECT_EQ(button->GetTickSound(), first);

  MoveTo(400, 400);
  EXPECT_FALSE(button->IsHighlighted());
  MoveTo(400, 300);
  EXPECT_TRUE(button->IsHighlighted());
  // The first tick, done or still playing, is gone: one fresh tick plays.
  const unsigned int second = button->GetTickSound();
  ASSERT_NE(second, 0u);
  EXPECT_TRUE(GetSound()->IsPlaying(second));
  if (second != first) {
    EXPECT_FALSE(GetSound()->Test_GetStreamState(first, state));
  }

  // Focus given by the container highlights as well, taking it away clears.
  button->Focus(false);
  EXPECT_FALSE(button->IsHighlighted());
  button->Enter();
  EXPECT_TRUE(button->IsHighlighted());
  button->Leave();
  EXPECT_FALSE(button->IsHighlighted());
}

TEST_F(ButtonTest, ClickTable) {
  struct Case {
    const char* what;
    bool fireOnPress;
    float pressX, releaseX;  // y is 300; 300..500 is inside
    int onPress, onRelease;
  };
  const Case cases[] = {
      {"press and release inside", false, 400, 450, 0, 1},
      {"press inside, release outside", false, 400, 600, 0, 0},
      {"press outside, release inside", false, 200, 400, 0, 0},
      {"release on the far edge (outside)", false, 400, 500, 0, 0},
      {"fire on press, release inside", true, 400, 400, 1, 0},
      {"fire on press, release outside", true, 400, 600, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gui_ = std::make_unique<hgeGUI>();
    kaMenuButton* button = AddMedio(1);
    button->SetFireOnPress(c.fireOnPress);
    MoveTo(c.pressX, 300);
    EXPECT_EQ(Left(true), c.onPress);
    const bool inside = c.pressX >= 300 && c.pressX < 500;
    EXPECT_EQ(button->IsPressed(), inside);
    EXPECT_EQ(button->GetSelectSound() != 0, inside);
    // The press frame shows while the button is held, even off the button.
    MoveTo(c.releaseX, 300);
    EXPECT_EQ(button->IsPressed(), inside);
    EXPECT_EQ(Left(false), c.onRelease);
    EXPECT_FALSE(button->IsPressed());
  }
}

TEST_F(ButtonTest, DisabledOrHiddenTakesNothingAndPlaysNothing) {
  for (bool hidden : {false, true}) {
    SCOPED_TRACE(hidden ? "hidden" : "disabled");
    gui_ = std::make_unique<hgeGUI>();
    kaMenuButton* button = AddMedio(1);
    button->SetFireOnPress(true);
    (hidden ? button->bVisible : button->bEnabled) = false;
    MoveTo(400, 300);
    EXPECT_EQ(Left(true), 0);
    EXPECT_EQ(Left(false), 0);
    // The container may call anyway: the button still takes nothing.
    button->MouseOver(true);
    EXPECT_FALSE(button->MouseLButton(true));
    EXPECT_FALSE(button->MouseLButton(false));
    EXPECT_FALSE(button->IsHighlighted());
    EXPECT_FALSE(button->IsPressed());
    EXPECT_NE(gui_->GetFocus(), 1);
    EXPECT_EQ(button->GetTickSound(), 0u);
    EXPECT_EQ(button->GetSelectSound(), 0u);
  }

  // Taken away while held: the release reports nothing and lets go.
  gui_ = std::make_unique<hgeGUI>();
  kaMenuButton* button = AddMedio(1);
  MoveTo(400, 300);
  Left(true);
  ASSERT_TRUE(button->IsPressed());
  button->bEnabled = false;
  EXPECT_EQ(Left(false), 0);
  EXPECT_FALSE(button->IsPressed());
  button->bEnabled = true;
  EXPECT_EQ(button->GetStateFrame(), 1);  // highlighted, not pressed
}

TEST_F(ButtonTest, FrameChoiceTable) {
  // Distinct frames of a 2 x 2 sheet, each its own grey.
  kaMenuButton button(nullptr, 1, 400, 300, Texture(kQuad), nullptr, 4, 2, 2);
  button.SetFrames(0, 3, 1, 2);
  struct Case {
    bool enabled, pressed, highlighted;
    int frame;
  };
  const Case cases[] = {
      {true, false, false, 0}, {true, false, true, 1},   {true, true, false, 2},
      {true, true, true, 2},   {false, false, false, 3}, {false, true, true, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.enabled << c.pressed << c.highlighted);
    button.bEnabled = true;
    button.MouseLButton(c.pressed);
    c.highlighted ? button.Enter() : button.Leave();
    button.bEnabled = c.enabled;
    Frame([&] { button.Render(); });
    EXPECT_EQ(button.GetStateFrame(), c.frame);
    EXPECT_EQ(button.GetImage()->GetCurrentFrame(), c.frame);
    EXPECT_TRUE(NearColour(Pixel(400, 300), QuadColour(c.frame)));
    EXPECT_EQ(Pixel(410, 300), 0u);  // an 8 x 8 frame about the centre
  }
  // RenderAt displaces the image.
  Frame([&] { button.RenderAt(-100, 50); });
  EXPECT_TRUE(NearColour(Pixel(300, 350), QuadColour(3)));

  // An animation of the image's own keeps its frame whatever the state.
  button.bEnabled = true;
  button.Enter();
  button.GetImage()->SetSequence({3, 2});
  button.GetImage()->SetFps(0.5f);
  button.GetImage()->Play();
  ASSERT_TRUE(button.GetImage()->IsPlaying());
  Frame([&] { button.Render(); });
  EXPECT_EQ(button.GetImage()->GetCurrentFrame(), 3);
  EXPECT_TRUE(NearColour(Pixel(400, 300), QuadColour(3)));
}

TEST_F(ButtonTest, RectangleFollowsTheImageAndHitTestIsPixelExact) {
  kaMenuButton* button = AddMedio(1);
  button->SetPosition(200, 100);
  EXPECT_EQ(button->GetX(), 200.0f);
  EXPECT_EQ(button->GetImage()->GetY(), 100.0f);
  EXPECT_EQ(button->rect.x1, 100.0f);
  EXPECT_EQ(button->rect.y2, 126.0f);
  button->GetImage()->SetScale(0.5f);
  button->Update(kDt);
  EXPECT_EQ(button->GetWidth(), 100.0f);
  EXPECT_EQ(button->GetHeight(), 26.0f);
  EXPECT_EQ(button->rect.x1, 150.0f);
  EXPECT_EQ(button->rect.y1, 87.0f);
  button->GetImage()->SetScale(1.0f);
  button->Update(kDt);
  // The rounded corner is clear; the face is not.
  EXPECT_TRUE(button->HitTest(200, 100));
  EXPECT_FALSE(button->HitTest(100.5f, 74.5f));
  EXPECT_FALSE(button->HitTest(301, 100));

  // A fly-in moves image and rectangle together until it is done.
  button->SetMovement(std::make_unique<kaMovementLinear>(400.0f, 300.0f, 600.0f));
  EXPECT_TRUE(button->IsMoving());
  for (int i = 0; i < 120 && button->IsMoving(); ++i) Step();
  EXPECT_FALSE(button->IsMoving());
  EXPECT_EQ(button->GetX(), 400.0f);
  EXPECT_EQ(button->rect.x1, 300.0f);
  EXPECT_EQ(MoveTo(400, 300), 0);
  Left(true);
  EXPECT_EQ(Left(false), 1);
}

TEST_F(ButtonTest, CaptionIsDrawnLiterally) {
  kaFont* font = PackFont();
  ASSERT_FALSE(font->IsEmpty());
  const wchar_t* text = L"100% %s %d";
  kaMenuButton button(text, 1, 400.3f, 300, Texture(kMedio), font, 3, 3, 1);
  EXPECT_EQ(button.GetText(), text);
  button.SetDrawImage(false);
  const float x = std::floor(400.3f + 0.5f);
  const float y = std::floor(300 - font->GetLineHeight() * 0.5f + 0.5f);

  Frame([&] { button.Render(); });
  const std::vector<uint32_t> drawn = hge_->Test_GetFrame();
  EXPECT_GT(LitPixels(), 0);
  Frame([&] { font->Render(x, y, kaFont::kAlignCentre, text); });
  EXPECT_EQ(hge_->Test_GetFrame(), drawn);
  Frame([&] { font->Render(x, y, kaFont::kAlignCentre, L"100"); });
  EXPECT_NE(hge_->Test_GetFrame(), drawn);

  // A text-only button keeps the image's rectangle.
  EXPECT_EQ(button.rect.x1, 400.3f - 100);
  EXPECT_EQ(button.rect.y1, 274.0f);

  button.SetText(nullptr);
  EXPECT_FALSE(button.HasText());
  Frame([&] { button.Render(); });
  EXPECT_EQ(LitPixels(), 0);
  button.SetText(std::wstring(L"%n%n"));
  EXPECT_EQ(button.GetText(), L"%n%n");
  Frame([&] { button.Render(); });
  EXPECT_GT(LitPixels(), 0);
}

TEST_F(ButtonTest, AttachLayoutLeftAndRight) {
  // Button 200 x 52, box 200 x 44, pair centre (400, 300).
  struct Case {
    bool boxOnLeft;
    float gap;
    float buttonX, boxX;
  };
  const Case cases[] = {
      {true, 0, 500, 300},
      {false, 0, 300, 500},
      {true, -20, 490, 310},
      {false, 10, 295, 505},
  };
  kaFont* font = PackFont();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.boxOnLeft << " gap " << c.gap);
    gui_ = std::make_unique<hgeGUI>();
    auto* pair = new kaMenuButtonAttach(Texture(kMedio), 1, L"Player", 400, 300, font,
                                        Texture(kInsert), font, L"Lumra", c.boxOnLeft, false);
    gui_->AddCtrl(pair);
    pair->SetGap(c.gap);
    EXPECT_EQ(pair->GetX(), 400.0f);
    EXPECT_EQ(pair->GetY(), 300.0f);
    EXPECT_EQ(pair->GetWidth(), 400.0f + c.gap);
    EXPECT_EQ(pair->GetHeight(), 52.0f);
    EXPECT_EQ(pair->GetImage()->GetX(), c.buttonX);
    EXPECT_EQ(pair->GetBox()->GetX(), c.boxX);
    EXPECT_EQ(pair->GetImage()->GetY(), 300.0f);
    EXPECT_EQ(pair->GetBox()->GetY(), 300.0f);
    // Only the button is clickable.
    EXPECT_EQ(pair->rect.x1, c.buttonX - 100);
    EXPECT_EQ(pair->rect.x2, c.buttonX + 100);
    MoveTo(c.boxX, 300);
    Left(true);
    EXPECT_EQ(Left(false), 0);
    MoveTo(c.buttonX, 300);
    Left(true);
    EXPECT_EQ(Left(false), 1);

    // Placing the pair moves both halves.
    pair->SetPosition(300, 200);
    EXPECT_EQ(pair->GetImage()->GetX(), c.buttonX - 100);
    EXPECT_EQ(pair->GetBox()->GetY(), 200.0f);
    pair->SetY(300);
    EXPECT_EQ(pair->rect.y1, 274.0f);
  }

  // The pair's own movement flies both halves.
  auto* pair = new kaMenuButtonAttach(Texture(kMedio), 2, nullptr, 400, 300, nullptr,
                                      Texture(kInsert), nullptr, nullptr, false, true);
  gui_->AddCtrl(pair);
  bool flipX = false, flipY = true;
  pair->GetBox()->GetSprite()->GetFlip(&flipX, &flipY);
  EXPECT_TRUE(flipX);
  EXPECT_FALSE(flipY);
  pair->SetMovement(std::make_unique<kaMovementLinear>(400.0f, 100.0f, 1200.0f));
  EXPECT_TRUE(pair->IsMoving());
  EXPECT_FALSE(pair->GetImage()->GetMovement());
  for (int i = 0; i < 60 && pair->IsMoving(); ++i) Step();
  EXPECT_FALSE(pair->IsMoving());
  EXPECT_EQ(pair->GetY(), 100.0f);
  EXPECT_EQ(pair->GetImage()->GetY(), 100.0f);
  EXPECT_EQ(pair->GetBox()->GetY(), 100.0f);
  EXPECT_EQ(pair->rect.y1, 74.0f);
}

TEST_F(ButtonTest, AttachDrawsTheBoxTextLiterally) {
  kaFont* font = PackFont();
  kaMenuButtonAttach pair(Texture(kMedio), 1, nullptr, 400, 300, nullptr, Texture(kInsert), font,
                          L"50%", false, false);
  EXPECT_EQ(pair.GetAttachedText(), L"50%");
  Frame([&] { pair.Render(); });
  const std::vector<uint32_t> withText = hge_->Test_GetFrame();
  pair.SetAttachedText(nullptr);
  EXPECT_TRUE(pair.GetAttachedText().empty());
  Frame([&] { pair.Render(); });
  const std::vector<uint32_t> without = hge_->Test_GetFrame();
  EXPECT_NE(withText, without);
  // The text is the font's own drawing of "50%" centred on the box.
  Frame([&] {
    pair.Render();
    font->Render(500, 300 - font->GetLineHeight() * 0.5f, kaFont::kAlignCentre, L"50%");
  });
  EXPECT_EQ(hge_->Test_GetFrame(), withText);
}

TEST_F(ButtonTest, ImageButtonDrawsItsIconFrame) {
  // The icon sheet sits at (0, 0): drawn with the button's position as offset.
  kaObjectAnimation icons(Texture(kIcons), 0, 0, 1.0f, 4, 4, 1);
  icons.SetScale(2.0f);
  kaObject badge(Texture(kQuad), 0, 10);
  kaMenuButtonImg button(4, 1, 400, 300, Texture(kQuad), &icons, 1, 3, nullptr, 2, 2);
  EXPECT_FALSE(button.HasText());
  EXPECT_EQ(button.GetFont(), nullptr);
  struct Case {
    bool enabled, highlighted;
    int frame, icon;
  };
  const Case cases[] = {{true, false, 0, 1}, {true, true, 1, 1}, {false, true, 3, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.enabled << c.highlighted);
    button.bEnabled = c.enabled;
    c.highlighted ? button.Enter() : button.Leave();
    Frame([&] { button.Render(); });
    EXPECT_EQ(button.GetImage()->GetCurrentFrame(), c.frame);
    EXPECT_EQ(icons.GetCurrentFrame(), c.icon);
    EXPECT_TRUE(NearColour(Pixel(400, 300), IconColour(c.icon)));   // the icon, 4 x 4
    EXPECT_TRUE(NearColour(Pixel(403, 303), QuadColour(c.frame)));  // the button around it
  }
  // The badge the same way, and the offset moves all three.
  button.SetBadge(&badge);
  Frame([&] { button.RenderAt(10, -20); });
  EXPECT_TRUE(NearColour(Pixel(410, 280), IconColour(3)));
  EXPECT_TRUE(NearColour(Pixel(410, 290), QuadColour(3)));
  EXPECT_TRUE(NearColour(Pixel(413, 277), QuadColour(3)));
}

}  // namespace
