/*
 * Holds the floor plans of the seven hospitals as coordinates in code. Ground, Upper and Roof each
 * drive a PlanBuilder through one kind of floor: walking nodes and the links between them, the
 * points that stand there, then rooms and partitions. The machines are not part of the floor kind:
 * MakeHospitals passes them as a list of fills, matched by order to the floor's machine places.
 * HospitalPlans builds all of it on its first call and hands out the same list from then on. The
 * remaining functions give a floor's offset and its file names.
 */
#include "FloorPlans.h"

#include <array>
#include <cstdio>
#include <tuple>

namespace {

// What a machine place of a floor holds: a machine, or an empty place for
// one (slot kind 1: beds only).
struct Fill {
  // Places reads slotKind for empty places only; a machine's point keeps kind 0.
  int type;
  int slotKind = 0;
};
constexpr Fill kEmptyPlace{PlanType::kEmpty, 0};
constexpr Fill kEmptyBedPlace{PlanType::kEmpty, 1};

// A machine place: where the machine stands and the lane node in front of
// it, where the nurse brings its prescriptions and its patients walk off.
struct Place {
  float x, y;
  int node;
};

class PlanBuilder {
 public:
  PlanBuilder(int hospital, int floor, int floorCount, FloorKind kind) {
    plan_.hospital = hospital;
    plan_.floor = floor;
    plan_.floorCount = floorCount;
    plan_.kind = kind;
  }
  void Node(int id, float x, float y) { plan_.nodes.push_back({id, x, y}); }
  void Link(int a, int b) { plan_.links.push_back({a, b}); }
  // A node of -1 means the point has none for that user. The reference points into the vector, so
  // it holds only until the next Point call: finish slots, area and hidden before adding another
  // point.
  PlanPoint& Point(int id, int type, float x, float y, int nurseNode = -1, int patientNode = -1) {
    PlanPoint p;
    p.id = id;
    p.type = type;
    p.make = PointMake::kDropArea;
    p.slotKind = 0;
    p.x = x;
    p.y = y;
    p.nurseNode = nurseNode;
    p.patientNode = patientNode;
    plan_.points.push_back(p);
    return plan_.points.back();
  }
  // Machine places from id 10 on, filled in order.
  void Places(const std::vector<Place>& places, const std::vector<Fill>& fills) {
    // Stops at the shorter list: a place without a fill gets no point, and a fill without a place
    // is dropped.
    for (size_t i = 0; i < places.size() && i < fills.size(); ++i) {
      const Place& at = places[i];
      // The id follows the position in the list, so the fourth place is 13 whatever stands in it.
      // Putting a place in the middle of the list renumbers those after it.
      PlanPoint& p = Point(10 + int(i), fills[i].type, at.x, at.y, at.node, at.node);
      if (fills[i].type == PlanType::kEmpty) {
        p.make = PointMake::kEquipment;
        p.slotKind = fills[i].slotKind;
      }
      // The workshop shows and clicks an empty place by this rectangle.
      SetArea(p, at.x - 56, at.y - 48, at.x + 56, at.y + 48);
    }
  }
  // Two opposite corners in floor coordinates, not a size and not relative to the point.
  static void SetArea(PlanPoint& p, float x0, float y0, float x1, float y1) {
    p.hasArea = true;
    p.area[0] = x0;
    p.area[1] = y0;
    p.area[2] = x1;
    p.area[3] = y1;
  }
  void Room(float x0, float x1, float front, RoomFloor floor) {
    plan_.rooms.push_back({x0, x1, front, floor});
  }
  void Partition(float x) { plan_.partitions.push_back(x); }
  void Plant(float x, float y) { plan_.plants.push_back({x, y}); }
  // Moves the plan out, so the builder is spent afterwards.
  FloorPlan Take() { return std::move(plan_); }

