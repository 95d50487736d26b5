// The whole campaign through the stage controller's frame, headless, seeded,
// at the fixed frame time: a fresh profile from the opening story over the
// seven hospitals (every flight, each hospital's tutor, each workshop buying
// what it can pay and placing it) to the closing story, with one day lost
// after a purchase on the way (and those the scripted player loses by itself
// tried again). Played twice in one process, to the same file.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "ControllerTestUtil.h"
#include "hud/kaHUD.h"
#include "screens/kaEndScreen.h"
#include "staff/kaNurse.h"
#include "staff/kaNursePath.h"
#include "workshop/kaWorkshop.h"

namespace {

using SC = kaStageController;

class WholeCampaignTest : public ControllerTest {
 protected:
  static constexpr int kExpense = 40;
  // Days long enough for the big hospitals' courses over several floors.
  static constexpr int kSeconds = 150;
  // A day is lost on purpose from this hospital on.
  static constexpr int kLostFrom = 2;

  struct Run {
    std::string file;
    std::set<int> flights;  // hospitals flown to
    std::map<int, float> firstFunds;  // total funds at each hospital's first caption
    float lastLeft = 0.0f, lastScore = 0.0f, stageScores = 0.0f;
    int purchases = 0, cutscenes = 0, result = 0;
    float fundsBeforeLoss = -1.0f, fundsAfterLoss = -1.0f;
    std::wstring layoutBeforeLoss, layoutAfterLoss;
    int nurseColour = 0;
  };

  void PlayCampaign(Run* run) {
    FreshProfiles();
    levels_ = WriteLevels(kExpense, kSeconds);
    UseHospitals(0);
    hge_->Random_Seed(seed_);
    ASSERT_TRUE(harness_.Start(SC::kModeCampaign, 0));
    ControllerPilot& pilot = harness_.GetPilot();
    pilot.shop = true;
    pilot.dress = true;
    ASSERT_EQ(State(), SC::kCutscene);

    int lastState = -1;
    bool losing = false;
    int purchasesAtEntry = 0;
    const auto watch = [&] {
      const int state = State();
      if (state == lastState) return false;
      kaGame* game = Controller()->GetSession();
      const int hospital = game->GetHospitalIndex();
      const int stage = GetHUD()->GetStars().lit;
      if (state == SC::kCutscene) ++run->cutscenes;
      if (state == SC::kMap) run->flights.insert(hospital);
      if (state == SC::kCaption && Controller()->GetDayNumber() == 1 &&
          !run->firstFunds.count(hospital)) {
        run->firstFunds[hospital] = Controller()->GetTotalFunds();
      }
      if (state == SC::kWorkshop) purchasesAtEntry = pilot.purchases;
      // The first day at a later hospital's second stage whose workshop
      // bought something is lost.
      if (state == SC::kPlaying && hospital >= kLostFrom && stage == 2 &&
          pilot.purchases > purchasesAtEntry && run->fundsBeforeLoss < 0.0f) {
        // The layout saved as the objectives closed, before the workshop.
        run->fundsBeforeLoss = Controller()->GetTotalFunds();
        run->layoutBeforeLoss = Saved(L"machineInformation");
        losing = true;
        pilot.playing = false;
      }
      if (state == SC::kEndScreen) {
        kaEndScreen* end = Controller()->GetEndScreen();
        harness_.RunUntil([&] { return end->GetState() == kaEndScreen::kButtons; }, 3000);
        // A day the scripted player loses by itself is tried again.
        if (end->IsWon()) {
          run->lastLeft = Controller()->GetWorkshop()->GetMoneyTarget();
          run->lastScore = end->GetFundsValue();
          if (stage < kStages) run->stageScores += run->lastScore;
        }
      }
      if (losing && state == SC::kCaption) {
        losing = false;
        pilot.playing = true;
        run->fundsAfterLoss = SavedFloat(L"totalFunds");
        run->layoutAfterLoss = Saved(L"machineInformation");
      }
      lastState = state;
      return false;
    };
    run->result = harness_.RunUntil(watch, int(kHospitals * 10 * kSeconds / kDt));
    run->purchases = pilot.purchases;
    if (kaNurse* nurse = GetNursePath()->GetNurse()) {
      const float* c = nurse->GetColor();
      run->nurseColour = kaNurse::PackColor(c[0], c[1], c[2], c[3]);
    }
    std::string path;
    ASSERT_TRUE(GetProfileStore()->GetUserFilePath(&path));
    run->file = ReadTestFile(path);
    harness_.Finish();
  }
};

TEST_F(WholeCampaignTest, SevenHospitalsFromTheOpeningStoryToTheCredits) {
  Run first;
  PlayCampaign(&first);
  ASSERT_FALSE(HasFatalFailure());
  // The campaign ended, after both stories and a flight to every hospital.
  EXPECT_EQ(first.result, SC::kCampaignCompleted);
  EXPECT_EQ(first.cutscenes, 2);
  for (int h = 0; h < kHospitals; ++h) EXPECT_TRUE(first.flights.count(h)) << "no flight to " << h;
  // Each hospital began with its own money.
  for (int h = 0; h < kHospitals; ++h) {
    ASSERT_TRUE(first.firstFunds.count(h)) << "hospital " << h << " never began";
    EXPECT_FLOAT_EQ(first.firstFunds[h], StartMoney(h)) << "hospital " << h;
  }
  // Every workshop that could pay bought something.
  EXPECT_GE(first.purchases, kHospitals);
  // The lost day undid its workshop: the money and the layout it began with.
  ASSERT_GE(first.fundsBeforeLoss, 0.0f) << "the day to lose was never played";
  EXPECT_FLOAT_EQ(first.fundsAfterLoss, first.fundsBeforeLoss);
  EXPECT_EQ(first.layoutAfterLoss, first.layoutBeforeLoss);

  // The file: the last hospital's last stage, what its workshop left with
  // its score, the scores of the stages that were not a hospital's last,
  // the machines bought there and the outfit chosen.
  EXPECT_EQ(SavedInt(L"hospitalNumber"), kHospitals - 1);
  EXPECT_EQ(SavedInt(L"stageNumber"), kStages);
  EXPECT_NEAR(SavedFloat(L"totalFunds"), first.lastLeft + first.lastScore, 0.01f);
  EXPECT_NEAR(SavedFloat(L"score"), first.stageScores, 0.01f);
  EXPECT_NE(Saved(L"machineInformation"), L"<none>");
  EXPECT_NE(Saved(L"machineInformation"), L"");
  EXPECT_EQ(SavedInt(L"nurseColor"), first.nurseColour);
  EXPECT_NE(first.nurseColour, kaNurse::PackColor(1.0f, 1.0f, 1.0f, 1.0f))
      << "the outfit was never changed";

  // The same seed plays the same campaign to the same file.
  Run second;
  PlayCampaign(&second);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(first.file, second.file);
}

}  // namespace
