// Floor layout files: the twelve elements, scaling with the screen height,
// malformed elements, classification of the points and what a floor owns.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "FloorTestUtil.h"
#include "actionpoints/kaActionPointElevator.h"
#include "actionpoints/kaActionPointEmpty.h"

namespace {

// Every element once or more, in an order the format allows: a link before
// its source's nodePos, elements in other case or unknown are skipped.
const char kAllElements[] =
    "<WorldInfo>"
    "<connectsTo>1 2 5</connectsTo>"
    "<nodePos>1 100 500</nodePos>"
    "<nodePos>2 300 500</nodePos>"
    "<connectsTo>2 1 5</connectsTo>"
    "<nodePos>3 300 250</nodePos>"
    "<connectsTo>2 3 2.5</connectsTo>"
    "<actionDropArea>0 2</actionDropArea>"
    "<actionPos>0 120 480</actionPos>"
    "<actionNode>0 1</actionNode>"
    "<actionPatientNode>0 2</actionPatientNode>"
    "<actionLinkCount>0 2</actionLinkCount>"
    "<actionLinkPoint>0 1 -20 10</actionLinkPoint>"
    "<actionFixedID>4 6</actionFixedID>"
    "<actionArea>4 10 20 110 220</actionArea>"
    "<actionEquipmentID>7 1</actionEquipmentID>"
    "<actionPos>7 500 300</actionPos>"
    "<actionFixedID>9 5</actionFixedID>"
    "<actionEnabled>9 1</actionEnabled>"
    "<actionDropArea>12 8</actionDropArea>"
    "<actionNode>12 3</actionNode>"
    "<actionEnabled>4 0</actionEnabled>"
    "<ActionPos>0 1 1</ActionPos>"
    "<somethingElse>0 640 480</somethingElse>"
    "</WorldInfo>";

// The screen height is engine state that outlives a floor. It is put back before the base fixture
// tears down, so a test that changes it cannot alter the scale of the next one.
class FloorLayoutTest : public FloorFixture {
 protected:
  void TearDown() override {
    hge_->System_SetStateInt(hgeState::ScreenHeight, kH);
    FloorFixture::TearDown();
  }
};

TEST_F(FloorLayoutTest, AllTwelveElementsScaleWithTheScreenHeight) {
  // At 600 the scale is 1 and would hide a missing multiplication. At 720 it is 1.2, so the
  // chair's y of 480 must become 576 before its offset is added.
  for (int height : {600, 720}) {
    SCOPED_TRACE(height);
    // The height must be set before the load, because the layout is scaled while it is read.
    hge_->System_SetStateInt(hgeState::ScreenHeight, height);
    const float s = float(height) / 600.0f;
    kaElevatorQueue queue;
    kaLevel floor;
    floor.SetFloorIndex(0);
    ASSERT_TRUE(floor.LoadWorldInfoFromBuffer(kAllElements));

    // The points: ids, types, visibility as each element leaves it.
    const kaActionPointMap& points = floor.GetActionPoints();
    // Only actionDropArea, actionFixedID and actionEquipmentID make points: ids 0 and 12, 4 and 9,
    // and 7. The other elements change points that exist already.
    ASSERT_EQ(points.size(), 5u);
    kaActionPoint* chair = floor.GetActionPoint(0);
    kaActionPoint* outside = floor.GetActionPoint(4);
    kaActionPoint* empty = floor.GetActionPoint(7);
    kaActionPoint* door = floor.GetActionPoint(9);
    kaActionPoint* elevator = floor.GetActionPoint(12);
    ASSERT_TRUE(chair && outside && empty && door && elevator);
    EXPECT_EQ(chair->GetType(), 2);
    EXPECT_EQ(outside->GetType(), 6);
    EXPECT_EQ(empty->GetType(), 0);
    EXPECT_EQ(door->GetType(), 5);
    EXPECT_EQ(elevator->GetType(), 8);
    EXPECT_TRUE(chair->IsVisible());
    // The outside point is hidden by its actionEnabled of 0, which comes last in the layout. The
    // empty point has no actionEnabled at all, so it shows the state that actionEquipmentID
    // leaves.
    EXPECT_FALSE(outside->IsVisible());
    EXPECT_FALSE(empty->IsVisible());
    EXPECT_TRUE(door->IsVisible());
    EXPECT_EQ(static_cast<kaActionPointEmpty*>(empty)->GetSlotKind(), 1);

    // Positions, slots and areas scale; the point adds its own floor offset.
    EXPECT_FLOAT_EQ(chair->GetX(), 120.0f * s + chair->GetFloorOffsetX());
    EXPECT_FLOAT_EQ(chair->GetY(), 480.0f * s + chair->GetFloorOffsetY());
    EXPECT_EQ(chair->GetNurseNode(), 1);
    EXPECT_EQ(chair->GetPatientNode(), 2);
    EXPECT_EQ(chair->GetLinkCount(), 2);
    EXPECT_FLOAT_EQ(chair->GetLinkPoint(1).x, -20.0f * s);
    EXPECT_FLOAT_EQ(chair->GetLinkPoint(1).y, 10.0f * s);
    // The count of 2 makes slots 0 and 1, but only slot 1 is given a place, so slot 0 must still
    // be at zero.
    EXPECT_FLOAT_EQ(chair->GetLinkPoint(0).x, 0.0f);
    ASSERT_TRUE(outside->IsHitRectSet());
    EXPECT_FLOAT_EQ(outside->GetHitRect().x1, 10.0f * s);
    EXPECT_FLOAT_EQ(outside->GetHitRect().y2, 220.0f * s);

    // The graph: positions scale, costs do not; a node made by its link first
    // gets its place from its nodePos; links are one way.
    const kaWalkGraph& graph = floor.GetWalkNodes();
    ASSERT_EQ(graph.size(), 3u);
    EXPECT_FLOAT_EQ(graph.at(1).x, 100.0f * s);
    EXPECT_FLOAT_EQ(graph.at(1).y, 500.0f * s);
    EXPECT_TRUE(graph.at(1).enabled);
    ASSERT_EQ(graph.at(1).GetNeighbours().size(), 1u);
    EXPECT_EQ(graph.at(1).GetNeighbours()[0].id, 2);
    EXPECT_FLOAT_EQ(graph.at(1).GetNeighbours()[0].cost, 5.0f);
    // Links keep the order of the file: node 2 goes first to node 1 at cost 5, then to node 3 at
    // cost 2.5, hence index 1 below.
    ASSERT_EQ(graph.at(2).GetNeighbours().size(), 2u);
    EXPECT_FLOAT_EQ(graph.at(2).GetNeighbours()[1].cost, 2.5f);
    EXPECT_TRUE(graph.at(3).GetNeighbours().empty());

    // Nothing is in a layer until the floor classifies its points.
    EXPECT_TRUE(floor.GetActorsLayer()->GetChildren().empty());
    // Loading only fills the maps. This call puts the points into the actors layer and the update
    // list, and sets the pointers to the special points that are checked below.
    floor.ClassifyActionPoints();
    EXPECT_EQ(floor.GetActorsLayer()->GetChildren().size(), 5u);
    for (const auto& [id, point] : points) {
      EXPECT_EQ(point->GetLayer(), floor.GetActorsLayer()) << id;
      EXPECT_EQ(point->GetFloor(), 0);
    }
    EXPECT_EQ(floor.GetUpdateList().size(), 5u);
    EXPECT_EQ(floor.GetChair(), chair);
    EXPECT_EQ(floor.GetOutside(), outside);
    EXPECT_EQ(floor.GetGlassDoor(), door);
    EXPECT_EQ(floor.GetElevator(), elevator);
    // No element makes a pharmacy, so its pointer must stay null after classification.
    EXPECT_EQ(floor.GetPharmacy(), nullptr);
  }
}

// Each row is one element after a good chair (id 0) and node 1; the element
// is skipped whole and nothing else changes.
struct BadElement {
  const char* element;
  const char* why;
};

TEST_F(FloorLayoutTest, MalformedElementsAreSkipped) {
  // The ids choose which rule a row breaks: 5 is free and would make a second point, 0 is the
  // chair, 8 is never made, and node 1 exists. Slot 2 is the first one beyond the chair's count of
  // 2.
  const BadElement rows[] = {
      {"<actionFixedID>5</actionFixedID>", "a value missing"},
      {"<actionFixedID>5 x</actionFixedID>", "a value that is no number"},
      {"<actionFixedID>5 14</actionFixedID>", "a type without a class"},
      {"<actionFixedID>5 99</actionFixedID>", "a type out of range"},
      {"<actionDropArea>5 -1</actionDropArea>", "a negative type"},
      {"<actionDropArea>0 7</actionDropArea>", "an id made before"},
      {"<actionEquipmentID>0 1</actionEquipmentID>", "an id made before"},
      {"<actionPos>8 10 10</actionPos>", "a point not made yet"},
      {"<actionEnabled>8 0</actionEnabled>", "a point not made yet"},
      {"<actionNode>8 1</actionNode>", "a point not made yet"},
      {"<actionPatientNode>8 1</actionPatientNode>", "a point not made yet"},
      {"<actionArea>8 0 0 5 5</actionArea>", "a point not made yet"},
      {"<actionLinkCount>8 2</actionLinkCount>", "a point not made yet"},
      {"<actionLinkPoint>0 2 5 5</actionLinkPoint>", "a slot beyond the count"},
      {"<actionLinkPoint>0 -1 5 5</actionLinkPoint>", "a negative slot"},
      {"<actionLinkCount>0 -3</actionLinkCount>", "a negative count"},
      {"<actionLinkCount>0 100000</actionLinkCount>", "a huge count"},
      {"<actionPos>0 10</actionPos>", "a coordinate missing"},
      {"<actionPos>0 nan 10</actionPos>", "not a number"},
      {"<actionArea>0 1 2 3</actionArea>", "a corner missing"},
      {"<nodePos>1 5</nodePos>", "a coordinate missing"},
      {"<nodePos>1 inf 5</nodePos>", "an endless coordinate"},
      {"<connectsTo>1 1</connectsTo>", "the cost missing"},
      {"<connectsTo>1 1 -4</connectsTo>", "a negative cost"},
      {"<actionEnabled></actionEnabled>", "no text"},
  };
  for (const BadElement& row : rows) {
    SCOPED_TRACE(std::string(row.element) + ": " + row.why);
    // The bad element goes last, so whatever it changed would show in the values set before it.
    const std::string xml = std::string("<WorldInfo><actionDropArea>0 2</actionDropArea>") +
                            "<actionLinkCount>0 2</actionLinkCount>"
                            "<actionPos>0 50 60</actionPos><nodePos>1 7 8</nodePos>" +
                            row.element + "</WorldInfo>";
    kaLevel floor;
    // A malformed element must not fail the whole load, only be passed over.
    ASSERT_TRUE(floor.LoadWorldInfoFromBuffer(xml.c_str()));
    ASSERT_EQ(floor.GetActionPoints().size(), 1u);
    kaActionPoint* chair = floor.GetActionPoint(0);
    EXPECT_EQ(chair->GetType(), 2);
    EXPECT_TRUE(chair->IsVisible());
    EXPECT_EQ(chair->GetLinkCount(), 2);
    // The 50 is compared unscaled, so this needs the fixture's screen height to give a scale of 1.
    EXPECT_FLOAT_EQ(chair->GetX(), 50.0f + chair->GetFloorOffsetX());
    EXPECT_FALSE(chair->IsHitRectSet());
    EXPECT_FLOAT_EQ(chair->GetLinkPoint(1).x, 0.0f);
    ASSERT_EQ(floor.GetWalkNodes().size(), 1u);
    EXPECT_FLOAT_EQ(floor.GetWalkNodes().at(1).x, 7.0f);
    // The connectsTo rows link node 1 to itself, so an accepted one would show up here.
    EXPECT_TRUE(floor.GetWalkNodes().at(1).GetNeighbours().empty());
  }
}

TEST_F(FloorLayoutTest, DispatchKnowsTheTwelveNamesExactly) {
  kaLevel floor;
  EXPECT_TRUE(kaLevel::DispatchWorldInfoElement(&floor, L"nodePos", L"4 1 2"));
  EXPECT_TRUE(kaLevel::DispatchWorldInfoElement(&floor, L"connectsTo", L"4 5 1"));
  // The return value tells whether the element was taken. A different case, a longer name that
  // merely starts with a known one, and a null text are all refused.
  EXPECT_FALSE(kaLevel::DispatchWorldInfoElement(&floor, L"NodePos", L"6 1 2"));
  EXPECT_FALSE(kaLevel::DispatchWorldInfoElement(&floor, L"nodePosition", L"6 1 2"));
  EXPECT_FALSE(kaLevel::DispatchWorldInfoElement(&floor, L"nodePos", nullptr));
  // Only node 4 exists. Node 6 came from refused elements, and linking 4 to 5 does not make node
  // 5: a link creates its source, not its target.
  EXPECT_EQ(floor.GetWalkNodes().size(), 1u);
}

TEST_F(FloorLayoutTest, UnreadableFilesFailTheLoad) {
  // The last text is well-formed and holds a valid nodePos, so only its root name can make the
  // load fail.
  const char* files[] = {"", "not xml at all <", "<Other><nodePos>1 2 3</nodePos></Other>"};
  for (const char* text : files) {
    SCOPED_TRACE(text);
    kaLevel floor;
    EXPECT_FALSE(floor.LoadWorldInfoFromBuffer(text));
    EXPECT_TRUE(floor.GetWalkNodes().empty());
  }
  // Declared before the floor that receives its address, so it is destroyed after it.
  kaElevatorQueue queue;
  kaLevel floor;
  kaTextureEntry* picture = GetTextureManager()->GetTexture(L"Media\\Textures\\balloon.dds");
  EXPECT_FALSE(floor.Load(1, L"Media\\Levels\\no_such_floor.xml", 0.0f, 466.0f, picture, &queue));
  // The index and the picture are set, the place and the classification not.
  EXPECT_EQ(floor.GetFloorIndex(), 1);
  ASSERT_NE(floor.GetBackground(), nullptr);
  EXPECT_EQ(floor.GetBackground()->GetLayer(), floor.GetLayers().GetLayer(kaLevel::kPictureLayer));
  // Load was given 466, which would show here had it gone on after the failed read.
  EXPECT_FLOAT_EQ(floor.GetFloorY(), 0.0f);
}

TEST_F(FloorLayoutTest, OnlyNodesGivesAWorkingFloorWithoutSpecialPoints) {
  kaLevel floor;
  ASSERT_TRUE(floor.LoadWorldInfoFromBuffer(
      "<WorldInfo><nodePos>0 10 10</nodePos><nodePos>1 20 10</nodePos>"
      "<connectsTo>0 1 1</connectsTo><connectsTo>1 0 1</connectsTo></WorldInfo>"));
  floor.ClassifyActionPoints();
  EXPECT_TRUE(floor.GetActionPoints().empty());
  kaPatient* patient = MakePatient();
  ASSERT_NE(patient, nullptr);
  floor.AddPatient(patient);
  floor.MovePatientToNode(patient, 0, 1, 0);
  patient->SetLifecycle(kaPatient::kLifeWalkingIn);
  // The walk gets at most 200 steps of 0.05, ten seconds of game time, so a patient that never
  // arrives fails the check below instead of hanging the test.
  for (int i = 0; i < 200 && patient->GetLifecycle() != kaPatient::kLifeInHospital; ++i) {
    floor.Update(0.05f);
  }
  // No chair and no outside point: it stays on the floor, free to drag.
  EXPECT_EQ(patient->GetLifecycle(), kaPatient::kLifeInHospital);
  EXPECT_EQ(patient->GetCurrentActionPoint(), nullptr);
  EXPECT_EQ(patient->GetWalkNode(), 1);
  EXPECT_EQ(sound_->Count(L"Media\\Audio\\HospitalDoorOpen.ogg"), 0);
  floor.SetRainSplashes();
  EXPECT_EQ(floor.GetRainSplashes(), nullptr);
}

TEST_F(FloorLayoutTest, TheHighestIdOfASpecialTypeWins) {
  kaLevel floor;
  // The ids are out of order on purpose. Chair 8 is neither first nor last in the file, and triage
  // 2 comes before 1, so neither "first read" nor "last read" would pass both checks.
  ASSERT_TRUE(floor.LoadWorldInfoFromBuffer(
      "<WorldInfo><actionDropArea>3 2</actionDropArea><actionDropArea>8 2</actionDropArea>"
      "<actionDropArea>5 2</actionDropArea><actionFixedID>2 7</actionFixedID>"
      "<actionFixedID>1 7</actionFixedID></WorldInfo>"));
  floor.ClassifyActionPoints();
  EXPECT_EQ(floor.GetChair(), floor.GetActionPoint(8));
  EXPECT_EQ(floor.GetTriage(), floor.GetActionPoint(2));
  EXPECT_EQ(floor.CountActionPointsOfType(2), 3);
  // The search by type goes the other way from the special pointers: it returns 3, the lowest id,
  // where GetChair gives 8.
  EXPECT_EQ(floor.FindActionPointByType(2, false), floor.GetActionPoint(3));
}

TEST_F(FloorLayoutTest, AFloorDeletesWhatItOwnsOnceWhateverItGotTo) {
  // Read but never classified: the points are in no layer yet.
  {
    kaLevel floor;
    ASSERT_TRUE(floor.LoadWorldInfoFromBuffer(kAllElements));
    // The patient is on the floor's list but in no point and on no path, the simplest case for the
    // destructor.
    floor.AddPatient(MakePatient());
  }
  // Classified, with a patient seated, one walking and one riding the
  // elevator (which the queue owns and deletes).
  kaElevatorQueue* queue = new kaElevatorQueue;
  {
    kaLevel floor;
    floor.SetElevatorQueue(queue);
    ASSERT_TRUE(floor.LoadWorldInfoFromBuffer(kAllElements));
    floor.AddActionPoint(FloorTestPoint::Make(3, 20, 2, 0, 0, 50, 50));
    floor.ClassifyActionPoints();
    kaPatient* seated = MakePatient();
    floor.AddPatient(seated);
    // A seated patient is known to both the floor's list and its point, yet must be deleted once.
    ASSERT_TRUE(floor.GetActionPoint(20)->AcceptPatient(seated));
    kaPatient* walking = MakePatient();
    floor.AddPatient(walking);
    floor.MovePatientToNode(walking, 1, 3, 0);
    kaPatient* riding = MakePatient();
    floor.AddPatient(riding);
    // From here the patient is on the floor's list and in the queue, and the queue is the one that
    // deletes it.
    ASSERT_TRUE(queue->Push(riding));
    floor.CreateNurse();
  }
  // The floor is gone by now, and the rider must still be in the queue. Deleting the queue
  // afterwards then frees it; a second delete would show as a crash or in a memory checker, not in
  // an expectation.
  EXPECT_EQ(queue->mPatients.size(), 1u);
  delete queue;
}

}  // namespace
