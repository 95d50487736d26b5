// The quad renderer, read back pixel by pixel from the dummy video driver
// (and from OpenGL under Xvfb, run_gfx_xvfb.sh).
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "EngineTestUtil.h"
#include "HeadlessWindow.h"
#include "TestPictures.h"
#include "hge.h"

namespace {

using EngineGfx = HeadlessWindow;

TEST_F(EngineGfx, SolidQuadFillsItsRectangleOnly) {
  Frame([&] {
    hgeQuad q = MakeQuad(10, 20, 30, 40, 0xFF00FF00);
    hge_->Gfx_RenderQuad(&q);
  });
  EXPECT_EQ(Pixel(10, 20), 0x00FF00u);
  EXPECT_EQ(Pixel(29, 39), 0x00FF00u);
  EXPECT_EQ(Pixel(20, 30), 0x00FF00u);
  EXPECT_EQ(Pixel(9, 30), 0u);
  EXPECT_EQ(Pixel(30, 30), 0u);
  EXPECT_EQ(Pixel(20, 19), 0u);
  EXPECT_EQ(Pixel(20, 40), 0u);
}

TEST_F(EngineGfx, BlendModes) {
  struct Case {
    uint32_t under;
    uint32_t over;
    int blend;
    uint32_t expected;
  };
  const Case cases[] = {
      {0xFF0000FF, 0x80FF0000, BLEND_ALPHA, 0x80007F},  // 50% red over blue
      {0xFF0000FF, 0xFFFF0000, BLEND_ALPHA, 0xFF0000},  // opaque replaces
      {0xFF0000FF, 0x00FF0000, BLEND_ALPHA, 0x0000FF},  // transparent leaves
      {0xFF000080, 0xFF00FF00, BLEND_ADD, 0x00FF80},    // adds
      {0xFF0000FF, 0x80FF0000, BLEND_ADD, 0x8000FF},    // adds src * alpha
      {0xFF808080, 0xFFC0C0C0, BLEND_ADD, 0xFFFFFF},    // saturates
  };
  for (const Case& c : cases) {
    Frame([&] {
      hgeQuad under = MakeQuad(100, 100, 200, 200, c.under);
      hge_->Gfx_RenderQuad(&under);
      hgeQuad over = MakeQuad(100, 100, 200, 200, c.over, 0, c.blend);
      hge_->Gfx_RenderQuad(&over);
    });
    EXPECT_TRUE(NearColour(Pixel(150, 150), c.expected))
        << std::hex << "under 0x" << c.under << " over 0x" << c.over << " blend " << c.blend;
  }
}

TEST_F(EngineGfx, TexturedQuadIsMultipliedByVertexColourAndReuploadedAfterUnlock) {
  HTEXTURE tex = hge_->Texture_Create(4, 4);
  ASSERT_NE(tex, 0u);
  EXPECT_EQ(hge_->Texture_GetWidth(tex), 4);
  EXPECT_EQ(hge_->Texture_GetHeight(tex, true), 4);
  uint32_t* pixels = hge_->Texture_Lock(tex, false);
  ASSERT_NE(pixels, nullptr);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) pixels[y * 4 + x] = x < 2 ? 0xFFFFFFFF : 0xFF00FF00;
  }
  hge_->Texture_Unlock(tex);

  Frame([&] {
    hgeQuad q = MakeQuad(0, 0, 400, 400, 0xFF808080, tex);
    hge_->Gfx_RenderQuad(&q);
  });
  EXPECT_TRUE(NearColour(Pixel(100, 200), 0x808080));  // white texel x grey
  EXPECT_TRUE(NearColour(Pixel(300, 200), 0x008000));  // green texel x grey

  // A write lock after the first draw must reach the screen.
  pixels = hge_->Texture_Lock(tex, false);
  ASSERT_NE(pixels, nullptr);
  for (int i = 0; i < 16; ++i) pixels[i] = 0xFF0000FF;
  hge_->Texture_Unlock(tex);
  Frame([&] {
    hgeQuad q = MakeQuad(0, 0, 400, 400, 0xFFFFFFFF, tex);
    hge_->Gfx_RenderQuad(&q);
  });
  EXPECT_TRUE(NearColour(Pixel(100, 200), 0x0000FF));
  EXPECT_TRUE(NearColour(Pixel(300, 200), 0x0000FF));

  // A texel's own alpha blends.
  pixels = hge_->Texture_Lock(tex, false);
  for (int i = 0; i < 16; ++i) pixels[i] = 0x80FF0000;
  hge_->Texture_Unlock(tex);
  Frame([&] {
    hgeQuad blue = MakeQuad(0, 0, 400, 400, 0xFF0000FF);
    hge_->Gfx_RenderQuad(&blue);
    hgeQuad q = MakeQuad(0, 0, 400, 400, 0xFFFFFFFF, tex);
    hge_->Gfx_RenderQuad(&q);
  });
  EXPECT_TRUE(NearColour(Pixel(200, 200), 0x80007F));

  hge_->Texture_Free(tex);
  EXPECT_EQ(hge_->Texture_Lock(tex), nullptr);
  EXPECT_EQ(hge_->Texture_GetWidth(tex), 0);
  // A freed texture draws nothing.
  Frame([&] {
    hgeQuad q = MakeQuad(0, 0, 400, 400, 0xFFFFFFFF, tex);
    hge_->Gfx_RenderQuad(&q);
  });
  EXPECT_EQ(Pixel(200, 200), 0u);
}

