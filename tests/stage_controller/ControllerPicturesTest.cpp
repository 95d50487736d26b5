// What a player sees of a game, drawn headless and kept in test-pictures/
// to be looked at: the opening story, the flight, the day caption, the
// objectives, play, the pause menu and the end screen, each settled and each
// unlike the one before.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ControllerTestUtil.h"
#include "TestPictures.h"
#include "map/kaMapScreen.h"
#include "scene/kaObject.h"
#include "screens/kaEndScreen.h"
#include "screens/kaLevelDescription.h"
#include "screens/kaMenuPause.h"

namespace {

using SC = kaStageController;

class ControllerPicturesTest : public ControllerTest {
 protected:
  // Frames until done() holds; false when it did not.
  bool DrawUntil(const std::function<bool()>& done, int maxFrames = 6000) {
    harness_.RunUntil(done, maxFrames);
    return done();
  }
  // Frames with nobody touching anything.
  void Wait(float seconds) {
    harness_.GetPilot().hold = true;
    for (int i = 0; i < int(seconds / kDt); ++i) harness_.Step();
    harness_.GetPilot().hold = false;
  }
  // The next frame drawn and kept as name; it differs from the one kept
  // before.
  void Keep(const std::string& name) {
    harness_.GetPilot().hold = true;
    harness_.Step(true);
    harness_.GetPilot().hold = false;
    const std::vector<uint32_t>& frame = hge_->Test_GetFrame();
    ASSERT_EQ(frame.size(), size_t(kW * kH));
    EXPECT_TRUE(SaveTestPicture(frame, kW, kH, "stage-" + name + ".png"));
    if (!last_.empty()) {
      int differing = 0;
      for (size_t i = 0; i < frame.size(); ++i)
        differing += (frame[i] ^ last_[i]) & 0xFFFFFFu ? 1 : 0;
      EXPECT_GT(differing, kW * kH / 50) << name << " looks like the picture before it";
    }
    last_ = frame;
  }
  std::vector<uint32_t> last_;
};

TEST_F(ControllerPicturesTest, TheScreensOfTheFirstDays) {
  hge_->Test_CaptureFrames(true);
  ASSERT_TRUE(harness_.Start(SC::kModeCampaign, 0));
  ControllerPilot& pilot = harness_.GetPilot();
  kaStageController* game = Controller();
  const auto captionShown = [&] {
    return State() == SC::kCaption && game->GetCaptionCarrier()->IsFadeDone();
  };

  // The story, left to run a little before Enter skips it.
  pilot.playing = false;
  Wait(3.0f);
  ASSERT_EQ(State(), SC::kCutscene);
  Keep("1-story");
  ASSERT_TRUE(DrawUntil([&] {
    return State() == SC::kMap && game->GetMapScreen()->GetState() == kaMapScreen::kFlying;
  }));
  Wait(1.0f);
  Keep("2-flight");
  ASSERT_TRUE(DrawUntil(captionShown));
  Keep("3-caption");
  ASSERT_TRUE(DrawUntil([&] {
    return State() == SC::kObjectives &&
           game->GetObjectivesPanel()->GetState() == kaLevelDescription::kShown;
  }));
  Keep("4-objectives");
  pilot.playing = true;
  ASSERT_TRUE(DrawUntil([&] { return State() == SC::kPlaying; }));
  harness_.RunUntil([] { return false; }, int(20.0f / kDt));
  Keep("5-play");
  pilot.pauseChoice = kaMenuPause::kResume;
  ASSERT_TRUE(DrawUntil([&] {
    return State() == SC::kPauseMenu && game->GetPauseMenu()->GetState() == kaMenuPause::kIdle;
  }));
  Keep("6-pause");
  ASSERT_TRUE(DrawUntil([&] {
    return State() == SC::kEndScreen && game->GetEndScreen()->GetState() == kaEndScreen::kButtons;
  }));
  Wait(3.0f);
  Keep("7-end");
  ASSERT_TRUE(DrawUntil(captionShown));
  Keep("8-next-caption");
}

}  // namespace
