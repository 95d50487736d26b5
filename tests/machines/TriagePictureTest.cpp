// The pack's triage desk as the game draws it: the doctor's sheet and its
// two animations, the seven hospitals' counters with their lit frame, and the
// desk of each hospital drawn with a patient before it, hit where it shows.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "../floor/FloorTestUtil.h"
#include "Pictures.h"
#include "PicturesTriage.h"
#include "TestPictures.h"
#include "actionpoints/kaActionPointCatalogue.h"
#include "actionpoints/kaActionPointTriage.h"
#include "assets/kaAnimationTable.h"
#include "patients/kaPatient.h"
#include "patients/kaPatientFactory.h"

namespace {

const Picture* FindPicture(const std::string& name) {
  for (const Picture& p : RegisteredPictures()) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

// The pixels of cell n of a sheet of cells w x h, columns to a row.
std::vector<uint32_t> Cell(const std::vector<uint32_t>& argb, int sheetW, int columns, int w, int h,
                           int n) {
  std::vector<uint32_t> out;
  const int x0 = (n % columns) * w, y0 = (n / columns) * h;
  for (int y = y0; y < y0 + h; ++y) {
    for (int x = x0; x < x0 + w; ++x) out.push_back(argb[size_t(y) * sheetW + size_t(x)]);
  }
  return out;
}

int Opaque(const std::vector<uint32_t>& cell) {
  int n = 0;
  for (uint32_t p : cell) n += (p >> 24) > 0x40;
  return n;
}

int Differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  int n = 0;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
  return n;
}

TEST(TriageSheets, TheDoctorMovesInBothAnimationsAndEveryCounterLightsUp) {
  const Picture* doctor = FindPicture("Media/Textures/ap_triage.dds");
  ASSERT_NE(doctor, nullptr);
  ASSERT_EQ(doctor->width, 4 * kTriageW);
  ASSERT_EQ(doctor->height, 2 * kTriageH);
  std::vector<uint32_t> argb;
  ASSERT_TRUE(RenderPicture(*doctor, argb));
  ASSERT_TRUE(GetAnimationTable()->Load());
  for (int id : {kaActionPointTriage::kIdleAnimation, kaActionPointTriage::kDiagnosingAnimation}) {
    SCOPED_TRACE(id);
    const kaAnimationInfo* info = GetAnimationTable()->GetAnimation(id);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->textureName, L"ap_triage.dds");
    EXPECT_EQ(info->frameCount, 8);
    EXPECT_TRUE(info->loop);
    ASSERT_GE(info->sequence.size(), 2u);
    // Each step of the sequence shows a drawn cell that differs from the one
    // before: the doctor and the screen move.
    for (size_t i = 0; i < info->sequence.size(); ++i) {
      const int a = info->sequence[i];
      const int b = info->sequence[(i + 1) % info->sequence.size()];
      const auto cellA = Cell(argb, doctor->width, 4, kTriageW, kTriageH, a);
      EXPECT_GT(Opaque(cellA), kTriageW * kTriageH / 20) << a;
      if (a != b) {
        EXPECT_GT(Differing(cellA, Cell(argb, doctor->width, 4, kTriageW, kTriageH, b)), 20)
            << a << " to " << b;
      }
    }
  }
  // Waiting and examining look apart.
  EXPECT_GT(Differing(Cell(argb, doctor->width, 4, kTriageW, kTriageH, 0),
                      Cell(argb, doctor->width, 4, kTriageW, kTriageH, 4)),
            500);
  DeleteAnimationTable();

  std::vector<std::vector<uint32_t>> normal;
  for (int h = 1; h <= 7; ++h) {
    SCOPED_TRACE(h);
    const Picture* desk = FindPicture("Media/Textures/ap_triage_desk" + std::to_string(h) + ".dds");
    ASSERT_NE(desk, nullptr);
    ASSERT_EQ(desk->width, 2 * kTriageW);
    ASSERT_EQ(desk->height, kTriageH);
    ASSERT_TRUE(RenderPicture(*desk, argb));
    const auto plain = Cell(argb, desk->width, 2, kTriageW, kTriageH, 0);
    const auto lit = Cell(argb, desk->width, 2, kTriageW, kTriageH, 1);
    EXPECT_GT(Opaque(plain), kTriageW * kTriageH / 3);
    EXPECT_GT(Differing(plain, lit), 2000);
    for (const auto& other : normal) EXPECT_GT(Differing(plain, other), 300);
    normal.push_back(plain);
  }
}

