// The slider's cap and snapping, its hit zone and track under injected mouse
// input through a widget container, the check box's click, and what a
// selected image item draws.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "HeadlessWindow.h"
#include "PicturesSliders.h"
#include "TestFolders.h"
#include "TestPictures.h"
#include "assets/kaFontCache.h"
#include "assets/kaTextureManager.h"
#include "hgeGUI.h"
#include "hgeGUISlider.h"
#include "input/kaMouse.h"
#include "kaEngine.h"
#include "ui/kaMenuCheckBox.h"
#include "ui/kaMenuImgItem.h"
#include "ui/kaMenuSlider.h"

namespace {

constexpr float kDt = 0.02f;
// A slider at (400, 300) on its 288 x 40 back: the back's corner is
// (256, 280), the track runs from x 463 to 525, the zone from 425.5 to 562.5.
constexpr float kX = 400, kY = 300;
constexpr float kTrackLeft = 463, kTrackWidth = 62;

constexpr uint32_t kPlainColour = 0xFF3060C0u;  // the test item picture

hgeGUI* gGui = nullptr;
std::vector<int> gReported;

bool OnFrame() {
  GetMouse()->UpdatePosition();
  gReported.push_back(gGui ? gGui->Update(kDt) : 0);
  return false;
}

bool OnRender() {
  HGE* hge = GetEngine();
  if (!hge->Gfx_BeginScene()) return false;
  hge->Gfx_Clear(0xFF000000u);
  if (gGui) gGui->Render();
  hge->Gfx_EndScene();
  return false;
}

class SliderTest : public HeadlessWindow {
 protected:
  void SetUp() override {
    ASSERT_NE(GetEngine(), nullptr);  // the pack attached, as in the game
    HeadlessWindow::SetUp();
    hge_->System_SetStateFunc(hgeState::FrameFunc, OnFrame);
    hge_->System_SetStateFunc(hgeState::RenderFunc, OnRender);
    hge_->Test_SetFixedDelta(kDt);

    // The slider pictures come from the pack; the item picture, which the
    // pack lacks, from a folder of this test.
    const std::string folder = MakeTestFolder("slider_media");
    ASSERT_TRUE(WriteTestPicture(folder + "/Media/Textures/test/plain.dds",
                                 std::vector<uint32_t>(200 * 40, kPlainColour), 200, 40));
    hge_->Test_SetBaseFolder(folder);

    gui_ = std::make_unique<hgeGUI>();
    gGui = gui_.get();
    gReported.clear();
  }
  void TearDown() override {
    gGui = nullptr;
    gui_.reset();
    DeleteMouse();
    DeleteFontCache();
    DeleteTextureManager();
    HeadlessWindow::TearDown();
  }

