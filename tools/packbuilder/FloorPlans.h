// The seven hospitals of the demo campaign and the plan of every floor: the
// action points with their places, walk nodes and patient slots, the walk
// graph, the rooms and the furniture of the picture. The floor layout files
// (HospitalFiles.h) and the floor pictures (PicturesFloors.h) are both made
// from these plans, so a point always stands where its picture leaves room.
//
// Coordinates are the floor's own: an 800 x 600 design screen with the
// camera resting on the floor. Every floor has the same building: its back
// wall from kWallTop to kFloorLine, its floor down to kFrontLine, the cut
// front wall below that; the outer wall on the left at kBuildingLeft, and
// outside it the ambulance drive of the ground floor.
#pragma once

#include <string>
#include <utility>
#include <vector>

constexpr int kFloorPictureW = 800;
constexpr int kFloorPictureH = 1200;
constexpr float kWallTop = 14;
constexpr float kFloorLine = 180;
constexpr float kFrontLine = 500;
constexpr float kFrontWallH = 16;  // the cut front wall below kFrontLine
constexpr float kBuildingLeft = 120;
constexpr float kOuterWall = 12;  // the cut outer wall on the left

// The height of floor f in the building (0, -166, -342, -508): the game
// centres the floor's picture at (400, -offset) in floor coordinates, so floor
// coordinate y is picture row y + kFloorPictureH / 2 + offset, and the same
// building lines up on every floor.
float FloorOffset(int floor);

// Action-point types the plans place.
namespace PlanType {
enum : int {
  kEmpty = 0,
  kBed = 1,
  kChair = 2,
  kXRay = 3,
  kQuickTreat = 4,
  kGlassDoor = 5,
  kOutside = 6,
  kTriage = 7,
  kElevator = 8,
  kArrival = 9,
  kLaundry = 10,
  kPharmacy = 11,
  kAmbulance = 12,
  kPlant = 13,
  kWater = 15,
  kFood = 16,
  kCAT = 17,
  kPhysiotherapy = 19,
  kOphthalmology = 20,
  kPsychiatry = 21,
  kChemotherapy = 22,
  kBabyscan = 23,
  kDentist = 24,
  kCardiology = 25,
  kOperation = 26,
  kUltraScan = 31,
  kUpperPharmacy = 32,
  kStretcher = 33,
  kTelevision = 34,
  kHelicopter = 35,
};
}  // namespace PlanType

enum class PointMake {
  kDropArea,   // visible clone of a prototype (actionDropArea)
  kEquipment,  // an empty place where a machine can be bought (actionEquipmentID)
};

struct PlanPoint {
  int id = 0;
  int type = 0;  // the action-point type; 0 for an empty place
  PointMake make = PointMake::kDropArea;
  int slotKind = 0;  // empty places: 1 beds only, 0 any other machine
  float x = 0, y = 0;
  int nurseNode = -1;
  int patientNode = -1;
  std::vector<std::pair<float, float>> slots;  // overrides the prototype's patient slots
  bool hasArea = false;
  float area[4] = {0, 0, 0, 0};
  // Left out until the workshop sells it (a comfort item of the lobby).
  bool hidden = false;
};

struct PlanNode {
  int id;
  float x, y;
};

enum class RoomFloor { kLobby, kWard, kCorridor, kTerrace };

// A room of the floor between two x positions, from the back wall to its
// front edge (kFrontLine for rooms that open on the front).
struct PlanRoom {
  float x0, x1;
  float front;
  RoomFloor floor;
};

enum class FloorKind { kGround, kUpper, kRoof };

struct FloorPlan {
  int hospital;  // 0-based
  int floor;     // 0 the ground floor
  int floorCount;
  FloorKind kind;
  std::vector<PlanPoint> points;
  std::vector<PlanNode> nodes;
  std::vector<std::pair<int, int>> links;  // both ways; the cost is the distance
  std::vector<PlanRoom> rooms;
  std::vector<float> partitions;                 // x of the low walls between rooms
  std::vector<std::pair<float, float>> windows;  // x0, x1 of the back wall's windows
  std::vector<std::pair<float, float>> plants;   // pot positions on the floor
};

struct HospitalPlan {
  std::string name;
  std::vector<FloorPlan> floors;
};

// The campaign: seven hospitals of one to four floors.
const std::vector<HospitalPlan>& HospitalPlans();

// Names of the files made from the plans.
std::string LayoutFileName(int hospital, int floor);    // under Media/Levels/
std::string FloorPictureName(int hospital, int floor);  // under Media/Textures/Hospitals/
