// The pharmacy: production at the slider's rate, patients leaving, one
// toolbox and one coffee at most, a full shelf, the pick-up queue, shelf
// transfers between floors, missing counter parts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HeadlessWindow.h"
#include "StaffTestUtil.h"
#include "TestPictures.h"
#include "actionpoints/kaActionPointCatalogue.h"
#include "actionpoints/kaActionPointPharmacy.h"
#include "actionpoints/kaActionPointUpperPharmacy.h"
#include "assets/kaTextureEntry.h"
#include "kaEngine.h"
#include "session/kaLevel.h"
#include "staff/kaNurse.h"

namespace {

using staff_test::StaffTest;

// A machine of type 3, so that prescriptions for it are made.
class Machine : public kaActionPoint {
 public:
  // Type 3 is what the tests pass as the first argument of QueuePrescription; the request for type
  // 19 is refused because no such point stands on a floor.
  Machine() : kaActionPoint(3) { mId = 2; }
  // The tests hand the machine itself to the floor, so a copy is never asked for here.
  std::unique_ptr<kaActionPoint> Clone(int) const override { return nullptr; }
};

// Fixture with a two-floor hospital. The floors own both counters, the fixture owns the nurse, and
// the tests drive the counters directly through Update, AddCheckBox, OnNurseArrived and
// RemoveCheckBox instead of letting her walk.
class PharmacyTest : public StaffTest {
 protected:
  // The tables must be loaded before MakeHospital, because its counters are cloned from catalogue
  // prototypes. A failed ASSERT inside MakeHospital returns from that function alone; gtest then
  // skips the test body since SetUp recorded a fatal failure.
  void SetUp() override {
    StaffTest::SetUp();
    ASSERT_TRUE(GetAnimationTable()->Load());
    ASSERT_TRUE(GetActionPointCatalogue()->Load());
    MakeHospital();
  }
  // Reverse order of SetUp: the nurse, the game with its counters, the catalogue they were cloned
  // from, and the base last. After DeleteGame the raw pointers pharmacy_ and upper_ must not be
  // used.
  void TearDown() override {
    nurse_.reset();
    DeleteGame();
    DeleteActionPointCatalogue();
    StaffTest::TearDown();
  }
  // The pack's counters: the ground floor's with a machine beside it, an
  // upper one on floor 1; a nurse for the click queue.
  void MakeHospital() {
    // Also runs a second time within a test, right after DeleteGame, so everything here has to
    // start from a fresh game and overwrite what the members held.
    GetGame()->CreateFloors(2);
    kaLevel* ground = GetGame()->GetFloor(0);
    kaLevel* upper = GetGame()->GetFloor(1);
    ASSERT_TRUE(ground->AddActionPoint(Counter(11)));
    ASSERT_TRUE(ground->AddActionPoint(std::make_unique<Machine>()));
    ASSERT_TRUE(upper->AddActionPoint(Counter(32)));
    // Classifying comes after all points are added and before GetPharmacy is asked, otherwise the
    // counters below would not be found.
    ground->ClassifyActionPoints();
    upper->ClassifyActionPoints();
    pharmacy_ = static_cast<kaActionPointPharmacy*>(ground->GetPharmacy());
    upper_ = static_cast<kaActionPointPharmacy*>(upper->GetPharmacy());
    ASSERT_NE(pharmacy_, nullptr);
    // The static_cast to the common base would accept either kind of counter; this check proves
    // that type 32 really produced the upper one.
    ASSERT_NE(dynamic_cast<kaActionPointUpperPharmacy*>(upper_), nullptr);
    // On a second call this assignment destroys the earlier nurse, so SetNurse has to follow at
    // once to replace the raw pointer the path still holds.
    nurse_ = std::make_unique<kaNurse>(0.0f, 0.0f);
    GetNursePath()->SetNurse(nurse_.get());
  }
  // Clones the prototype, which stays in the catalogue for the next caller. The position puts the
  // counter well away from (-1000, -1000), the spot the tests click to miss every shelf slot.
  static std::unique_ptr<kaActionPoint> Counter(int type) {
    std::unique_ptr<kaActionPoint> counter =
        GetActionPointCatalogue()->GetPrototype(type)->Clone(1);
    counter->SetVisible(true);
    counter->SetPosition(400.0f, 300.0f);
    return counter;
  }
  // Returns the base pointer type on purpose: AddCarriable and ShelveItem take a reference to it,
  // and a unique_ptr of the derived class would not bind to that.
  static std::unique_ptr<kaCarriable> Prescription(int patient) {
    return std::make_unique<kaCarriableTreatment>(3, patient);
  }
  static std::unique_ptr<kaCarriable> Item(int kind) {
    return std::make_unique<kaCarriable>(0, kind);
  }
  // Updates of dt until the slot holds something; the count (-1: never).
  static int UpdatesUntilShelved(kaActionPointPharmacy* counter, int slot, float dt,
                                 int limit = 1000) {
    // Counts from 1 and looks after each Update, so 1 means the very first Update filled the slot.
    // A slot that was filled beforehand also gives 1, so callers start with it empty.
    for (int i = 1; i <= limit; ++i) {
      counter->Update(dt);
      if (!counter->GetShelfSlot(slot)->IsEmpty()) return i;
    }
    return -1;
  }
  static int Filled(kaActionPointPharmacy* counter) {
    int n = 0;
    for (int i = 0; i < counter->GetShelfCount(); ++i) n += !counter->GetShelfSlot(i)->IsEmpty();
    return n;
  }
  static int Patient(kaActionPointPharmacy* counter, int slot) {
    return GetCarriablePatient(counter->GetShelfSlot(slot)->mCarriable.get());
  }
  // A point of the slot's container where its item shows.
  static bool SlotHit(kaActionPointPharmacy* counter, int slot, float& x, float& y) {
    // Tries offsets from -30 to 30 in steps of 2, row by row, and stops at the first hit. x and y
    // are written only on success; after false they keep their old values.
    kaCarriableContainer* c = counter->GetShelfSlot(slot);
    for (float dy = -30; dy <= 30; dy += 2)
      for (float dx = -30; dx <= 30; dx += 2)
        if (c->HitTest(c->GetX() + dx, c->GetY() + dy)) {
          x = c->GetX() + dx;
          y = c->GetY() + dy;
          return true;
        }
    return false;
  }
  // Counts a kind wherever it can be: on both shelves, in both production queues and in the
  // nurse's hands. Toolbox requests not yet turned into items are only a number on the counter and
  // are not included.
  int Count(int kind) const {
    int n = 0;
    for (kaActionPointPharmacy* counter : {pharmacy_, upper_}) {
      for (int i = 0; i < counter->GetShelfCount(); ++i) {
        const kaCarriableContainer* slot = counter->GetShelfSlot(i);
        // The condition adds 0 or 1; the null and empty tests come first so that mCarriable is
        // read only when there is an item.
        n += slot && !slot->IsEmpty() && slot->mCarriable->GetKind() == kind;
      }
      for (const auto& item : counter->GetProduction()) n += item->GetKind() == kind;
    }
    for (int i = 0; i < nurse_->GetCarryLimit(); ++i) {
      const kaCarriableContainer* hand = nurse_->GetHand(i);
      n += !hand->IsEmpty() && hand->mCarriable->GetKind() == kind;
    }
    return n;
  }