// The pack's tuning, tables and patients, on the headless window.
class TriagePicture : public FloorFixture {
 protected:
  std::unique_ptr<kaActionPoint> Desk(float x, float y, int hospital) {
    std::unique_ptr<kaActionPoint> point = GetActionPointCatalogue()->GetPrototype(7)->Clone(1);
    point->SetVisible(true);
    point->SetPosition(x, y);
    static_cast<kaActionPointTriage*>(point.get())->SelectDesk(hospital);
    return point;
  }
  // A new patient of the pack, a different kind each time; the desk that
  // takes it deletes it with itself.
  kaPatient* Newcomer() {
    kaCourseEntry course;
    course.startHealth = 100.0f;
    return GetPatientFactory()->CreatePatientOfKind(kinds_++ % 5, course, false);
  }

  int kinds_ = 0;
};

TEST_F(TriagePicture, EachHospitalsDeskStandsBehindTheDoctorAndIsHitWhereItShows) {
  std::vector<std::unique_ptr<kaActionPoint>> desks;
  for (int h = 0; h < kaActionPointTriage::kDeskCount; ++h) {
    const float x = 110.0f + 190.0f * float(h % 4);
    const float y = 120.0f + 280.0f * float(h / 4);
    desks.push_back(Desk(x, y, h));
    auto* desk = static_cast<kaActionPointTriage*>(desks.back().get());
    ASSERT_NE(desk->GetSelectedDesk(), nullptr) << h;
    // A patient before the counter: examined at the odd ones, waiting to be
    // taken at the even ones; the desk beside the last one lights up.
    kaPatient* patient = Newcomer();
    ASSERT_TRUE(desk->AcceptPatient(patient));
    patient->SetPosition(desk->GetX() - desk->GetLinkPoint(0).x,
                         desk->GetY() - desk->GetLinkPoint(0).y);
    desk->Update(h % 2 ? 1.0f : 5.0f);
    patient->Update(0.0f);
  }
  // The eighth place: the plain point of the first hospital, lit up under a
  // patient it would take.
  desks.push_back(Desk(110.0f + 190.0f * 3, 400.0f, 0));
  auto* lit = static_cast<kaActionPointTriage*>(desks.back().get());
  std::unique_ptr<kaPatient> hovering(Newcomer());
  lit->DragOver(hovering.get());
  lit->Update(0.0f);
  EXPECT_EQ(lit->GetSelectedDesk()->GetCurrentFrame(), 1);

  Frame([&] {
    hge_->Gfx_Clear(0xFFE9E4DAu);
    for (auto& desk : desks) desk->RenderAt(0.0f, 0.0f);
  });
  EXPECT_TRUE(SaveTestPicture(hge_->Test_GetFrame(), kW, kH, "triage-desks.png"));

  for (auto& point : desks) {
    auto* desk = static_cast<kaActionPointTriage*>(point.get());
    // The counter's left end: the desk picture alone shows there.
    const float x = desk->GetX() - kTriageW / 2.0f + 14.0f;
    const float y = desk->GetY() - kTriageH / 2.0f + 80.0f;
    EXPECT_TRUE(desk->HitTest(x, y));
    EXPECT_NE(Pixel(int(x), int(y)), 0xE9E4DAu);
    // Beside it, nothing.
    EXPECT_FALSE(desk->HitTest(desk->GetX() - kTriageW / 2.0f - 4.0f, y));
  }
  // The examining doctors play their animation, the others wait.
  EXPECT_EQ(desks[1]->GetAnimation(), kaActionPointTriage::kDiagnosingAnimation);
  EXPECT_EQ(desks[0]->GetAnimation(), kaActionPointTriage::kIdleAnimation);
}

}  // namespace
