// The floor plans behind the pack's layouts and pictures: graphs whose links
// and points name nodes that exist, points that stand where their kind
// belongs and machine places that leave each other room, and pictures that
// put every floor where the game shows it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "FloorPlans.h"
#include "HospitalFiles.h"
#include "HospitalStyles.h"
#include "PicturesFloors.h"
#include "SheetCells.h"

namespace {

bool IsMachinePlace(int type) {
  return type == 0 || type == 1 || type == 3 || type == 4 || type == 17 ||
         (type >= 19 && type <= 26) || type == 31;
}

std::vector<const FloorPlan*> AllFloors() {
  std::vector<const FloorPlan*> all;
  for (const HospitalPlan& h : HospitalPlans())
    for (const FloorPlan& f : h.floors) all.push_back(&f);
  return all;
}

}  // namespace

TEST(FloorPlans, GraphsAndPointsNameNodesThatExist) {
  for (const FloorPlan* plan : AllFloors()) {
    SCOPED_TRACE(LayoutFileName(plan->hospital, plan->floor));
    std::set<int> nodes, points;
    for (const PlanNode& n : plan->nodes) EXPECT_TRUE(nodes.insert(n.id).second) << n.id;
    for (const PlanPoint& p : plan->points) {
      EXPECT_TRUE(points.insert(p.id).second) << p.id;
      EXPECT_TRUE(p.nurseNode < 0 || nodes.count(p.nurseNode)) << p.id;
      EXPECT_TRUE(p.patientNode < 0 || nodes.count(p.patientNode)) << p.id;
    }
    for (auto [a, b] : plan->links) {
      EXPECT_TRUE(nodes.count(a) && nodes.count(b)) << a << "-" << b;
      EXPECT_NE(a, b);
    }
    // Every node is linked: none stands alone.
    std::map<int, int> degree;
    for (auto [a, b] : plan->links) ++degree[a], ++degree[b];
    for (int n : nodes) EXPECT_GT(degree[n], 0) << "node " << n;
    // The layout text names every point once.
    const std::string text = LayoutText(*plan);
    for (const PlanPoint& p : plan->points) {
      const std::string made =
          (p.make == PointMake::kEquipment ? "<actionEquipmentID>" : "<actionDropArea>") +
          std::to_string(p.id) + " ";
      EXPECT_NE(text.find(made), std::string::npos) << p.id;
    }
  }
}

// Inside points stand on the building's floor, the vehicles' points outside
// on the drive, the outside waiting place on the pavement; machine places
// keep apart from each other and from the points every floor has.
TEST(FloorPlans, PointsStandWhereTheirKindBelongsAndLeaveEachOtherRoom) {
  for (const FloorPlan* plan : AllFloors()) {
    SCOPED_TRACE(LayoutFileName(plan->hospital, plan->floor));
    for (const PlanPoint& p : plan->points) {
      SCOPED_TRACE(p.id);
      if (p.type == 12 || p.type == 33) {
        EXPECT_LT(p.x, kBuildingLeft);
      } else if (p.type == 6) {
        EXPECT_GT(p.y, kFrontLine + kFrontWallH);
      } else if (p.type == 8 || p.type == 11 || p.type == 32) {
        EXPECT_GT(p.x, kBuildingLeft);
        EXPECT_LT(p.y, kFloorLine + 60);  // against the back wall
      } else if (p.type != 5) {
        EXPECT_GT(p.x, kBuildingLeft + kOuterWall + 40);
        EXPECT_GT(p.y, kFloorLine);
        EXPECT_LT(p.y, kFrontLine);
      }
    }
    for (const PlanPoint& a : plan->points) {
      if (!IsMachinePlace(a.type)) continue;
      for (const PlanPoint& b : plan->points) {
        if (&a == &b) continue;
        const bool apart = std::fabs(a.x - b.x) >= 104 || std::fabs(a.y - b.y) >= 110;
        if (IsMachinePlace(b.type) || b.type == 11 || b.type == 32 || b.type == 10 || b.type == 7 ||
            b.type == 2 || b.type == 8 || b.type == 9) {
          EXPECT_TRUE(apart) << a.id << " and " << b.id;
        }
      }
    }
  }
}

// The floor's own rows of its picture hold its tiles; above the building on
// the ground floor and beside it on the left is open air.
TEST(FloorPlans, PicturesPutEachFloorWhereTheGameShowsIt) {
  const std::vector<Picture> pictures = FloorPictures();
  ASSERT_EQ(pictures.size(), AllFloors().size());
  std::vector<std::vector<uint32_t>> seen;
  for (const FloorPlan* plan : AllFloors()) {
    const std::string name =
        "Media/Textures/Hospitals/" + FloorPictureName(plan->hospital, plan->floor);
    SCOPED_TRACE(name);
    const Picture* picture = FindPicture(pictures, name);
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(picture->width, kFloorPictureW);
    ASSERT_EQ(picture->height, kFloorPictureH);
    std::vector<uint32_t> argb;
    ASSERT_TRUE(RenderPicture(*picture, argb));
    for (const auto& other : seen) EXPECT_NE(argb, other);
    seen.push_back(argb);

    const HospitalStyle& s = kHospitalStyles[plan->hospital];
    auto row = [&](float y) { return int(y + kFloorPictureH / 2 + FloorOffset(plan->floor)); };
    auto at = [&](float x, float y) { return argb[size_t(row(y)) * kFloorPictureW + size_t(x)]; };
    // The tiles of a ward between the lane and the front row.
    int tiles = 0;
    for (float x = 600; x < 640; x += 2) {
      const uint32_t p = at(x, 385) & 0xffffff;
      tiles += p == s.tileA || p == s.tileB;
    }
    EXPECT_GT(tiles, 10);
    // Sky, bluer than it is red, above the building and left of it.
    auto sky = [](uint32_t p) { return (p & 0xff) > ((p >> 16) & 0xff) + 20; };
    EXPECT_TRUE(sky(argb[10 * kFloorPictureW + 60]));
    if (plan->floor == 0) {
      EXPECT_TRUE(sky(argb[size_t(300) * kFloorPictureW + 400]));  // the upper half
      EXPECT_GE(row(kFloorLine), kFloorPictureH / 2);              // the floor in the lower half
    }
  }
}
