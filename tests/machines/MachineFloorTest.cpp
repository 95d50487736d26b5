// Each machine kind in the pack's first ground floor, in the X-ray's place:
// a patient dragged onto it from a chair with the floor's pointer calls, the
// nurse sent with presses to fetch the prescription from the pharmacy's shelf
// and to bring it, the floor stepping it through the treatment to its end.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../floor/FloorTestUtil.h"
#include "FloorPlans.h"
#include "actionpoints/kaActionPointPharmacy.h"
#include "actionpoints/kaActionPointTreatment.h"
#include "staff/kaCarriableContainer.h"
#include "staff/kaNurse.h"

namespace {

class MachineFloorTest : public FloorFixture {
 protected:
  // The first hospital's ground floor as the session loads it, with its
  // nurse.
  void LoadGround() {
    kaGame* game = GetGame();
    game->CreateFloors(1);
    game->ReadSalarySteps();
    std::wstring picture;
    ASSERT_TRUE(kaGame::FillPicturePattern(L"Media\\Textures\\Hospitals\\hospital%d_piso%d_%d.dds",
                                           1, 0, 0, picture));
    const std::string layout = LayoutFileName(0, 0);
    ASSERT_TRUE(Ground()->Load(0, L"Media\\Levels\\" + std::wstring(layout.begin(), layout.end()),
                               0.0f, GetScreenHeight() / 2.0f,
                               GetTextureManager()->GetTexture(picture), game->GetElevatorQueue()));
    nurse_ = Ground()->CreateNurse();
    ASSERT_NE(nurse_, nullptr);
    GetNursePath()->SetSession(game, nurse_);
  }
  static kaLevel* Ground() { return GetGame()->GetFloor(0); }

  // A pixel of the point near (x, y) where test holds.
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
  // A press and release on the floor at (x, y), then a step.
  static void Click(float x, float y) {
    Ground()->MouseDown(x, y);
    Ground()->MouseUp(x, y, kaLevel::kLeftButton);
    StepFloors(0.02f);
  }

  kaNurse* nurse_ = nullptr;
};

TEST_F(MachineFloorTest, EachKindTreatsAPatientDroppedOnItWithThePrescriptionTheNurseBrings) {
  LoadGround();
  kaLevel* ground = Ground();
  int place = -1;
  for (const auto& [id, point] : ground->GetActionPoints()) {
    if (point->GetType() == 3 && place < 0) place = id;
  }
  ASSERT_GE(place, 0);
  auto* pharmacy = dynamic_cast<kaActionPointPharmacy*>(ground->GetPharmacy());
  ASSERT_NE(pharmacy, nullptr);
  ASSERT_NE(ground->GetChair(), nullptr);
  for (int type : {3, 17, 19, 20, 21, 22, 23, 24, 25, 26, 31, 1, 4}) {
    SCOPED_TRACE(type);
    // The machine in the place.
    kaActionPoint* old = ground->GetActionPoint(place);
    std::unique_ptr<kaActionPoint> fresh =
        GetActionPointCatalogue()->GetPrototype(type)->Clone(place);
    old->CopyPlacementTo(fresh.get());
    fresh->SetVisible(true);
    auto* machine = dynamic_cast<kaActionPointTreatment*>(fresh.get());
    ASSERT_NE(machine, nullptr);
    ground->ReplaceActionPoint(place, fresh.release());
    delete old;
    StepFloors(0.02f);

    // A patient seated on the chairs, dragged onto the machine.
    kaPatient* patient = MakePatient({type, 0});
    ASSERT_NE(patient, nullptr);
    ground->AddPatient(patient);
    ASSERT_TRUE(ground->GetChair()->AcceptPatient(patient));
    ASSERT_TRUE(StepUntil([&] { return !patient->IsMoving(); }));
    float px = 0.0f, py = 0.0f, mx = 0.0f, my = 0.0f;
    ASSERT_TRUE(FindNear(
        patient->GetX(), patient->GetY() - 40.0f, 60.0f,
        [&](float x, float y) { return patient->HitTest(x, y); }, px, py));
    ASSERT_TRUE(FindNear(
        machine->GetX(), machine->GetY(), 50.0f,
        [&](float x, float y) { return machine->HitTest(x, y); }, mx, my));
    ground->MouseDown(px, py);
    for (int i = 1; i <= 10; ++i) {
      ground->MouseMove(px + (mx - px) * float(i) / 10.0f, py + (my - py) * float(i) / 10.0f);
      StepFloors(0.02f);
    }
    ground->MouseUp(mx, my, kaLevel::kLeftButton);
    ASSERT_EQ(patient->GetCurrentActionPoint(), machine);
    ASSERT_EQ(machine->GetState(), kaActionPointTreatment::kWaitingForPrescription);

    // Its prescription on the shelf, fetched and brought by the nurse.
    kaActionPointPharmacy::QueuePrescription(type, pharmacy, patient->GetNumber());
    ASSERT_TRUE(StepUntil(
        [&] { return pharmacy->GetShelfSlot(0) && !pharmacy->GetShelfSlot(0)->IsEmpty(); }));
    kaCarriableContainer* slot = pharmacy->GetShelfSlot(0);
    float sx = 0.0f, sy = 0.0f;
    ASSERT_TRUE(FindNear(
        slot->GetX(), slot->GetY(), 30.0f,
        [&](float x, float y) { return slot->HitTest(x, y) && pharmacy->HitTest(x, y); }, sx, sy));
    Click(sx, sy);
    ASSERT_TRUE(StepUntil([&] { return nurse_->GetCarriedCount() == 1; }));
    Click(mx, my);
    ASSERT_TRUE(StepUntil([&] { return machine->GetState() == kaActionPointTreatment::kInUse; }));
    EXPECT_EQ(nurse_->GetCarriedCount(), 0);
    EXPECT_TRUE(machine->IsBusy());
    ASSERT_TRUE(StepUntil([&] { return machine->GetState() == kaActionPointTreatment::kDone; }));
    // Its course done, it is on its way out.
    EXPECT_EQ(patient->GetCourse()->mStep, 1);
    EXPECT_TRUE(patient->IsDone());
    // Bed and couch: once the patient has gone, a press sends the nurse for
    // the dirty sheets, and the machine is free when she has taken them.
    EXPECT_EQ(machine->NeedsCleaning(), type == 1 || type == 4);
    if (machine->NeedsCleaning()) {
      ASSERT_TRUE(StepUntil([&] { return machine->GetPatientCount() == 0; }));
      EXPECT_EQ(machine->GetState(), kaActionPointTreatment::kDone);
      Click(mx, my);
      ASSERT_TRUE(StepUntil([&] { return machine->GetState() == kaActionPointTreatment::kFree; }));
      EXPECT_FALSE(machine->NeedsCleaning());
    }
    // A new stage empties the floor for the next machine.
    ground->Reset();
    EXPECT_EQ(machine->GetState(), kaActionPointTreatment::kFree);
  }
}

}  // namespace
