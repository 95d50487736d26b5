// The pack's first hospital played headless: its floors loaded as the game
// loads them, patients walking in to the chairs, dragged between points with
// pointer input injected into the engine, and Lumra fetching a prescription
// from the pharmacy; then a picture of the ground floor at 800 and 960 wide.
#include <gtest/gtest.h>

#include <cwchar>
#include <string>

#include "FloorTestUtil.h"
#include "TestPictures.h"
#include "actionpoints/kaActionPointPharmacy.h"
#include "data/kaXmlHandle.h"
#include "scene/kaCamera.h"
#include "staff/kaCarriableContainer.h"
#include "staff/kaNurse.h"

namespace {

// "hospital%d_piso%d_%d.dds" with the three numbers put in place of the
// three "%d" (the pattern comes from a data file: no printf).
std::wstring FillPattern(const std::wstring& pattern, const int (&numbers)[3]) {
  std::wstring out;
  size_t next = 0;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == L'%' && i + 1 < pattern.size() && pattern[i + 1] == L'd' && next < 3) {
      out += std::to_wstring(numbers[next++]);
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

class FloorPackTest : public FloorFixture {
 protected:
  void TearDown() override {
    camera_.reset();
    if (hge_) hge_->System_SetStateInt(hgeState::ScreenWidth, kW);
    FloorFixture::TearDown();
  }

  // Hospital h of Media\hospitals.xml as the session loads it: its floors
  // one above the other, each with its layout and picture, the nurse on the
  // ground floor, the view resting on the ground floor.
  void LoadHospital(int h) {
    std::unique_ptr<kaXmlHandle> xml = kaXmlHandle::Load(L"Media\\hospitals.xml");
    ASSERT_TRUE(xml && xml->EnterChild(L"HospitalInfo"));
    // Each text lives until the next lookup.
    auto text = [&](const wchar_t* name) {
      const wchar_t* value = xml->GetChildText(name);
      EXPECT_NE(value, nullptr) << "missing";
      return std::wstring(value ? value : L"");
    };
    const std::wstring picturePattern = text(L"ImagesFolder") + text(L"HospitalImage");
    const std::wstring folder = text(L"InfoFolder");
    std::unique_ptr<kaXmlHandle> hospital = xml->CreateSubHandle();
    ASSERT_TRUE(hospital->EnterChild((L"Hospital" + std::to_wstring(h + 1)).c_str()));
    const wchar_t* levels = hospital->GetChildText(L"Levels");
    ASSERT_NE(levels, nullptr);
    const int count = int(std::wcstol(levels, nullptr, 10));
    std::vector<std::wstring> infos;
    for (int i = 0; i < count; ++i) {
      const wchar_t* info = hospital->GetValue((L"Level" + std::to_wstring(i + 1)).c_str(), L"Info");
      ASSERT_NE(info, nullptr) << i;
      infos.push_back(info);
    }
    ASSERT_GE(count, 1);
    ASSERT_LE(count, kaGame::kMaxFloors);

    kaGame* game = GetGame();
    game->SetHospitalIndex(h);
    game->CreateFloors(count);
    const float s = GetScreenScale();
    const float offsets[kaGame::kMaxFloors] = {0.0f, -166.0f, -342.0f, -508.0f};
    for (int i = 0; i < count; ++i) {
      SCOPED_TRACE(i);
      const int numbers[3] = {h + 1, i, 0};
      kaTextureEntry* picture = GetTextureManager()->GetTexture(FillPattern(picturePattern, numbers));
      ASSERT_TRUE(game->GetFloor(i)->Load(i, folder + infos[size_t(i)], 0.0f,
                                          offsets[i] * s + GetScreenHeight() / 2.0f, picture,
                                          game->GetElevatorQueue()));
    }
    kaLevel* ground = game->GetFloor(0);
    nurse_ = ground->CreateNurse();
    GetNursePath()->SetSession(game, nurse_);
    game->GoToFloor(0);
    for (int i = 0; i < count; ++i) game->GetFloor(i)->SetAlpha(i == 0 ? 1.0f : 0.0f);
    camera_ = std::make_unique<kaCamera>();
    camera_->SetPosition(-ground->GetFloorX(), -ground->GetFloorY());
  }

  kaLevel* Ground() const { return GetGame()->GetFloor(0); }

  // The screen point where a floor point is drawn, with the camera resting
  // on the ground floor (the inverse of the pointer's way in).
  void ToScreen(float x, float y, float& sx, float& sy) const {
    sx = x + (GetScreenWidth() - 800.0f) / 2.0f;
    sy = y + Ground()->GetFloorY() + camera_->GetY();
  }

  // One frame: the pointer injected into the engine, a press or release of
  // the left button seen as the stage would route it to the shown floor, then
  // the session's step.
  void Frame(float sx, float sy, int press) {
    if (press != 0) hge_->Test_InjectMouseButton(hgeKey::LButton, press > 0);
    hge_->Test_InjectMouseMove(sx, sy);
    hge_->Test_RunFrame();
    float mx = 0.0f, my = 0.0f;
    hge_->Input_GetMousePos(&mx, &my);
    float world[2];
    camera_->ScreenToWorld(world, mx, my);
    const float x = world[0] + Ground()->GetFloorX();
    const float y = world[1] + Ground()->GetFloorY();
    const bool down = hge_->Input_GetKeyState(hgeKey::LButton);
    if (down && !buttonDown_) Ground()->MouseDown(x, y);
    Ground()->MouseMove(x, y);
    if (!down && buttonDown_) Ground()->MouseUp(x, y, kaLevel::kLeftButton);
    buttonDown_ = down;
    StepFloors(1.0f / 30.0f);
  }

  // Drags what lies at floor point (x, y) to (tx, ty) with the pointer.
  void Drag(float x, float y, float tx, float ty) {
    float sx, sy, ex, ey;
    ToScreen(x, y, sx, sy);
    ToScreen(tx, ty, ex, ey);
    Frame(sx, sy, 0);
    Frame(sx, sy, +1);
    for (int i = 1; i <= 10; ++i) {
      Frame(sx + (ex - sx) * float(i) / 10.0f, sy + (ey - sy) * float(i) / 10.0f, 0);
    }
    Frame(ex, ey, -1);
  }

  // A point where the test holds, searched around (x, y).
  template <typename Hit>
  static bool FindNear(float x, float y, float radius, Hit hit, float& ox, float& oy) {
    for (float dy = -radius; dy <= radius; dy += 2.0f) {
      for (float dx = -radius; dx <= radius; dx += 2.0f) {
        if (hit(x + dx, y + dy)) {
          ox = x + dx;
          oy = y + dy;
          return true;
        }
      }
    }
    return false;
  }

  // The floor drawn as the session draws it, saved to look at.
  void SavePicture(const std::string& name, int width) {
    std::vector<uint32_t> frame;
    ASSERT_TRUE(hge_->Gfx_BeginScene());
    hge_->Gfx_Clear(0xFF000000u);
    camera_->Apply();
    Ground()->RenderBackground(1.0f);
    Ground()->Render();
    hge_->Gfx_SetTransform(0, 0, 0, 0, 0, 1, 1);
    hge_->Gfx_EndScene();
    frame = hge_->Test_GetFrame();
    ASSERT_EQ(frame.size(), size_t(width) * kH);
    EXPECT_TRUE(SaveTestPicture(frame, width, kH, name));
    lastFrame_ = frame;
  }

  kaNurse* nurse_ = nullptr;
  std::unique_ptr<kaCamera> camera_;
  bool buttonDown_ = false;
  std::vector<uint32_t> lastFrame_;
};

TEST_F(FloorPackTest, PatientsWalkInAreDraggedAndLumraFetchesAPrescription) {
  LoadHospital(0);
  kaLevel* ground = Ground();
  ASSERT_NE(ground->GetChair(), nullptr);
  ASSERT_NE(ground->GetTriage(), nullptr);
  kaActionPoint* counter = ground->GetPharmacy();
  auto* pharmacy = dynamic_cast<kaActionPointPharmacy*>(counter);
  ASSERT_NE(pharmacy, nullptr);
  EXPECT_EQ(nurse_->GetWalkNode(), ground->GetActionPoint(0)->GetNurseNode());

  // Three patients walk in and sit down.
  std::vector<kaPatient*> patients;
  for (int tries = 0; tries < 100 && patients.size() < 3; ++tries) {
    if (kaPatient* patient = ground->SpawnPatient()) patients.push_back(patient);
  }
  ASSERT_EQ(patients.size(), 3u);
  ASSERT_TRUE(StepUntil([&] {
    for (kaPatient* p : patients) {
      if (p->GetLifecycle() != kaPatient::kLifeInHospital || p->IsMoving()) return false;
    }
    return true;
  }));
  for (kaPatient* p : patients) {
    ASSERT_NE(p->GetCurrentActionPoint(), nullptr);
    const int type = p->GetCurrentActionPoint()->GetType();
    EXPECT_TRUE(type == 2 || type == 6) << type;
  }
  kaPatient* first = patients[0];
  ASSERT_EQ(first->GetCurrentActionPoint(), ground->GetChair());

  // Dragged from the chair to the triage desk.
  float px = 0.0f, py = 0.0f;
  ASSERT_TRUE(FindNear(first->GetX(), first->GetY() - 40.0f, 60.0f,
                       [&](float x, float y) { return first->HitTest(x, y); }, px, py));
  kaActionPoint* triage = ground->GetTriage();
  Drag(px, py, triage->GetX(), triage->GetY());
  EXPECT_EQ(first->GetCurrentActionPoint(), triage);
  EXPECT_EQ(ground->GetPressed(), nullptr);

  // A prescription for one of the floor's machines, fetched by Lumra.
  int machine = 0;
  for (const auto& [id, point] : ground->GetActionPoints()) {
    if (point->GetType() >= 3 && point->GetType() != 5 && point->GetType() != 7 &&
        point->GetType() <= 31 && point->IsVisible() && point->AcceptsDrops()) {
      machine = point->GetType();
    }
  }
  ASSERT_NE(machine, 0);
  kaActionPointPharmacy::QueuePrescription(machine, pharmacy, first->GetNumber());
  ASSERT_TRUE(StepUntil([&] {
    return pharmacy->GetShelfSlot(0) && !pharmacy->GetShelfSlot(0)->IsEmpty();
  }));
  kaCarriableContainer* slot = pharmacy->GetShelfSlot(0);
  float cx = 0.0f, cy = 0.0f;
  ASSERT_TRUE(FindNear(slot->GetX(), slot->GetY(), 30.0f,
                       [&](float x, float y) { return slot->HitTest(x, y) && counter->HitTest(x, y); },
                       cx, cy));
  float sx, sy;
  ToScreen(cx, cy, sx, sy);
  // She waits at another point she can be sent to, away from the counter.
  kaActionPoint* away = nullptr;
  for (const auto& [id, point] : ground->GetActionPoints()) {
    const int node = point->GetNurseNode();
    if (node != -1 && node != counter->GetNurseNode()) away = point;
  }
  ASSERT_NE(away, nullptr);
  ground->PlaceNurseAt(away, nurse_);
  Frame(sx, sy, 0);
  Frame(sx, sy, +1);
  EXPECT_EQ(ground->GetPressed(), static_cast<kaMouseDriven*>(counter));
  ASSERT_EQ(GetNursePath()->GetQueue().size(), 1u);
  Frame(sx, sy, -1);
  EXPECT_EQ(ground->GetPressed(), nullptr);
  bool walked = false;
  ASSERT_TRUE(StepUntil([&] {
    walked = walked || nurse_->IsWalking();
    return nurse_->GetCarriedCount() == 1;
  }));
  EXPECT_TRUE(walked);
  EXPECT_TRUE(slot->IsEmpty());
  EXPECT_EQ(nurse_->GetWalkNode(), counter->GetNurseNode());
  EXPECT_TRUE(GetNursePath()->GetQueue().empty());
  kaCarriableContainer* hand = nurse_->GetHand(0);
  ASSERT_TRUE(hand && !hand->IsEmpty());
  EXPECT_EQ(hand->mCarriable->GetKind(), kaCarriable::kPrescription);

  // The ground floor as the player sees it, at 800 and at 960 wide.
  for (int i = 0; i < 10; ++i) StepFloors(1.0f / 30.0f);
  SavePicture("floor_ground_800.png", 800);
  const std::vector<uint32_t> narrow = lastFrame_;
  hge_->System_SetStateInt(hgeState::ScreenWidth, 960);
  SavePicture("floor_ground_960.png", 960);
  // The same picture, 80 pixels to the right.
  int same = 0, compared = 0;
  for (int y = 0; y < kH; y += 7) {
    for (int x = 0; x < 800; x += 7) {
      ++compared;
      same += (narrow[size_t(y) * 800 + size_t(x)] & 0xFFFFFFu) ==
              (lastFrame_[size_t(y) * 960 + size_t(x) + 80] & 0xFFFFFFu);
    }
  }
  EXPECT_GT(same, compared * 95 / 100);
}

}  // namespace
