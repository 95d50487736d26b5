// The engine slider: the value from the cursor, clamping, dragging through
// the container (the press alone sets the value) and where the knob is drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>

#include "HeadlessWindow.h"
#include "hge.h"
#include "hgeGUI.h"
#include "hgeGUISlider.h"

namespace {

// A 200 x 20 track at (100, 50), or 20 x 200 when vertical.
hgeGUISlider* MakeSlider(bool vertical, HTEXTURE knob = 0) {
  // The corners are given as left, top, right, bottom, so both tracks are 200 long and 20 across.
  // The id 7 is what the container's Update returns. The value tests draw nothing and do without a
  // knob texture.
  return vertical ? new hgeGUISlider(7, 100, 50, 120, 250, knob, 0, 0, 10, 10, true)
                  : new hgeGUISlider(7, 100, 50, 300, 70, knob, 0, 0, 10, 10);
}

// The slider is called directly, without a container, so the cursor positions are relative to the
// track's corner.
TEST(GuiSlider, ValueFollowsTheCursorOnlyWhileHeld) {
  struct Row {
    const char* what;
    bool vertical;
    float min, max, start;
    bool held;
    float x, y;
    float value;
    bool changed;
  };
  // The value is the place along the 200 long track, scaled to the range: 50 gives 50 / 200 =
  // 0.25, and 100 in the range 10 to 20 gives 10 + 0.5 * 10 = 15. Places off the track count as
  // its nearer end, so 900 gives the maximum.
  const Row rows[] = {
      {"a quarter along", false, 0, 1, 0, true, 50, 5, 0.25f, true},
      {"left of the track", false, 0, 1, 0.5f, true, -30, 5, 0, true},
      {"right of the track", false, 0, 1, 0.5f, true, 500, 5, 1, true},
      {"a shifted range", false, 10, 20, 10, true, 100, 5, 15, true},
      {"the same place again", false, 0, 1, 0.25f, true, 50, 5, 0.25f, false},
      {"already at the end", false, 0, 1, 0, true, -5, 5, 0, false},
      {"not held", false, 0, 1, 0.5f, false, 50, 5, 0.5f, false},
      {"vertical reads y", true, 0, 1, 0, true, 5, 150, 0.75f, true},
      {"vertical ignores x", true, 0, 1, 0, true, 500, 0, 0, false},
      {"vertical below the track", true, 0, 100, 0, true, 5, 900, 100, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    std::unique_ptr<hgeGUISlider> slider(MakeSlider(row.vertical));
    slider->SetMode(row.min, row.max, hgeGUISlider::kModeCentred);
    slider->SetValue(row.start);
    // The button call just notes whether the slider is held and answers false; the value waits for
    // the move that follows.
    EXPECT_FALSE(slider->MouseLButton(row.held));
    // The answer is whether the value changed, not whether the cursor moved.
    EXPECT_EQ(slider->MouseMove(row.x, row.y), row.changed);
    EXPECT_FLOAT_EQ(slider->GetValue(), row.value);
  }
}

TEST(GuiSlider, ValuesAreClampedIntoTheRange) {
  std::unique_ptr<hgeGUISlider> slider(MakeSlider(false));
  slider->SetMode(0, 1, hgeGUISlider::kModeCentred);
  slider->SetValue(5);
  EXPECT_FLOAT_EQ(slider->GetValue(), 1);
  slider->SetValue(-1);
  EXPECT_FLOAT_EQ(slider->GetValue(), 0);

  slider->SetMode(0, 100, hgeGUISlider::kModeCentred);
  slider->SetValue(80);
  slider->SetMode(0, 50, hgeGUISlider::kModeCentred);  // a narrower range pulls the value in
  EXPECT_FLOAT_EQ(slider->GetValue(), 50);

  // A track without length cannot place a value.
  hgeGUISlider flat(8, 100, 50, 100, 70, 0, 0, 0, 10, 10);
  flat.SetMode(0, 1, hgeGUISlider::kModeCentred);
  flat.MouseLButton(true);
  // Left and right are both 100, so the place along the track would be a division by zero. The
  // move has to leave the value alone and report no change.
  EXPECT_FALSE(flat.MouseMove(0, 5));
  EXPECT_FLOAT_EQ(flat.GetValue(), 0);
}

TEST(GuiSlider, DraggedThroughTheContainerFromThePressOn) {
  HGE* hge = hgeCreate(HGE_VERSION);
  auto frame = [hge](auto inject) {
    inject();
    EXPECT_TRUE(hge->Test_RunFrame());
  };
  frame([] {});
  {
    // The block ends the container, and the slider with it, before the engine is released.
    hgeGUI gui;
    hgeGUISlider* slider = MakeSlider(false);
    slider->SetMode(0, 1, hgeGUISlider::kModeCentred);
    gui.AddCtrl(slider);

    // Pressing without moving first sets the value at once.
    frame([hge] {
      hge->Test_InjectMouseMove(150, 60);
      hge->Test_InjectMouseButton(hgeKey::LButton, true);
    });
    // The container sends a move in the frame of the press too: (150 - 100) / 200 = 0.25. The
    // slider reports the change, so its id comes back.
    EXPECT_EQ(gui.Update(0.016f), 7);
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.25f);

    frame([] {});  // held still: nothing changes, nothing reported
    EXPECT_EQ(gui.Update(0.016f), 0);

    // The cursor is now outside the track both ways, but the pressed slider keeps getting the
    // moves. 300 along a track of 200 is clamped to the end.
    frame([hge] { hge->Test_InjectMouseMove(400, 90); });  // dragged off the track
    EXPECT_EQ(gui.Update(0.016f), 7);
    EXPECT_FLOAT_EQ(slider->GetValue(), 1);

    frame([hge] { hge->Test_InjectMouseButton(hgeKey::LButton, false); });
    EXPECT_EQ(gui.Update(0.016f), 0);

    // A slider still held would go to 0.5 here.
    frame([hge] { hge->Test_InjectMouseMove(200, 60); });  // hovering does not drag
    EXPECT_EQ(gui.Update(0.016f), 0);
    EXPECT_FLOAT_EQ(slider->GetValue(), 1);
  }
  hge->Release();
}

class GuiSliderDrawing : public HeadlessWindow {
 protected:
  // The box around the lit pixels of the last frame: x1, y1, x2, y2 (past the end).
  std::array<int, 4> LitBox() const {
    // Starts inside out, so the first lit pixel sets all four sides. A black frame leaves it as it
    // is, which equals no expected box.
    std::array<int, 4> box{kW, kH, -1, -1};
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) {
        if (Pixel(x, y) == 0) continue;
        box[0] = std::min(box[0], x);
        box[1] = std::min(box[1], y);
        box[2] = std::max(box[2], x + 1);
        box[3] = std::max(box[3], y + 1);
      }
    }
    return box;
  }
};