TEST_F(EngineGfx, ClipRectangleEdgesAndResetAtNextScene) {
  auto fill = [&] {
    hgeQuad q = MakeQuad(0, 0, kW, kH, 0xFFFFFFFF);
    hge_->Gfx_RenderQuad(&q);
  };
  Frame([&] {
    hge_->Gfx_SetClipping(100, 200, 50, 40);
    fill();
  });
  EXPECT_EQ(Pixel(100, 200), 0xFFFFFFu);
  EXPECT_EQ(Pixel(149, 239), 0xFFFFFFu);
  EXPECT_EQ(Pixel(99, 220), 0u);
  EXPECT_EQ(Pixel(150, 220), 0u);
  EXPECT_EQ(Pixel(120, 199), 0u);
  EXPECT_EQ(Pixel(120, 240), 0u);

  // All zero turns clipping off again.
  Frame([&] {
    hge_->Gfx_SetClipping(100, 200, 50, 40);
    hge_->Gfx_SetClipping();
    fill();
  });
  EXPECT_EQ(Pixel(0, 0), 0xFFFFFFu);

  // A new scene starts unclipped.
  Frame([&] { hge_->Gfx_SetClipping(100, 200, 50, 40); });
  Frame(fill);
  EXPECT_EQ(Pixel(0, 0), 0xFFFFFFu);
  EXPECT_EQ(Pixel(799, 599), 0xFFFFFFu);

  // An empty rectangle draws nothing (it is not "off").
  Frame([&] {
    hge_->Gfx_SetClipping(100, 200, 0, 40);
    fill();
  });
  EXPECT_EQ(Pixel(100, 220), 0u);
  EXPECT_EQ(Pixel(0, 0), 0u);
}

TEST_F(EngineGfx, ClippedTexturedQuadKeepsItsTextureMapping) {
  // Left half red, right half blue; wide enough that renderers which round
  // texture coordinates to whole texels still land on the right side.
  HTEXTURE tex = hge_->Texture_Create(100, 1);
  uint32_t* pixels = hge_->Texture_Lock(tex, false);
  for (int x = 0; x < 100; ++x) pixels[x] = x < 50 ? 0xFFFF0000 : 0xFF0000FF;
  hge_->Texture_Unlock(tex);
  Frame([&] {
    hge_->Gfx_SetClipping(150, 20, 100, 60);
    hge_->Gfx_SetTransform(0, 0, 0, 0, 0, 2, 1);  // 200 wide -> 400 wide
    hgeQuad q = MakeQuad(0, 0, 200, 100, 0xFFFFFFFF, tex);
    hge_->Gfx_RenderQuad(&q);
  });
  EXPECT_EQ(Pixel(152, 50), 0xFF0000u);
  EXPECT_EQ(Pixel(185, 50), 0xFF0000u);
  EXPECT_EQ(Pixel(215, 50), 0x0000FFu);
  EXPECT_EQ(Pixel(247, 50), 0x0000FFu);
  EXPECT_EQ(Pixel(149, 50), 0u);
  EXPECT_EQ(Pixel(250, 50), 0u);
  EXPECT_EQ(Pixel(200, 19), 0u);
  EXPECT_EQ(Pixel(200, 80), 0u);
  hge_->Texture_Free(tex);
}

