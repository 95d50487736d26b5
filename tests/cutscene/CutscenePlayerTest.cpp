// The cutscene player headless at 800 x 600: reading small storyboards (a
// table of images, animations, pairings, times and skipped elements), the
// order of actions of one time, a fade keyed twice at one time, what is drawn
// (no Visibility key, a turn about the origin, the subtitle), and the pack's
// two storyboards played to their end with their sounds released.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <set>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "HeadlessWindow.h"
#include "TestPictures.h"
#include "assets/kaFontCache.h"
#include "assets/kaTextureEntry.h"
#include "audio/kaSound.h"
#include "cutscene/kaCutsceneFade.h"
#include "cutscene/kaCutscenePlayer.h"
#include "cutscene/kaCutsceneRotation.h"
#include "cutscene/kaCutsceneScale.h"
#include "cutscene/kaCutsceneSound.h"
#include "cutscene/kaCutsceneTooltip.h"
#include "cutscene/kaCutsceneTranslation.h"
#include "cutscene/kaCutsceneVisible.h"
#include "data/kaStringTable.h"
#include "kaEngine.h"
#include "scene/kaObject.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr float kPi = std::numbers::pi_v<float>;
const std::wstring kTranslate = L"(UIElement.RenderTransform).(TransformGroup.Children)[3].";

// Narrows character by character, so it is right only for ASCII text. That is enough for the
// names, language codes and caption keys passed here.
std::string Utf8(const std::wstring& text) { return std::string(text.begin(), text.end()); }

// <Window> with a Grid of images and a Storyboard of animations.
std::string Storyboard(const std::string& images, const std::string& animations) {
  // The resources stand before the grid, so the animations name images that come later in the
  // text. Both arguments go in as they are, and either may be empty.
  return "<Window xmlns:x=\"http://schemas.microsoft.com/winfx/2006/xaml\">"
         "<Window.Resources><Storyboard x:Key=\"s\">" +
         animations + "</Storyboard></Window.Resources><Grid>" + images + "</Grid></Window>";
}
std::string Image(const std::string& name, const std::string& source,
                  const std::string& more = "") {
  // The extra attributes are inserted verbatim, so a caller has to bring its own quotes, as in
  // Width=\"100\".
  return "<Image x:Name=\"" + name + "\" Source=\"" + source + "\" " + more + "/>";
}
// keys: "time=value;time=value".
std::string Keys(const std::string& element, const std::string& keys) {
  std::string out;
  size_t start = 0;
  // The last pair has no ';' after it, so its end is the string's size and start then becomes size
  // + 1, which ends the loop. An empty list gives no key frames at all.
  while (start < keys.size()) {
    size_t end = keys.find(';', start);
    if (end == std::string::npos) end = keys.size();
    const std::string key = keys.substr(start, end - start);
    // Splits at the first '=', so a value may hold further ones. A pair without '=' would come out
    // with its whole text as both time and value.
    const size_t eq = key.find('=');
    out += "<" + element + " KeyTime=\"" + key.substr(0, eq) + "\" Value=\"" + key.substr(eq + 1) +
           "\"/>";
    start = end + 1;
  }
  return out;
}
// The property goes in as written, so a case can pass a path the player does not know as easily as
// one of the constants below.
std::string Numeric(const std::string& target, const std::string& property,
                    const std::string& keys) {
  return "<DoubleAnimationUsingKeyFrames Storyboard.TargetName=\"" + target +
         "\" Storyboard.TargetProperty=\"" + property + "\">" + Keys("SplineDoubleKeyFrame", keys) +
         "</DoubleAnimationUsingKeyFrames>";
}
std::string Discrete(const std::string& target, const std::string& property,
                     const std::string& keys) {
  return "<ObjectAnimationUsingKeyFrames Storyboard.TargetName=\"" + target +
         "\" Storyboard.TargetProperty=\"" + property + "\">" +
         Keys("DiscreteObjectKeyFrame", keys) + "</ObjectAnimationUsingKeyFrames>";
}
// The index picks the transform within the image's group: 0 is the scale, 2 the turn and 3 the
// translation. X and Y have separate paths, so moving along both takes two animations, which the
// player merges.
const std::string kX =
    "(UIElement.RenderTransform).(TransformGroup.Children)[3].(TranslateTransform.X)";
const std::string kY =
    "(UIElement.RenderTransform).(TransformGroup.Children)[3].(TranslateTransform.Y)";
const std::string kAngle =
    "(UIElement.RenderTransform).(TransformGroup.Children)[2].(RotateTransform.Angle)";
const std::string kScaleX =
    "(UIElement.RenderTransform).(TransformGroup.Children)[0].(ScaleTransform.ScaleX)";
