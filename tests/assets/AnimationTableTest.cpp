// The animation table: the demo file, records refused at load, frame links,
// and animations made from ids.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/kaAnimationTable.h"
#include "assets/kaTextureManager.h"
#include "hgeSprite.h"
#include "kaEngine.h"
#include "scene/kaObjectAnimation.h"

namespace {

// Checks how the table turns text records into animation definitions, frame links and playable
// objects. Most tests feed a record straight to a parse method and look the result up by id; the
// others load the demo file first. CreateAnimation and ApplyAnimation then carry a definition over
// to an object, which holds a reference on a shared texture. Table, texture manager and engine are
// reached through global getters, so TearDown has to undo whatever a test left in them.
class AnimationTable : public ::testing::Test {
 protected:
  void SetUp() override { table_ = GetAnimationTable(); }
  void TearDown() override {
    // The table and the textures go away, so ids and reference counts from one test cannot reach
    // the next. The engine stays, so its screen height is put back to 600, the height at which
    // link offsets come out unscaled.
    DeleteAnimationTable();
    DeleteTextureManager();
    GetEngine()->System_SetStateInt(hgeState::ScreenHeight, 600);
  }
  // The fixture does not clear the engine's log, so tests take the size before a call and compare
  // it afterwards instead of expecting an absolute count.
  size_t LogSize() const { return GetEngine()->Test_GetLog().size(); }
  std::wstring LastLog() const {
    const auto& log = GetEngine()->Test_GetLog();
    return log.empty() ? L"" : log.back();
  }
  static bool FlippedX(const kaObjectAnimation& animation) {
    bool x = false;
    bool y = false;
    animation.GetSprite()->GetFlip(&x, &y);
    EXPECT_FALSE(y);
    return x;
  }

  // Borrowed from the global getter and valid until DeleteAnimationTable in TearDown; a test must
  // not delete it.
  kaAnimationTable* table_ = nullptr;
};

TEST_F(AnimationTable, DemoFileDefinesTheWalkAndItsVariants) {
  ASSERT_TRUE(table_->Load());

  const kaAnimationInfo* walk = table_->GetAnimation(12);
  ASSERT_NE(walk, nullptr);
  EXPECT_EQ(walk->textureName, L"nurse.dds");
  EXPECT_EQ(walk->frameCount, 4);
  EXPECT_EQ(walk->columns, 4);
  EXPECT_EQ(walk->rows, 1);
  EXPECT_FLOAT_EQ(walk->fps, 10.0f);
  EXPECT_FALSE(walk->flip);
  EXPECT_TRUE(walk->loop);
  EXPECT_EQ(walk->sequence, (std::vector<int>{0, 1, 2}));

  ASSERT_NE(table_->GetAnimation(9013), nullptr);
  EXPECT_TRUE(table_->GetAnimation(9013)->flip);
  ASSERT_NE(table_->GetAnimation(9014), nullptr);
  EXPECT_EQ(table_->GetAnimation(9014)->sequence, (std::vector<int>{0, 0, 1, 1, 2}));
  ASSERT_NE(table_->GetAnimation(9007), nullptr);
  EXPECT_FALSE(table_->GetAnimation(9007)->loop);

  // The 99s are neither a real offset nor zero, so they show that a found link overwrites both
  // values and that a failed lookup sets them to 0 instead of leaving them alone.
  float dx = 99.0f;
  float dy = 99.0f;
  EXPECT_TRUE(table_->GetFrameLinkOffset(9007, 3, dx, dy));
  EXPECT_FLOAT_EQ(dx, 10.0f);
  EXPECT_FLOAT_EQ(dy, -4.0f);
  EXPECT_FALSE(table_->GetFrameLinkOffset(9007, 4, dx, dy));
  EXPECT_EQ(dx, 0.0f);
  EXPECT_EQ(dy, 0.0f);
  EXPECT_FALSE(table_->GetFrameLinkOffset(3, 7, dx, dy));
}

TEST_F(AnimationTable, EveryDemoAnimationFitsItsSheet) {
  ASSERT_TRUE(table_->Load());
  for (int id : {9007, 12, 9013, 9014}) {
    std::unique_ptr<kaObjectAnimation> animation = table_->CreateAnimation(0, 0, id);
    ASSERT_NE(animation, nullptr) << id;
    const kaTextureEntry* entry = animation->GetTextureEntry();
    ASSERT_NE(entry->GetTexture(), 0u) << id;
    const kaAnimationInfo* info = table_->GetAnimation(id);
    // A remainder would mean that cells cut across pixel columns. The nurse sheet is 256 x 64, so
    // the walk's 4 columns and 1 row give cells of 64 x 64.
    EXPECT_EQ(entry->GetWidth() % info->columns, 0) << id;
    EXPECT_EQ(entry->GetHeight() % info->rows, 0) << id;
  }
}

TEST_F(AnimationTable, ReadsRecordsAndALaterIdReplaces) {
  EXPECT_TRUE(table_->ParseAnimation(L"12 4 4 1 nurse.dds 10 0 1 3 0 1 2"));
  // Words in order: id, frame count, columns, rows, texture, fps, flip, loop, N, then N frame
  // numbers. Tabs, repeated spaces and blanks at either end are accepted. Frame 7 is the highest
  // allowed here, the last of 8 frames in 4 x 2 cells.
  EXPECT_TRUE(table_->ParseAnimation(L"  30\t8 4 2  sheet.dds 2.5 1 0 5 0 0 1 1 7 "));
  const kaAnimationInfo* info = table_->GetAnimation(30);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->textureName, L"sheet.dds");
  EXPECT_FLOAT_EQ(info->fps, 2.5f);
  EXPECT_TRUE(info->flip);
  EXPECT_FALSE(info->loop);
  EXPECT_EQ(info->sequence, (std::vector<int>{0, 0, 1, 1, 7}));