// A quad hundreds of screens large, with no clipping set, is cut to the
// screen before SDL sees it; what shows keeps its texture mapping.
TEST_F(EngineGfx, HugeQuadIsCutToTheScreenAndKeepsItsMapping) {
  // Left half red, right half blue, with texels about 90 pixels large when
  // drawn: renderers that round to whole texels still show both sides.
  const int side = 2000;
  HTEXTURE tex = hge_->Texture_Create(side, side);
  uint32_t* pixels = hge_->Texture_Lock(tex, false);
  for (int i = 0; i < side * side; ++i) pixels[i] = i % side < side / 2 ? 0xFFFF0000 : 0xFF0000FF;
  hge_->Texture_Unlock(tex);
  // 176,000 pixels wide, centred on x = 400: the colours meet there.
  Frame([&] {
    hgeQuad q = MakeQuad(-87600, -66000, 88400, 66600, 0xFFFFFFFF, tex);
    hge_->Gfx_RenderQuad(&q);
  });
  EXPECT_EQ(Pixel(0, 0), 0xFF0000u);
  EXPECT_EQ(Pixel(280, 300), 0xFF0000u);
  EXPECT_EQ(Pixel(520, 300), 0x0000FFu);
  EXPECT_EQ(Pixel(799, 599), 0x0000FFu);
  // The same through the view transform: a particle quad scaled 220 times.
  Frame([&] {
    hge_->Gfx_SetTransform(400, 300, 0, 0, 0, 220, 220);
    hgeQuad q = MakeQuad(0, 0, 800, 600, 0xFFFFFFFF, tex);
    hge_->Gfx_RenderQuad(&q);
  });
  EXPECT_EQ(Pixel(10, 10), 0xFF0000u);
  EXPECT_EQ(Pixel(790, 590), 0x0000FFu);
  hge_->Texture_Free(tex);
}

// A picture hanging over the top of the screen (a floor taller than the
// view) or over its side is cut there; the cut rectangle must still read its
// own part of the texture, also mirrored, and also when a filter change in
// the same frame makes the renderer run what it has queued.
TEST_F(EngineGfx, PictureCutAtTheScreenEdgeShowsItsOwnPart) {
  // Top half red, bottom half blue; left quarter green in the bottom half.
  // Twice the screen's height and drawn at its own size, as floor pictures
  // are.
  const int w = 800, h = 1200;
  HTEXTURE tex = hge_->Texture_Create(w, h);
  uint32_t* pixels = hge_->Texture_Lock(tex, false);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      pixels[y * w + x] = y < h / 2 ? 0xFFFF0000 : (x < w / 4 ? 0xFF00FF00 : 0xFF0000FF);
    }
  }
  hge_->Texture_Unlock(tex);
  for (bool mirrored : {false, true}) {
    SCOPED_TRACE(mirrored ? "mirrored" : "plain");
    Frame([&] {
      hgeQuad hanging = MakeQuad(0, -600, 800, 600, 0xFFFFFFFF, tex);
      hgeQuad side = MakeQuad(600, 400, 1000, 500, 0xFFFFFFFF, tex);
      if (mirrored) {
        for (hgeQuad* q : {&hanging, &side}) {
          for (hgeVertex& v : q->v) v.tx = 1.0f - v.tx;
        }
      }
      hge_->Gfx_RenderQuad(&hanging);
      hge_->Gfx_RenderQuad(&side);
      hge_->System_SetStateBool(hgeState::TextureFilter, true);
      hgeQuad dot = MakeQuad(700, 10, 710, 20, 0xFFFFFFFF, tex);
      hge_->Gfx_RenderQuad(&dot);
      hge_->System_SetStateBool(hgeState::TextureFilter, false);
    });
    // The hanging picture shows its lower half, the green quarter on its own side.
    EXPECT_EQ(Pixel(mirrored ? 780 : 20, 150), 0x00FF00u);
    EXPECT_EQ(Pixel(mirrored ? 20 : 780, 150), 0x0000FFu);
    EXPECT_EQ(Pixel(400, 5), 0x0000FFu);
    EXPECT_EQ(Pixel(400, 595), 0x0000FFu);
    // The one over the right edge shows its left part.
    EXPECT_EQ(Pixel(620, 480), mirrored ? 0x0000FFu : 0x00FF00u);
    EXPECT_EQ(Pixel(620, 420), 0xFF0000u);
  }
  hge_->Texture_Free(tex);
}

TEST_F(EngineGfx, TextureFilterCanChangeWithinAFrame) {
  HTEXTURE tex = hge_->Texture_Create(2, 1);
  uint32_t* pixels = hge_->Texture_Lock(tex, false);
  pixels[0] = 0xFFFF0000;
  pixels[1] = 0xFF0000FF;
  hge_->Texture_Unlock(tex);
  Frame([&] {
    hgeQuad sharp = MakeQuad(0, 0, 400, 100, 0xFFFFFFFF, tex);
    hge_->Gfx_RenderQuad(&sharp);
    hge_->System_SetStateBool(hgeState::TextureFilter, true);
    hgeQuad smooth = MakeQuad(0, 200, 400, 300, 0xFFFFFFFF, tex);
    hge_->Gfx_RenderQuad(&smooth);
    hge_->System_SetStateBool(hgeState::TextureFilter, false);
  });
  EXPECT_EQ(Pixel(190, 50), 0xFF0000u);
  EXPECT_EQ(Pixel(210, 50), 0x0000FFu);
  uint32_t blended = Pixel(200, 250);
  EXPECT_GT(blended >> 16, 0x20u) << std::hex << blended;
  EXPECT_GT(blended & 0xFF, 0x20u) << std::hex << blended;
  hge_->Texture_Free(tex);
}