const std::string kScaleY =
    "(UIElement.RenderTransform).(TransformGroup.Children)[0].(ScaleTransform.ScaleY)";
const std::string kOpacity = "(UIElement.Opacity)";
const std::string kVisibility = "(UIElement.Visibility)";
const std::string kToolTip = "(FrameworkElement.ToolTip)";
const std::string kShow = "{x:Static Visibility.Visible}";

// What an event does, as a short text for comparing lists.
std::string Describe(const kaCutsceneEvent& e, const kaCutscenePlayer& player) {
  std::string target = "-";
  // An action holds only a pointer to its image, so the name is found backwards: each known name
  // is looked up and the result compared with that pointer. An image under any name not in this
  // list stays "-", so a new test name must be added here to show up in expected lists.
  for (const auto& image : player.GetImages()) {
    if (image.get() != e.action->GetTarget()) continue;
    for (const char* name : {"a", "b", "c", "textHolder", "soundHolder"}) {
      if (player.FindImage(std::wstring(name, name + std::strlen(name))) == image.get()) {
        target = name;
      }
    }
  }
  // The kind is read from the action's dynamic type. One that matches none of the casts stays "?",
  // which then shows up as a mismatch in the compared list.
  const kaCutsceneTransform* a = e.action.get();
  std::string kind = "?";
  if (dynamic_cast<const kaCutsceneFade*>(a)) kind = "fade";
  if (dynamic_cast<const kaCutsceneRotation*>(a)) kind = "turn";
  if (dynamic_cast<const kaCutsceneScale*>(a)) kind = "scale";
  if (dynamic_cast<const kaCutsceneTranslation*>(a)) kind = "move";
  if (dynamic_cast<const kaCutsceneVisible*>(a)) kind = "show";
  if (dynamic_cast<const kaCutsceneTooltip*>(a)) kind = "text";
  if (dynamic_cast<const kaCutsceneSound*>(a)) kind = "sound";
  return kind + ":" + target;
}

class CutscenePlayerTest : public HeadlessWindow {
 protected:
  // A failed assertion here leaves SetUp and makes gtest skip the test body, but TearDown still
  // runs.
  void SetUp() override {
    ASSERT_NE(GetEngine(), nullptr);
    GetEngine()->System_SetStateInt(hgeState::ScreenWidth, 800);
    HeadlessWindow::SetUp();
    // Small pictures of known colours beside the pack's.
    folder_ = MakeTestFolder("cutscene_media");
    // The storyboards below name only a file such as red.dds; the player looks for it in this
    // subfolder of the base folder.
    const std::string pictures = folder_ + "/Media/Textures/Cutscenes/";
    ASSERT_TRUE(WriteTestPicture(pictures + "red.dds", std::vector<uint32_t>(40 * 20, 0xFFFF0000u),
                                 40, 20));
    // Blue on the left half and yellow on the right, so one pixel tells which end of the arrow
    // lies there.
    std::vector<uint32_t> arrow(100 * 20);
    for (int y = 0; y < 20; ++y) {
      for (int x = 0; x < 100; ++x) arrow[size_t(y) * 100 + x] = x < 50 ? 0xFF0000FFu : 0xFFFFFF00u;
    }
    ASSERT_TRUE(WriteTestPicture(pictures + "arrow.dds", arrow, 100, 20));
    // Named after the current language, so that a storyboard asking for pic_EN.dds can be seen to
    // load this file instead.
    ASSERT_TRUE(
        WriteTestPicture(pictures + "pic_" + Utf8(GetStringTable()->GetLanguageCode()) + ".dds",
                         std::vector<uint32_t>(8 * 8, 0xFF00FF00u), 8, 8));
    hge_->Test_SetBaseFolder(folder_);
    // Loads the texts anew for each test, so a table put in by the subtitle test does not carry
    // over even if that test stops at a failed assertion before its own reload.
    ASSERT_TRUE(GetStringTable()->LoadDefault());
  }
  // Undoes SetUp in reverse: the cached fonts go before the base class takes down what it set up.
  void TearDown() override {
    DeleteFontCache();
    HeadlessWindow::TearDown();
  }

  bool Parse(kaCutscenePlayer& player, const std::string& file) {
    return player.Parse(file.data(), file.size());
  }
  std::vector<std::string> Describe(const kaCutscenePlayer& player, float start) {
    std::vector<std::string> out;
    for (const kaCutsceneEvent& e : player.GetEvents()) {
      // Start times are compared exactly, which suits key times such as 0 that a float holds
      // exactly. The :: is needed because this member hides the free function of the same name.
      if (e.start == start) out.push_back(::Describe(e, player));
    }
    return out;
  }

  std::string folder_;
};

