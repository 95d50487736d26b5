// The pack's machines treating a patient, drawn headless by their own
// drawing in the middle of a treatment the nurse brought the prescription
// for, and kept in the build tree to be looked at; each moves while it works.
#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <memory>
#include <vector>

#include "../floor/FloorTestUtil.h"
#include "TestPictures.h"
#include "actionpoints/kaActionPointPharmacy.h"
#include "actionpoints/kaActionPointTreatment.h"
#include "staff/kaCarriable.h"
#include "staff/kaNurse.h"

namespace {

class MachineAtWork : public FloorFixture {};

TEST_F(MachineAtWork, EveryMachineMidTreatmentMovesAndIsKept) {
  // The last bed runs a bed list: its drip shows beside it.
  const int types[] = {3, 17, 19, 20, 21, 22, 23, 24, 25, 26, 31, 1, 4, 1};
  GetGame()->CreateFloors(1);
  GetGame()->ReadSalarySteps();
  kaLevel* floor = GetGame()->GetFloor(0);
  ASSERT_TRUE(floor->AddActionPoint(kaActionPointPharmacy(11).Clone(1)));
  kaNurse nurse(60.0f, 560.0f);
  std::vector<kaActionPointTreatment*> machines;
  int id = 10;
  for (int type : types) {
    SCOPED_TRACE(type);
    kaActionPoint* prototype = GetActionPointCatalogue()->GetPrototype(type);
    ASSERT_NE(prototype, nullptr);
    std::unique_ptr<kaActionPoint> point = prototype->Clone(id);
    auto* machine = dynamic_cast<kaActionPointTreatment*>(point.get());
    ASSERT_NE(machine, nullptr);
    const int index = id - 10;
    point->SetPosition(100.0f + 150.0f * float(index % 5), 150.0f + 190.0f * float(index / 5));
    point->SetVisible(true);
    ASSERT_TRUE(floor->AddActionPoint(std::move(point)));
    floor->ClassifyActionPoints();
    kaPatient* patient = MakePatient({type, 0});
    ASSERT_NE(patient, nullptr);
    floor->AddPatient(patient);
    const bool bedList = type == 1 && id - 10 == int(std::size(types)) - 1;
    if (bedList) patient->GetCourse()->mBed = {1};
    ASSERT_TRUE(machine->AcceptPatient(patient));
    // Already there rather than walking up.
    const kaActionPoint::LinkPoint& link = machine->GetLinkPoint(0);
    patient->SetMovement(nullptr);
    patient->SetPosition(machine->GetX() - link.x, machine->GetY() - link.y);
    patient->Update(0.0f);
    std::unique_ptr<kaCarriable> item =
        std::make_unique<kaCarriableTreatment>(type, patient->GetNumber());
    ASSERT_TRUE(nurse.AddCarriable(item));
    machine->OnNurseArrived(&nurse);
    if (bedList) {
      item = std::make_unique<kaCarriableBedTreatment>(type, patient->GetNumber(),
                                                       patient->GetCourse()->mBed.front());
      ASSERT_TRUE(nurse.AddCarriable(item));
      machine->OnNurseArrived(&nurse);
    }
    ASSERT_EQ(machine->GetState(), kaActionPointTreatment::kInUse);
    machines.push_back(machine);
    ++id;
  }
  // Into the treatment by a little over a third (the treadmill still walks).
  auto step = [&](float seconds) {
    for (float t = 0.0f; t < seconds; t += 0.02f) {
      for (kaActionPointTreatment* machine : machines) machine->Update(0.02f);
    }
  };
  auto draw = [&] {
    hge_->Gfx_Clear(0xFFE9E4DAu);
    for (kaActionPointTreatment* machine : machines) machine->RenderAt(0.0f, 0.0f);
  };
  step(1.5f);
  Frame(draw);
  const std::vector<uint32_t> early = hge_->Test_GetFrame();
  EXPECT_TRUE(SaveTestPicture(early, kW, kH, "machines-at-work.png"));
  // Two later looks, so that no animation's loop can bring the same cell
  // back at both.
  step(0.35f);
  Frame(draw);
  const std::vector<uint32_t> later = hge_->Test_GetFrame();
  EXPECT_TRUE(SaveTestPicture(later, kW, kH, "machines-at-work-later.png"));
  step(0.25f);
  Frame(draw);
  const std::vector<uint32_t> last = hge_->Test_GetFrame();
  // Every machine still works and its own area changed between the frames.
  for (size_t i = 0; i < machines.size(); ++i) {
    kaActionPointTreatment* machine = machines[i];
    SCOPED_TRACE(machine->GetType());
    EXPECT_EQ(machine->GetState(), kaActionPointTreatment::kInUse);
    int changed = 0;
    const int cx = int(machine->GetX()), cy = int(machine->GetY());
    for (int y = std::max(0, cy - 90); y < std::min(kH, cy + 90); ++y) {
      for (int x = std::max(0, cx - 70); x < std::min(kW, cx + 70); ++x) {
        const size_t at = size_t(y) * kW + size_t(x);
        changed += early[at] != later[at] || early[at] != last[at];
      }
    }
    EXPECT_GT(changed, 30);
  }
}

}  // namespace