TEST_F(EngineGfx, TransformMapsQuadsToKnownPixels) {
  struct Case {
    const char* what;
    float cx, cy, dx, dy, rot, hs, vs;
    float left, top, right, bottom;  // where the quad (100,100)-(110,110) lands
  };
  const float pi = 3.14159265f;
  const Case cases[] = {
      {"identity", 0, 0, 0, 0, 0, 0, 0, 100, 100, 110, 110},
      {"shift", 0, 0, 50, 20, 0, 0, 0, 150, 120, 160, 130},
      {"scale 2 about the origin", 0, 0, 0, 0, 0, 2, 2, 200, 200, 220, 220},
      {"zoom 0.5 about the screen centre", 400, 300, 0, 0, 0, 0.5f, 0.5f, 250, 200, 255, 205},
      {"zoom 0.5 with a camera shift", 400, 300, 20, 10, 0, 0.5f, 0.5f, 270, 210, 275, 215},
      {"scale 0 means 1", 400, 300, -30, 5, 0, 0, 0, 70, 105, 80, 115},
      {"stretch across only", 0, 0, 0, 0, 0, 2, 1, 200, 100, 220, 110},
      {"half turn about (200,200)", 200, 200, 0, 0, pi, 0, 0, 290, 290, 300, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Frame([&] {
      hge_->Gfx_SetTransform(c.cx, c.cy, c.dx, c.dy, c.rot, c.hs, c.vs);
      hgeQuad q = MakeQuad(100, 100, 110, 110, 0xFFFF0000);
      hge_->Gfx_RenderQuad(&q);
    });
    int midX = int((c.left + c.right) / 2);
    int midY = int((c.top + c.bottom) / 2);
    EXPECT_EQ(Pixel(midX, midY), 0xFF0000u);
    EXPECT_EQ(Pixel(int(c.left) + 1, int(c.top) + 1), 0xFF0000u);
    EXPECT_EQ(Pixel(int(c.right) - 2, int(c.bottom) - 2), 0xFF0000u);
    EXPECT_EQ(Pixel(int(c.left) - 2, midY), 0u);
    EXPECT_EQ(Pixel(int(c.right) + 1, midY), 0u);
    EXPECT_EQ(Pixel(midX, int(c.top) - 2), 0u);
    EXPECT_EQ(Pixel(midX, int(c.bottom) + 1), 0u);
  }
  // The next scene starts untransformed.
  Frame([&] {
    hgeQuad q = MakeQuad(100, 100, 110, 110, 0xFFFF0000);
    hge_->Gfx_RenderQuad(&q);
  });
  EXPECT_EQ(Pixel(105, 105), 0xFF0000u);
}

TEST_F(EngineGfx, ClearFillsTheWholeScreen) {
  Frame([&] { hge_->Gfx_Clear(0xFF123456); });
  EXPECT_EQ(Pixel(0, 0), 0x123456u);
  EXPECT_EQ(Pixel(799, 599), 0x123456u);
  // Gfx_BeginScene clears to black.
  Frame([] {});
  EXPECT_EQ(Pixel(400, 300), 0u);
}

TEST(EngineGfxSetup, TextureLoadedBeforeInitiateDrawsAfterIt) {
  std::string base = MakeTestFolder("base");
  ASSERT_TRUE(
      WriteTestFile(base + "/Media/Textures/Box.dds", MakeDds(2, 1, {0xFFFF0000, 0xFF0000FF})));
  HGE* hge = hgeCreate(HGE_VERSION);
  hge->Test_SetBaseFolder(base);
  HTEXTURE tex = hge->Texture_Load(L"Media\\Textures\\box.dds");
  ASSERT_NE(tex, 0u);
  EXPECT_EQ(hge->Texture_GetWidth(tex, true), 2);
  EXPECT_EQ(hge->Texture_GetHeight(tex, false), 1);
  const uint32_t* pixels = hge->Texture_Lock(tex);
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(pixels[0], 0xFFFF0000u);
  EXPECT_EQ(pixels[1], 0xFF0000FFu);
  hge->Texture_Unlock(tex);

  // The window icon is a picture of the media.
  ASSERT_TRUE(WriteTestFile(base + "/Media/Textures/icon.dds",
                            MakeDds(2, 2, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0x00000000})));
  hge->System_SetStateString(hgeState::Icon, L"102");
  hge->System_SetStateString(hgeState::Title, L"Velorin \u00e9");
  hge->System_SetStateBool(hgeState::Windowed, true);
  hge->System_SetStateBool(hgeState::TextureFilter, false);
  ASSERT_TRUE(hge->System_Initiate());
  hge->Test_CaptureFrames(true);
  ASSERT_TRUE(hge->Gfx_BeginScene());
  hgeQuad q = MakeQuad(0, 0, 200, 100, 0xFFFFFFFF, tex);
  hge->Gfx_RenderQuad(&q);
  hge->Gfx_EndScene();
  const std::vector<uint32_t>& frame = hge->Test_GetFrame();
  ASSERT_EQ(frame.size(), size_t(HeadlessWindow::kW * HeadlessWindow::kH));
  EXPECT_EQ(frame[50 * HeadlessWindow::kW + 50] & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(frame[50 * HeadlessWindow::kW + 150] & 0xFFFFFF, 0x0000FFu);

  // Shutdown drops the GPU copy only; a new window draws it again.
  hge->System_Shutdown();
  EXPECT_NE(hge->Texture_Lock(tex), nullptr);
  hge->Texture_Unlock(tex);
  ASSERT_TRUE(hge->System_Initiate());
  ASSERT_TRUE(hge->Gfx_BeginScene());
  hge->Gfx_RenderQuad(&q);
  hge->Gfx_EndScene();
  EXPECT_EQ(hge->Test_GetFrame()[50 * HeadlessWindow::kW + 150] & 0xFFFFFF, 0x0000FFu);

  EXPECT_EQ(hge->Texture_Load(L"Media\\Textures\\missing.dds"), 0u);
  ASSERT_TRUE(WriteTestFile(base + "/Media/Textures/bad.dds", "DDS not really"));
  EXPECT_EQ(hge->Texture_Load(L"Media\\Textures\\bad.dds"), 0u);
  EXPECT_EQ(hge->Texture_Create(0, 4), 0u);
  hge->Texture_Free(tex);
  hge->Release();
}

// A 4 x 4 picture, red on its left half and blue on its right: one DXT1
// block (red and blue, indices 0 and 1), or uncompressed.
std::string RedBlueDds(bool dxt1) {
  if (!dxt1) {
    const uint32_t r = 0xFFFF0000, b = 0xFF0000FF;
    return MakeDds(4, 4, {r, r, b, b, r, r, b, b, r, r, b, b, r, r, b, b});
  }
  std::string file = MakeDds(4, 4, {});
  file[80] = 0x4;  // a FourCC format
  file.replace(84, 4, "DXT1");
  file += std::string("\x00\xF8\x1F\x00\x50\x50\x50\x50", 8);
  return file;
}

int UnreadableLines(HGE* hge) {
  int lines = 0;
  for (const std::wstring& line : hge->Test_GetLog()) {
    lines += line.find(L"not a readable picture") != std::wstring::npos;
  }
  return lines;
}

// Loading reads the header alone: the size is there at once, the pixels are
// decoded when the picture is first drawn or locked, once, and are those the
// file holds.
TEST_F(EngineGfx, PicturesAreDecodedWhenFirstDrawnOrLocked) {
  const std::string base = MakeTestFolder("lazy");
  hge_->Test_SetBaseFolder(base);
  for (bool dxt1 : {false, true}) {
    SCOPED_TRACE(dxt1 ? "DXT1" : "A8R8G8B8");
    ASSERT_TRUE(WriteTestFile(base + "/Media/pic.dds", RedBlueDds(dxt1)));
    const int before = hge_->Test_GetDecodedTextureCount();

    // Loaded for its size only, as a hidden sprite's sheet is.
    HTEXTURE tex = hge_->Texture_Load(L"Media\\pic.dds");
    ASSERT_NE(tex, 0u);
    EXPECT_EQ(hge_->Texture_GetWidth(tex, true), 4);
    EXPECT_EQ(hge_->Texture_GetHeight(tex, true), 4);
    EXPECT_EQ(hge_->Texture_GetWidth(tex, false), 4);
    EXPECT_EQ(hge_->Texture_GetHeight(tex, false), 4);
    hge_->Texture_Free(tex);
    EXPECT_EQ(hge_->Test_GetDecodedTextureCount(), before);

    // Drawn first, then locked.
    tex = hge_->Texture_Load(L"Media\\pic.dds");
    EXPECT_EQ(hge_->Test_GetDecodedTextureCount(), before);
    for (int frame = 0; frame < 2; ++frame) {
      Frame([&] {
        hgeQuad q = MakeQuad(0, 0, 400, 200, 0xFFFFFFFF, tex);
        hge_->Gfx_RenderQuad(&q);
      });
      EXPECT_EQ(Pixel(100, 100), 0xFF0000u);
      EXPECT_EQ(Pixel(300, 100), 0x0000FFu);
      EXPECT_EQ(hge_->Test_GetDecodedTextureCount(), before + 1);
    }
    const uint32_t* pixels = hge_->Texture_Lock(tex);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels[4 + 1], 0xFFFF0000u);
    EXPECT_EQ(pixels[4 + 2], 0xFF0000FFu);
    hge_->Texture_Unlock(tex);
    EXPECT_EQ(hge_->Test_GetDecodedTextureCount(), before + 1);
    hge_->Texture_Free(tex);

    // Locked first.
    tex = hge_->Texture_Load(L"Media\\pic.dds");
    pixels = hge_->Texture_Lock(tex);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels[15], 0xFF0000FFu);
    EXPECT_EQ(pixels[12], 0xFFFF0000u);
    hge_->Texture_Unlock(tex);
    EXPECT_EQ(hge_->Test_GetDecodedTextureCount(), before + 2);
    hge_->Texture_Free(tex);
  }
}