// Nine images go in and three come out. The others lack an x:Name or a Source, have a Source that
// leads out of the pictures folder, or sit in a nested grid.
TEST_F(CutscenePlayerTest, ImagesInDocumentOrderSizedPivotedAndHidden) {
  kaCutscenePlayer player;
  ASSERT_TRUE(Parse(
      player,
      Storyboard(
          Image("a", "red.dds", "Width=\"100\" Height=\"50\" RenderTransformOrigin=\"0.25,1\"") +
              Image("b", "red.dds", "Width=\"Auto\" RenderTransformOrigin=\"0.2\"") +
              "<Image y:Name=\"noName\" Source=\"red.dds\"/>" +  // no x:Name
              "<Image x:Name=\"noSource\"/>" + Image("up", "../red.dds") +
              Image("abs", "/tmp/red.dds") + Image("drive", "C:red.dds") +
              Image("c", "pic_EN.dds") + "<Grid>" + Image("nested", "red.dds") + "</Grid>",
          "")));
  const auto& images = player.GetImages();
  // The size is asserted before the indexing below, since a shorter list would be read past its
  // end.
  ASSERT_EQ(images.size(), 3u);
  EXPECT_EQ(player.FindImage(L"a"), images[0].get());
  EXPECT_EQ(player.FindImage(L"b"), images[1].get());
  EXPECT_EQ(player.FindImage(L"c"), images[2].get());
  for (const wchar_t* skipped : {L"noName", L"noSource", L"up", L"abs", L"drive", L"nested"}) {
    EXPECT_EQ(player.FindImage(skipped), nullptr) << Utf8(skipped);
  }
  const kaObject& a = *images[0];
  EXPECT_FALSE(a.IsVisible());
  EXPECT_FLOAT_EQ(a.GetDisplayWidth(), 100.0f);
  EXPECT_FLOAT_EQ(a.GetDisplayHeight(), 50.0f);
  EXPECT_FLOAT_EQ(a.GetPivotX(), 0.25f);
  EXPECT_FLOAT_EQ(a.GetPivotY(), 1.0f);
  EXPECT_FLOAT_EQ(a.GetFrameWidth(), 40.0f);  // the picture's size, known before it shows
  EXPECT_FLOAT_EQ(a.GetX(), 0.0f);            // no translation: the canvas corner
  const kaObject& b = *images[1];
  // "Auto" gives the size of the whole canvas, 960 x 600. The canvas is wider than the 800-pixel
  // screen.
  EXPECT_FLOAT_EQ(b.GetDisplayWidth(), 960.0f);
  EXPECT_FLOAT_EQ(b.GetDisplayHeight(), 600.0f);
  // An origin of "0.2" has no second number, so the whole value is dropped and the pivot is the
  // middle, not 0.2 in x.
  EXPECT_FLOAT_EQ(b.GetPivotX(), 0.5f);
  EXPECT_FLOAT_EQ(b.GetPivotY(), 0.5f);
  // The "EN" picture is the one of the string table's language, loaded and
  // held while hidden.
  const kaTextureEntry* picture = images[2]->GetTextureEntry();
  EXPECT_EQ(picture->GetFileName(), L"Media\\Textures\\Cutscenes\\pic_" +
                                        std::wstring(GetStringTable()->GetLanguageCode()) +
                                        L".dds");
  EXPECT_NE(picture->GetTexture(), 0u);
  // One reference means that the hidden image alone holds the picture.
  EXPECT_EQ(picture->GetReferenceCount(), 1);
  // A storyboard without animations is still read successfully; it has no time to play and is
  // therefore done before the first Update.
  EXPECT_FLOAT_EQ(player.GetEndTime(), 0.0f);
  EXPECT_TRUE(player.IsDone());
}

