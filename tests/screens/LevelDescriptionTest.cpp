// The day's objectives panel, headless: which panel each mode shows, how the
// objectives read, how it slides and what it takes as input.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "ScreenTestUtil.h"
#include "assets/kaFont.h"
#include "scene/kaObject.h"
#include "screens/kaLevelDescription.h"
#include "screens/kaScreenDim.h"
#include "ui/kaMenuButton.h"
#include "ui/kaMenuButtonAttach.h"

namespace {

class LevelDescriptionTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    mPanel = std::make_unique<kaLevelDescription>();
    ASSERT_TRUE(mPanel->Init());
  }
  void TearDown() override {
    mPanel.reset();
    ScreenTest::TearDown();
  }
  auto Stepper() { return StepOf(mPanel.get()); }
  bool RunToState(int state) {
    return RunUntil(Stepper(), [&] { return mPanel->GetState() == state; });
  }
  // A language table whose selected file holds key = text, the pack's file
  // behind it.
  void InstallText(const std::wstring& key, const std::string& utf8) {
    const std::string k(key.begin(), key.end());
    const std::string xml = "<Language><" + k + ">" + utf8 + "</" + k + "></Language>";
    GetStringTable()->SetFilesForTest(kaStringFile::Load(kaStringTable::DefaultFileName().c_str()),
                                      kaStringFile::Parse(xml.data(), xml.size()));
  }

  std::unique_ptr<kaLevelDescription> mPanel;
};

// The campaign panel has the title, both objective rows and OK; endless
// mode a plainer box with the description and OK alone. The text keys are
// the day's.
TEST_F(LevelDescriptionTest, EndlessAndCampaignShowTheirOwnPanels) {
  struct Case {
    bool endless;
    int hospital, stage;
    const wchar_t* key;
  } cases[] = {
      {false, 1, 3, L"Hospital2_Level3_Description"},
      {true, 4, 2, L"EndlessDescription"},
      {false, 0, 1, L"Hospital1_Level1_Description"},
      {false, 6, 9, L"Hospital7_Level9_Description"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.endless ? "endless" : "campaign") << " " << c.hospital);
    const std::wstring key = kaLevelDescription::DescriptionKey(c.endless, c.hospital, c.stage);
    EXPECT_EQ(key, c.key);
    mPanel->Show(key, {c.endless, 12, 800.0f});
    EXPECT_EQ(mPanel->GetState(), kaLevelDescription::kSlidingIn);
    EXPECT_EQ(mPanel->GetText(), GetStringTable()->GetString(c.key));
    EXPECT_FALSE(mPanel->GetText().empty());
    EXPECT_EQ(mPanel->IsEndless(), c.endless);
    hgeGUI* controls = mPanel->GetControls();
    EXPECT_NE(controls->GetCtrl(kaLevelDescription::kOk), nullptr);
    if (c.endless) {
      EXPECT_EQ(mPanel->GetPanel(), mPanel->GetDescriptionPanel());
      EXPECT_EQ(controls, mPanel->GetDescriptionControls());
      EXPECT_EQ(mPanel->GetControlCount(), 2);
      EXPECT_EQ(controls->GetCtrl(kaLevelDescription::kPatients), nullptr);
      EXPECT_EQ(controls->GetCtrl(kaLevelDescription::kFunds), nullptr);
    } else {
      EXPECT_EQ(mPanel->GetPanel(), mPanel->GetObjectivesPanel());
      EXPECT_EQ(controls, mPanel->GetObjectivesControls());
      EXPECT_EQ(mPanel->GetControlCount(), 4);
      EXPECT_EQ(mPanel->GetPatientsRow()->GetAttachedText(), L"12");
      EXPECT_EQ(mPanel->GetPatientsRow()->GetText(),
                GetStringTable()->GetString(L"ButtonPatients"));
      EXPECT_EQ(mPanel->GetFundsRow()->GetText(), GetStringTable()->GetString(L"ButtonFunds"));
      EXPECT_EQ(mPanel->GetTitle(), GetStringTable()->GetString(L"Objectives"));
    }
    ASSERT_TRUE(RunToState(kaLevelDescription::kShown));
    Click(mPanel->GetOkButton(), Stepper());
    ASSERT_TRUE(RunToState(kaLevelDescription::kDone));
  }
}