  // Borrowed from the floors, and replaced whenever MakeHospital runs again.
  kaActionPointPharmacy* pharmacy_ = nullptr;
  kaActionPointPharmacy* upper_ = nullptr;
  std::unique_ptr<kaNurse> nurse_;
};

TEST_F(PharmacyTest, TheSliderSetsTheSearchRate) {
  // Animation 17 plays 8 frames at 6 a second: 4/3 s at the table's rate.
  struct Case {
    float slider;
    float factor;
  };
  // The factor runs in a straight line from 0.8 to 2.5: slider 0.5 gives 0.8 + 0.5 * 1.7 = 1.65. A
  // slider of -5 is held at 0 and gives 0.8 again.
  for (const Case c : {Case{0.0f, 0.8f}, Case{1.0f, 2.5f}, Case{-5.0f, 0.8f}, Case{0.5f, 1.65f}}) {
    SCOPED_TRACE(c.slider);
    // Each case starts with no recorded sounds and a new hospital, so the counts of exactly one
    // below belong to this case alone.
    sound_->played.clear();
    DeleteGame();
    MakeHospital();
    GetGame()->SetPharmacySlider(c.slider);
    kaActionPointPharmacy::QueuePrescription(3, pharmacy_, 1);
    // An Update of zero seconds starts the search without using up any of it, so the updates
    // counted below cover the whole animation.
    pharmacy_->Update(0.0f);
    EXPECT_TRUE(pharmacy_->IsSearching());
    EXPECT_EQ(pharmacy_->GetAnimation(), kaActionPointPharmacy::kCounterSearching);
    EXPECT_NEAR(pharmacy_->GetFps(), 6.0f * c.factor, 1e-3f);
    // Expected number of 0.01 s updates: 1.333 / 0.8 / 0.01 is about 167 at slider 0, and 1.333 /
    // 2.5 / 0.01 about 53 at slider 1. The tolerance of 2 absorbs the rounding to whole updates.
    const float expected = 4.0f / 3.0f / c.factor / 0.01f;
    EXPECT_NEAR(float(UpdatesUntilShelved(pharmacy_, 0, 0.01f)), expected, 2.0f);
    EXPECT_EQ(Patient(pharmacy_, 0), 1);
    EXPECT_EQ(sound_->Count(L"Media\\Audio\\PrescriptionFind.ogg"), 1);
    EXPECT_EQ(sound_->Count(L"Media\\Audio\\PrescriptionNew.ogg"), 1);
    // A call TimeBetweenNewAndCall (1 s) later, one of five after a prescription.
    for (int i = 0; i < 90; ++i) pharmacy_->Update(0.01f);
    EXPECT_EQ(sound_->Count(L"Media\\Audio\\PrescriptionCall*5"), 0);
    for (int i = 0; i < 20; ++i) pharmacy_->Update(0.01f);
    EXPECT_EQ(sound_->Count(L"Media\\Audio\\PrescriptionCall*5"), 1);
    EXPECT_EQ(pharmacy_->GetAnimation(), kaActionPointPharmacy::kCounterIdle);
  }
}

TEST_F(PharmacyTest, QueuedItemsAfterTheFirstComeOneAFrame) {
  kaActionPointPharmacy::QueuePrescription(3, pharmacy_, 1);
  kaActionPointPharmacy::QueueBedPrescription(3, pharmacy_, 2, 4);
  kaActionPointPharmacy::QueuePrescription(0, pharmacy_, 3);   // no machine
  kaActionPointPharmacy::QueuePrescription(19, pharmacy_, 4);  // none in the hospital
  kaActionPointPharmacy::QueuePrescription(3, nullptr, 5);     // no pharmacy: nothing
  // Five calls, two entries: the type without a machine, the type not in the hospital and the null
  // counter add nothing.
  ASSERT_EQ(pharmacy_->GetProduction().size(), 2u);
  ASSERT_GT(UpdatesUntilShelved(pharmacy_, 0, 0.05f), 1);
  // A limit of 1 allows a single Update, so the result is 1 if the second item needs no search of
  // its own and -1 otherwise.
  EXPECT_EQ(UpdatesUntilShelved(pharmacy_, 1, 0.05f, 1), 1);
  EXPECT_EQ(pharmacy_->GetShelfSlot(1)->mCarriable->GetKind(), kaCarriable::kBedPrescription);
  EXPECT_TRUE(pharmacy_->GetShelfSlot(0)->mHighlight);
  pharmacy_->Update(0.05f);
  EXPECT_EQ(pharmacy_->GetAnimation(), kaActionPointPharmacy::kCounterIdle);
}

TEST_F(PharmacyTest, APatientLeavingMidSearchDropsItsItem) {
  // With another item queued the running search goes on for it.
  kaActionPointPharmacy::QueuePrescription(3, pharmacy_, 1);
  kaActionPointPharmacy::QueuePrescription(3, pharmacy_, 2);
  // 0.4 s at 4.8 frames a second is 1.92 frames, so the animation has left its first frame but is
  // far from its end.
  for (int i = 0; i < 40; ++i) pharmacy_->Update(0.01f);
  ASSERT_TRUE(pharmacy_->IsPlaying());
  const int index = pharmacy_->GetSequenceIndex();
  // An index above 0 is needed for the later comparison: only then does an index that has not
  // dropped show that the search was resumed.
  ASSERT_GT(index, 0);
  pharmacy_->OnPatientGone(1);
  // Losing its item ends the search at once, but the next one is taken up only by the following
  // Update.
  EXPECT_FALSE(pharmacy_->IsSearching());
  ASSERT_EQ(pharmacy_->GetProduction().size(), 1u);
  pharmacy_->Update(0.01f);
  EXPECT_TRUE(pharmacy_->IsSearching());
  EXPECT_GE(pharmacy_->GetSequenceIndex(), index);  // not started again
  // The rest of it runs at the slider factor once more: 1.27 s at 0.8 x 0.8.
  const int rest = UpdatesUntilShelved(pharmacy_, 0, 0.01f);
  // 8 - 1.92 = 6.08 frames are left, which is 1.2667 s at 4.8 frames a second. The resumed search
  // applies 0.8 again, so it takes about 158 updates.
  EXPECT_NEAR(float(rest), 1.2667f / 0.8f / 0.01f, 3.0f);
  EXPECT_EQ(Patient(pharmacy_, 0), 2);

  // Alone, the counter goes idle at once.
  kaActionPointPharmacy::QueuePrescription(3, pharmacy_, 3);
  for (int i = 0; i < 40; ++i) pharmacy_->Update(0.01f);
  pharmacy_->OnPatientGone(3);
  pharmacy_->Update(0.01f);
  EXPECT_FALSE(pharmacy_->IsSearching());
  EXPECT_EQ(pharmacy_->GetAnimation(), kaActionPointPharmacy::kCounterIdle);
  // The one item is patient 2's from the first half; patient 3's was dropped before it reached the
  // shelf.
  EXPECT_EQ(Filled(pharmacy_), 1);

  // Its prescriptions on the shelf and in the queue go too; others stay.
  kaActionPointPharmacy::QueuePrescription(3, pharmacy_, 4);
  kaActionPointPharmacy::QueueBedPrescription(3, pharmacy_, 2, 1);
  // Patient 2 has a prescription on the shelf and a bed prescription in production, behind patient
  // 4's. Both go, so patient 4's is the only item left.
  pharmacy_->OnPatientGone(2);
  EXPECT_EQ(Filled(pharmacy_), 0);
  ASSERT_EQ(pharmacy_->GetProduction().size(), 1u);
  EXPECT_EQ(GetCarriablePatient(pharmacy_->GetProduction().front().get()), 4);
}

TEST_F(PharmacyTest, AtMostOneToolboxAndOneCoffee) {
  for (int i = 0; i < 3; ++i) pharmacy_->RequestToolbox();
  // Five seconds are enough for more than one search, so a second toolbox would show up here if
  // the first did not hold it back.
  for (int i = 0; i < 10; ++i) pharmacy_->Update(0.5f);
  EXPECT_EQ(Count(kaCarriable::kToolbox), 1);
  // A request is used up when its toolbox is made, not when it is asked for: three requests less
  // one toolbox leave two waiting.
  EXPECT_EQ(pharmacy_->GetToolboxRequests(), 2);
  // In her hands it still counts.
  ASSERT_TRUE(nurse_->AddCarriable(pharmacy_->GetShelfSlot(0)->mCarriable));
  for (int i = 0; i < 10; ++i) pharmacy_->Update(0.5f);
  EXPECT_EQ(Count(kaCarriable::kToolbox), 1);
  // Used on a machine: the next one is made.
  ASSERT_NE(nurse_->TakeCarriableOfKind(kaCarriable::kToolbox), nullptr);
  for (int i = 0; i < 10; ++i) pharmacy_->Update(0.5f);
  EXPECT_EQ(Count(kaCarriable::kToolbox), 1);
  EXPECT_EQ(pharmacy_->GetToolboxRequests(), 1);
  // One on another floor's shelf counts as well.
  std::unique_ptr<kaCarriable> toolbox = std::move(pharmacy_->GetShelfSlot(0)->mCarriable);
  ASSERT_NE(toolbox, nullptr);
  ASSERT_TRUE(upper_->ShelveItem(toolbox));
  for (int i = 0; i < 10; ++i) pharmacy_->Update(0.5f);
  EXPECT_EQ(Count(kaCarriable::kToolbox), 1);
  // One call for each toolbox made. Two were made; carrying one or shelving it upstairs adds none.
  EXPECT_EQ(sound_->Count(L"Media\\Audio\\PrescriptionCall*3"), 2);

  kaActionPointPharmacy::QueueCoffee(pharmacy_);
  kaActionPointPharmacy::QueueCoffee(pharmacy_);
  // The first coffee is still in production, and that alone is enough to refuse the second.
  EXPECT_EQ(Count(kaCarriable::kCoffee), 1);
  for (int i = 0; i < 10; ++i) pharmacy_->Update(0.5f);
  kaActionPointPharmacy::QueueCoffee(pharmacy_);
  EXPECT_EQ(Count(kaCarriable::kCoffee), 1);
  // The first argument receives and the second gives: the coffee moves upstairs and still prevents
  // another.
  kaActionPointPharmacy::TakeShelfFrom(upper_, pharmacy_);
  kaActionPointPharmacy::QueueCoffee(pharmacy_);
  EXPECT_EQ(Count(kaCarriable::kCoffee), 1);
  kaActionPointPharmacy::QueueCoffee(nullptr);

  // A new stage throws toolboxes and coffee away, not prescriptions.
  std::unique_ptr<kaCarriable> kept = Prescription(6);
  ASSERT_TRUE(upper_->ShelveItem(kept));
  // The upper shelf now holds the toolbox, the coffee and the prescription; Reset leaves the last
  // one.
  upper_->Reset();
  EXPECT_EQ(Count(kaCarriable::kToolbox), 0);
  EXPECT_EQ(Count(kaCarriable::kCoffee), 0);
  EXPECT_EQ(Filled(upper_), 1);
  // One toolbox request was still waiting here, and Reset clears it as well.
  pharmacy_->Reset();
  EXPECT_EQ(pharmacy_->GetToolboxRequests(), 0);
}

TEST_F(PharmacyTest, AFullShelfDestroysNothing) {
  // The loops and slot numbers below rely on exactly three slots, so another count must stop the
  // test here.
  ASSERT_EQ(pharmacy_->GetShelfCount(), 3);
  for (int p = 0; p < 3; ++p) {
    auto item = Prescription(p);
    ASSERT_TRUE(pharmacy_->ShelveItem(item));
  }
  auto extra = Prescription(9);
  EXPECT_FALSE(pharmacy_->ShelveItem(extra));
  // A refused item stays in the caller's pointer; ShelveItem takes it only when it finds a slot.
  ASSERT_NE(extra, nullptr);

  // Production waits for a free slot...
  kaActionPointPharmacy::QueuePrescription(3, pharmacy_, 8);
  // Five seconds outlast the search, so what is missing is only a slot. The item stays in
  // production and its sound is held back until it is really shelved.
  for (int i = 0; i < 100; ++i) pharmacy_->Update(0.05f);
  ASSERT_EQ(pharmacy_->GetProduction().size(), 1u);
  EXPECT_EQ(sound_->Count(L"Media\\Audio\\PrescriptionNew.ogg"), 0);
  // ...and shelves it once the nurse took one.
  float x = 0, y = 0;
  ASSERT_TRUE(SlotHit(pharmacy_, 1, x, y));
  ASSERT_TRUE(pharmacy_->AddCheckBox(x, y));
  // Same order as on the nurse's path: the arrival serves the front entry of the pick-up queue,
  // then RemoveCheckBox drops that entry.
  pharmacy_->OnNurseArrived(nurse_.get());
  pharmacy_->RemoveCheckBox();
  EXPECT_EQ(nurse_->GetCarriedCount(), 1);
  // One short Update is enough because the search had already run to its end while the shelf was
  // full.
  pharmacy_->Update(0.05f);
  EXPECT_EQ(Patient(pharmacy_, 1), 8);
  EXPECT_TRUE(pharmacy_->GetProduction().empty());

  // A put-back stops at the full shelf: she keeps what does not fit.
  auto second = Prescription(7);
  ASSERT_TRUE(nurse_->AddCarriable(second));
  // She carries two items and this frees one slot, so the put-back can place just one of them and
  // the other stays in her hand.
  pharmacy_->GetShelfSlot(2)->mCarriable.reset();
  ASSERT_TRUE(pharmacy_->AddCheckBox(-1000.0f, -1000.0f));  // beside the shelf
  EXPECT_EQ(pharmacy_->GetPickups().back(), kaActionPointPharmacy::kPutBack);
  pharmacy_->OnNurseArrived(nurse_.get());
  EXPECT_EQ(Filled(pharmacy_), 3);
  EXPECT_EQ(nurse_->GetCarriedCount(), 1);
  EXPECT_EQ(sound_->Count(L"Media\\Audio\\PutBack.ogg"), 1);

  // A transfer onto a full counter leaves the items where they are.
  for (int p = 10; p < 13; ++p) {
    auto item = Prescription(p);
    ASSERT_TRUE(upper_->ShelveItem(item));
  }
  // The receiver is full with patients 10 to 12 while the giver keeps two, so all five items must
  // still be there after the transfer.
  pharmacy_->GetShelfSlot(0)->mCarriable.reset();
  kaActionPointPharmacy::TakeShelfFrom(upper_, pharmacy_);
  EXPECT_EQ(Filled(pharmacy_), 2);
  EXPECT_EQ(Filled(upper_), 3);
  // The pharmacist makes the handing-over gesture only if something moved.
  EXPECT_EQ(upper_->GetPharmacistAnimation(), kaActionPointPharmacy::kPharmacistIdle);
}

TEST_F(PharmacyTest, PickUpsQueueOncePerSlotAndFollowTheNurse) {
  auto first = Prescription(1);
  auto coffee = Item(kaCarriable::kCoffee);
  ASSERT_TRUE(pharmacy_->ShelveItem(first));
  ASSERT_TRUE(pharmacy_->ShelveItem(coffee));
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  ASSERT_TRUE(SlotHit(pharmacy_, 0, x0, y0));
  ASSERT_TRUE(SlotHit(pharmacy_, 1, x1, y1));
  EXPECT_FALSE(SlotHit(pharmacy_, 2, x1, y1));  // an empty slot is never hit
  // Looked up again so that x1 and y1 are sure to lie on slot 1, whatever the failed search for
  // slot 2 did with them.
  ASSERT_TRUE(SlotHit(pharmacy_, 1, x1, y1));

  EXPECT_TRUE(pharmacy_->AddCheckBox(x0, y0));
  EXPECT_FALSE(pharmacy_->AddCheckBox(x0, y0));  // queued once
  EXPECT_TRUE(pharmacy_->AddCheckBox(-1000.0f, -1000.0f));
  EXPECT_TRUE(pharmacy_->AddCheckBox(x1, y1));
  // Entries keep the click order, with the put-back between the two slots. Slot entries show a box
  // on the shelf, the put-back one shows a box on the counter itself.
  EXPECT_EQ(pharmacy_->GetPickups(), (std::deque<int>{0, kaActionPointPharmacy::kPutBack, 1}));
  EXPECT_EQ(pharmacy_->GetShelfBoxCount(), 2);
  EXPECT_EQ(pharmacy_->GetCheckBoxCount(), 1);
  pharmacy_->Update(0.5f);
  EXPECT_FLOAT_EQ(pharmacy_->GetShelfBox(0)->GetAlpha(), 1.0f);

  // Full hands leave the prescription; the coffee is drunk all the same.
  for (int p : {5, 6}) {
    auto item = Prescription(p);
    ASSERT_TRUE(nurse_->AddCarriable(item));
  }
  pharmacy_->OnNurseArrived(nurse_.get());
  EXPECT_FALSE(pharmacy_->GetShelfSlot(0)->IsEmpty());
  // The entry goes even though she could not take the item, so a pick-up that failed does not
  // block the ones behind it.
  pharmacy_->RemoveCheckBox();
  EXPECT_EQ(pharmacy_->GetShelfBoxCount(), 1);
  pharmacy_->RemoveCheckBox();  // the put-back entry: the counter's own box
  EXPECT_EQ(pharmacy_->GetCheckBoxCount(), 0);
  // Slot 1 is now at the front. Both her hands are still full, but AddCarriable accepts a coffee
  // without needing one.
  pharmacy_->OnNurseArrived(nurse_.get());
  EXPECT_TRUE(pharmacy_->GetShelfSlot(1)->IsEmpty());
  EXPECT_GT(nurse_->GetCoffeeTimeLeft(), 0.0f);
  pharmacy_->RemoveCheckBox();
  EXPECT_TRUE(pharmacy_->GetPickups().empty());
  pharmacy_->RemoveCheckBox();  // nothing queued: nothing happens
  for (int i = 0; i < 4; ++i) pharmacy_->Update(0.1f);
  EXPECT_FLOAT_EQ(pharmacy_->GetShelfBox(0)->GetAlpha(), 0.0f);

  // A slot emptied before she arrives gives nothing.
  ASSERT_TRUE(pharmacy_->AddCheckBox(x0, y0));
  pharmacy_->OnPatientGone(1);
  // Frees a hand, so that the unchanged count below comes from the empty slot and not from full
  // hands: two items less this one leave one.
  std::unique_ptr<kaCarriable> taken = nurse_->TakeCarriableOfKind(kaCarriable::kPrescription);
  pharmacy_->OnNurseArrived(nurse_.get());
  EXPECT_EQ(nurse_->GetCarriedCount(), 1);
}

TEST_F(PharmacyTest, ShelvesGatherOnTheFloorInViewExceptWhatSheIsFetching) {
  for (int p = 0; p < 3; ++p) {
    auto item = Prescription(p);
    ASSERT_TRUE(pharmacy_->ShelveItem(item));
  }
  float x = 0, y = 0;
  ASSERT_TRUE(SlotHit(pharmacy_, 1, x, y));
  ASSERT_TRUE(pharmacy_->AddCheckBox(x, y));
  kaActionPointPharmacy::TakeShelfFrom(upper_, pharmacy_);
  EXPECT_EQ(Filled(upper_), 2);
  // A slot with a queued pick-up is skipped by the transfer; otherwise she would arrive at an
  // empty slot. Of three items two move and this one stays.
  EXPECT_EQ(Patient(pharmacy_, 1), 1);  // the nurse is on her way to it
  EXPECT_EQ(Filled(pharmacy_), 1);
  EXPECT_EQ(upper_->GetPharmacistAnimation(), kaActionPointPharmacy::kPharmacistHandingOver);
  for (int i = 0; i < 40; ++i) upper_->Update(0.1f);
  EXPECT_EQ(upper_->GetPharmacistAnimation(), kaActionPointPharmacy::kPharmacistIdle);

  // The upper counter makes nothing itself.
  kaActionPointPharmacy::QueuePrescription(3, upper_, 5);
  upper_->RequestToolbox();
  for (int i = 0; i < 40; ++i) upper_->Update(0.1f);
  // The upper counter accepts the entry but four seconds of updates do not work on it; its two
  // filled slots are those from the transfer.
  EXPECT_EQ(upper_->GetProduction().size(), 1u);
  EXPECT_EQ(Filled(upper_), 2);
  EXPECT_EQ(Count(kaCarriable::kToolbox), 0);
}

TEST_F(PharmacyTest, PicturesAndMissingParts) {
  kaTextureEntry* wall = GetTextureManager()->GetTexture(L"Media\\Textures\\ap_pharmacy_upper.dds");
  pharmacy_->SetHospitalImage(wall);
  pharmacy_->SetSignImage(wall);
  pharmacy_->SetCounterImage(wall);
  using P = kaActionPointPharmacy;
  EXPECT_EQ(pharmacy_->GetPart(P::kHospitalPart).GetPicture()->GetTextureEntry(), wall);
  EXPECT_EQ(pharmacy_->GetPart(P::kFrontPart).GetPicture()->GetTextureEntry(), wall);
  EXPECT_EQ(pharmacy_->GetTextureEntry(), wall);
  EXPECT_GT(wall->GetReferenceCount(), 0);
  // Parts follow the counter.
  pharmacy_->SetPosition(200.0f, 250.0f);
  const kaLinkedPicture& back = pharmacy_->GetPart(P::kBackPart);
  // A part sits at the counter's position minus its own offset: with the counter at x = 200, an
  // offset of 30 would put it at 170.
  EXPECT_FLOAT_EQ(back.GetPicture()->GetX(), pharmacy_->GetX() - back.GetOffsetX());
  EXPECT_FLOAT_EQ(back.GetPicture()->GetY(), pharmacy_->GetY() - back.GetOffsetY());
  EXPECT_EQ(back.GetPicture()->GetCurrentFrame(), 1);
  pharmacy_->SetAlpha(0.25f);
  EXPECT_FLOAT_EQ(pharmacy_->GetPart(P::kPharmacist).GetPicture()->GetAlpha(), 0.25f);
  pharmacy_->SetVisible(false);
  EXPECT_FALSE(pharmacy_->GetPart(P::kFrontPart).GetPicture()->IsVisible());
  EXPECT_FALSE(pharmacy_->HitTest(pharmacy_->GetX(), pharmacy_->GetY()));

  // A counter the object file gave no parts works without them.
  kaActionPointPharmacy bare(11);
  // Cloning the bare counter checks that copying copes with missing parts too. The unique_ptr
  // keeps ownership; counter is only a typed view of it.
  std::unique_ptr<kaActionPoint> copy = bare.Clone(5);
  auto* counter = static_cast<kaActionPointPharmacy*>(copy.get());
  counter->SetVisible(true);
  counter->SetAlpha(0.5f);
  counter->SetPosition(10.0f, 10.0f);
  counter->SetLinkCount(2);
  counter->SetHospitalImage(wall);
  counter->SetSignImage(nullptr);
  counter->SetCounterImage(nullptr);
  EXPECT_FALSE(counter->HitTest(10.0f, 10.0f));
  kaActionPointPharmacy::QueuePrescription(3, counter, 1);
  // There is no animation to wait for, yet the prescription must still reach the shelf within
  // these five updates.
  for (int i = 0; i < 5; ++i) counter->Update(0.5f);
  EXPECT_EQ(Filled(counter), 1);
  counter->RenderAt(0.0f, 0.0f);
  // -1 stands for having no pharmacist at all, as opposed to the index of one of his animations.
  EXPECT_EQ(counter->GetPharmacistAnimation(), -1);
}

}  // namespace