// What the header cannot promise is refused at load, as a decode would; a
// file that no longer reads when the pixels are wanted gives a texture that
// keeps its size, draws nothing, locks to null and is logged once.
TEST_F(EngineGfx, PicturesThatDoNotReadHaveNoPixels) {
  const std::string base = MakeTestFolder("unreadable");
  hge_->Test_SetBaseFolder(base);
  const std::string good = RedBlueDds(true);
  for (const std::string& bad : {good.substr(0, good.size() - 1), good.substr(0, 128),
                                 good.substr(0, 100), std::string("DDS not really")}) {
    ASSERT_TRUE(WriteTestFile(base + "/Media/bad.dds", bad));
    EXPECT_EQ(hge_->Texture_Load(L"Media\\bad.dds"), 0u) << bad.size();
  }

  ASSERT_TRUE(WriteTestFile(base + "/Media/changed.dds", good));
  HTEXTURE tex = hge_->Texture_Load(L"Media\\changed.dds");
  ASSERT_NE(tex, 0u);
  ASSERT_TRUE(WriteTestFile(base + "/Media/changed.dds", good.substr(0, good.size() - 4)));
  const int logged = UnreadableLines(hge_);
  EXPECT_EQ(hge_->Texture_Lock(tex), nullptr);
  hge_->Texture_Unlock(tex);
  Frame([&] {
    hgeQuad q = MakeQuad(0, 0, 400, 200, 0xFFFFFFFF, tex);
    hge_->Gfx_RenderQuad(&q);
  });
  EXPECT_EQ(LitPixels(), 0);
  EXPECT_EQ(hge_->Texture_GetWidth(tex, true), 4);
  EXPECT_EQ(UnreadableLines(hge_), logged + 1);
  hge_->Texture_Free(tex);
}