// Patients show as a whole number, funds without decimals.
TEST_F(LevelDescriptionTest, ObjectivesReadAsWholeNumbers) {
  struct Case {
    int patients;
    float funds;
    const wchar_t* patientsText;
    const wchar_t* fundsText;
  } cases[] = {
      {7, 1499.6f, L"7", L"1500"},
      {0, 1499.4f, L"0", L"1499"},
      {25, 0.0f, L"25", L"0"},
      {120, 250000.0f, L"120", L"250000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fundsText);
    mPanel->Show(L"Hospital1_Level1_Description", {false, c.patients, c.funds});
    EXPECT_EQ(mPanel->GetPatientsRow()->GetAttachedText(), c.patientsText);
    EXPECT_EQ(mPanel->GetFundsRow()->GetAttachedText(), c.fundsText);
  }
}

// The panel slides to the centre with its controls in tow, takes input only
// there, where OK is the one control that reacts, and leaves below the
// screen; the dim comes and goes with it.
TEST_F(LevelDescriptionTest, SlidesWithItsControlsAndOnlyOkReacts) {
  mPanel->Show(L"Hospital1_Level2_Description", {false, 10, 900.0f});
  kaObject* panel = mPanel->GetPanel();
  kaMenuButton* ok = mPanel->GetOkButton();
  kaMenuButtonAttach* rows[] = {mPanel->GetPatientsRow(), mPanel->GetFundsRow()};
  auto offsets = [&] {
    std::vector<float> d;
    for (kaRenderable* c : {static_cast<kaRenderable*>(ok), static_cast<kaRenderable*>(rows[0]),
                            static_cast<kaRenderable*>(rows[1])}) {
      d.push_back(c->GetX() - panel->GetX());
      d.push_back(c->GetY() - panel->GetY());
    }
    return d;
  };
  const std::vector<float> start = offsets();
  // OK sits in the lower right corner, the rows one above the other.
  EXPECT_NEAR(start[0], panel->GetDisplayWidth() / 2 - ok->GetWidth() / 2 - 10, 0.01f);
  EXPECT_NEAR(start[1], panel->GetDisplayHeight() / 2 - ok->GetHeight() / 2 - 10, 0.01f);
  EXPECT_NEAR(start[5] - start[3], rows[0]->GetHeight() / 1.75f, 0.01f);
  EXPECT_LT(panel->GetY(), 0.0f);

  // Presses on OK's landing place while it slides count for nothing.
  const float landedOkY = kH / 2.0f + start[1];
  hge_->Test_InjectMouseMove(ok->GetX(), landedOkY);
  int frame = 0;
  while (mPanel->GetState() == kaLevelDescription::kSlidingIn && frame < 600) {
    hge_->Test_InjectMouseButton(hgeKey::LButton, frame % 2 == 0);
    Tick(Stepper());
    ++frame;
    const std::vector<float> now = offsets();
    for (size_t i = 0; i < now.size(); ++i) ASSERT_NEAR(now[i], start[i], 0.01f) << i;
  }
  hge_->Test_InjectMouseButton(hgeKey::LButton, false);
  Tick(Stepper());
  ASSERT_EQ(mPanel->GetState(), kaLevelDescription::kShown);
  EXPECT_FLOAT_EQ(panel->GetY(), kH / 2.0f);
  EXPECT_FLOAT_EQ(mPanel->GetDim()->GetAlpha(), GetGlobalFloat(L"kaMessageBox", L"BlackFadeAlpha"));

  for (kaMenuButtonAttach* row : rows) {
    Click(row, Stepper());
    EXPECT_EQ(mPanel->GetState(), kaLevelDescription::kShown);
  }
  Click(ok, Stepper());
  EXPECT_EQ(mPanel->GetState(), kaLevelDescription::kSlidingOut);
  ASSERT_TRUE(RunToState(kaLevelDescription::kDone));
  EXPECT_FLOAT_EQ(panel->GetY(), kH + panel->GetDisplayHeight());
  EXPECT_FLOAT_EQ(mPanel->GetDim()->GetAlpha(), 0.0f);
  const std::vector<float> end = offsets();
  for (size_t i = 0; i < end.size(); ++i) EXPECT_NEAR(end[i], start[i], 0.01f) << i;
}

// A description is data: "%s %d %%" is drawn as those eight characters,
// percent signs and all, never expanded.
TEST_F(LevelDescriptionTest, TheDescriptionIsDrawnLiterally) {
  const std::wstring literal = L"%s %d %%";
  InstallText(L"Blank", " ");
  auto frameOf = [&](const std::wstring& key) {
    mPanel->Show(key, {true, 0, 0.0f});
    EXPECT_TRUE(RunToState(kaLevelDescription::kShown));
    Frame([&] { mPanel->Render(); });
    return hge_->Test_GetFrame();
  };
  const std::vector<uint32_t> blank = frameOf(L"Blank");
  InstallText(L"Probe", "%s %d %%");
  const std::vector<uint32_t> probe = frameOf(L"Probe");
  EXPECT_EQ(mPanel->GetText(), literal);

  // The columns the text darkened, inside its box.
  const kaLevelDescription::TextBox box = mPanel->GetTextBox();
  int first = kW, last = -1;
  for (int y = int(box.y); y < int(box.y + box.height); ++y) {
    for (int x = int(box.x); x < int(box.x + box.width); ++x) {
      if (probe[size_t(y) * kW + size_t(x)] != blank[size_t(y) * kW + size_t(x)]) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
    }
  }
  ASSERT_GE(last, first);
  kaFont* font = mPanel->GetTextFont();
  const float drawn = float(last - first + 1);
  const float whole = font->GetStringWidth(literal);
  const float oneSignLess = font->GetStringWidth(L"%s %d %");
  EXPECT_NEAR(drawn, whole, 4.0f);
  EXPECT_GT(drawn, oneSignLess + 2.0f);
}

}  // namespace
