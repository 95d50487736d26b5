// Bitmap fonts: reading the font file (and refusing broken ones), drawing
// aligned lines, measuring, expansion and wrapping into a box.
#include <string>
#include <vector>

#include "FontTestUtil.h"
#include "assets/kaFont.h"
#include "hgeSprite.h"

namespace fonttests {
namespace {

// Writes small hand-made font files, loads them with kaFont, and compares the counts and widths it
// reports and the pixels it lights with numbers worked out from the glyphs. Those glyphs are plain
// blocks: 'A' inks 4 x 6 pixels at offset (1, 2) and advances 6, a space advances 4, and a line is
// 10 high. A file must be written before the font that reads it is constructed. Scale, tracking,
// spacing and colour stay set on a font from one frame to the next, so tests that change them put
// them back where later checks depend on it.
const std::wstring kFontName = L"Media\\TestFonts\\test.fnt";

class FontTest : public FontFixture {};

TEST_F(FontTest, ReadsTwoPagesAndDrawsGlyphsFromEach) {
  WriteFont("test.fnt", TestFontBytes());
  kaFont font(kFontName, false);
  EXPECT_EQ(font.GetPageCount(), 2);
  // All four records count, including 'C', whose page does not exist.
  EXPECT_EQ(font.GetGlyphCount(), 4);
  EXPECT_EQ(font.GetLineHeight(), 10.0f);
  EXPECT_EQ(font.GetCharWidth(L'A'), 6.0f);
  EXPECT_EQ(font.GetCharWidth(L'B'), 5.0f);
  // A glyph on a page that does not exist is ignored: no sprite, no width.
  EXPECT_EQ(font.GetGlyphSprite(L'C'), nullptr);
  EXPECT_EQ(font.GetCharWidth(L'C'), 0.0f);
  // Characters the font lacks, also beyond 16 bits, are the first record.
  EXPECT_EQ(font.GetGlyphSprite(L'Z'), font.GetGlyphSprite(L' '));
  // Where wchar_t has 16 bits this becomes 0xF600, which the font lacks as well, so the check
  // holds on either kind of platform.
  EXPECT_EQ(font.GetGlyphSprite(wchar_t(0x1F600)), font.GetGlyphSprite(L' '));
  // With a signed wchar_t this is negative, so a lookup has to bound the character at both ends.
  EXPECT_EQ(font.GetGlyphSprite(wchar_t(-1)), font.GetGlyphSprite(L' '));
  EXPECT_EQ(font.GetCharWidth(L'Z'), 4.0f);
  EXPECT_TRUE(NewLog().empty());

  // 'A' at 100 + 1, then the pen at 101 + 6 - 1; 'C' draws nothing.
  Frame([&] { font.Render(100, 100, kaFont::kAlignLeft, L"ACB"); });
  EXPECT_EQ(Pixel(101, 102), 0xFFFFFFu);
  EXPECT_EQ(Pixel(104, 107), 0xFFFFFFu);
  EXPECT_EQ(Pixel(105, 102), 0u);
  EXPECT_EQ(Pixel(106, 100), 0xFF0000u);
  EXPECT_EQ(Pixel(109, 105), 0xFF0000u);
  // Left and bottom come from 'A' (100 + 1, and 100 + 2 + 6 - 1), top and right from 'B', which
  // starts at pen 106 and is 4 wide.
  EXPECT_EQ(LitBox(), (Box{101, 100, 109, 107}));

  font.SetColor(0xFF00FF00u);
  Frame([&] { font.Render(100, 100, kaFont::kAlignLeft, L"AB"); });
  EXPECT_EQ(Pixel(101, 102), 0x00FF00u);
  EXPECT_EQ(Pixel(106, 100), 0u);  // red times green
}

// Each row: the file's bytes and what is left of the font.
struct ParseCase {
  const char* what;
  std::string bytes;
  // Records read, whether or not their page exists: an empty pages block still leaves 4 glyphs
  // with 0 pages.
  int glyphs;
  int pages;
  float lineHeight;
};

// Reading stops at the first block with an unknown type or a bad length, and earlier blocks keep
// their effect: a line height of 10 survives when the common block came first. A block that is
// merely too short inside does not stop it: after a one-byte common block the height is 0, yet
// both pages and all 4 glyphs are read.
TEST_F(FontTest, RefusesBrokenBlocksAndKeepsWhatCameBefore) {
  const std::string sig = Signature();
  std::string tenNames;
  // The zero is added as a char; as a string literal it would add nothing. Each name thus takes
  // ten bytes.
  for (int i = 0; i < 10; ++i) tenNames += "page" + std::to_string(i) + ".dds" + '\0';
  // A length counts its own four bytes, so 4 is the least valid value. A glyph record is 18 bytes,
  // so 4 + 18 * 4 + 1 claims one byte more than the file holds and the whole block is refused,
  // while five stray bytes inside a valid length only drop the partial record.
  const std::vector<ParseCase> cases = {
      {"version 3", Bytes().Raw(Signature(3)).Block(2, Common(10)).Block(4, TestChars()).s, 0, 0,
       0},
      {"too short for a signature", "BM", 0, 0, 0},
      {"unknown block ends the reading",
       Bytes()
           .Raw(sig)
           .Block(2, Common(10))
           .Block(3, Pages({"pg0.dds"}))
           .Block(9, "x")
           .Block(4, TestChars())
           .s,
       0, 1, 10},
      {"length below four", Bytes().Raw(sig).Block(2, Common(10)).U8(4).S32(2).Raw(TestChars()).s,
       0, 0, 10},
      {"length zero", Bytes().Raw(sig).Block(2, Common(10)).U8(3).S32(0).Raw("pg0.dds").s, 0, 0,
       10},
      {"negative length", Bytes().Raw(sig).Block(2, Common(10)).U8(1).S32(-20).s, 0, 0, 10},
      {"length past the end",
       Bytes().Raw(sig).Block(2, Common(10)).U8(4).S32(4 + 18 * 4 + 1).Raw(TestChars()).s, 0, 0,
       10},
      {"block header cut short", Bytes().Raw(sig).Block(2, Common(10)).U8(4).U16(22).s, 0, 0, 10},
      {"common block of one byte",
       Bytes()
           .Raw(sig)
           .Block(2, "\x0a")
           .Block(3, Pages({"pg0.dds", "pg1.dds"}))
           .Block(4, TestChars())
           .s,
       4, 2, 0},
      {"page name without its zero",
       Bytes().Raw(sig).Block(2, Common(10)).Block(3, "pg0.dds").Block(4, TestChars()).s, 4, 0, 10},
      {"empty pages block", Bytes().Raw(sig).Block(3, "").Block(4, TestChars()).s, 4, 0, 0},
      {"ten names of nine characters", Bytes().Raw(sig).Block(3, tenNames).s, 0, 10, 0},
      {"chars before pages", Bytes().Raw(sig).Block(4, TestChars()).Block(3, Pages({"pg0.dds"})).s,
       4, 1, 0},
      {"partial record ignored", Bytes().Raw(sig).Block(4, TestChars() + "12345").s, 4, 0, 0},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const ParseCase& c = cases[i];
    SCOPED_TRACE(c.what);
    const std::string name = "case" + std::to_string(i) + ".fnt";
    WriteFont(name, c.bytes);
    kaFont font(L"Media\\TestFonts\\" + std::wstring(name.begin(), name.end()), false);
    EXPECT_EQ(font.GetGlyphCount(), c.glyphs);
    EXPECT_EQ(font.GetPageCount(), c.pages);
    EXPECT_EQ(font.GetLineHeight(), c.lineHeight);
    // Every font is drawn, however little was read, because drawing has to cope with missing
    // glyphs and pages.
    Frame([&] { font.Render(100, 100, 0, L"AB C"); });
    // Without pages a glyph has no sprite, even in the cases where all 4 records were read.
    if (c.pages == 0) {
      EXPECT_EQ(font.GetGlyphSprite(L'A'), nullptr);
      EXPECT_EQ(LitBox(), Box{});
    }
  }
  // Broken content is dropped without a log line, and so are page names for which no picture was
  // written.
  EXPECT_TRUE(NewLog().empty());
}

TEST_F(FontTest, PageNamesMustBePlainFileNames) {
  // A picture where a climbing or nested name would find one.
  ASSERT_TRUE(WritePage("Media/pg0.dds", kWhite));
  ASSERT_TRUE(WritePage("Media/TestFonts/sub/pg0.dds", kWhite));
  // Both kinds of slash are tried, since either can separate folders.
  for (const std::string& page :
       {std::string("..\\pg0.dds"), std::string("../pg0.dds"), std::string("sub/pg0.dds"),
        std::string("sub\\pg0.dds"), std::string("/tmp/x.dds")}) {
    SCOPED_TRACE(page);
    WriteFont("bad.fnt", Bytes()
                             .Raw(Signature())
                             .Block(2, Common(10))
                             .Block(3, Pages({page}))
                             .Block(4, TestChars())
                             .s);
    kaFont font(L"Media\\TestFonts\\bad.fnt", false);
    // The refused name still counts as a page and the records are still read; only the sprite is
    // missing.
    EXPECT_EQ(font.GetPageCount(), 1);
    EXPECT_EQ(font.GetGlyphCount(), 4);
    EXPECT_EQ(font.GetGlyphSprite(L'A'), nullptr);
  }
  // The same font with a plain name, in a folder given with slashes.
  WriteFont("good.fnt",
            Bytes().Raw(Signature()).Block(3, Pages({"pg0.dds"})).Block(4, TestChars()).s);
  kaFont font(L"Media/TestFonts/good.fnt", false);
  // The counterpart to the loop: the same glyphs get their sprite once the page name is plain.
  EXPECT_NE(font.GetGlyphSprite(L'A'), nullptr);
}

TEST_F(FontTest, MeasuresLinesWithTrackingScaleAndProportion) {
  WriteFont("test.fnt", TestFontBytes());
  kaFont font(kFontName, false);
  struct Case {
    const wchar_t* text;
    // True measures the widest line, false only the first: "A\nAAA" gives 18 and 6.
    bool multiline;
    float width;
  };
  // A carriage return inside a line measures as the fallback glyph.
  const Case cases[] = {
      {L"AA", false, 12},    {L"AB", true, 11},      {L"AC", true, 6},
      {L"AZ", true, 10},     {L"AA\nA", false, 12},  {L"A\nAAA", false, 6},
      {L"A\nAAA", true, 18}, {L"A\r\nAA", true, 12}, {L"AA\r\n\n\rA", true, 16},
      {L"", true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "text " << ::testing::PrintToString(std::wstring(c.text)));
    EXPECT_EQ(font.GetStringWidth(c.text, c.multiline), c.width);
  }
  EXPECT_EQ(font.GetStringWidth(nullptr), 0.0f);
  font.SetTracking(2);
  // Tracking is added to each character, the last included: 2 * (6 + 2).
  EXPECT_EQ(font.GetStringWidth(L"AA"), 16.0f);
  EXPECT_EQ(font.GetCharWidth(L'A'), 8.0f);
  // Cleared so that the next widths show scale and proportion alone: 6 * 2 * 0.5 is 6 for each
  // 'A', and with proportion 1.5 it is 18.
  font.SetTracking(0);
  font.SetScale(2);
  font.SetProportion(0.5f);
  EXPECT_EQ(font.GetStringWidth(L"AA"), 12.0f);
  font.SetProportion(1.5f);
  EXPECT_EQ(font.GetCharWidth(L'A'), 18.0f);

  // No such file is written; the font is then empty and measures 0.
  kaFont missing(L"Media\\TestFonts\\none.fnt", false);
  EXPECT_EQ(missing.GetStringWidth(L"AA"), 0.0f);
  EXPECT_EQ(missing.GetCharWidth(L'A'), 0.0f);
  EXPECT_TRUE(missing.IsEmpty());
}

TEST_F(FontTest, AlignsEachLineAboutX) {
  WriteFont("test.fnt", TestFontBytes());
  kaFont font(kFontName, false);
  struct Case {
    const wchar_t* text;
    int align;
    float scale;
    int split;  // first row of the second line
    Box first;
    Box second;
  };
  // "AA" is 12 wide, so its pen starts at 200, 188 or 194 for left, right and centre, and the ink
  // one pixel further on. Each line is aligned by its own width: under a centred "AA" the single
  // 'A' starts at 197. The middle flag changes nothing here, as there is no box to centre in.
  const Case cases[] = {
      {L"AA", kaFont::kAlignLeft, 1, 110, {201, 102, 210, 107}, {}},
      {L"AA", kaFont::kAlignRight, 1, 110, {189, 102, 198, 107}, {}},
      {L"AA", kaFont::kAlignCentre, 1, 110, {195, 102, 204, 107}, {}},
      {L"AA", 3, 1, 110, {201, 102, 210, 107}, {}},  // acts as left
      {L"AA", kaFont::kAlignRight | kaFont::kAlignMiddle, 1, 110, {189, 102, 198, 107}, {}},
      {L"AA\nA", kaFont::kAlignCentre, 1, 110, {195, 102, 204, 107}, {198, 112, 201, 117}},
      {L"A\nAA", kaFont::kAlignRight, 1, 110, {195, 102, 198, 107}, {189, 112, 198, 117}},
      {L"A", kaFont::kAlignLeft, 2, 130, {202, 104, 209, 115}, {}},
      // Offsets scale and round: x 200 + 1.5, y 100 + 3; the next line 15 lower.
      {L"A\nA", kaFont::kAlignLeft, 1.5f, 115, {202, 103, 207, 111}, {202, 118, 207, 126}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << ::testing::PrintToString(std::wstring(c.text)) << " align "
                                    << c.align << " scale " << c.scale);
    font.SetScale(c.scale);
    Frame([&] { font.Render(200, 100, c.align, c.text); });
    // An unset second box, all -1, demands that nothing is lit from the split downwards.
    EXPECT_EQ(LitBox(0, c.split - 1), c.first);
    EXPECT_EQ(LitBox(c.split, kH - 1), c.second);
  }
  // The last row left the scale at 1.5.
  font.SetScale(1);
  font.SetSpacing(2);
  Frame([&] { font.Render(200, 100, 0, L"A\nA"); });
  // Spacing multiplies the line height: the second line starts at 100 + 10 * 2, and its ink 2
  // lower.
  EXPECT_EQ(LitBox(110, 130), (Box{201, 122, 204, 127}));
  Frame([&] { font.Render(200, 100, 0, nullptr); });
  EXPECT_EQ(LitBox(), Box{});
}

// A break takes the place of the space: "A A" is 16 wide and a further " A" would make 26, so the
// second space becomes the line end. A word wider than the box is not cut, and a line end that
// already follows it is not doubled.
TEST_F(FontTest, WrapsAtSpacesAndGivesAnOverWideWordOneLine) {
  WriteFont("test.fnt", TestFontBytes());
  kaFont font(kFontName, false);
  // 'A' is 6 wide, a space 4; the box is 20 wide.
  struct Case {
    const wchar_t* text;
    const wchar_t* wrapped;
    int lines;
  };
  const Case cases[] = {
      {L"AA", L"AA", 1},
      {L"AA AA", L"AA\nAA", 2},
      {L"A A A A", L"A A\nA A", 2},
      {L"AA\nAA", L"AA\nAA", 2},
      {L"AA\n\nAA", L"AA\n\nAA", 3},
      {L"AAAAAAAA BB", L"AAAAAAAA\nBB", 2},
      {L"AAAAAAAA\nBB", L"AAAAAAAA\nBB", 2},
      {L"AA AAAAAAAA", L"AA\nAAAAAAAA", 2},
      {L"AAAAAAAA", L"AAAAAAAA", 1},
      {L"AAAAAAAA AAAAAAAA", L"AAAAAAAA\nAAAAAAAA", 2},
      {L"A AAAAAAAA A", L"A\nAAAAAAAA\nA", 3},
      {L"", L"", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::wstring(c.text)));
    int lines = 0;
    EXPECT_EQ(font.WrapText(c.text, 20, &lines), c.wrapped);
    // The count is one more than the line ends in the result, so empty text is one line.
    EXPECT_EQ(lines, c.lines);
  }
}

TEST_F(FontTest, PlacesWrappedTextInTheBox) {
  WriteFont("test.fnt", TestFontBytes());
  kaFont font(kFontName, false);
  // Centre and middle: one line of height 10 in a box 40 high lies 15 down.
  Frame([&] {
    font.RenderBox(100, 100, 60, 40, kaFont::kAlignCentre | kaFont::kAlignMiddle, L"AA");
  });
  // Across, the 12 wide line is centred on 130 and starts at 124; down, it starts at 115.
  EXPECT_EQ(LitBox(), (Box{125, 117, 134, 122}));
  // Bottom: two lines end at the box's bottom.
  Frame([&] { font.RenderBox(100, 100, 20, 40, kaFont::kAlignBottom, L"AA AA"); });
  // Two lines take 20 of the 40 rows, so the first starts at 120 and the second at 130.
  EXPECT_EQ(LitBox(100, 129), (Box{101, 122, 110, 127}));
  EXPECT_EQ(LitBox(130, 140), (Box{101, 132, 110, 137}));
  // An over-wide word counts one line: middle of three lines in 60 is 15 down.
  Frame([&] {
    font.RenderBox(100, 100, 20, 60, kaFont::kAlignRight | kaFont::kAlignMiddle, L"A AAAAAAAA A");
  });
  EXPECT_EQ(LitBox(100, 124), (Box{115, 117, 118, 122}));
  // The eight-letter word is 48 wide and still ends at the box's right edge, 120, so it starts at
  // 72 and sticks out on the left.
  EXPECT_EQ(LitBox(125, 134), (Box{73, 127, 118, 132}));
  EXPECT_EQ(LitBox(135, 160), (Box{115, 137, 118, 142}));
}

// A box drawn again wraps as a fresh one would, once its text, width or size
// changed.
TEST_F(FontTest, ABoxDrawnAgainFollowsItsTextWidthAndScale) {
  WriteFont("test.fnt", TestFontBytes());
  kaFont font(kFontName, false);
  // Aligning to the bottom makes the line count visible in the result: the ink's top is at 122 for
  // two lines and 132 for one.
  const auto bottomBox = [&](float w, const wchar_t* text) {
    Frame([&] { font.RenderBox(100, 100, w, 40, kaFont::kAlignBottom, text); });
    return LitBox();
  };
  const Box twoLines = bottomBox(20, L"AA AA");
  EXPECT_EQ(bottomBox(20, L"AA AA"), twoLines);
  // Only the width differs from the call before. "AA AA" is 28 wide and fits into 60, so a wrap
  // kept from width 20 would be wrong.
  EXPECT_EQ(bottomBox(60, L"AA AA"), (Box{101, 132, 126, 137}));  // one line
  EXPECT_EQ(bottomBox(20, L"AA"), (Box{101, 132, 110, 137}));
  EXPECT_EQ(bottomBox(20, L"AA AA"), twoLines);
  font.SetScale(2);
  // Text and width are as before and only the scale differs, so a kept wrap must depend on the
  // scale too.
  EXPECT_NE(bottomBox(20, L"AA AA"), twoLines);
  font.SetScale(1);
  EXPECT_EQ(bottomBox(20, L"AA AA"), twoLines);
  for (int i = 0; i < 20; ++i) bottomBox(float(20 + i), L"AA AA");  // more boxes than remembered
  // The first box may have been forgotten by now; wrapping it anew must give the same picture.
  EXPECT_EQ(bottomBox(20, L"AA AA"), twoLines);
}

TEST_F(FontTest, ExpandsOnlyTheProgramsFormats) {
  EXPECT_EQ(kaFont::Format(L"%d of %ls", 3, L"five"), L"3 of five");
  // A text argument is never read as a format.
  EXPECT_EQ(kaFont::Format(L"%ls", L"100% %s %n"), L"100% %s %n");
  const std::wstring longText(3000, L'x');
  // The expansion is cut at the limit without failing. The exclamation mark lies beyond it and is
  // lost.
  EXPECT_EQ(kaFont::Format(L"%ls!", longText.c_str()),
            std::wstring(kaFont::kMaxExpandedLength, L'x'));

  WriteFont("test.fnt", TestFontBytes());
  kaFont font(kFontName, false);
  Frame([&] { font.Printf(200, 100, kaFont::kAlignCentre, L"%ls", L"AA"); });
  // The same box as the centred "AA" in the alignment test, so Printf expands first and then draws
  // like Render.
  EXPECT_EQ(LitBox(), (Box{195, 102, 204, 107}));
  // Wrapping works on the expanded text: the two arguments form "AA AA", which needs two lines at
  // width 20.
  Frame([&] { font.PrintfBox(100, 100, 20, 40, kaFont::kAlignBottom, L"%ls %ls", L"AA", L"AA"); });
  EXPECT_EQ(LitBox(100, 129), (Box{101, 122, 110, 127}));
  // The data text drawn as it stands: "%" draws as the fallback, nothing lit.
  Frame([&] { font.RenderBox(100, 100, 60, 40, 0, L"%ls"); });
  EXPECT_EQ(LitBox(), Box{});
}

}  // namespace
}  // namespace fonttests