  static kaTextureEntry* Texture(const wchar_t* name) {
    return GetTextureManager()->GetTexture(std::wstring(L"Media\\Textures\\gui\\") + name);
  }
  static kaFont* Font() {
    return GetFontCache()->GetFont(L"Media\\fonts\\20_blue.fnt", 0xFFFFFFFFu);
  }
  kaMenuSlider* AddSlider(int id) {
    auto* slider = new kaMenuSlider(Texture(L"scrollbar.dds"), id, kX, kY,
                                    Texture(L"sliderback.dds"), Font(), L"Music");
    gui_->AddCtrl(slider);
    return slider;
  }
  kaMenuCheckBox* AddCheckBox() {
    auto* box = new kaMenuCheckBox(Texture(L"scrollbar.dds"), kX, kY, Texture(L"checkboxback.dds"),
                                   Font(), L"Full screen");
    gui_->AddCtrl(box);
    return box;
  }
  // One frame after moving the cursor; the id the container reported.
  int At(float x, float y) {
    hge_->Test_InjectMouseMove(x, y);
    return Step();
  }
  int Press(float x, float y) {
    hge_->Test_InjectMouseMove(x, y);
    hge_->Test_InjectMouseButton(hgeKey::LButton, true);
    return Step();
  }
  int Release() {
    hge_->Test_InjectMouseButton(hgeKey::LButton, false);
    return Step();
  }
  int Step() {
    EXPECT_TRUE(hge_->Test_RunFrame());
    return gReported.empty() ? -1 : gReported.back();
  }
  std::unique_ptr<hgeGUI> gui_;
};

TEST_F(SliderTest, PicturesHaveTheSizesTheLayoutAssumes) {
  for (const Picture& picture : SliderPictures()) {
    if (picture.name == "Media/Textures/gui/sliderback.dds" ||
        picture.name == "Media/Textures/gui/checkboxback.dds") {
      // Label box 184, track to 269 plus half a knob, check box zone to y 32.
      EXPECT_GE(picture.width, 269 + 10) << picture.name;
      EXPECT_GE(picture.height, 32) << picture.name;
    }
  }
  kaTextureEntry* knob = Texture(L"scrollbar.dds");
  kaMenuSlider slider(knob, 1, kX, kY, Texture(L"sliderback.dds"), Font(), nullptr);
  EXPECT_EQ(knob->GetReferenceCount(), 1);
  EXPECT_EQ(slider.GetLabel(), L"");
  EXPECT_FLOAT_EQ(slider.rect.x1, kTrackLeft - 37.5f);
  EXPECT_FLOAT_EQ(slider.rect.x2, kTrackLeft + kTrackWidth + 37.5f);
  EXPECT_FLOAT_EQ(slider.rect.y1, 280.0f);
  EXPECT_FLOAT_EQ(slider.rect.y2, 320.0f);
}

TEST_F(SliderTest, ValuesAreCappedAndSnapped) {
  struct Case {
    float max;
    int steps;
    float in;
    float out;
  };
  const Case cases[] = {
      {0.6f, 0, 1.0f, 0.6f},   {0.6f, 0, 0.4f, 0.4f},        {1.0f, 4, 0.3f, 0.25f},
      {1.0f, 4, 0.375f, 0.5f}, {1.0f, 4, 0.9f, 1.0f},        {0.6f, 4, 0.7f, 0.5f},
      {0.6f, 4, 1.0f, 0.5f},   {1.0f, 0, 5.0f, 1.0f},        {0.6f, 0, 5.0f, 0.6f},
      {1.0f, 0, -2.0f, 0.0f},  {1.0f, 3, 0.6f, 2.0f / 3.0f},
  };
  kaMenuSlider slider(Texture(L"scrollbar.dds"), 1, kX, kY, Texture(L"sliderback.dds"), Font(),
                      L"Music");
  for (const Case& c : cases) {
    slider.SetMaxValue(c.max);
    slider.SetStepCount(c.steps);
    slider.SetValue(c.in);
    EXPECT_NEAR(slider.GetValue(), c.out, 1e-6f)
        << "max " << c.max << ", steps " << c.steps << ", value " << c.in;
  }
  kaMenuCheckBox box(Texture(L"scrollbar.dds"), kX, kY, Texture(L"checkboxback.dds"), Font(),
                     L"Full screen");
  for (const auto& [in, out] : {std::pair{0.2f, 1.0f}, {5.0f, 1.0f}, {0.0f, 0.0f}, {-1.0f, 0.0f}}) {
    box.SetValue(in);
    EXPECT_EQ(box.GetValue(), out) << in;
  }
}

TEST_F(SliderTest, PressInAMarginGivesAnEnd) {
  kaMenuSlider* slider = AddSlider(1);
  slider->SetValue(0.5f);
  At(kX, kY);
  EXPECT_EQ(Press(kTrackLeft - 30, kY), 1);  // the press alone sets the value
  EXPECT_EQ(slider->GetValue(), 0.0f);
  EXPECT_EQ(Release(), 0);
  EXPECT_EQ(Press(kTrackLeft + kTrackWidth + 30, kY), 1);
  EXPECT_EQ(slider->GetValue(), 1.0f);
  EXPECT_EQ(Release(), 0);
  // Outside the zone the slider is not hit at all.
  EXPECT_EQ(Press(kTrackLeft - 40, kY), 0);
  EXPECT_EQ(slider->GetValue(), 1.0f);
  Release();
}

TEST_F(SliderTest, DraggedAndClickedSliderSnapsAndClamps) {
  kaMenuSlider* capped = AddSlider(1);
  capped->SetMaxValue(0.6f);
  At(kX, kY);
  Press(kTrackLeft + 10, kY);
  EXPECT_EQ(At(kTrackLeft + kTrackWidth + 100, kY), 1);  // dragged far beyond the zone
  EXPECT_FLOAT_EQ(capped->GetValue(), 0.6f);
  EXPECT_EQ(Step(), 0);  // held still: no change, nothing reported
  Release();
  gui_->DelCtrl(1);

  kaMenuSlider* stepped = AddSlider(2);
  stepped->SetMaxValue(0.6f);
  stepped->SetStepCount(4);
  At(kX, kY);
  EXPECT_EQ(Press(kTrackLeft + 0.3f * kTrackWidth, kY), 2);
  EXPECT_FLOAT_EQ(stepped->GetValue(), 0.25f);
  EXPECT_EQ(At(kTrackLeft + 0.35f * kTrackWidth, kY), 0);  // still nearest 0.25
  EXPECT_EQ(At(kTrackLeft + kTrackWidth, kY), 2);
  EXPECT_FLOAT_EQ(stepped->GetValue(), 0.5f);
  EXPECT_EQ(Release(), 0);
  // Without the button the cursor moves nothing.
  EXPECT_EQ(At(kTrackLeft, kY), 0);
  EXPECT_FLOAT_EQ(stepped->GetValue(), 0.5f);
}

TEST_F(SliderTest, KnobSitsAtTheValuePlaceAndFollowsTheOffset) {
  kaMenuSlider* slider = AddSlider(1);
  std::vector<uint32_t> knob;
  for (const Picture& picture : SliderPictures()) {
    if (picture.name == "Media/Textures/gui/scrollbar.dds") {
      ASSERT_TRUE(RenderPicture(picture, knob));
    }
  }
  ASSERT_EQ(knob.size(), 20u * 28u);
  // A pixel of the knob's opaque face, 6 left of its centre.
  const uint32_t face = knob[14 * 20 + 4];
  ASSERT_EQ(face >> 24, 0xFFu);

  At(0, 0);
  EXPECT_NEAR(int(Pixel(int(kTrackLeft) - 6, int(kY)) & 0xFF), int(face & 0xFF), 3);
  EXPECT_NEAR(int(Pixel(int(kTrackLeft) - 6, int(kY)) >> 16), int((face >> 16) & 0xFF), 3);

  slider->SetValue(1.0f);
  ASSERT_TRUE(hge_->Gfx_BeginScene());
  hge_->Gfx_Clear(0xFF000000u);
  slider->RenderAt(10, 20);
  hge_->Gfx_EndScene();
  const uint32_t moved = Pixel(int(kTrackLeft + kTrackWidth) + 10 - 6, int(kY) + 20);
  EXPECT_NEAR(int(moved & 0xFF), int(face & 0xFF), 3);
  EXPECT_NEAR(int(moved >> 16), int((face >> 16) & 0xFF), 3);
  // The offset draw leaves the slider where it was.
  EXPECT_FLOAT_EQ(slider->GetEngineSlider()->rect.x1, kTrackLeft);
}

TEST_F(SliderTest, MovingTheSliderMovesItsZone) {
  kaMenuSlider* slider = AddSlider(1);
  slider->SetPosition(500, 100);
  EXPECT_FLOAT_EQ(slider->GetBack()->GetX(), 500.0f);
  EXPECT_FLOAT_EQ(slider->rect.x1, 356 + 207 - 37.5f);
  EXPECT_FLOAT_EQ(slider->rect.y1, 80.0f);
  slider->SetY(300);
  EXPECT_FLOAT_EQ(slider->rect.y1, 280.0f);
  At(0, 0);
  EXPECT_EQ(Press(356 + 207 + kTrackWidth / 2, 300), 1);
  EXPECT_NEAR(slider->GetValue(), 0.5f, 0.02f);
  Release();
}

TEST_F(SliderTest, CheckBoxFlipsOnAReleaseInside) {
  kaMenuCheckBox* box = AddCheckBox();
  EXPECT_EQ(box->id, 3);
  // The whole back is the hit rectangle.
  EXPECT_FLOAT_EQ(box->rect.x1, 256.0f);
  EXPECT_FLOAT_EQ(box->rect.x2, 544.0f);
  At(0, 0);
  At(300, 300);
  EXPECT_EQ(gui_->GetFocus(), 3);  // entering takes the focus

  EXPECT_EQ(Press(300, 300), 0);
  EXPECT_EQ(At(500, 300), 0);  // dragging does nothing
  EXPECT_EQ(box->GetValue(), 0.0f);
  EXPECT_EQ(Release(), 3);
  EXPECT_EQ(box->GetValue(), 1.0f);

  // Pressed inside, released outside: nothing.
  Press(300, 300);
  At(700, 500);
  EXPECT_EQ(Release(), 0);
  EXPECT_EQ(box->GetValue(), 1.0f);

  Press(260, 285);
  EXPECT_EQ(Release(), 3);
  EXPECT_EQ(box->GetValue(), 0.0f);
}

// A box hidden or disabled while it is held lets go on the release (the
// container still hands it over) without flipping or reporting.
TEST_F(SliderTest, CheckBoxHiddenOrDisabledWhileHeldDoesNotFlip) {
  kaMenuCheckBox* box = AddCheckBox();
  for (bool hide : {true, false}) {
    SCOPED_TRACE(hide ? "hidden" : "disabled");
    At(300, 300);
    EXPECT_EQ(Press(300, 300), 0);
    (hide ? box->bVisible : box->bEnabled) = false;
    EXPECT_EQ(Release(), 0);
    EXPECT_EQ(box->GetValue(), 0.0f);
    (hide ? box->bVisible : box->bEnabled) = true;
    // Shown again it works as before.
    Press(300, 300);
    EXPECT_EQ(Release(), 3);
    EXPECT_EQ(box->GetValue(), 1.0f);
    box->SetValue(0.0f);
  }
}

TEST_F(SliderTest, SelectedImageItemDrawsOverlayAndText) {
  auto* item = new kaMenuImgItem(
      L"Ann", 5, 400, 200, GetTextureManager()->GetTexture(L"Media\\Textures\\test\\plain.dds"),
      Texture(L"text-selected.dds"), Font());
  gui_->AddCtrl(item);
  EXPECT_FLOAT_EQ(item->rect.x1, 300.0f);
  EXPECT_FLOAT_EQ(item->rect.y1, 180.0f);

  std::vector<uint32_t> overlay;
  for (const Picture& picture : SliderPictures()) {
    if (picture.name == "Media/Textures/gui/text-selected.dds") {
      ASSERT_TRUE(RenderPicture(picture, overlay));
      ASSERT_EQ(picture.width, 200);
      ASSERT_EQ(picture.height, 44);
    }
  }
  const uint32_t overlayPixel = overlay[12 * 200 + 20] & 0xFFFFFFu;  // (20, 12)

  At(0, 0);
  EXPECT_EQ(Pixel(320, 190), kPlainColour & 0xFFFFFFu);
  EXPECT_EQ(Pixel(320, 179), 0u);  // above the image
  EXPECT_FALSE(hge_->System_GetStateBool(hgeState::TextureFilter));

  item->SetSelected(true);
  Step();
  const std::vector<uint32_t> withText = hge_->Test_GetFrame();
  // The overlay starts at the image's left edge, at its vertical middle, and
  // the image is not drawn.
  EXPECT_NEAR(int(Pixel(320, 190) & 0xFF), int(overlayPixel & 0xFF), 3);
  EXPECT_NEAR(int(Pixel(320, 190) >> 8 & 0xFF), int(overlayPixel >> 8 & 0xFF), 3);
  EXPECT_EQ(Pixel(299, 190), 0u);
  EXPECT_NE(Pixel(320, 179), 0u);  // the overlay is 4 pixels taller
  EXPECT_FALSE(hge_->System_GetStateBool(hgeState::TextureFilter));  // restored

  item->SetText(nullptr);
  Step();
  const std::vector<uint32_t>& noText = hge_->Test_GetFrame();
  int textPixels = 0;
  for (size_t y = 180; y < 220; ++y) {
    for (size_t x = 360; x < 440; ++x) textPixels += withText[y * kW + x] != noText[y * kW + x];
  }
  EXPECT_GT(textPixels, 30);

  // A click on it reports its id on the release.
  EXPECT_EQ(Press(450, 200), 0);
  EXPECT_EQ(Release(), 5);
  Press(450, 200);
  At(100, 100);
  EXPECT_EQ(Release(), 0);
}

}  // namespace
