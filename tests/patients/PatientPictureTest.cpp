// A few patients of different kinds drawn headless and saved as a PNG, to
// look at.
#include <gtest/gtest.h>

#include "PatientTestUtil.h"
#include "TestPictures.h"
#include "patients/kaHealthIndicator.h"

namespace {

using PatientPictureTest = PatientFixture;

TEST_F(PatientPictureTest, DrawsAFewPatientsOfDifferentKinds) {
  TestRecords red = records_, green = records_;
  // These ids match the ones the fixture registers as 900 + 20 x k + i: 920 to 928 show the red
  // sheet and 940 to 948 the green. Any other base would name animations the table lacks.
  for (int i = 0; i < 9; ++i) {
    red.kind.mBodyIds[i] = 920 + i;
    green.kind.mBodyIds[i] = 940 + i;
  }
  auto a = records_.Make(0, 0, 200.0f, 320.0f);
  auto b = red.Make(1, 2, 400.0f, 320.0f);
  auto c = green.Make(2, 6, 600.0f, 320.0f);
  // Each call makes a fresh course, as a unique_ptr can serve only one patient.
  auto course = [] {
    auto k = std::make_unique<kaPatientCourse>();
    k->mMachines = {3, 20};
    return k;
  };
  a->SetCourse(course());
  b->SetCourse(course());
  b->SetHealth(55.0f);
  c->SetHealth(20.0f);
  c->ShowBalloon();
  a->Update(0.0f);
  b->Update(0.0f);
  c->MouseDown(600.0f, 300.0f);
  // Held and pulled 40 pixels right, so the picture also holds a dragged figure with its balloon
  // asked for.
  c->MouseMove(640.0f, 300.0f);
  for (int i = 0; i < 5; ++i) {
    a->Update(0.05f);
    b->Update(0.05f);
    c->Update(0.05f);
  }
  Frame([&] {
    a->Render();
    b->Render();
    c->Render();
  });
  EXPECT_GT(LitPixels(), 2000);
  // The row of hearts shrinks with health.
  EXPECT_LT(b->GetHearts()->GetFill(), a->GetHearts()->GetFill());

  EXPECT_TRUE(SaveFramePng(hge_->Test_GetFrame(), kW, kH, "patients.png"));
}

}  // namespace