// Which animations make which actions, with their times.
TEST_F(CutscenePlayerTest, AnimationTable) {
  // Tooltip keys mean something only on the two holders: subtitles on textHolder and sounds on
  // soundHolder. Images a and b take the other kinds and show that a tooltip elsewhere makes no
  // action.
  const std::string images = Image("a", "red.dds") + Image("b", "red.dds") +
                             Image("textHolder", "red.dds") + Image("soundHolder", "red.dds");
  struct Case {
    const char* name;
    std::string animations;
    std::vector<std::string> events;  // in start order, "kind:target@start+duration"
    float end;
  };
  // An action spans the time from the previous key to its own: opacity keys at 0, 2.5 and 60 s
  // give spans of 0, 2.5 and 57.5 s. For x keyed at 0 and 2 s with y at 1 s, the merge cuts at
  // each key time, giving moves 0+0, 0+1 and 1+1. Keys can count towards the end without making an
  // action, as with the tooltip on a at 5 s, while animations whose kind, target or property does
  // not fit add no time either.
  const Case cases[] = {
      {"a fade per key from the previous key's time",
       Numeric("a", kOpacity, "0:0:0=0;0:0:2.5=1;0:1:0=0.5"),
       {"fade:a@0+0", "fade:a@0+2.5", "fade:a@2.5+57.5"},
       60},
      {"x and y merged",
       Numeric("a", kX, "0:0:0=0;0:0:2=10") + Numeric("a", kY, "0:0:1=5"),
       {"move:a@0+0", "move:a@0+1", "move:a@1+1"},
       2},
      {"visibility at each key",
       Discrete("a", kVisibility, "0:0:1=" + kShow + ";0:0:3=Collapsed"),
       {"show:a@1+0", "show:a@3+0"},
       3},
      {"subtitles on textHolder",
       Discrete("textHolder", kToolTip, "0:0:1=01;0:0:2={x:Null}"),
       {"text:textHolder@1+0", "text:textHolder@2+0"},
       2},
      {"sounds on soundHolder, none for {x:Null} or a path out",
       Discrete("soundHolder", kToolTip, "0:0:1=ding;0:0:2={x:Null};0:0:3=../ding;0:0:4=/ding"),
       {"sound:soundHolder@1+0"},
       4},
      {"a tooltip on another image", Discrete("a", kToolTip, "0:0:5=01"), {}, 5},
      {"numeric kinds in a discrete animation and the other way round",
       Discrete("a", kOpacity, "0:0:1=1") + Numeric("a", kVisibility, "0:0:1=1") +
           Numeric("a", kToolTip, "0:0:1=1") + Discrete("a", kX, "0:0:1=1"),
       {},
       0},
      {"no such image, {x:Null}, no property, no name",
       Numeric("nobody", kOpacity, "0:0:1=1") + Numeric("{x:Null}", kOpacity, "0:0:1=1") +
           "<DoubleAnimationUsingKeyFrames Storyboard.TargetName=\"a\">" +
           Keys("SplineDoubleKeyFrame", "0:0:1=1") + "</DoubleAnimationUsingKeyFrames>" +
           "<DoubleAnimationUsingKeyFrames Storyboard.TargetProperty=\"" + kOpacity + "\">" +
           Keys("SplineDoubleKeyFrame", "0:0:1=1") + "</DoubleAnimationUsingKeyFrames>",
       {},
       0},
      {"other property paths",
       Numeric("a", "Opacity", "0:0:1=1") + Numeric("a", "(UIElement.)", "0:0:1=1") +
           Numeric("a", "(UIElement.Width)", "0:0:1=1"),
       {},
       0},
      {"bad key frames skipped, keys in time order",
       Numeric("a", kAngle, "2=10;0:0:x=20;0:0:3=abc;0:0:-1=5;0:0:4=40;0:0:1=10") +
           "<DoubleAnimationUsingKeyFrames Storyboard.TargetName=\"b\" "
           "Storyboard.TargetProperty=\"" +
           kOpacity +
           "\"><SplineDoubleKeyFrame Value=\"1\"/><SplineDoubleKeyFrame KeyTime=\"0:0:1\"/>"
           "<LinearDoubleKeyFrame KeyTime=\"0:0:1\" Value=\"1\"/></DoubleAnimationUsingKeyFrames>",
       {"turn:a@0+1", "turn:a@1+3"},
       4},
      {"a large key time",
       Discrete("a", kVisibility, "10000:0:0=" + kShow),
       {"show:a@3.6e+07+0"},
       3.6e7f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kaCutscenePlayer player;
    ASSERT_TRUE(Parse(player, Storyboard(images, c.animations)));
    std::vector<std::string> events;
    for (const kaCutsceneEvent& e : player.GetEvents()) {
      std::ostringstream text;
      // The stream prints six significant digits, so 10000 hours, which are 36,000,000 s, appear
      // as 3.6e+07 in the expected text.
      text << ::Describe(e, player) << "@" << e.start << "+" << e.duration;
      events.push_back(text.str());
    }
    EXPECT_EQ(events, c.events);
    // Checked apart from the events, because the end can lie later than the last action: the sound
    // case has its one action at 1 s but ends at 4 s.
    EXPECT_FLOAT_EQ(player.GetEndTime(), c.end);
  }
}

// The first key frame is the image's state at once; later ones are targets.
TEST_F(CutscenePlayerTest, FirstKeysSetTheStartingState) {
  kaCutscenePlayer player;
  ASSERT_TRUE(Parse(
      player, Storyboard(Image("a", "red.dds") + Image("b", "red.dds"),
                         Numeric("a", kAngle, "0:0:0=90;0:0:1=180") + Numeric("a", kX, "0:0:0=10") +
                             Numeric("a", kY, "0:0:0=-20") + Numeric("a", kOpacity, "0:0:0=0.3") +
                             Numeric("b", kScaleX, "0:0:0=2;0:0:1=3") +
                             Numeric("b", kScaleX, "0:0:0=0.5") + Numeric("b", kScaleY, "0:0:2=4") +
                             Discrete("a", kVisibility, "0:0:0=" + kShow + ";0:0:1=Hidden"))));
  const kaObject& a = *player.FindImage(L"a");
  // Angles are degrees in the file and radians in the object.
  EXPECT_FLOAT_EQ(a.GetRotation(), kPi / 2);
  // The canvas centre is (480, 300), so the keys 10 and -20 give 490 and 280.
  EXPECT_FLOAT_EQ(a.GetX(), 490.0f);  // offsets from the canvas centre
  EXPECT_FLOAT_EQ(a.GetY(), 280.0f);
  EXPECT_FLOAT_EQ(a.GetAlpha(), 0.3f);
  EXPECT_TRUE(a.IsVisible());
  // Scale keys scale what the image had before each animation's first key:
  // 2, then 0.5 x 2.
  const kaObject& b = *player.FindImage(L"b");
  EXPECT_FLOAT_EQ(b.GetScaleX(), 1.0f);
  // The first y key lies at 2 s, yet its value is there at once: a first key sets the starting
  // state whatever its time.
  EXPECT_FLOAT_EQ(b.GetScaleY(), 4.0f);
  bool turnTo180 = false;
  std::vector<float> scaleTargets;
  for (const kaCutsceneEvent& e : player.GetEvents()) {
    if (auto* turn = dynamic_cast<const kaCutsceneRotation*>(e.action.get())) {
      // The target comes from converting degrees to radians in float, so it is compared with a
      // tolerance.
      turnTo180 = turnTo180 || std::fabs(turn->GetTargetAngle() - kPi) < 1e-5f;
    }
    if (auto* scale = dynamic_cast<const kaCutsceneScale*>(e.action.get())) {
      // Only b has scale keys, so the list needs no filter by image. The 3 at 1 s is a multiple of
      // the 1 that b had before its first animation.
      scaleTargets.push_back(scale->GetTargetX());
    }
  }
  EXPECT_TRUE(turnTo180);
  // Merged in time order: 2 (0 s), 1 (0 s), 3 (1 s), at 2 s the last x stays.
  EXPECT_EQ(scaleTargets, (std::vector<float>{2, 1, 3, 3}));
}

// Actions of one time run in the order they were made: numeric animations
// in document order, then discrete ones, then per image by name its
// translations and then its scales.
TEST_F(CutscenePlayerTest, ActionsOfOneTimeRunInTheOrderTheyWereMade) {
  kaCutscenePlayer player;
  ASSERT_TRUE(Parse(
      player,
      Storyboard(Image("b", "red.dds") + Image("a", "red.dds") + Image("c", "red.dds"),
                 Discrete("c", kVisibility, "0:0:0=" + kShow) + Numeric("b", kScaleY, "0:0:0=1") +
                     Numeric("b", kX, "0:0:0=1") + Numeric("c", kOpacity, "0:0:0=1") +
                     Numeric("a", kX, "0:0:0=1") + Numeric("a", kAngle, "0:0:0=1") +
                     Discrete("a", kVisibility, "0:0:0=" + kShow) +
                     Numeric("a", kScaleX, "0:0:0=1"))));
  // Trace: the numeric fade of c and turn of a come first, then the visibility of c and a as
  // written. The merged moves and scales come last, with a before b by name and each move before
  // its scale.
  EXPECT_EQ(Describe(player, 0.0f),
            (std::vector<std::string>{"fade:c", "turn:a", "show:c", "show:a", "move:a", "scale:a",
                                      "move:b", "scale:b"}));
}

TEST_F(CutscenePlayerTest, FilesThatCannotBeReadEndAtOnce) {
  const std::string grid = "<Grid>" + Image("a", "red.dds") + "</Grid>";
  const std::string resources = "<Window.Resources><Storyboard>" +
                                Numeric("a", kOpacity, "0:0:0=1;0:0:5=0") +
                                "</Storyboard></Window.Resources>";
  // In turn: empty, not XML, an unclosed window, a wrong root element, no grid, no resources, and
  // resources without a storyboard.
  for (const std::string& file :
       {std::string(""), std::string("not xml"), std::string("<Window>"),
        "<Page>" + grid + resources + "</Page>", "<Window>" + resources + "</Window>",
        "<Window>" + grid + "</Window>", "<Window>" + grid + "<Window.Resources/></Window>"}) {
    kaCutscenePlayer player;
    EXPECT_FALSE(Parse(player, file)) << file;
    EXPECT_TRUE(player.IsDone());
    EXPECT_TRUE(player.GetEvents().empty());
    // A player whose Parse failed must still take Update and Render: it stays empty and draws
    // nothing.
    player.Update(kDt);
    Frame([&] { player.Render(); });
    EXPECT_EQ(LitPixels(), 0);
  }
  kaCutscenePlayer missing;
  EXPECT_FALSE(missing.Load(L"Media\\noSuchCutscene.xaml"));
  EXPECT_TRUE(missing.IsDone());
}

// Keys 0 s: 0, 2 s: 1 and again 2 s: 0 end at 0, not at 1.
TEST_F(CutscenePlayerTest, AFadeKeyedTwiceAtOneTimeEndsOnTheLastKey) {
  // The keys make fades of 0, 2, 0 and 1 s. The one of zero length at 2 s has to stop the fade to
  // 1 that is just ending, or that fade would set its own target again on the next frame.
  kaCutscenePlayer player;
  ASSERT_TRUE(Parse(player, Storyboard(Image("a", "red.dds"),
                                       Numeric("a", kOpacity, "0:0:0=0;0:0:2=1;0:0:2=0;0:0:3=0"))));
  const kaObject& a = *player.FindImage(L"a");
  // 185 frames are about 3.08 s, a little past the last key, so the rounding of the summed steps
  // cannot leave the player short of its end.
  for (int i = 0; i < 60 * 3 + 5; ++i) {
    player.Update(kDt);
    // The margin of 0.05 s is three frames, enough for the actions of 2 s to have run despite that
    // rounding.
    if (player.GetCurrentTime() > 2.05f) {
      ASSERT_FLOAT_EQ(a.GetAlpha(), 0.0f) << player.GetCurrentTime();
    }
  }
  EXPECT_TRUE(player.IsDone());
}

TEST_F(CutscenePlayerTest, AnImageWithoutAVisibilityKeyDrawsNothing) {
  // Puts the image on the canvas centre at full opacity, so only visibility can keep it dark. The
  // second opacity key stretches the storyboard to 1 s, and the check at 0.5 s falls while it
  // still plays.
  const std::string place = Numeric("a", kX, "0:0:0=0") + Numeric("a", kY, "0:0:0=0") +
                            Numeric("a", kOpacity, "0:0:0=1;0:0:1=1");
  kaCutscenePlayer hidden;
  ASSERT_TRUE(
      Parse(hidden, Storyboard(Image("a", "red.dds", "Width=\"40\" Height=\"20\""), place)));
  hidden.Update(0.5f);
  Frame([&] { hidden.Render(); });
  EXPECT_EQ(LitPixels(), 0);

  // The same storyboard plus a visibility key, which shows that the dark frame above was not
  // caused by a bad place or picture.
  kaCutscenePlayer shown;
  ASSERT_TRUE(Parse(shown, Storyboard(Image("a", "red.dds", "Width=\"40\" Height=\"20\""),
                                      place + Discrete("a", kVisibility, "0:0:0=" + kShow))));
  shown.Update(0.5f);
  Frame([&] { shown.Render(); });
  // 40 x 20 centred on the canvas centre, which is the screen's centre.
  EXPECT_TRUE(Near(Pixel(400, 300), 0xFF0000));
  // The picture covers x 380 to 420 and y 290 to 310, so this point is just inside its top left
  // corner and x = 378 below is just outside its left edge.
  EXPECT_TRUE(Near(Pixel(381, 291), 0xFF0000));
  EXPECT_EQ(Pixel(378, 300), 0u);
  // The slack of 40 pixels allows for one row more or less along the edges.
  EXPECT_NEAR(LitPixels(), 40 * 20, 40);
}

// A picture scaled and mirrored far beyond the screen shows the part that
// lies on it.
TEST_F(CutscenePlayerTest, APictureFarLargerThanTheScreenShowsItsMiddle) {
  // At 140 the 40 x 20 picture becomes 5600 x 2800 pixels, and at -100000 it is 4 million wide. It
  // stays centred, so both screen corners checked below must be covered.
  for (const char* scale : {"-140", "140", "-100000"}) {
    SCOPED_TRACE(scale);
    kaCutscenePlayer player;
    ASSERT_TRUE(Parse(player, Storyboard(Image("a", "red.dds", "Width=\"40\" Height=\"20\""),
                                         Numeric("a", kX, "0:0:0=0") + Numeric("a", kY, "0:0:0=0") +
                                             Numeric("a", kScaleX, std::string("0:0:0=") + scale) +
                                             Numeric("a", kScaleY, std::string("0:0:0=") + scale) +
                                             Discrete("a", kVisibility, "0:0:0=" + kShow))));
    player.Update(kDt);
    Frame([&] { player.Render(); });
    EXPECT_TRUE(Near(Pixel(400, 300), 0xFF0000));
    EXPECT_TRUE(Near(Pixel(0, 0), 0xFF0000));
    EXPECT_TRUE(Near(Pixel(kW - 1, kH - 1), 0xFF0000));
  }
}

// An arrow whose origin is its left end, at the canvas centre, turned 90
// degrees: it points down from that point.
TEST_F(CutscenePlayerTest, ATurnGoesAboutTheOrigin) {
  kaCutscenePlayer player;
  // The pivot at the left end's middle lands on pixel (400, 300), so the arrow first spans x 400
  // to 500 with yellow from 450 on. A turn about the picture's own middle would leave it at x =
  // 450, and the points checked on x = 400 would be dark.
  ASSERT_TRUE(
      Parse(player, Storyboard(Image("a", "arrow.dds",
                                     "Width=\"100\" Height=\"20\" RenderTransformOrigin=\"0,0.5\""),
                               Numeric("a", kX, "0:0:0=0") + Numeric("a", kY, "0:0:0=0") +
                                   Numeric("a", kAngle, "0:0:0=0;0:0:1=90") +
                                   Discrete("a", kVisibility, "0:0:0=" + kShow))));
  player.Update(0.0f);
  Frame([&] { player.Render(); });
  EXPECT_TRUE(Near(Pixel(470, 300), 0xFFFF00));  // before the turn: pointing right
  // 70 frames are about 1.17 s, past the last angle key at 1 s.
  for (int i = 0; i < 70; ++i) player.Update(kDt);
  ASSERT_TRUE(player.IsDone());
  Frame([&] { player.Render(); });
  // Saved before the pixel checks, so the picture is there to look at when one of them fails.
  ASSERT_TRUE(SaveTestPicture(hge_->Test_GetFrame(), kW, kH, "cutscene-turn.png"));
  // Screen y grows downwards, so the turned arrow covers y 300 to 400: blue down to 350, yellow
  // below.
  EXPECT_TRUE(Near(Pixel(400, 320), 0x0000FF));  // the near half, just below the origin
  EXPECT_TRUE(Near(Pixel(400, 380), 0xFFFF00));  // the far half
  EXPECT_EQ(Pixel(400, 290), 0u);                // nothing above the origin
  EXPECT_EQ(Pixel(470, 300), 0u);                // nor where it pointed
}

// The subtitle is the language text of its key, drawn as it stands in the
// band at the holder's foot; a {x:Null} key clears it.
TEST_F(CutscenePlayerTest, SubtitleShowsTheKeysText) {
  // The text is stored under CutsceneText followed by the caption key, here T1. Its percent signs
  // would be changed or dropped if the text were ever used as a format string.
  const std::string language =
      "<Language><CutsceneTextT1>100% %s %d plain text</CutsceneTextT1></Language>";
  auto table = kaStringFile::Parse(language.data(), language.size());
  ASSERT_NE(table, nullptr);
  GetStringTable()->SetFilesForTest(std::move(table), nullptr);
  kaCutscenePlayer player;
  ASSERT_TRUE(Parse(
      player,
      Storyboard(Image("textHolder", "red.dds"),
                 Numeric("textHolder", kX, "0:0:0=0") + Numeric("textHolder", kY, "0:0:0=0") +
                     Discrete("textHolder", kToolTip, "0:0:0.5=T1;0:0:2={x:Null};0:0:3=T1"))));
  ASSERT_NE(player.GetTextHolder(), nullptr);
  // The three steps stop at 0.25, 0.75 and 2.25 s: before the first key, within its text, and
  // after the {x:Null} key but before T1 returns at 3 s.
  player.Update(0.25f);
  EXPECT_EQ(player.GetSubtitleText(), L"");
  player.Update(0.5f);
  EXPECT_EQ(player.GetCaptionKey(), L"T1");
  EXPECT_EQ(player.GetSubtitleText(), L"100% %s %d plain text");
  Frame([&] { player.Render(); });
  ASSERT_TRUE(SaveTestPicture(hge_->Test_GetFrame(), kW, kH, "cutscene-subtitle.png"));
  // Lit pixels only in the bottom 100 rows, around the middle.
  int lit = 0, left = kW, right = 0;
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      if (Pixel(x, y) == 0) continue;
      // The holder has no visibility key, so its red picture stays hidden and the text alone may
      // light pixels.
      ASSERT_GE(y, 500) << x << "," << y;
      ++lit;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  EXPECT_GT(lit, 200);
  EXPECT_NEAR((left + right) / 2.0, 400.0, 8.0);
  player.Update(1.5f);
  EXPECT_EQ(player.GetCaptionKey(), L"");
  Frame([&] { player.Render(); });
  EXPECT_EQ(LitPixels(), 0);
  // Puts the default texts back, since the string table is shared with the other tests.
  ASSERT_TRUE(GetStringTable()->LoadDefault());
}

// The pack's storyboards, played at the frame rate to their end: pictures
// that exist, moving, subtitles in the language file, sounds played and
// released.
TEST_F(CutscenePlayerTest, PackStoryboardsPlayToTheirEnd) {
  kaSound* sound = GetSound();
  ASSERT_TRUE(sound->Init());
  struct Pack {
    const wchar_t* file;
    const char* name;
    std::vector<std::wstring> subtitles;
  };
  for (const Pack& pack : {Pack{L"Media\\begin.xaml", "begin", {L"01", L"02", L"03", L"04"}},
                           Pack{L"Media\\end.xaml", "end", {L"11", L"12", L"13", L"14"}}}) {
    SCOPED_TRACE(pack.name);
    // Declared outside the block below so that the handles outlive the player, whose destruction
    // must release the sounds.
    std::set<unsigned int> played;
    {
      kaCutscenePlayer player;
      ASSERT_TRUE(player.Load(pack.file));
      EXPECT_GE(player.GetEndTime(), 10.0f);
      EXPECT_LE(player.GetEndTime(), 20.0f);
      ASSERT_NE(player.GetTextHolder(), nullptr);
      size_t soundActions = 0;
      for (const kaCutsceneEvent& e : player.GetEvents()) {
        // The comparison adds 1 for each sound action. The total later bounds how many sources the
        // player may hold at one time.
        soundActions += dynamic_cast<const kaCutsceneSound*>(e.action.get()) != nullptr;
      }
      EXPECT_GE(soundActions, 1u);
      for (const auto& image : player.GetImages()) {
        // The frame size is known while an image is still hidden, so a missing picture is found
        // before playing starts.
        EXPECT_GT(image->GetFrameWidth(), 0.0f) << "a picture is missing";
      }

      std::vector<std::wstring> subtitles;
      // The bound keeps a player that never finishes from looping for ever: for 10 s it is about
      // 602 frames, after which the IsDone check fails.
      const int frames = int(player.GetEndTime() / kDt) + 2;
      int saved = 0;
      for (int i = 0; i <= frames && !player.IsDone(); ++i) {
        player.Update(kDt);
        // Collected after each step rather than at the end, when the player may no longer list its
        // sources. The set keeps a handle once however many frames it is listed.
        for (unsigned int source : player.GetSoundSources()) played.insert(source);
        ASSERT_LE(player.GetSoundSources().size(), soundActions);
        const std::wstring& key = player.GetCaptionKey();
        // The key stays the same over many frames and is empty between subtitles, so it is added
        // only when it differs from the last one noted. The same key shown twice in a row with a
        // gap counts once.
        if (!key.empty() && (subtitles.empty() || subtitles.back() != key)) {
          subtitles.push_back(key);
          EXPECT_FALSE(player.GetSubtitleText().empty()) << Utf8(key);
        }
        // Takes a picture at i = 120, 360, 600 and so on, about every four seconds from the second
        // one on, which avoids the opening frames. More than half of the screen must be lit in
        // each.
        if (i % 240 == 120) {
          Frame([&] { player.Render(); });
          EXPECT_GT(LitPixels(), kW * kH / 2);
          ASSERT_TRUE(
              SaveTestPicture(hge_->Test_GetFrame(), kW, kH,
                              std::string(pack.name) + "-" + std::to_string(saved++) + ".png"));
        }
      }
      EXPECT_TRUE(player.IsDone());
      EXPECT_EQ(subtitles, pack.subtitles);
      // The count of sound actions was taken before playing because a finished player has no
      // events left.
      EXPECT_TRUE(player.GetEvents().empty());
      EXPECT_GE(played.size(), 1u);
      // The last frame fades to black.
      Frame([&] { player.Render(); });
      // Fewer than 9600 of the 480,000 pixels may still be lit.
      EXPECT_LT(LitPixels(), kW * kH / 50);
    }
    for (unsigned int source : played) {
      kaSoundStreamState state;
      // The player is gone by now, so a handle that still has a stream state was not released by
      // it.
      EXPECT_FALSE(sound->Test_GetStreamState(source, state)) << "a sound was left behind";
    }
  }
  // Leaves no sound playing for the tests that follow.
  sound->StopAll(true);
}

}  // namespace