  // The later record replaces the whole definition: the sequence becomes {1}, with nothing kept
  // from the earlier 0 1 2.
  EXPECT_TRUE(table_->ParseAnimation(L"12 2 2 1 other.dds 5 1 0 1 1"));
  ASSERT_NE(table_->GetAnimation(12), nullptr);
  EXPECT_EQ(table_->GetAnimation(12)->textureName, L"other.dds");
  EXPECT_EQ(table_->GetAnimation(12)->sequence, (std::vector<int>{1}));
}

TEST_F(AnimationTable, RecordsThatCannotBePlayedAreRefused) {
  struct Case {
    int id;
    const wchar_t* text;
  };
  // Each record uses an id of its own, so a null lookup proves that nothing was stored for it.
  // Frames have two upper limits: record 35 claims 8 frames, but 2 x 2 cells only hold 0 to 3, so
  // frame 5 is refused.
  const Case cases[] = {
      {20, L"20 4 4 1 a.dds 10 0 1 4 0 1 2"},        // N larger than the frames given
      {21, L"21 4 4 1 a.dds 10 0 1 2 0 1 2"},        // N smaller
      {22, L"22 4 4 1 a.dds 10 0 1 0"},              // empty sequence
      {23, L"23 4 4 1 a.dds 10 0 1 -1 0"},           // negative N
      {24, L"24 4 4 1 a.dds 10 0 1 99999999999 0"},  // N out of range
      {25, L"25 4 0 1 a.dds 10 0 1 1 0"},            // no columns
      {26, L"26 4 4 0 a.dds 10 0 1 1 0"},            // no rows
      {27, L"27 0 4 1 a.dds 10 0 1 1 0"},            // no frames
      {28, L"28 4 -4 1 a.dds 10 0 1 1 0"},           // negative columns
      {29, L"29 4 4 1 a.dds 0 0 1 1 0"},             // fps 0
      {30, L"30 4 4 1 a.dds -5 0 1 1 0"},            // negative fps
      {31, L"31 4 4 1 a.dds nan 0 1 1 0"},           // fps not a number
      {32, L"32 4 4 1 a.dds ten 0 1 1 0"},           // fps not a number
      {33, L"33 4 4 1 a.dds 10 0 1 2 0 4"},          // frame = frame count
      {34, L"34 4 4 1 a.dds 10 0 1 1 -1"},           // negative frame
      {35, L"35 8 2 2 a.dds 10 0 1 1 5"},            // frame beyond the 2 x 2 cells
      {36, L"36 4 4 1 a.dds 10 0 1 1 x"},            // frame not a number
      {37, L"37 4 4 1 10 0 1 1"},                    // texture word missing
      {38, L"38"},                                   // nothing but the id
  };
  for (const Case& c : cases) {
    const size_t before = LogSize();
    EXPECT_FALSE(table_->ParseAnimation(c.text)) << c.text;
    EXPECT_EQ(table_->GetAnimation(c.id), nullptr) << c.text;
    // A refusal logs exactly one line. This is an ASSERT because the next check reads the last
    // line, which would be an older message if nothing had been added.
    ASSERT_EQ(LogSize(), before + 1) << c.text;
    EXPECT_NE(LastLog().find(std::to_wstring(c.id)), std::wstring::npos) << LastLog();
  }
  // Without a readable id there is nothing to look up or to name in the message, so only the
  // single log line is checked.
  for (const wchar_t* text : {L"", L"   ", L"x 4 4 1 a.dds 10 0 1 1 0"}) {
    const size_t before = LogSize();
    EXPECT_FALSE(table_->ParseAnimation(text)) << text;
    EXPECT_EQ(LogSize(), before + 1) << text;
  }
  EXPECT_FALSE(table_->ParseAnimation(nullptr));

  // A refused record leaves the earlier one of its id in place.
  ASSERT_TRUE(table_->ParseAnimation(L"40 4 4 1 a.dds 10 0 1 1 3"));
  // Frame 4 is out of range for 4 frames, whose numbers run from 0 to 3. The texture name tells
  // which of the two records survived.
  EXPECT_FALSE(table_->ParseAnimation(L"40 4 4 1 b.dds 10 0 1 1 4"));
  ASSERT_NE(table_->GetAnimation(40), nullptr);
  EXPECT_EQ(table_->GetAnimation(40)->textureName, L"a.dds");
}