namespace {

// The pack's counter drawn headless with two items on its shelf, one of them
// queued for the nurse.
class PharmacyPictureTest : public HeadlessWindow {
 protected:
  // Built on HeadlessWindow and not on StaffTest, so the tuning and the recording sound have to be
  // installed here, before the tables load.
  void SetUp() override {
    ASSERT_NE(GetEngine(), nullptr);
    HeadlessWindow::SetUp();
    staff_test::InstallTuning(staff_test::Tuning());
    InstallSoundForTest(std::make_unique<staff_test::RecordingSound>());
    ASSERT_TRUE(GetAnimationTable()->Load());
    ASSERT_TRUE(GetActionPointCatalogue()->Load());
  }
  // Everything that was installed or loaded is released while the window still exists; its own
  // TearDown comes last.
  void TearDown() override {
    DeleteActionPointCatalogue();
    DeleteAnimationTable();
    DeleteTextureManager();
    InstallSoundForTest(nullptr);
    SetGlobalsForTest(nullptr);
    HeadlessWindow::TearDown();
  }
};

TEST_F(PharmacyPictureTest, CounterShowsItsPartsShelfAndBoxes) {
  // No game or floor is made: the counter is updated and drawn entirely on its own.
  std::unique_ptr<kaActionPoint> point = GetActionPointCatalogue()->GetPrototype(11)->Clone(1);
  auto* counter = static_cast<kaActionPointPharmacy*>(point.get());
  counter->SetVisible(true);
  counter->SetPosition(400.0f, 300.0f);
  counter->Update(0.0f);
  Frame([&] { counter->Render(); });
  EXPECT_GT(LitPixels(), 2000);
  // Has to be a copy, because the next Frame draws over the buffer it is later compared with.
  const std::vector<uint32_t> bare = hge_->Test_GetFrame();

  std::unique_ptr<kaCarriable> prescription = std::make_unique<kaCarriableTreatment>(3, 0);
  std::unique_ptr<kaCarriable> coffee = std::make_unique<kaCarriable>(0, kaCarriable::kCoffee);
  ASSERT_TRUE(counter->ShelveItem(prescription));
  ASSERT_TRUE(counter->ShelveItem(coffee));
  kaCarriableContainer* slot = counter->GetShelfSlot(1);
  // The second click, 4 pixels higher, happens only if the first one queued nothing, so at most
  // one entry results.
  ASSERT_TRUE(counter->AddCheckBox(slot->GetX(), slot->GetY()) ||
              counter->AddCheckBox(slot->GetX(), slot->GetY() - 4.0f));
  // Half a second lets the check box fade in fully before the picture is taken.
  for (int i = 0; i < 5; ++i) counter->Update(0.1f);
  Frame([&] { counter->Render(); });
  // The items and the box show where the slots are.
  const std::vector<uint32_t>& shown = hge_->Test_GetFrame();
  int changed = 0;
  for (size_t i = 0; i < shown.size(); ++i) changed += shown[i] != bare[i];
  EXPECT_GT(changed, 300);
  const kaCarriableContainer* first = counter->GetShelfSlot(0);
  // The frame is stored row by row, so pixel (x, y) is at y * kW + x. A change there shows that
  // the item is drawn at its slot, not just somewhere on the counter.
  EXPECT_NE(shown[size_t(first->GetY()) * kW + size_t(first->GetX())],
            bare[size_t(first->GetY()) * kW + size_t(first->GetX())]);
  EXPECT_TRUE(SaveTestPicture(hge_->Test_GetFrame(), kW, kH, "pharmacy-counter.png"));
}

}  // namespace