 private:
  FloorPlan plan_;
};

// --- The ground floor ---------------------------------------------------------
//
// Outside on the left the ambulance drive with its bay and the stretcher's
// spot; the street in front. The entrance hall behind the glass door: the
// pharmacy and the laundry against the back wall, the triage desk, the row of
// waiting chairs. The wards on the right: machines along the back wall and
// along the front, a lane between the rows, the elevator in the back wall
// with the place in front of it where patients step out.

enum GroundNode {
  kStart = 0,       // on the pavement at the left edge: where patients come and go
  kDoorInside = 1,  // behind the glass door: where the walk in ends
  kDoorOutside,
  kChairsNode,
  kOutsideNode,
  kPharmacyNode,
  kLaundryNode,
  kTriageNode,
  kBayNode,
  kStretcherNode,
  kWardEntry,
  kLaneBack1,
  kLaneBack2,
  kLaneBack3,
  kLaneFront1,
  kLaneFrontMiddle,
  kLaneFront3,
  kElevatorNode,
};

// The number of floors changes the layout: with more than one, an elevator with its arrival place
// stands in the back wall at x 640, where a clinic of one floor has a fifth machine place. The
// fills must be listed to match, five or four.
FloorPlan Ground(int hospital, int floorCount, const std::vector<Fill>& fills) {
  PlanBuilder b(hospital, 0, floorCount, FloorKind::kGround);
  const bool elevator = floorCount > 1;
  b.Node(kStart, 15, 548);
  b.Node(kDoorInside, 180, 425);
  b.Node(kDoorOutside, 180, 548);
  b.Node(kChairsNode, 320, 470);
  b.Node(kOutsideNode, 390, 548);
  b.Node(kPharmacyNode, 205, 300);
  b.Node(kLaundryNode, 315, 296);
  b.Node(kTriageNode, 420, 372);
  b.Node(kBayNode, 60, 440);
  b.Node(kStretcherNode, 95, 548);
  b.Node(kWardEntry, 500, 485);
  b.Node(kLaneBack1, 535, 335);
  b.Node(kLaneBack2, 645, 335);
  b.Node(kLaneBack3, 750, 335);
  b.Node(kLaneFront1, 560, 485);
  b.Node(kLaneFrontMiddle, 645, 485);
  b.Node(kLaneFront3, 745, 485);
  if (elevator) b.Node(kElevatorNode, 640, 214);

  // The link from kDoorOutside to kDoorInside is the sole way between the street and the building.
  // In the ward, kLaneBack2 to kLaneFrontMiddle crosses at x 645, in the gap between the front
  // machine rectangles, which end at 616 and start again at 689.
  for (auto [from, to] : std::vector<std::pair<int, int>>{{kStart, kStretcherNode},
                                                          {kStretcherNode, kDoorOutside},
                                                          {kDoorOutside, kOutsideNode},
                                                          {kStretcherNode, kBayNode},
                                                          {kDoorOutside, kDoorInside},
                                                          {kDoorInside, kChairsNode},
                                                          {kDoorInside, kPharmacyNode},
                                                          {kPharmacyNode, kLaundryNode},
                                                          {kLaundryNode, kTriageNode},
                                                          {kChairsNode, kTriageNode},
                                                          {kChairsNode, kWardEntry},
                                                          {kTriageNode, kLaneBack1},
                                                          {kTriageNode, kWardEntry},
                                                          {kWardEntry, kLaneFront1},
                                                          {kLaneBack1, kLaneBack2},
                                                          {kLaneBack2, kLaneBack3},
                                                          {kLaneFront1, kLaneFrontMiddle},
                                                          {kLaneFrontMiddle, kLaneFront3},
                                                          {kLaneBack2, kLaneFrontMiddle}}) {
    b.Link(from, to);
  }
  // Added together with its node, so a building without an elevator has no loose node or link.
  if (elevator) b.Link(kElevatorNode, kLaneBack2);

  // Pharmacy and laundry name a node for the nurse only; chairs, triage and the places outside
  // name one for the patient only. Machine places use one node for both.
  b.Point(0, PlanType::kPharmacy, 205, 226, kPharmacyNode);
  b.Point(1, PlanType::kChair, 320, 404, -1, kChairsNode);
  PlanPoint& outside = b.Point(2, PlanType::kOutside, 390, 552, -1, kOutsideNode);
  // Taken from the point at x 390, the slots lie at 480, 420, 360 and 300, from right to left,
  // within the area from 265 to 515.
  outside.slots = {{90, 0}, {30, 0}, {-30, 0}, {-90, 0}};
  PlanBuilder::SetArea(outside, 265, 500, 515, 600);
  b.Point(3, PlanType::kGlassDoor, 180, 452);
  b.Point(4, PlanType::kTriage, 392, 262, -1, kTriageNode);
  b.Point(5, PlanType::kLaundry, 300, 216, kLaundryNode);
  PlanPoint& bay = b.Point(6, PlanType::kAmbulance, 60, 330, -1, kBayNode);
  bay.slots = {{0, 0}};
  PlanBuilder::SetArea(bay, 8, 236, 114, 424);
  PlanPoint& stretcher = b.Point(7, PlanType::kStretcher, 70, 470, -1, kStretcherNode);
  stretcher.slots = {{0, 0}};
  PlanBuilder::SetArea(stretcher, 20, 428, 120, 512);
  // Ids 8 and 9 stay unused without an elevator rather than passing to other points. The elevator
  // has id 8 and the same position on each floor that has one.
  if (elevator) {
    b.Point(8, PlanType::kElevator, 640, 112, kElevatorNode);
    // Where patients coming down in the elevator step out, as upstairs.
    PlanPoint& arrival = b.Point(9, PlanType::kArrival, 640, 262, -1, kLaneBack2);
    arrival.slots = {{35, 0}, {0, 0}, {-35, 0}};
    PlanBuilder::SetArea(arrival, 585, 200, 695, 320);
  }

  std::vector<Place> places = {{535, 250, kLaneBack1}};
  // This place shifts the ones after it: the front left place is id 13 without an elevator and id
  // 12 with one.
  if (!elevator) places.push_back({640, 250, kLaneBack2});
  places.push_back({750, 250, kLaneBack3});
  places.push_back({560, 415, kLaneFront1});
  places.push_back({745, 415, kLaneFront3});
  b.Places(places, fills);

  // The lobby's comfort items, hidden until the workshop sells them: a plant
  // by the door, a water cooler and a television behind the chairs, a food
  // machine by the ward.
  for (const auto& [id, type, x, y] : {std::tuple{30, int(PlanType::kPlant), 265.0f, 490.0f},
                                       {31, int(PlanType::kWater), 248.0f, 345.0f},
                                       {32, int(PlanType::kFood), 470.0f, 442.0f},
                                       {33, int(PlanType::kTelevision), 320.0f, 330.0f}}) {
    b.Point(id, type, x, y).hidden = true;
  }

  // The lobby and the ward meet at x 505, where the first partition stands; move all three values
  // together. The partitions at 590 and 695 divide the ward between its back places.
  b.Room(kBuildingLeft + kOuterWall, 505, kFrontLine, RoomFloor::kLobby);
  b.Room(505, 800, kFrontLine, RoomFloor::kWard);
  b.Partition(505);
  b.Partition(590);
  b.Partition(695);
  b.Plant(148, 352);
  return b.Take();
}

// --- The upper floors ---------------------------------------------------------
//
// The small pharmacy counter and the laundry on the left, the elevator with
// the place where patients step out, machines along the back wall and a row
// along the front, a lane between the rows and a corridor in front.

enum UpperNode {
  kUpperPharmacyNode = 0,
  kUpperLaundryNode,
  kLane1,
  kLane2,
  kLane3,
  kLane4,
  kLane5,
  kLane6,
  kFront1,
  kFront2,
  kFront3,
  kFront4,
  kFront5,
  kFront6,
  kFront7,
  kUpperElevatorNode,
};

// Two rows of nodes, the lane at y 335 and the front corridor at y 485, with seven machine places
// between and behind them. An upper floor has neither triage nor chairs; patients start from the
// arrival place by the elevator and go on from kLane5.
FloorPlan Upper(int hospital, int floor, int floorCount, const std::vector<Fill>& fills) {
  PlanBuilder b(hospital, floor, floorCount, FloorKind::kUpper);
  b.Node(kUpperPharmacyNode, 205, 300);
  b.Node(kUpperLaundryNode, 310, 296);
  b.Node(kLane1, 305, 335);
  b.Node(kLane2, 415, 335);
  b.Node(kLane3, 455, 335);
  b.Node(kLane4, 535, 335);
  b.Node(kLane5, 610, 335);
  b.Node(kLane6, 750, 335);
  b.Node(kFront1, 230, 485);
  b.Node(kFront2, 305, 485);
  b.Node(kFront3, 380, 485);
  b.Node(kFront4, 455, 485);
  b.Node(kFront5, 530, 485);
  b.Node(kFront6, 610, 485);
  b.Node(kFront7, 690, 485);
  b.Node(kUpperElevatorNode, 640, 214);
  // The last three links join lane and corridor at x 305, 455 and 610. Each runs straight down
  // through a gap between front machine rectangles, for example 286 to 324 between the places at
  // 230 and 380. Moving a front place can put a machine across such a path.
  for (auto [from, to] : std::vector<std::pair<int, int>>{{kUpperPharmacyNode, kLane1},
                                                          {kUpperLaundryNode, kLane1},
                                                          {kUpperPharmacyNode, kUpperLaundryNode},
                                                          {kLane1, kLane2},
                                                          {kLane2, kLane3},
                                                          {kLane3, kLane4},
                                                          {kLane4, kLane5},
                                                          {kLane5, kLane6},
                                                          {kUpperElevatorNode, kLane5},
                                                          {kFront1, kFront2},
                                                          {kFront2, kFront3},
                                                          {kFront3, kFront4},
                                                          {kFront4, kFront5},
                                                          {kFront5, kFront6},
                                                          {kFront6, kFront7},
                                                          {kLane1, kFront2},
                                                          {kLane3, kFront4},
                                                          {kLane5, kFront6}}) {
    b.Link(from, to);
  }
  b.Point(0, PlanType::kUpperPharmacy, 205, 226, kUpperPharmacyNode);
  PlanPoint& arrival = b.Point(1, PlanType::kArrival, 640, 262, -1, kLane5);
  arrival.slots = {{35, 0}, {0, 0}, {-35, 0}};
  PlanBuilder::SetArea(arrival, 585, 200, 695, 320);
  b.Point(2, PlanType::kLaundry, 310, 216, kUpperLaundryNode);
  b.Point(8, PlanType::kElevator, 640, 112, kUpperElevatorNode);
  // Ids 10 to 12 are the back row and 13 to 16 the front row, each from left to right. The front
  // places use the odd kFront nodes; the even ones are the gaps where the rows are joined, or
  // walked past.
  b.Places({{415, 250, kLane2},
            {535, 250, kLane4},
            {750, 250, kLane6},
            {230, 415, kFront1},
            {380, 415, kFront3},
            {530, 415, kFront5},
            {690, 415, kFront7}},
           fills);
  // Here the rooms meet at x 290, so the front place at 230 stands on the lobby's floor and the
  // others on the ward's.
  b.Room(kBuildingLeft + kOuterWall, 290, kFrontLine, RoomFloor::kLobby);
  b.Room(290, 800, kFrontLine, RoomFloor::kWard);
  b.Partition(290);
  b.Partition(475);
  b.Partition(695);
  b.Plant(148, 352);
  return b.Take();
}

// --- The top floor of the last hospital -------------------------------------------
//
// An open roof terrace on the left with the helicopter pad; inside, the small
// pharmacy, the laundry, the elevator and four machine places.

enum RoofNode {
  kRoofPharmacyNode = 0,
  kRoofLaundryNode,
  kTerraceNode,
  kPadNode,
  kRoofLane1,
  kRoofLane2,
  kRoofLane3,
  kRoofLane4,
  kRoofFront1,
  kRoofFront2,
  kRoofFront3,
  kRoofFront4,
  kRoofFront5,
  kRoofElevatorNode,
};

// The terrace takes the left part, so pharmacy and laundry move right and four machine places are
// left, ids 10 to 13. Id 9 is the helicopter pad here but the arrival place on the ground floor,
// so ids outside their floor do not tell what a point is.
FloorPlan Roof(int hospital, int floor, int floorCount, const std::vector<Fill>& fills) {
  PlanBuilder b(hospital, floor, floorCount, FloorKind::kRoof);
  b.Node(kRoofPharmacyNode, 430, 300);
  b.Node(kRoofLaundryNode, 540, 296);
  b.Node(kTerraceNode, 290, 335);
  b.Node(kPadNode, 230, 470);
  b.Node(kRoofLane1, 360, 335);
  b.Node(kRoofLane2, 490, 335);
  b.Node(kRoofLane3, 630, 335);
  b.Node(kRoofLane4, 750, 335);
  b.Node(kRoofFront1, 420, 485);
  b.Node(kRoofFront2, 490, 485);
  b.Node(kRoofFront3, 560, 485);
  b.Node(kRoofFront4, 630, 485);
  b.Node(kRoofFront5, 700, 485);
  b.Node(kRoofElevatorNode, 640, 214);
  // The pad connects through the terrace node alone, so a patient brought there walks by
  // kTerraceNode to the lane. Lane and front corridor join at x 490 and 630, again in the gaps
  // between the front machine rectangles.
  for (auto [from, to] : std::vector<std::pair<int, int>>{{kPadNode, kTerraceNode},
                                                          {kTerraceNode, kRoofLane1},
                                                          {kRoofLane1, kRoofPharmacyNode},
                                                          {kRoofPharmacyNode, kRoofLaundryNode},
                                                          {kRoofLane1, kRoofLane2},
                                                          {kRoofLaundryNode, kRoofLane2},
                                                          {kRoofLane2, kRoofLane3},
                                                          {kRoofLane3, kRoofLane4},
                                                          {kRoofElevatorNode, kRoofLane3},
                                                          {kRoofFront1, kRoofFront2},
                                                          {kRoofFront2, kRoofFront3},
                                                          {kRoofFront3, kRoofFront4},
                                                          {kRoofFront4, kRoofFront5},
                                                          {kRoofLane2, kRoofFront2},
                                                          {kRoofLane3, kRoofFront4}}) {
    b.Link(from, to);
  }
  b.Point(0, PlanType::kUpperPharmacy, 430, 226, kRoofPharmacyNode);
  PlanPoint& arrival = b.Point(1, PlanType::kArrival, 640, 262, -1, kRoofLane3);
  arrival.slots = {{35, 0}, {0, 0}, {-35, 0}};
  PlanBuilder::SetArea(arrival, 585, 200, 695, 320);
  b.Point(2, PlanType::kLaundry, 540, 216, kRoofLaundryNode);
  b.Point(8, PlanType::kElevator, 640, 112, kRoofElevatorNode);
  PlanPoint& pad = b.Point(9, PlanType::kHelicopter, 230, 380, -1, kPadNode);
  pad.slots = {{0, 0}};
  PlanBuilder::SetArea(pad, 140, 290, 320, 460);
  b.Places({{750, 250, kRoofLane4},
            {420, 415, kRoofFront1},
            {560, 415, kRoofFront3},
            {700, 415, kRoofFront5}},
           fills);
  // Terrace and ward meet at the partition at x 335; the leftmost machine rectangle starts at 364,
  // inside the ward.
  b.Room(kBuildingLeft + kOuterWall, 335, kFrontLine, RoomFloor::kTerrace);
  b.Room(335, 800, kFrontLine, RoomFloor::kWard);
  b.Partition(335);
  b.Partition(695);
  return b.Take();
}

// The numbers passed must agree with the lists: the hospital is its position in the result, the
// floor its position in the hospital, and floorCount the length of the floor list. Ground also
// decides by floorCount whether there is an elevator, so a wrong count shifts the fills to other
// places.
std::vector<HospitalPlan> MakeHospitals() {
  const Fill xray{PlanType::kXRay}, bed{PlanType::kBed}, couch{PlanType::kQuickTreat},
      cat{PlanType::kCAT}, physio{PlanType::kPhysiotherapy}, eyes{PlanType::kOphthalmology},
      psych{PlanType::kPsychiatry}, chemo{PlanType::kChemotherapy}, baby{PlanType::kBabyscan},
      dentist{PlanType::kDentist}, cardio{PlanType::kCardiology}, operation{PlanType::kOperation},
      ultra{PlanType::kUltraScan};
  const Fill e = kEmptyPlace, eb = kEmptyBedPlace;
  std::vector<HospitalPlan> all;
  // Every hospital starts with the machines of its first day; the empty
  // places take what the workshop sells.
  all.push_back({"Little Meadow Clinic", {Ground(0, 1, {xray, e, bed, eb, couch})}});
  all.push_back({"Harbour Health Centre", {Ground(1, 1, {xray, physio, bed, eb, couch})}});
  // Four fills on the ground floor, as the elevator has the middle back place. Upstairs the third
  // fill is an empty bed place at (750, 250), id 12, and the sixth is another at (530, 415), id
  // 15.
  all.push_back({"Riverside General",
                 {Ground(2, 2, {xray, bed, eyes, couch}),
                  Upper(2, 1, 2, {physio, dentist, eb, e, e, eb, e})}});
  all.push_back({"Hillcrest Hospital",
                 {Ground(3, 2, {xray, bed, cat, couch}),
                  Upper(3, 1, 2, {physio, dentist, psych, eyes, eb, e, e})}});
  all.push_back({"Northgate Medical",
                 {Ground(4, 3, {xray, bed, cat, couch}),
                  Upper(4, 1, 3, {physio, dentist, psych, eyes, eb, e, e}),
                  Upper(4, 2, 3, {baby, cardio, eb, e, e, e, e})}});
  all.push_back({"Lakeside Medical Center",
                 {Ground(5, 3, {xray, bed, cat, couch}),
                  Upper(5, 1, 3, {physio, dentist, psych, eyes, baby, eb, e}),
                  Upper(5, 2, 3, {cardio, chemo, ultra, eb, e, e, e})}});
  all.push_back({"Skyline University Hospital",
                 {Ground(6, 4, {xray, bed, cat, couch}),
                  Upper(6, 1, 4, {physio, dentist, psych, eyes, baby, eb, e}),
                  Upper(6, 2, 4, {cardio, chemo, ultra, operation, eb, e, e}),
                  Roof(6, 3, 4, {eb, e, e, e})}});
  return all;
}

}  // namespace

// A table because the steps are not equal: 166, 176 and 166. A floor outside 0 to 3 gets 0, the
// same as the ground floor.
float FloorOffset(int floor) {
  static constexpr std::array<float, 4> kOffsets = {0, -166, -342, -508};
  return floor >= 0 && floor < 4 ? kOffsets[size_t(floor)] : 0.0f;
}

// Built once, on the first call, and kept until the program ends, so callers may hold on to the
// reference.
const std::vector<HospitalPlan>& HospitalPlans() {
  static const std::vector<HospitalPlan> plans = MakeHospitals();
  return plans;
}

// Hospitals count from 1 in the name but floors from 0: hospital 2, floor 1 gives
// hospital3_floor1.xml.
std::string LayoutFileName(int hospital, int floor) {
  char name[64];
  std::snprintf(name, sizeof name, "hospital%d_floor%d.xml", hospital + 1, floor);
  return name;
}

// The same numbering as the layout file: hospital 6, floor 3 gives hospital7_piso3_0.dds. Change
// both together, or a floor's layout and picture no longer carry matching numbers.
std::string FloorPictureName(int hospital, int floor) {
  char name[64];
  std::snprintf(name, sizeof name, "hospital%d_piso%d_0.dds", hospital + 1, floor);
  return name;
}
