// The pack's hospitals as the game loads them: every floor of hospitals.xml
// loads with its picture, holds the points a floor needs, lets the nurse
// reach every point, and seats a patient who walks in; a few floors are
// saved as pictures with their points to be looked at.
#include <gtest/gtest.h>

#include <cstdio>
#include <cwchar>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../floor/FloorTestUtil.h"
#include "FloorPlans.h"
#include "PicturesFloorPoints.h"
#include "PicturesNurse.h"
#include "PicturesPharmacy.h"
#include "TestPictures.h"
#include "actionpoints/kaActionPointEmpty.h"
#include "assets/kaTextureEntry.h"
#include "data/kaXmlHandle.h"
#include "pathfinding/kaPathFinder.h"
#include "staff/kaNurse.h"

namespace {

// What hospitals.xml says about one floor.
struct FloorFile {
  std::wstring layout;
  std::wstring picture;
};

struct HospitalFile {
  std::wstring name;
  std::vector<FloorFile> floors;
};

std::wstring Text(const wchar_t* text) { return text ? text : L""; }

// Reads Media\hospitals.xml from the pack as the game does.
std::vector<HospitalFile> ReadHospitals() {
  std::vector<HospitalFile> out;
  std::unique_ptr<kaXmlHandle> root = kaXmlHandle::Load(L"Media\\hospitals.xml");
  if (!root || !root->EnterChild(L"HospitalInfo")) return out;
  const int count = std::stoi(Text(root->GetChildText(L"Number")) + L"0") / 10;
  const std::wstring images = Text(root->GetChildText(L"ImagesFolder"));
  const std::wstring pattern = images + Text(root->GetChildText(L"HospitalImage"));
  const std::wstring info = Text(root->GetChildText(L"InfoFolder"));
  for (int h = 0; h < count; ++h) {
    std::unique_ptr<kaXmlHandle> hospital = root->CreateSubHandle();
    if (!hospital->EnterChild((L"Hospital" + std::to_wstring(h + 1)).c_str())) break;
    HospitalFile file;
    file.name = Text(hospital->GetChildText(L"Name"));
    const int levels = std::stoi(Text(hospital->GetChildText(L"Levels")) + L"0") / 10;
    for (int f = 0; f < levels; ++f) {
      std::unique_ptr<kaXmlHandle> level = hospital->CreateSubHandle();
      if (!level->EnterChild((L"Level" + std::to_wstring(f + 1)).c_str())) break;
      wchar_t picture[256];
      std::swprintf(picture, 256, pattern.c_str(), h + 1, f, 0);
      file.floors.push_back({info + Text(level->GetChildText(L"Info")), picture});
    }
    out.push_back(file);
  }
  return out;
}

class PackFloors : public FloorFixture {
 protected:
  void SetUp() override {
    FloorFixture::SetUp();
    hospitals_ = ReadHospitals();
  }
  // Loads every floor of hospital h into the session, as the game places them.
  ::testing::AssertionResult LoadHospital(int h) {
    const HospitalFile& file = hospitals_[size_t(h)];
    GetGame()->SetHospitalIndex(h);
    GetGame()->CreateFloors(int(file.floors.size()));
    GetPatientFactory()->ResetForStage(h, 0);
    for (size_t f = 0; f < file.floors.size(); ++f) {
      kaTextureEntry* picture = GetTextureManager()->GetTexture(file.floors[f].picture);
      kaLevel* floor = GetGame()->GetFloor(int(f));
      if (!floor->Load(int(f), file.floors[f].layout, 0.0f, FloorOffset(int(f)) + kH / 2.0f,
                       picture, GetGame()->GetElevatorQueue())) {
        return ::testing::AssertionFailure() << "floor " << f << " does not load";
      }
    }
    GetGame()->GoToFloor(0);
    return ::testing::AssertionSuccess();
  }
  std::vector<HospitalFile> hospitals_;
};

TEST_F(PackFloors, SevenHospitalsOfOneToFourFloorsWithThePicturePattern) {
  ASSERT_EQ(hospitals_.size(), 7u);
  bool threeOrFour = false;
  for (size_t h = 0; h < hospitals_.size(); ++h) {
    SCOPED_TRACE(h);
    EXPECT_FALSE(hospitals_[h].name.empty());
    ASSERT_GE(hospitals_[h].floors.size(), 1u);
    ASSERT_LE(hospitals_[h].floors.size(), 4u);
    threeOrFour |= hospitals_[h].floors.size() >= 3;
    for (size_t f = 0; f < hospitals_[h].floors.size(); ++f) {
      wchar_t expected[128];
      std::swprintf(expected, 128, L"Media\\Textures\\Hospitals\\hospital%d_piso%d_0.dds",
                    int(h + 1), int(f));
      EXPECT_EQ(hospitals_[h].floors[f].picture, expected);
    }
  }
  EXPECT_TRUE(threeOrFour);
  // The third hospital's tutorial goes up to its floor 1.
  EXPECT_GE(hospitals_[2].floors.size(), 2u);
}

// Every floor loads with an 800 x 1200 picture and holds the points it needs.
TEST_F(PackFloors, EveryFloorLoadsWithItsPictureAndPoints) {
  ASSERT_EQ(hospitals_.size(), 7u);
  for (int h = 0; h < 7; ++h) {
    SCOPED_TRACE(h);
    ASSERT_TRUE(LoadHospital(h));
    const int floors = GetGame()->GetFloorCount();
    int hospitalBedPlaces = 0;
    for (int f = 0; f < floors; ++f) {
      SCOPED_TRACE(f);
      kaLevel* floor = GetGame()->GetFloor(f);
      kaObject* picture = floor->GetBackground();
      ASSERT_NE(picture, nullptr);
      ASSERT_NE(picture->GetTextureEntry(), nullptr);
      EXPECT_EQ(picture->GetTextureEntry()->GetWidth(), kFloorPictureW);
      EXPECT_EQ(picture->GetTextureEntry()->GetHeight(), kFloorPictureH);
      if (floors > 1) {
        ASSERT_NE(floor->GetElevator(), nullptr);
        EXPECT_TRUE(floor->GetElevator()->IsVisible());
      }
      int machines = 0, empty = 0, bedPlaces = 0;
      for (const auto& [id, point] : floor->GetActionPoints()) {
        const int type = point->GetType();
        if (type == 0) {
          ++empty;
          bedPlaces += dynamic_cast<kaActionPointEmpty*>(point)->GetSlotKind() == 1;
        } else if (type == 1 || type == 3 || type == 4 || type == 17 ||
                   (type >= 19 && type <= 26) || type == 31) {
          ++machines;
          EXPECT_TRUE(point->IsVisible()) << id;
        }
      }
      EXPECT_GT(machines + empty, 2);
      if (f == 0) {
        kaActionPoint* first = floor->GetActionPoint(0);
        ASSERT_NE(first, nullptr);
        EXPECT_GE(first->GetNurseNode(), 0);
        for (int type : {2, 6, 5, 7, 11, 10, 12, 33}) {
          kaActionPoint* point = floor->FindActionPointByType(type, false);
          ASSERT_NE(point, nullptr) << "type " << type;
          EXPECT_TRUE(point->IsVisible()) << "type " << type;
        }
        EXPECT_GT(machines, 2);
      } else {
        for (int type : {32, 9, 10}) {
          kaActionPoint* point = floor->FindActionPointByType(type, false);
          ASSERT_NE(point, nullptr) << "type " << type;
          EXPECT_TRUE(point->IsVisible()) << "type " << type;
        }
        EXPECT_EQ(floor->GetElevatorArrival()->GetLinkCount() > 0, true);
      }
      // The top floor of the last hospital has the helicopter pad.
      EXPECT_EQ(floor->GetHelipad() != nullptr, h == 6 && f == floors - 1);
      hospitalBedPlaces += bedPlaces;
    }
    EXPECT_GT(hospitalBedPlaces, 0) << "no place for a bed";
  }
}

// From where the nurse starts on a floor (point 0 on the ground, the elevator
// above) a path leads to every node any point names, and the walk in and out
// of the ground floor goes both ways.
TEST_F(PackFloors, EveryNurseAndPatientNodeIsReachable) {
  for (int h = 0; h < 7; ++h) {
    SCOPED_TRACE(h);
    ASSERT_TRUE(LoadHospital(h));
    for (int f = 0; f < GetGame()->GetFloorCount(); ++f) {
      SCOPED_TRACE(f);
      kaLevel* floor = GetGame()->GetFloor(f);
      const int start =
          f == 0 ? floor->GetActionPoint(0)->GetNurseNode() : floor->GetElevator()->GetNurseNode();
      float x = 0, y = 0;
      ASSERT_TRUE(floor->GetNodePosition(start, x, y));
      std::set<int> named;
      for (const auto& [id, point] : floor->GetActionPoints()) {
        for (int node : {point->GetNurseNode(), point->GetPatientNode()}) {
          if (node < 0) continue;
          EXPECT_TRUE(floor->GetNodePosition(node, x, y)) << "point " << id << " node " << node;
          named.insert(node);
        }
      }
      for (int node : named) {
        EXPECT_FALSE(FindPath(floor->GetWalkNodes(), start, node).empty())
            << "no way from " << start << " to " << node;
      }
      if (f == 0) {
        EXPECT_FALSE(FindPath(floor->GetWalkNodes(), StartNode(), ChairNode()).empty());
        EXPECT_FALSE(FindPath(floor->GetWalkNodes(), ChairNode(), StartNode()).empty());
      }
    }
  }
}

// A patient spawned on each hospital's ground floor walks in and sits down.
TEST_F(PackFloors, ASeededPatientSitsOnEachGroundFloor) {
  for (int h = 0; h < 7; ++h) {
    SCOPED_TRACE(h);
    ASSERT_TRUE(LoadHospital(h));
    GetEngine()->Random_Seed(1000 + h);
    kaLevel* ground = GetGame()->GetFloor(0);
    kaPatient* patient = ground->SpawnPatient();
    ASSERT_NE(patient, nullptr);
    EXPECT_EQ(patient->GetLifecycle(), kaPatient::kLifeWalkingIn);
    EXPECT_TRUE(StepUntil([&] {
      return patient->GetCurrentActionPoint() == ground->GetChair() &&
             patient->GetLifecycle() == kaPatient::kLifeInHospital;
    }));
    EXPECT_EQ(patient->GetPosture(), 3);  // seated
  }
}

// The sheets of the nurse, the pharmacy and the floor's points decode from
// the built pack at the size they were drawn.
TEST_F(PackFloors, PointAndNurseSheetsDecodeFromThePackAtTheirSize) {
  std::vector<Picture> sheets = NursePictures();
  for (const Picture& p : PharmacyPictures()) sheets.push_back(p);
  for (const Picture& p : FloorPointPictures()) sheets.push_back(p);
  for (const Picture& p : sheets) {
    SCOPED_TRACE(p.name);
    std::wstring name(p.name.begin(), p.name.end());
    for (wchar_t& c : name) c = c == L'/' ? L'\\' : c;
    kaTextureEntry* texture = GetTextureManager()->GetTexture(name);
    ASSERT_NE(texture, nullptr);
    ASSERT_TRUE(texture->Acquire());
    EXPECT_EQ(texture->GetWidth(), p.width);
    EXPECT_EQ(texture->GetHeight(), p.height);
    texture->Release();
  }
}

// A look by eye: floors of the pack with their points, patients walked in
// and seated, and the nurse.
TEST_F(PackFloors, PicturesOfPackFloors) {
  const int shots[][2] = {{0, 0}, {2, 0}, {2, 1}, {6, 0}, {6, 2}, {6, 3}};
  for (const auto& shot : shots) {
    const int h = shot[0], f = shot[1];
    SCOPED_TRACE(h);
    ASSERT_TRUE(LoadHospital(h));
    kaLevel* ground = GetGame()->GetFloor(0);
    ASSERT_NE(ground->CreateNurse(), nullptr);
    GetEngine()->Random_Seed(7 + h);
    for (int i = 0; i < 6; ++i) {
      ground->SpawnPatient();
      StepUntil([] { return false; }, 40);
    }
    StepUntil([] { return false; }, 200);
    kaLevel* floor = GetGame()->GetFloor(f);
    Frame([&] { floor->RenderAt(-floor->GetFloorX(), -floor->GetFloorY()); });
    char name[64];
    std::snprintf(name, sizeof name, "pack-hospital%d-floor%d.png", h + 1, f);
    EXPECT_TRUE(SaveTestPicture(hge_->Test_GetFrame(), kW, kH, name));
    EXPECT_GT(LitPixels(), kW * kH / 2);
  }
}

}  // namespace