TEST_F(GuiSliderDrawing, KnobSitsOnTheValuesPlaceByMode) {
  HTEXTURE knob = hge_->Texture_Create(10, 10);
  ASSERT_NE(knob, 0u);
  uint32_t* pixels = hge_->Texture_Lock(knob, false);
  ASSERT_NE(pixels, nullptr);
  // All 100 pixels are opaque white, so each pixel the knob covers counts as lit.
  std::fill(pixels, pixels + 100, 0xFFFFFFFFu);
  hge_->Texture_Unlock(knob);

  struct Row {
    const char* what;
    bool vertical;
    int mode;
    float value;
    std::array<int, 4> box;
  };
  // Value 0.5 lies at x 100 + 0.5 * 200 = 200. Centred, the 10 wide knob covers 195 to 205; from
  // its start, 200 to 210. Across the track it sits in the middle, 55 to 65. A bar is stretched
  // over the full 20 instead, from the track's start to the value. From the start at value 1, the
  // knob lies wholly past the track's end, 250 to 260.
  const Row rows[] = {
      {"centred", false, hgeGUISlider::kModeCentred, 0.5f, {195, 55, 205, 65}},
      {"centred at the start", false, hgeGUISlider::kModeCentred, 0, {95, 55, 105, 65}},
      {"from its left edge", false, hgeGUISlider::kModeFromStart, 0.5f, {200, 55, 210, 65}},
      {"a bar to the value", false, hgeGUISlider::kModeBar, 0.25f, {100, 50, 150, 70}},
      {"centred, vertical", true, hgeGUISlider::kModeCentred, 0.5f, {105, 145, 115, 155}},
      {"from its top edge", true, hgeGUISlider::kModeFromStart, 1, {105, 250, 115, 260}},
      {"a bar down to the value", true, hgeGUISlider::kModeBar, 0.5f, {100, 50, 120, 150}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    std::unique_ptr<hgeGUISlider> slider(MakeSlider(row.vertical, knob));
    slider->SetMode(0, 1, row.mode);
    slider->SetValue(row.value);
    Frame([&] { slider->Render(); });
    EXPECT_EQ(LitBox(), row.box);
    const auto& b = row.box;
    // The box alone would also fit a knob with holes, so the lit pixels must fill it: 10 * 10 =
    // 100 for a knob, 50 * 20 = 1000 for the bar at 0.25.
    EXPECT_EQ(LitPixels(), (b[2] - b[0]) * (b[3] - b[1]));
  }

  // An empty bar draws nothing.
  std::unique_ptr<hgeGUISlider> empty(MakeSlider(false, knob));
  // No value is set, so it is still 0 and the bar has no length.
  empty->SetMode(0, 1, hgeGUISlider::kModeBar);
  Frame([&] { empty->Render(); });
  EXPECT_EQ(LitPixels(), 0);
  // The sliders shared this texture without owning it, so the test frees it after the last draw.
  hge_->Texture_Free(knob);
}

}  // namespace
