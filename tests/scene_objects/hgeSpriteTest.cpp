// The sprite drawn to known pixels: colour, alpha, mirroring, hot spot,
// rotation and scale, and the untextured quad.
#include <cmath>

#include "SceneObjectTestUtil.h"
#include "hgeSprite.h"

namespace sceneobjects {
namespace {

// Draws one sprite per frame through the headless window, reads the captured pixels back and
// compares them with colours worked out from the 4 x 2 picture. Modulate predicts a tinted texel
// by multiplying each 8-bit channel and dividing by 255, so 0xFF leaves a channel as it is and
// 0x80 times 0x80 gives 0x40. The fixture loads the picture for each test and frees it afterwards.
// Most draws magnify the texels, so that samples lie away from texel borders, while samples just
// past an edge check the exact extent.
uint32_t Modulate(uint32_t texel, uint32_t colour) {
  uint32_t out = 0;
  for (int shift : {0, 8, 16, 24}) {
    out |= (((texel >> shift) & 0xFF) * ((colour >> shift) & 0xFF) / 255) << shift;
  }
  return out;
}

class SpriteTest : public SceneFixture {
 protected:
  // The base step must come first: it prepares the window and writes the picture that is loaded
  // here.
  void SetUp() override {
    SceneFixture::SetUp();
    tex_ = hge_->Texture_Load(L"Media\\Tests\\sprite4x2.dds");
    ASSERT_NE(tex_, 0u);
  }
  // The texture goes back before the base teardown, while the window's engine is still there to
  // free it.
  void TearDown() override {
    hge_->Texture_Free(tex_);
    SceneFixture::TearDown();
  }
  HTEXTURE tex_ = 0;
};

TEST_F(SpriteTest, MirroringAndColourOnEveryTexel) {
  struct Case {
    bool flipX, flipY;
    uint32_t colour;
  };
  const Case cases[] = {{false, false, 0xFFFFFFFFu},
                        {true, false, 0xFFFFFFFFu},
                        {false, true, 0xFFFFFFFFu},
                        {true, true, 0xFF808080u},
                        {false, false, 0x80FFFFFFu}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "flip " << c.flipX << c.flipY << " colour " << std::hex << c.colour);
    hgeSprite sprite(tex_, 0, 0, 4, 2);
    // The defaults are checked before the setters below replace them.
    EXPECT_EQ(sprite.GetColor(), 0xFFFFFFFFu);
    EXPECT_EQ(sprite.GetBlendMode(), BLEND_ALPHA);
    sprite.SetFlip(c.flipX, c.flipY);
    sprite.SetColor(c.colour);
    // With the hot spot at its initial corner and scale 8, the quad covers x 100 to 131 and y 100
    // to 115. Adding 4 to a texel's start samples its middle.
    Frame([&] { sprite.RenderEx(100, 100, 0, 8); });
    for (int j = 0; j < 2; ++j) {
      for (int i = 0; i < 4; ++i) {
        // Mirroring reverses the source index, not the screen position: with flipX, screen column
        // 0 shows picture column 3.
        const int si = c.flipX ? 3 - i : i;
        const int sj = c.flipY ? 1 - j : j;
        const uint32_t texel = Picture4x2()[size_t(sj) * 4 + size_t(si)];
        EXPECT_TRUE(
            Near(Pixel(100 + 8 * i + 4, 100 + 8 * j + 4), OverBlack(Modulate(texel, c.colour))))
            << "texel " << i << "," << j;
      }
    }
    EXPECT_EQ(Pixel(99, 104), 0u);
    EXPECT_EQ(Pixel(132, 104), 0u);
    EXPECT_EQ(Pixel(104, 116), 0u);
  }
}

TEST_F(SpriteTest, HotSpotIsPlacedAndTurnedAbout) {
  const float kPi = 3.14159265f;
  for (float rot : {0.0f, kPi}) {
    SCOPED_TRACE(testing::Message() << "rotation " << rot);
    hgeSprite sprite(tex_, 0, 0, 4, 2);
    sprite.SetHotSpot(2, 1);
    Frame([&] { sprite.RenderEx(200, 200, rot, 8); });
    const float c = std::cos(rot), s = std::sin(rot);
    for (int j = 0; j < 2; ++j) {
      for (int i = 0; i < 3; ++i) {  // the opaque texels of both rows
        // Distance from the hot spot to the texel's centre in screen pixels: column 0 gives (0.5 -
        // 2) * 8 = -12, so it is read at x = 188 unturned and about 212 after half a turn.
        const float lx = (float(i) + 0.5f - 2.0f) * 8.0f;
        const float ly = (float(j) + 0.5f - 1.0f) * 8.0f;
        const int x = int(std::floor(200 + lx * c - ly * s));
        const int y = int(std::floor(200 + lx * s + ly * c));
        EXPECT_EQ(Pixel(x, y), Picture4x2()[size_t(j) * 4 + size_t(i)] & 0xFFFFFFu)
            << "texel " << i << "," << j;
      }
    }
  }
  // A quarter turn about a corner hot spot: 32 x 16 becomes 16 x 32.
  hgeSprite solid(0, 0, 0, 32, 16);
  // The turn sends the width down and the height left, so the quad covers x 284 to 299 and y 300
  // to 331.
  Frame([&] { solid.RenderEx(300, 300, kPi / 2); });
  EXPECT_EQ(Pixel(285, 301), 0xFFFFFFu);
  EXPECT_EQ(Pixel(298, 330), 0xFFFFFFu);
  EXPECT_EQ(Pixel(301, 310), 0u);
  EXPECT_EQ(Pixel(290, 298), 0u);
  EXPECT_EQ(Pixel(290, 333), 0u);
  EXPECT_EQ(Pixel(282, 310), 0u);

  // Unscaled Render: the hot spot lands on the position.
  hgeSprite sprite(tex_, 0, 0, 4, 2);
  sprite.SetHotSpot(2, 1);
  Frame([&] { sprite.Render(300, 300); });
  EXPECT_EQ(Pixel(298, 299), kRed & 0xFFFFFFu);
  EXPECT_EQ(Pixel(297, 299), 0u);
  EXPECT_EQ(Pixel(298, 298), 0u);
  EXPECT_EQ(Pixel(300, 300), kMagenta & 0xFFFFFFu);
  // vscale 0 follows hscale; a separate vscale stretches only vertically.
  Frame([&] { sprite.RenderEx(300, 300, 0, 2, 4); });
  // Hot spot (2, 1) at scales 2 and 4 puts the top-left corner at (300 - 4, 300 - 4).
  EXPECT_EQ(Pixel(296, 296), kRed & 0xFFFFFFu);
  EXPECT_EQ(Pixel(296, 295), 0u);
  EXPECT_EQ(Pixel(295, 296), 0u);
  EXPECT_EQ(Pixel(300, 303), kMagenta & 0xFFFFFFu);
  EXPECT_EQ(Pixel(300, 304), 0u);
}

TEST_F(SpriteTest, TextureRectangleFlipOfHotSpotAndCopy) {
  hgeSprite sprite(tex_, 1, 0, 2, 1);  // green, blue
  Frame([&] { sprite.RenderEx(10, 10, 0, 4); });
  EXPECT_EQ(Pixel(12, 12), kGreen & 0xFFFFFFu);
  EXPECT_EQ(Pixel(16, 12), kBlue & 0xFFFFFFu);
  EXPECT_EQ(Pixel(20, 12), 0u);

  // Drawn size kept while only the texture rectangle changes.
  sprite.SetTextureRect(0, 1, 1, 1, false);
  // The width stays 2 though the rectangle is now one texel wide, so yellow is stretched over both
  // samples below.
  EXPECT_EQ(sprite.GetWidth(), 2.0f);
  float x, y, w, h;
  sprite.GetTextureRect(&x, &y, &w, &h);
  EXPECT_EQ(x, 0.0f);
  EXPECT_EQ(y, 1.0f);
  EXPECT_EQ(w, 1.0f);
  EXPECT_EQ(h, 1.0f);
  Frame([&] { sprite.RenderEx(10, 10, 0, 4); });
  EXPECT_EQ(Pixel(12, 12), kYellow & 0xFFFFFFu);
  EXPECT_EQ(Pixel(16, 12), kYellow & 0xFFFFFFu);

  sprite.SetTextureRect(0, 0, 4, 2);
  sprite.SetHotSpot(1, 0.5f);
  sprite.SetFlip(true, false);
  float hx, hy;
  sprite.GetHotSpot(&hx, &hy);
  EXPECT_EQ(hx, 1.0f);  // stays unless asked
  // Only y changes its mirroring here, so only hy moves: 2 - 0.5 = 1.5.
  sprite.SetFlip(true, true, true);
  sprite.GetHotSpot(&hx, &hy);
  EXPECT_EQ(hy, 1.5f);
  EXPECT_EQ(hx, 1.0f);  // x was already mirrored
  // Undoing the x mirroring moves hx across the width of 4: 4 - 1 = 3.
  sprite.SetFlip(false, true, true);
  sprite.GetHotSpot(&hx, &hy);
  EXPECT_EQ(hx, 3.0f);
  bool fx, fy;
  sprite.GetFlip(&fx, &fy);
  EXPECT_FALSE(fx);
  EXPECT_TRUE(fy);

  const hgeSprite copy(sprite);
  EXPECT_EQ(copy.GetTexture(), tex_);
  // Drawing a copy of the copy shows that rectangle, flip and hot spot survive copying twice.
  Frame([&] { hgeSprite(copy).RenderEx(50, 50, 0, 4); });
  // Vertically mirrored, hot spot (3, 1.5) texels: top-left corner at (38, 44).
  EXPECT_EQ(Pixel(39, 45), kYellow & 0xFFFFFFu);
  EXPECT_EQ(Pixel(39, 49), kRed & 0xFFFFFFu);
  EXPECT_EQ(Pixel(37, 45), 0u);
}

TEST_F(SpriteTest, UntexturedQuadInItsColourAndBlendModes) {
  hgeSprite solid(0, 0, 0, 20, 10);
  solid.SetColor(0xFF00FF00u);
  // An index colours a single corner; without one, the call at the end of this group makes all
  // four green again, which the pixel checks rely on.
  solid.SetColor(0xFF0000FFu, 2);
  EXPECT_EQ(solid.GetColor(0), 0xFF00FF00u);
  EXPECT_EQ(solid.GetColor(2), 0xFF0000FFu);
  solid.SetColor(0xFF00FF00u);
  Frame([&] { solid.Render(30, 40); });
  EXPECT_EQ(Pixel(30, 40), 0x00FF00u);
  EXPECT_EQ(Pixel(49, 49), 0x00FF00u);
  EXPECT_EQ(Pixel(50, 45), 0u);
  EXPECT_EQ(Pixel(40, 50), 0u);
  EXPECT_EQ(LitPixels(), 200);

  // Additive green over red gives yellow; alpha blending replaces it.
  hgeSprite red(0, 0, 0, 20, 10);
  red.SetColor(0xFFFF0000u);
  for (int blend : {BLEND_ADD, BLEND_ALPHA}) {
    solid.SetBlendMode(blend);
    // Red has to be drawn first, since the blend mode under test decides how green combines with
    // what is already there.
    Frame([&] {
      red.Render(30, 40);
      solid.Render(30, 40);
    });
    EXPECT_EQ(Pixel(35, 45), blend == BLEND_ADD ? 0xFFFF00u : 0x00FF00u);
  }
}

}  // namespace
}  // namespace sceneobjects