TEST(EngineGfxSetup, NothingDrawsWithoutAWindow) {
  HGE* hge = hgeCreate(HGE_VERSION);
  EXPECT_FALSE(hge->Gfx_BeginScene());
  hgeQuad q = MakeQuad(0, 0, 10, 10, 0xFFFFFFFF);
  hge->Gfx_RenderQuad(&q);
  hge->Gfx_SetClipping(1, 1, 2, 2);
  hge->Gfx_EndScene();
  EXPECT_TRUE(hge->Test_GetFrame().empty());
  // Shutdown without Initiate, and twice, is harmless.
  hge->System_Shutdown();
  hge->System_Shutdown();
  hge->Release();
}

}  // namespace

// A textured quad turned by any angle keeps its texture mapping: a texture
// of four coloured quarters drawn at a quarter turn and as a diamond.
TEST_F(EngineGfx, RotatedTexturedQuadKeepsItsMapping) {
  const int n = 16;
  HTEXTURE tex = hge_->Texture_Create(n, n);
  uint32_t* pixels = hge_->Texture_Lock(tex, false);
  ASSERT_NE(pixels, nullptr);
  const uint32_t red = 0xFFFF0000, green = 0xFF00FF00, blue = 0xFF0000FF, white = 0xFFFFFFFF;
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      pixels[y * n + x] = y < n / 2 ? (x < n / 2 ? red : green) : (x < n / 2 ? blue : white);
    }
  }
  hge_->Texture_Unlock(tex);

  struct Case {
    float angle;
    // Where the texture's top-left, top-right, bottom-left and bottom-right
    // quarters land for a 200 x 200 quad turned about its centre (400, 300).
    int px[4], py[4];
  } cases[] = {
      {0.0f, {350, 450, 350, 450}, {250, 250, 350, 350}},
      {float(M_PI / 2), {450, 450, 350, 350}, {250, 350, 250, 350}},
      {float(M_PI / 4), {400, 470, 330, 400}, {230, 300, 300, 370}},
  };
  const uint32_t colours[4] = {red, green, blue, white};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    Frame([&] {
      hge_->Gfx_SetTransform(400, 300, 0, 0, c.angle, 1, 1);
      hgeQuad q = MakeQuad(300, 200, 500, 400, 0xFFFFFFFF, tex);
      hge_->Gfx_RenderQuad(&q);
    });
    for (int i = 0; i < 4; ++i) {
      EXPECT_TRUE(NearColour(Pixel(c.px[i], c.py[i]), colours[i] & 0xFFFFFF)) << "quarter " << i;
    }
  }
  hge_->Texture_Free(tex);
}