TEST_F(AnimationTable, FrameLinksScaleWithTheScreenHeight) {
  float dx = 0.0f;
  float dy = 0.0f;
  EXPECT_TRUE(table_->ParseFrameLink(L"7 3 10 -4"));
  EXPECT_TRUE(table_->GetFrameLinkOffset(7, 3, dx, dy));
  EXPECT_FLOAT_EQ(dx, 10.0f);
  EXPECT_FLOAT_EQ(dy, -4.0f);

  // Twice the height of 600 doubles both offsets: 2.5 becomes 5 and -4 becomes -8. The height
  // changes before both the parse and the lookup, so this does not pin down which of them scales.
  GetEngine()->System_SetStateInt(hgeState::ScreenHeight, 1200);
  EXPECT_TRUE(table_->ParseFrameLink(L"8 1 2.5 -4"));
  EXPECT_TRUE(table_->GetFrameLinkOffset(8, 1, dx, dy));
  EXPECT_FLOAT_EQ(dx, 5.0f);
  EXPECT_FLOAT_EQ(dy, -8.0f);

  // A link takes exactly four numeric words: id, frame, dx and dy. One too few, one too many or a
  // word that is no number refuses it, and link 9, 3 must stay undefined after each attempt.
  for (const wchar_t* text : {L"9 3 10", L"9 3 10 -4 5", L"9 x 10 -4", L"9 3 10 y", L""}) {
    const size_t before = LogSize();
    EXPECT_FALSE(table_->ParseFrameLink(text)) << text;
    EXPECT_EQ(LogSize(), before + 1) << text;
    EXPECT_FALSE(table_->GetFrameLinkOffset(9, 3, dx, dy)) << text;
  }
}

TEST_F(AnimationTable, EntriesAreRoutedByTheirExactName) {
  // The texts are all well formed, so only the element name decides. Names are case-sensitive, and
  // an unknown one is ignored.
  table_->OnElement(L"animation", L"50 4 4 1 a.dds 10 0 1 1 0");
  table_->OnElement(L"Animation", L"51 4 4 1 a.dds 10 0 1 1 0");
  table_->OnElement(L"sound", L"52 4 4 1 a.dds 10 0 1 1 0");
  table_->OnElement(L"frameLink", L"50 0 1 2");
  table_->OnElement(L"framelink", L"50 1 1 2");
  EXPECT_NE(table_->GetAnimation(50), nullptr);
  EXPECT_EQ(table_->GetAnimation(51), nullptr);
  EXPECT_EQ(table_->GetAnimation(52), nullptr);
  float dx = 0.0f;
  float dy = 0.0f;
  EXPECT_TRUE(table_->GetFrameLinkOffset(50, 0, dx, dy));
  EXPECT_FALSE(table_->GetFrameLinkOffset(50, 1, dx, dy));
}

