// The transport file: animation lines as a table of good and refused lines,
// what each vehicle takes from a whole file, a file without the doors line
// refused, and the pack's file complete.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../game_session/SessionTestUtil.h"
#include "scene/kaObjectAnimation.h"
#include "vehicles/kaAmbulance.h"
#include "vehicles/kaHelicopter.h"
#include "vehicles/kaStretcher.h"
#include "vehicles/kaTransportInfo.h"

namespace {

TEST(TransportFile, AnimationLines) {
  const struct {
    const wchar_t* text;
    bool good;
    std::vector<int> frames;
  } kLines[] = {
      {L"1 0 9 10 4 3 ambulance.dds 5 2 3 4 5 6", true, {2, 3, 4, 5, 6}},
      {L"0 1 9 6.5 4 3 vans/ambulance.dds 2 0 1", true, {0, 1}},
      // The frame list is the last N values of the line.
      {L"2 0 9 4 4 3 ambulance.dds 2 9 7 8", true, {7, 8}},
      {L"3 0 9 4 4 3 ambulance.dds 2 7 8", false, {}},      // no such slot
      {L"-1 0 9 4 4 3 ambulance.dds 2 7 8", false, {}},     // no such slot
      {L"1 0 9 10 4 3 ambulance.dds 5 2 3", false, {}},     // fewer frames than N
      {L"1 0 9 10 4 3 ambulance.dds 2 2 9", false, {}},     // frame outside the count
      {L"1 0 20 10 4 3 ambulance.dds 1 12", false, {}},     // frame outside the grid
      {L"1 0 9 0 4 3 ambulance.dds 1 2", false, {}},        // no frame rate
      {L"1 0 9 10 0 3 ambulance.dds 1 2", false, {}},       // no columns
      {L"1 0 9 10 4 3 ambulance.dds 0", false, {}},         // no frames
      {L"1 0 9 10 4 3 ../ambulance.dds 1 2", false, {}},    // leaves the folder
      {L"1 0 9 10 4 3 /tmp/ambulance.dds 1 2", false, {}},  // absolute
      {L"1 0 9 10 4 3 \\ambulance.dds 1 2", false, {}},     // absolute
      {L"1 0 9 10 4 3 C:ambulance.dds 1 2", false, {}},     // a drive
      {L"1 0 9 x 4 3 ambulance.dds 1 2", false, {}},        // not a number
      {L"1 0 9 10 4 3 ambulance.dds", false, {}},           // cut short
  };
  for (const auto& line : kLines) {
    kaTransportAnimation out;
    out.slot = 77;
    EXPECT_EQ(ReadTransportAnimation(line.text, 3, out), line.good) << std::wstring(line.text);
    if (line.good) {
      EXPECT_EQ(out.frames, line.frames);
    } else {
      EXPECT_EQ(out.slot, 77) << "a refused line changes nothing";
    }
  }
  kaTransportAnimation out;
  ASSERT_TRUE(ReadTransportAnimation(L"0 1 9 6.5 4 3 vans/ambulance.dds 2 0 1", 3, out));
  EXPECT_TRUE(out.flip);
  EXPECT_EQ(out.file, L"vans/ambulance.dds");
  EXPECT_EQ(out.fps, 6.5f);
}

class TransportFileWithPack : public SessionFixture {};

TEST_F(TransportFileWithPack, EachVehicleTakesItsLines) {
  const char kFile[] =
      "<TransportInfo>"
      "<ambulanceAnimation>0 0 9 6 4 3 ambulance.dds 2 0 1</ambulanceAnimation>"
      "<ambulanceAnimation>1 0 9 10 4 3 ambulance.dds 5 2 3 4 5 6</ambulanceAnimation>"
      "<ambulanceAnimation>5 0 9 4 4 3 ambulance.dds 2 7 8</ambulanceAnimation>"
      "<ambulancePath>1 60 395</ambulancePath><ambulancePath>7 1 1</ambulancePath>"
      "<StretcherLinkPoint>0 -14 3 4</StretcherLinkPoint>"
      "<StretcherIds>1404 1400 1401 1402 1403</StretcherIds>"
      "<HelicopterIds>1410 1411 1412</HelicopterIds>"
      "<helicopterPath>2 1040 -200</helicopterPath><helicopterPath>-1 5 5</helicopterPath>"
      "</TransportInfo>";
  kaAmbulance ambulance;
  ASSERT_TRUE(ambulance.LoadTransportInfo(kFile));
  ASSERT_NE(ambulance.GetAnimation(kaAmbulance::kDriving), nullptr);
  ASSERT_NE(ambulance.GetAnimation(kaAmbulance::kDoors), nullptr);
  // The line of slot 5 is skipped: nothing is drawn while highlighted.
  EXPECT_EQ(ambulance.GetAnimation(kaAmbulance::kHighlighted), nullptr);
  EXPECT_EQ(ambulance.GetAnimation(kaAmbulance::kDoors)->GetSequence(),
            (std::vector<int>{2, 3, 4, 5, 6}));
  EXPECT_TRUE(ambulance.GetAnimation(kaAmbulance::kDriving)->IsPlaying());
  EXPECT_EQ(ambulance.GetPathY(1), 395.0f);
  EXPECT_EQ(ambulance.GetPathX(0), 0.0f);

  kaStretcher stretcher;
  ASSERT_TRUE(stretcher.LoadTransportInfo(kFile));
  EXPECT_EQ(stretcher.GetLinkY(), -14.0f);
  EXPECT_EQ(stretcher.GetAnimationId(kaStretcher::kParkedPose), 1404);
  EXPECT_EQ(stretcher.GetAnimationId(3), 1403);

  kaHelicopter helicopter;
  ASSERT_TRUE(helicopter.LoadTransportInfo(kFile));
  EXPECT_EQ(helicopter.GetAnimationId(kaHelicopter::kRotor), 1411);
  EXPECT_EQ(helicopter.GetPathX(2), 1040.0f);
  EXPECT_EQ(helicopter.GetPathX(0), 0.0f);

  // Without its doors the ambulance cannot run its journey.
  kaAmbulance doorless;
  EXPECT_FALSE(doorless.LoadTransportInfo(
      "<TransportInfo><ambulanceAnimation>0 0 9 6 4 3 ambulance.dds 2 0 1</ambulanceAnimation>"
      "</TransportInfo>"));
  EXPECT_FALSE(doorless.LoadTransportInfo("<Other/>"));
}

TEST_F(TransportFileWithPack, ThePacksFileIsWhole) {
  kaAmbulance ambulance;
  ASSERT_TRUE(ambulance.LoadTransportInfo());
  for (int slot = 0; slot < kaAmbulance::kSlots; ++slot) {
    EXPECT_NE(ambulance.GetAnimation(slot), nullptr) << slot;
  }
  for (int i = 0; i < kaAmbulance::kPathPoints; ++i) {
    EXPECT_EQ(ambulance.GetPathX(i), 60.0f) << "the drive runs straight: " << i;
  }
  // Away below the screen, parked on the bay, gone above.
  EXPECT_GT(ambulance.GetPathY(0), 600.0f);
  EXPECT_LT(ambulance.GetPathY(2), 0.0f);
  kaStretcher stretcher;
  ASSERT_TRUE(stretcher.LoadTransportInfo());
  kaHelicopter helicopter;
  ASSERT_TRUE(helicopter.LoadTransportInfo());
  for (int i = 0; i < kaStretcher::kPoses; ++i) {
    EXPECT_NE(GetAnimationTable()->GetAnimation(stretcher.GetAnimationId(i)), nullptr) << i;
  }
  for (int i = 0; i < kaHelicopter::kAnimations; ++i) {
    EXPECT_NE(GetAnimationTable()->GetAnimation(helicopter.GetAnimationId(i)), nullptr) << i;
  }
  // The rotor plays once, so that the take-off and the landing go on.
  EXPECT_FALSE(GetAnimationTable()->GetAnimation(helicopter.GetAnimationId(1))->loop);
}

}  // namespace