namespace {

// A scene that exercises every way a quad reaches SDL: runs of one texture,
// blend and filter changes within them, solid quads, corner colours, turned
// and mirrored quads, quads cut by the screen's edge and by a clip
// rectangle, a picture large enough to go out in pieces, a quad whose
// texture coordinates SDL refuses, and a texture rewritten after it was
// drawn in the same frame.
class BatchScene {
 public:
  explicit BatchScene(HGE* hge) : hge_(hge) {
    sheet_ = MakeTexture(64, 32, [](int x, int y) {
      return 0xFF000000u | uint32_t(x * 4) << 16 | uint32_t(y * 8) << 8 | uint32_t((x ^ y) * 4);
    });
    glow_ = MakeTexture(16, 16, [](int x, int y) {
      const int d = std::abs(x - 8) + std::abs(y - 8);
      return uint32_t(std::max(0, 255 - d * 30)) << 24 | 0x00FFC040u;
    });
    floor_ = MakeTexture(800, 1200, [](int x, int y) {
      return y < 600 ? 0xFF804020u : (x < 200 ? 0xFF20A040u : 0xFF3050C0u);
    });
    changing_ = MakeTexture(4, 4, [](int, int) { return 0xFFFF0000u; });
  }
  ~BatchScene() {
    for (HTEXTURE t : {sheet_, glow_, floor_, changing_}) hge_->Texture_Free(t);
  }

  void Draw() {
    // The floor hangs over the top of the screen: cut, and on the software
    // renderer drawn in pieces.
    Quad(0, -600, 800, 600, floor_);
    for (int i = 0; i < 40; ++i) {
      // A run of sprites of one sheet, each a cell of its own.
      const float x = float(20 + (i % 10) * 75), y = float(40 + (i / 10) * 60);
      hgeQuad q = MakeQuad(x, y, x + 48, y + 40, 0xFFFFFFFF, sheet_);
      for (hgeVertex& v : q.v) {
        v.tx = v.tx * 0.25f + float(i % 4) * 0.25f;
        v.ty = v.ty * 0.5f + float((i / 4) % 2) * 0.5f;
      }
      if (i % 7 == 3) q.v[2].col = 0x80FF8040;  // corner colours
      if (i % 9 == 4) std::swap(q.v[0].tx, q.v[1].tx), std::swap(q.v[3].tx, q.v[2].tx);
      hge_->Gfx_RenderQuad(&q);
      // Glows between them, added, and now and then filtered.
      if (i % 3 == 0) {
        if (i % 6 == 0) hge_->System_SetStateBool(hgeState::TextureFilter, true);
        Quad(x + 30, y + 20, x + 62, y + 52, glow_, 0xC0FFFFFF, BLEND_ADD);
        hge_->System_SetStateBool(hgeState::TextureFilter, false);
      }
      if (i % 8 == 5) Quad(x - 5, y - 5, x + 5, y + 5, 0, 0x80FFFFFF);  // solid
    }
    // Turned: a quarter turn and an odd angle, through the transform.
    for (float angle : {1.5707963f, 0.4f, -2.2f}) {
      hge_->Gfx_SetTransform(400, 300, 0, 0, angle, 1, 1);
      Quad(330, 260, 470, 340, sheet_);
    }
    // Mirrored by a negative scale, and zoomed about the centre.
    hge_->Gfx_SetTransform(400, 300, 0, 0, 0, -1, 1);
    Quad(100, 420, 260, 520, sheet_);
    hge_->Gfx_SetTransform(400, 300, 15, -10, 0, 0.75f, 0.75f);
    Quad(600, 400, 900, 700, sheet_);  // also cut at the screen's corner
    hge_->Gfx_SetTransform();
    // Cut by a clip rectangle.
    hge_->Gfx_SetClipping(500, 450, 180, 90);
    Quad(450, 420, 720, 580, sheet_, 0xFFFFFFFF);
    Quad(560, 470, 640, 520, glow_, 0xFFFFFFFF, BLEND_ADD);
    hge_->Gfx_SetClipping();
    // Texture coordinates SDL refuses: nothing of it shows, nothing else is lost.
    hgeQuad bad = MakeQuad(770, 300, 790, 340, 0xFFFFFFFF, sheet_);
    bad.v[1].tx = 1.5f;
    hge_->Gfx_RenderQuad(&bad);
    Quad(770, 350, 790, 390, sheet_);
    // Drawn, rewritten, drawn again: red, then green.
    Quad(20, 540, 60, 580, changing_);
    uint32_t* pixels = hge_->Texture_Lock(changing_, false);
    for (int i = 0; i < 16; ++i) pixels[i] = 0xFF00FF00u;
    hge_->Texture_Unlock(changing_);
    Quad(70, 540, 110, 580, changing_);
    pixels = hge_->Texture_Lock(changing_, false);
    for (int i = 0; i < 16; ++i) pixels[i] = 0xFFFF0000u;
    hge_->Texture_Unlock(changing_);
  }