TEST_F(AnimationTable, TwoAnimationsOfOneIdShareTheirTexture) {
  ASSERT_TRUE(table_->Load());
  std::unique_ptr<kaObjectAnimation> first = table_->CreateAnimation(100, 200, 12);
  std::unique_ptr<kaObjectAnimation> second = table_->CreateAnimation(300, 200, 12);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // The record names just nurse.dds; the table puts the texture folder in front. Fetching the
  // entry here adds no reference, so the count of 2 comes from the two animations alone.
  kaTextureEntry* entry = GetTextureManager()->GetTexture(L"Media\\Textures\\nurse.dds");
  EXPECT_EQ(first->GetTextureEntry(), entry);
  EXPECT_EQ(second->GetTextureEntry(), entry);
  EXPECT_EQ(entry->GetReferenceCount(), 2);
  EXPECT_EQ(entry->GetWidth(), 256);
  EXPECT_EQ(entry->GetHeight(), 64);

  EXPECT_EQ(first->GetSequence(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(first->GetSequenceIndex(), 0);
  EXPECT_FLOAT_EQ(first->GetFps(), 10.0f);
  EXPECT_FLOAT_EQ(first->GetFrameTime(), 0.1f);
  // A looping record gives 5 and one that does not loop gives 9, as animation 61 shows further
  // down. The flip has no part in it: record 60 is flipped and also gives 5.
  EXPECT_EQ(first->GetFlags(), 5);
  EXPECT_FALSE(first->IsPlaying());
  EXPECT_EQ(first->GetX(), 100.0f);
  EXPECT_EQ(first->GetY(), 200.0f);

  // Destroying an animation drops its reference, and the last one frees the texture. The entry
  // itself belongs to the manager and can still be read afterwards.
  first.reset();
  EXPECT_EQ(entry->GetReferenceCount(), 1);
  second.reset();
  EXPECT_EQ(entry->GetReferenceCount(), 0);
  EXPECT_EQ(entry->GetTexture(), 0u);
}

TEST_F(AnimationTable, ApplyingAnIdSetsTheFlipEitherWay) {
  ASSERT_TRUE(table_->ParseAnimation(L"60 4 4 1 nurse.dds 10 1 1 2 3 2"));
  ASSERT_TRUE(table_->ParseAnimation(L"61 4 4 1 nurse.dds 4 0 0 3 1 1 0"));
  std::unique_ptr<kaObjectAnimation> animation = table_->CreateAnimation(0, 0, 60);
  ASSERT_NE(animation, nullptr);
  EXPECT_TRUE(FlippedX(*animation));
  EXPECT_EQ(animation->GetFlags(), 5);

  animation->Play();
  // At 10 fps a frame lasts 0.1, so 0.25 passes two frame times and the new id is applied in the
  // middle of playback.
  animation->Update(0.25f);
  EXPECT_TRUE(table_->ApplyAnimation(61, animation.get()));
  // Record 61 has flip 0, which must clear the mirroring left by 60; code that only ever switched
  // the flip on would fail here.
  EXPECT_FALSE(FlippedX(*animation));
  EXPECT_EQ(animation->GetSequence(), (std::vector<int>{1, 1, 0}));
  EXPECT_EQ(animation->GetSequenceIndex(), 0);
  EXPECT_FLOAT_EQ(animation->GetFrameTime(), 0.25f);
  EXPECT_EQ(animation->GetFlags(), 9);

  EXPECT_TRUE(table_->ApplyAnimation(60, animation.get()));
  EXPECT_TRUE(FlippedX(*animation));
}

TEST_F(AnimationTable, UndefinedIdsGiveNothing) {
  ASSERT_TRUE(table_->ParseAnimation(L"70 4 4 1 nurse.dds 10 0 1 1 2"));
  EXPECT_EQ(table_->GetAnimation(71), nullptr);
  size_t before = LogSize();
  EXPECT_EQ(table_->CreateAnimation(0, 0, 71), nullptr);
  EXPECT_EQ(LogSize(), before + 1);
  EXPECT_NE(LastLog().find(L"71"), std::wstring::npos);

  std::unique_ptr<kaObjectAnimation> animation = table_->CreateAnimation(0, 0, 70);
  ASSERT_NE(animation, nullptr);
  // An undefined id returns false and leaves the animation with its own sequence.
  EXPECT_FALSE(table_->ApplyAnimation(-1, animation.get()));
  EXPECT_EQ(animation->GetSequence(), (std::vector<int>{2}));
  EXPECT_FALSE(table_->ApplyAnimation(70, nullptr));
}

}  // namespace
