// Carried items and their holder: what each kind draws, where it is hit, and
// the blink of a highlighted prescription.
#include <gtest/gtest.h>

#include <memory>

#include "StaffTestUtil.h"
#include "staff/kaCarriable.h"
#include "staff/kaCarriableContainer.h"

namespace {

using staff_test::StaffTest;
using Frame = kaCarriableContainer::Frame;
// Checks carried items through their container: the frames reported for each item kind, the points
// that count as a hit, the blink of a highlighted prescription, and the id and patient lookups.
// The tests put an item straight into mCarriable and set mHighlight by hand, then ask the
// container. A Frame names a sheet, a frame number on it, a sideways offset and a flag that is set
// just for the highlight.
constexpr auto kRecipe = kaCarriableContainer::kRecipeSheet;
constexpr auto kItem = kaCarriableContainer::kItemSheet;
constexpr auto kDigits = kaCarriableContainer::kDigits;

class CarriableTest : public StaffTest {};

TEST_F(CarriableTest, EachKindDrawsItsFrames) {
  kaCarriableContainer probe;
  const float digit = probe.GetSheet(kDigits)->GetFrameWidth();
  ASSERT_GT(digit, 0.0f);
  struct Case {
    const char* name;
    // A const row could not give up a unique_ptr, so it holds a function that makes the item in
    // the loop. The lambdas that build a derived item spell out their return type, since a
    // function pointer needs an exact match.
    std::unique_ptr<kaCarriable> (*make)();
    bool highlight;
    std::vector<Frame> frames;
  };
  const Case cases[] = {
      {"dirty sheets",
       [] { return std::make_unique<kaCarriable>(10, kaCarriable::kDirtySheets); },
       false,
       {{kItem, 3, 0.0f, false}}},
      {"toolbox",
       [] { return std::make_unique<kaCarriable>(0, kaCarriable::kToolbox); },
       false,
       {{kItem, 4, 0.0f, false}}},
      {"coffee",
       [] { return std::make_unique<kaCarriable>(0, kaCarriable::kCoffee); },
       false,
       {{kItem, 2, 0.0f, false}}},
      // PatientMaxId is 15: patient 0's mark is 14, patient 5's is 9.
      {"prescription of patient 0",
       []() -> std::unique_ptr<kaCarriable> {
         return std::make_unique<kaCarriableTreatment>(3, 0);
       },
       false,
       {{kRecipe, 16, 0.0f, false}, {kRecipe, 14, 0.0f, false}}},
      {"highlighted prescription",
       []() -> std::unique_ptr<kaCarriable> {
         // The highlight, frame 15, goes between the sheet and the patient's mark; the comparison
         // below checks the order too.
         return std::make_unique<kaCarriableTreatment>(3, 5);
       },
       true,
       {{kRecipe, 16, 0.0f, false}, {kRecipe, 15, 0.0f, true}, {kRecipe, 9, 0.0f, false}}},
      {"mark outside the sheet",
       []() -> std::unique_ptr<kaCarriable> {
         // Counting down from 14, patient -10 would need frame 24. The mark is left out and the
         // sheet still drawn.
         return std::make_unique<kaCarriableTreatment>(3, -10);
       },
       false,
       {{kRecipe, 16, 0.0f, false}}},
      {"bed prescription, kind 0",
       []() -> std::unique_ptr<kaCarriable> {
         return std::make_unique<kaCarriableBedTreatment>(1, 4, 0);
       },
       false,
       {{kItem, 0, 0.0f, false}, {kDigits, 4, 0.0f, false}}},
      {"bed prescription, kind 3, patient 11",
       []() -> std::unique_ptr<kaCarriable> {
         // Both bed rows fit a number one above the patient, with digit d on frame 9 - d: patient
         // 4 gives 5, frame 4; patient 11 gives 12, frames 8 and 7. Half a digit's width to either
         // side centres the pair.
         return std::make_unique<kaCarriableBedTreatment>(1, 11, 3);
       },
       false,
       {{kItem, 7, 0.0f, false},
        {kDigits, 8, -0.5f * digit, false},
        {kDigits, 7, 0.5f * digit, false}}},
      {"bed kind outside the sheet",
       []() -> std::unique_ptr<kaCarriable> {
         // A kind without a picture drops the digits as well, so nothing is drawn.
         return std::make_unique<kaCarriableBedTreatment>(1, 2, 5);
       },
       false,
       {}},
      {"unknown kind", [] { return std::make_unique<kaCarriable>(0, 32); }, false, {}},
      {"two kind bits", [] { return std::make_unique<kaCarriable>(0, 6); }, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kaCarriableContainer container;
    container.mCarriable = c.make();
    container.mHighlight = c.highlight;
    EXPECT_EQ(container.GetFrames(), c.frames);
  }
  EXPECT_TRUE(probe.GetFrames().empty());
}

TEST_F(CarriableTest, HitOnlyWhereTheItemShows) {
  kaCarriableContainer container;
  container.SetPosition(200.0f, 150.0f);
  EXPECT_FALSE(container.HitTest(200.0f, 150.0f));  // empty

  container.mCarriable = std::make_unique<kaCarriable>(0, kaCarriable::kToolbox);
  kaObjectAnimation* sheet = container.GetSheet(kItem);
  const float w = sheet->GetFrameWidth(), h = sheet->GetFrameHeight();
  ASSERT_GT(w, 0.0f);
  int hits = 0;
  for (float y = 150.0f - h / 2; y < 150.0f + h / 2; y += 2.0f)
    for (float x = 200.0f - w / 2; x < 200.0f + w / 2; x += 2.0f) hits += container.HitTest(x, y);
  // Some point of the frame has to hit; which one depends on the picture, so none is named.
  EXPECT_GT(hits, 0);
  EXPECT_FALSE(container.HitTest(200.0f + w, 150.0f));
  // The sheet is only borrowed for the test.
  EXPECT_EQ(sheet->GetX(), 0.0f);
  EXPECT_EQ(sheet->GetY(), 0.0f);

  // Kind 32 has no frames, so the same area that was hit before must now miss everywhere.
  container.mCarriable = std::make_unique<kaCarriable>(0, 32);
  for (float y = 150.0f - h / 2; y < 150.0f + h / 2; y += 4.0f)
    for (float x = 200.0f - w / 2; x < 200.0f + w / 2; x += 4.0f)
      ASSERT_FALSE(container.HitTest(x, y));
}

TEST_F(CarriableTest, HighlightedPrescriptionBlinks) {
  kaCarriableContainer container;
  container.mCarriable = std::make_unique<kaCarriableTreatment>(3, 1);
  kaObjectAnimation* recipe = container.GetSheet(kRecipe);
  container.Update(0.1f);
  EXPECT_EQ(recipe->GetFade(), nullptr);  // not highlighted: no blink

  container.mHighlight = true;
  // RecipeFadeSpeed 2: half a second from 1 to 0, then back up.
  std::vector<float> alphas;
  // At 0.2 a step the alpha should reach 0 on the fifth step, 1 again on the tenth, and about 0.6
  // on the twelfth.
  for (int i = 0; i < 12; ++i) {
    container.Update(0.1f);
    alphas.push_back(recipe->GetAlpha());
  }
  float lowest = 1.0f;
  // Six samples instead of five, so that rounding may delay the low point by one step.
  for (int i = 0; i < 6; ++i) lowest = std::min(lowest, alphas[size_t(i)]);
  EXPECT_NEAR(lowest, 0.0f, 1e-4f);
  EXPECT_GT(alphas.back(), 0.5f);

  // Empty, nothing is stepped.
  container.mCarriable.reset();
  // The highlight is still on here, so it is the missing item alone that stops the blink.
  const float alpha = recipe->GetAlpha();
  container.Update(0.1f);
  EXPECT_EQ(recipe->GetAlpha(), alpha);
}

TEST_F(CarriableTest, ItemsMatchTheirIdAndKnowTheirPatient) {
  kaCarriableTreatment prescription(19, 7);
  kaCarriableBedTreatment bed(1, 3, 2);
  kaCarriable sheets(kaCarriable::kLaundryId, kaCarriable::kDirtySheets);
  EXPECT_TRUE(prescription.Matches(19));
  EXPECT_FALSE(prescription.Matches(3));
  EXPECT_TRUE(sheets.Matches(10));
  EXPECT_EQ(GetCarriablePatient(&prescription), 7);
  EXPECT_EQ(GetCarriablePatient(&bed), 3);
  // Patient 0 is a real one, so -1 stands for no patient, for a null item too.
  EXPECT_EQ(GetCarriablePatient(&sheets), -1);
  EXPECT_EQ(GetCarriablePatient(nullptr), -1);
  EXPECT_TRUE(bed.IsKindIn(kaCarriable::kPatientItems));
  EXPECT_TRUE(bed.IsKindIn(kaCarriable::kReturnable));
  EXPECT_FALSE(sheets.IsKindIn(kaCarriable::kReturnable));
}

}  // namespace
