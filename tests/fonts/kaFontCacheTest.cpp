// The font cache: one font per (file, colour), the preloaded fonts, the
// missing-font log line, and the pack's own fonts drawn headless.
#include <string>

#include "FontTestUtil.h"
#include "assets/kaFontCache.h"
#include "assets/kaTextureManager.h"

namespace fonttests {
namespace {

// Fetches fonts through the shared cache and checks which requests yield the same font, what is
// logged for a missing file, and how the pack's fonts look when drawn. A font is found again by
// its file name as written together with its colour. The cache is deleted after each test, so font
// counts start afresh, and it must go before the texture manager. The engine's log outlives the
// tests, so log checks count only lines written since the set-up.
class FontCacheTest : public FontFixture {
 protected:
  void TearDown() override {
    DeleteFontCache();  // before the page textures
    DeleteTextureManager();
    FontFixture::TearDown();
  }
};

TEST_F(FontCacheTest, OneFontPerFileAndColour) {
  kaFontCache* cache = GetFontCache();
  EXPECT_EQ(GetFontCache(), cache);
  cache->Preload();
  // Three colours times three sizes. The loop below asks for the same nine in white, and the count
  // must still be nine after it.
  EXPECT_EQ(cache->GetFontCount(), 9u);
  for (const wchar_t* colour : {L"pink", L"blue", L"grey"}) {
    for (const wchar_t* size : {L"20", L"24", L"28"}) {
      const std::wstring name = std::wstring(L"Media\\fonts\\") + size + L"_" + colour + L".fnt";
      SCOPED_TRACE(::testing::PrintToString(name));
      kaFont* font = cache->GetFont(name, 0xFFFFFFFFu);
      // Tracking 2 marks a preloaded font: one made on request, such as the black one below, has
      // 0.
      EXPECT_EQ(font->GetTracking(), 2.0f);
      EXPECT_FALSE(font->IsEmpty());
      EXPECT_GT(font->GetLineHeight(), 0.0f);
    }
  }
  EXPECT_EQ(cache->GetFontCount(), 9u);

  kaFont* white = cache->GetFont(L"Media\\fonts\\20_pink.fnt", 0xFFFFFFFFu);
  kaFont* black = cache->GetFont(L"Media\\fonts\\20_pink.fnt", 0xFF000000u);
  EXPECT_NE(white, black);
  EXPECT_EQ(black->GetTracking(), 0.0f);
  EXPECT_EQ(black->GetColor(), 0xFF000000u);
  EXPECT_EQ(cache->GetFont(L"Media\\fonts\\20_pink.fnt", 0xFF000000u), black);
  // File names are compared as they stand.
  EXPECT_NE(cache->GetFont(L"Media/fonts/20_pink.fnt", 0xFFFFFFFFu), white);
  // The name with forward slashes gave a second font, but its file was found too, so nothing was
  // logged.
  EXPECT_TRUE(NewLog().empty());
}

TEST_F(FontCacheTest, MissingFontLogsItsNameOnce) {
  // The percent signs must reach the log as plain text, so the name may not be used as a format
  // there.
  const std::wstring name = L"Media\\fonts\\%s%n.fnt";
  kaFont* font = GetFontCache()->GetFont(name, 0xFFFFFFFFu);
  EXPECT_TRUE(font->IsEmpty());
  // The empty font is kept like any other, so the second request neither reads the file nor logs
  // again.
  EXPECT_EQ(GetFontCache()->GetFont(name, 0xFFFFFFFFu), font);
  EXPECT_EQ(NewLogLinesWith(L"not found"), 1);
  EXPECT_EQ(NewLogLinesWith(L"Font 'Media\\fonts\\%s%n.fnt' not found."), 1);
  Frame([&] { font->Render(100, 100, 0, L"Hello"); });
  EXPECT_EQ(LitBox(), Box{});
}

TEST_F(FontCacheTest, PackFontsDrawTheirTextInTheirColour) {
  GetFontCache()->Preload();
  // Each font with the colour asked for and a test of its brightest pixel
  // (glyph colour times that colour).
  struct Case {
    const wchar_t* name;
    uint32_t colour;
    bool (*expected)(int r, int g, int b);
  };
  const Case cases[] = {
      {L"Media\\fonts\\24_pink.fnt", 0xFFFFFFFFu,
       [](int r, int g, int b) { return r > g + 60 && b > g + 30; }},
      {L"Media\\fonts\\28_blue.fnt", 0xFFFFFFFFu, [](int r, int, int b) { return b > r + 60; }},
      {L"Media\\fonts\\20_grey.fnt", 0xFFFFFFFFu,
       [](int r, int g, int b) { return r == g && g == b && r > 120; }},
      {L"Media\\fonts\\arial.fnt", 0xFF00FF00u,
       [](int r, int g, int b) { return g > 200 && r < 20 && b < 20; }},
      {L"Media\\fonts\\TektonPro.fnt", 0xFFFFFFFFu,
       [](int r, int g, int b) { return r + g + b > 600; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::wstring(c.name)));
    kaFont* font = GetFontCache()->GetFont(c.name, c.colour);
    ASSERT_FALSE(font->IsEmpty());
    EXPECT_EQ(font->GetGlyphCount(), 95 + 96);
    // Samples from both ends of the plain letters and signs, and two accented characters above
    // 127.
    for (wchar_t ch : {L'A', L'z', L'0', L'|', L'\u00e9', L'\u00ff'}) {
      EXPECT_NE(font->GetGlyphSprite(ch), nullptr);
      EXPECT_GT(font->GetCharWidth(ch), 0.0f);
    }
    // The space is the fallback: a missing character shows nothing.
    EXPECT_EQ(font->GetGlyphSprite(L'\u4e00'), font->GetGlyphSprite(L' '));

    const std::wstring text = L"Lumra \u00e9t\u00e9";
    const float width = font->GetStringWidth(text);
    const int height = int(font->GetLineHeight());
    Frame([&] { font->Render(400, 300, kaFont::kAlignCentre, text); });
    const Box box = LitBox();
    ASSERT_NE(box, Box{});
    // The line is centred on x 400, so its ink lies within half the measured width on either side,
    // with two pixels to spare for rounding.
    EXPECT_GE(box.left, 400 - int(width / 2) - 2);
    EXPECT_LE(box.right, 400 + int(width / 2) + 2);
    // Ink narrower than 70 percent of the measured width would mean that glyphs are missing or
    // piled on each other.
    EXPECT_GT(box.right - box.left, int(width * 0.7f));
    EXPECT_GE(box.top, 300 - 1);
    EXPECT_LE(box.bottom, 300 + height + 1);
    // Glyph colour times the font colour at the most covered pixel.
    uint32_t brightest = 0;
    // Starting below zero lets the first pixel win even if it is black. Soft glyph edges blend
    // with the black background, so the brightest pixel is the one closest to the full colour.
    int brightness = -1;
    for (int y = box.top; y <= box.bottom; ++y) {
      for (int x = box.left; x <= box.right; ++x) {
        const uint32_t p = Pixel(x, y);
        const int sum = int((p >> 16) & 0xFF) + int((p >> 8) & 0xFF) + int(p & 0xFF);
        if (sum > brightness) {
          brightness = sum;
          brightest = p;
        }
      }
    }
    // Red needs no mask because Pixel gives a value without alpha, for example 0xFFFFFF for white.
    const int r = int(brightest >> 16), g = int((brightest >> 8) & 0xFF), b = int(brightest & 0xFF);
    EXPECT_TRUE(c.expected(r, g, b)) << std::hex << brightest;
  }
}

}  // namespace
}  // namespace fonttests