 private:
  template <typename Fill>
  HTEXTURE MakeTexture(int w, int h, Fill fill) {
    HTEXTURE tex = hge_->Texture_Create(w, h);
    uint32_t* pixels = hge_->Texture_Lock(tex, false);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) pixels[y * w + x] = fill(x, y);
    }
    hge_->Texture_Unlock(tex);
    return tex;
  }
  void Quad(float x0, float y0, float x1, float y1, HTEXTURE tex, uint32_t colour = 0xFFFFFFFF,
            int blend = BLEND_ALPHA) {
    hgeQuad q = MakeQuad(x0, y0, x1, y1, colour, tex, blend);
    hge_->Gfx_RenderQuad(&q);
  }

  HGE* hge_;
  HTEXTURE sheet_ = 0, glow_ = 0, floor_ = 0, changing_ = 0;
};

}  // namespace

// Quads that share texture, blend mode and filter go to SDL in one call; the
// frame is the same, pixel for pixel, as when each goes alone.
TEST_F(EngineGfx, BatchedFrameEqualsTheUnbatchedOne) {
  // Which renderer drew it (the run under Xvfb checks for OpenGL).
  SDL_RendererInfo info{};
  auto* renderer = static_cast<SDL_Renderer*>(hge_->Test_GetNativeRenderer());
  ASSERT_NE(renderer, nullptr);
  ASSERT_EQ(SDL_GetRendererInfo(renderer, &info), 0);
  std::printf("# renderer %s\n", info.name);
  BatchScene scene(hge_);
  std::vector<uint32_t> frames[2];
  for (bool batching : {false, true}) {
    hge_->Test_SetBatching(batching);
    Frame([&] { scene.Draw(); });
    frames[batching] = hge_->Test_GetFrame();
  }
  hge_->Test_SetBatching(true);
  ASSERT_EQ(frames[0].size(), frames[1].size());
  size_t differing = 0, first = 0;
  for (size_t i = 0; i < frames[0].size(); ++i) {
    if (frames[0][i] != frames[1][i] && differing++ == 0) first = i;
  }
  EXPECT_EQ(differing, 0u) << "first at (" << first % kW << ", " << first / kW << "): 0x"
                           << std::hex << frames[0][first] << " unbatched, 0x" << frames[1][first]
                           << " batched";
  // The scene is drawn: the floor's lower half, the texture rewritten
  // between two draws shows both of its colours, the refused quad nothing.
  EXPECT_EQ(Pixel(400, 590), 0x3050C0u);
  EXPECT_EQ(Pixel(40, 560), 0xFF0000u);
  EXPECT_EQ(Pixel(90, 560), 0x00FF00u);
  EXPECT_EQ(Pixel(780, 320), 0x3050C0u);
  EXPECT_NE(Pixel(780, 370), 0x3050C0u);
  EXPECT_TRUE(SaveTestPicture(hge_->Test_GetFrame(), kW, kH, "engine-batched-scene.png"));
}
