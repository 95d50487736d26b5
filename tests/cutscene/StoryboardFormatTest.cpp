// The storyboard attribute formats: property paths (with the prefix rule and
// malformed paths), key times, localised picture names and plain names.
#include <gtest/gtest.h>

#include <string>

#include "cutscene/kaStoryboardFormat.h"

namespace {

// The property name in the last group picks the kind, and how strictly it is matched differs by
// kind: "Xoffset" still counts as X because its first letter is enough, while "AngleX" is refused
// for a rotation.
TEST(StoryboardFormatTest, PropertyPaths) {
  // The index after this prefix carries no meaning for the result: the shortened paths below leave
  // it out and still match.
  const std::wstring rt = L"(UIElement.RenderTransform).(TransformGroup.Children)";
  struct Case {
    std::wstring path;
    kaStoryboardProperty kind;
  };
  // "Scale" begins both ScaleX and ScaleY, so the expected X pins down which of the two wins a
  // tie.
  const Case cases[] = {
      {rt + L"[2].(RotateTransform.Angle)", kPropertyRotation},
      {rt + L"[3].(TranslateTransform.X)", kPropertyX},
      {rt + L"[3].(TranslateTransform.Y)", kPropertyY},
      {rt + L"[0].(ScaleTransform.ScaleX)", kPropertyScaleX},
      {rt + L"[0].(ScaleTransform.ScaleY)", kPropertyScaleY},
      {L"(UIElement.Opacity)", kPropertyOpacity},
      {L"(UIElement.Visibility)", kPropertyVisibility},
      {L"(FrameworkElement.ToolTip)", kPropertyToolTip},
      // A name matches the keyword it begins.
      {L"(UIElement.Opac)", kPropertyOpacity},
      {L"(FrameworkElement.Tool)", kPropertyToolTip},
      {L"(UIElement.Render).(Rot.Ang)", kPropertyRotation},
      {L"(UIElement.RenderTransform).(Trans.Xoffset)", kPropertyX},
      {L"(UIElement.RenderTransform).(ScaleTransform.Scale)", kPropertyScaleX},
      // Names longer than the keyword, or other properties.
      {L"(UIElement.OpacityMask)", kPropertyNone},
      {L"(UIElement.Width)", kPropertyNone},
      {rt + L"[1].(SkewTransform.AngleX)", kPropertyNone},
      {L"(UIElement.RenderTransform).(RotateTransform.AngleX)", kPropertyNone},
      {L"(UIElement.RenderTransform)", kPropertyNone},
      // Malformed: a "(", a "." or a ")" missing or out of order, empty names.
      {L"", kPropertyNone},
      {L"Opacity", kPropertyNone},
      {L"UIElement.Opacity", kPropertyNone},
      {L"(Opacity)", kPropertyNone},
      {L"(UIElement.Opacity", kPropertyNone},
      {L")(UIElement.Opacity)", kPropertyNone},
      {L"(UIElement.)", kPropertyNone},
      {L"(.)", kPropertyNone},
      {L"(UIElement.RenderTransform).(RotateTransform.)", kPropertyNone},
      {L"(UIElement.RenderTransform).(TranslateTransform.)", kPropertyNone},
      {L"(UIElement.RenderTransform).(RotateTransform", kPropertyNone},
  };
  for (const Case& c : cases) {
    // Narrowing character by character is enough for the message because every path in the table
    // is ASCII.
    EXPECT_EQ(ParseStoryboardProperty(c.path), c.kind) << std::string(c.path.begin(), c.path.end());
  }
}

TEST(StoryboardFormatTest, KeyTimes) {
  struct Good {
    const wchar_t* text;
    float seconds;
  };
  // Hours, minutes and seconds add up to seconds: "0:2:30.5" gives 2 * 60 + 30.5 = 150.5.
  for (const Good& c :
       {Good{L"0:0:2.5", 2.5f}, Good{L"0:1:0", 60.0f}, Good{L"00:00:01.2500000", 1.25f},
        Good{L"1:0:0", 3600.0f}, Good{L"0:0:0", 0.0f}, Good{L"0:2:30.5", 150.5f}}) {
    // No expected time is negative, so a parser that returns true without writing its result fails
    // even for "0:0:0".
    float seconds = -1.0f;
    EXPECT_TRUE(ParseStoryboardKeyTime(c.text, seconds)) << c.text;
    EXPECT_FLOAT_EQ(seconds, c.seconds) << c.text;
  }
  // Exactly three parts are required. 1e39 is already beyond a float, but 1e35 fits and overflows
  // only once multiplied by 3600, so the total has to be checked as well as each part.
  for (const wchar_t* bad :
       {L"", L"2", L"0:2", L"0:0:0:1", L"0:0:x", L"0:0:-1", L"a:b:c", L"0:0:2.5s", L"0:0:", L"::",
        L"0:0:1e39", L"0:0:inf", L"0:0:nan", L"1e35:0:0"}) {
    // A failed parse must leave the caller's value as it was, hence a start value to compare
    // afterwards.
    float seconds = 7.0f;
    EXPECT_FALSE(ParseStoryboardKeyTime(bad, seconds)) << bad;
    EXPECT_EQ(seconds, 7.0f);
  }
}

TEST(StoryboardFormatTest, PictureNamesTakeTheLanguageCode) {
  struct Case {
    const wchar_t* name;
    const wchar_t* localised;
  };
  // Only an upper-case "EN" directly before the last dot is replaced. In "scene_EN.old.dds" that
  // place holds "old", and "N.dds" is too short to hold the code.
  for (const Case& c :
       {Case{L"scene_EN.dds", L"scene_XY.dds"}, Case{L"EN.dds", L"XY.dds"},
        Case{L"sceneEN.png", L"sceneXY.png"}, Case{L"a.EN.dds", L"a.XY.dds"},
        Case{L"scene_EN.old.dds", L"scene_EN.old.dds"}, Case{L"scene_en.dds", L"scene_en.dds"},
        Case{L"scene.dds", L"scene.dds"}, Case{L"N.dds", L"N.dds"}, Case{L".dds", L".dds"},
        Case{L"sceneEN", L"sceneEN"}, Case{L"", L""}}) {
    EXPECT_EQ(LocaliseStoryboardPicture(c.name, L"XY"), c.localised) << c.name;
  }
  EXPECT_EQ(LocaliseStoryboardPicture(L"scene_EN.dds", L"EN"), L"scene_EN.dds");
}

TEST(StoryboardFormatTest, PlainRelativeNames) {
  // Two dots inside a longer name, as in "a..b", are not a parent step.
  for (const wchar_t* good : {L"a.dds", L"sub/a.dds", L"sub\\a.dds", L"cutsceneLetter", L"a..b"}) {
    EXPECT_TRUE(IsPlainRelativeName(good)) << good;
  }
  // Both slashes separate parts, and an empty part is refused wherever it stands: leading, doubled
  // or trailing.
  for (const wchar_t* bad : {L"", L"/etc/passwd", L"\\share\\x", L"C:x.dds", L"..",
                             L"..\\..\\x.dds", L"a/../b", L"a//b", L"a/", L"../profiles"}) {
    EXPECT_FALSE(IsPlainRelativeName(bad)) << bad;
  }
}

}  // namespace
