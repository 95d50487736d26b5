// The action point base: the slot protocol of a drag, the check-box queue,
// highlight and blink, cloning and placement, economics and availability.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actionpoints/kaActionPoint.h"
#include "assets/kaAnimationTable.h"
#include "assets/kaFontCache.h"
#include "assets/kaTextureManager.h"
#include "data/kaGlobals.h"
#include "patients/kaPatient.h"
#include "patients/kaPatientData.h"

namespace {

// The tests compute with these numbers. A check box gains 4 alpha per second and loses 2, so a
// quarter second of fading out takes off one half; the blink moves at 2 per second between 0.2 and
// 0.8.
const char kTuning[] =
    "<Globals>"
    "<kaActionPoint>"
    "<CheckBoxFadeInSpeed>4</CheckBoxFadeInSpeed>"
    "<CheckBoxFadeOutSpeed>2</CheckBoxFadeOutSpeed>"
    "<CheckBoxMaxCount>3</CheckBoxMaxCount>"
    "<MinBlinkFade>0.2</MinBlinkFade>"
    "<MaxBlinkFade>0.8</MaxBlinkFade>"
    "<BlinkSpeed>2</BlinkSpeed>"
    "</kaActionPoint>"
    "<kaPatient>"
    "<PatientMaxHealth>100</PatientMaxHealth><PatientMaxHearts>5</PatientMaxHearts>"
    "<PatientMaxId>20</PatientMaxId><MaxDragSpeed>100</MaxDragSpeed>"
    "<GotoPositionMoveSpeed>100</GotoPositionMoveSpeed>"
    "<GotoPositionMoveFadeIn>0.2</GotoPositionMoveFadeIn>"
    "<GotoPositionMoveFadeOut>0.2</GotoPositionMoveFadeOut>"
    "</kaPatient>"
    "</Globals>";

// Replaces the global tuning for the running test. The length excludes the terminating zero.
// Whoever calls this ends with SetGlobalsForTest(nullptr), in TearDown or in the test body.
void InstallTuning(const char* text) {
  SetGlobalsForTest(std::make_unique<kaGlobals>(text, std::char_traits<char>::length(text)));
}

// A point with every hook observable: each hook appends a letter to the log.
class kaTestPoint : public kaActionPoint {
 public:
  // Slot i is linked at (10 * i, 5), so slot 1 has x = 10; the clone test relies on that.
  explicit kaTestPoint(int slots = 1, int type = 2) : kaActionPoint(type) {
    mAcceptsDrops = true;
    mOwnsPatients = false;  // the tests own their patients
    SetLinkCount(slots);
    for (int i = 0; i < slots; ++i) SetLinkPoint(i, float(10 * i), 5.0f);
  }
  // Only the subclass's own field is copied here; everything else must come from the base's
  // cloning constructor, which is what the clone test checks. The log starts empty.
  kaTestPoint(const kaTestPoint& prototype, int instanceId)
      : kaActionPoint(prototype, instanceId), accepts(prototype.accepts) {}
  std::unique_ptr<kaActionPoint> Clone(int instanceId) const override {
    return std::make_unique<kaTestPoint>(*this, instanceId);
  }

  bool CanAcceptPatient(kaPatient*) override { return accepts; }
  void OnPatientAccepted(kaPatient*) override { log += 'A'; }
  void OnPatientPlaced(kaPatient*) override { log += 'P'; }
  void OnPatientReturned(kaPatient*) override { log += 'R'; }
  void OnPatientRemoved() override { log += 'X'; }

  // These setters open protected state of the base, so a test can put a point into a given
  // condition directly.
  void SetBusyFor(float seconds) { mTimer = seconds; }
  void SetBillValue(float bill) { mBill = bill; }
  void SetOwnsPatients(bool owns) { mOwnsPatients = owns; }
  void SetCapacity(int capacity) { mCheckBoxCapacity = capacity; }

  bool accepts = true;
  std::string log;
};

// The figure records a patient needs; ids the animation table lacks.
struct PatientRecords {
  kaPatientKind kind;
  kaPatientHead head;
  float balloon[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  int icons[36] = {};
};

// One function-local static serves every test patient, so the pointers handed to the base class
// stay valid until the program ends, however long a patient keeps them.
PatientRecords& Records() {
  static PatientRecords records;
  return records;
}

// A patient hit inside a 20 x 20 square about (hitX, hitY), whatever moves it.
class kaTestPatient : public kaPatient {
 public:
  kaTestPatient(int number, float hitX, float hitY)
      : kaPatient(number, &Records().kind, 0, hitX, hitY, &Records().head, Records().balloon,
                  Records().icons, nullptr),
        mHitX(hitX),
        mHitY(hitY) {}
  // Counts every test patient that dies, including those of the fixture, so a test that reads the
  // counter must reset it first.
  ~kaTestPatient() override { ++sDeleted; }
  // The square is half-open: with hitX 50 it covers x from 40 up to but not including 60. The
  // mirrored argument is recorded but does not change the answer.
  bool HitTestMirrored(float x, float y, bool mirrored) override {
    lastMirrored = mirrored;
    return x >= mHitX - 10 && x < mHitX + 10 && y >= mHitY - 10 && y < mHitY + 10;
  }
  bool lastMirrored = false;
  static int sDeleted;

 private:
  float mHitX, mHitY;
};
int kaTestPatient::sDeleted = 0;

// NewPatient is public because the lambdas of the case table call it through a plain
// ActionPointTest reference, where protected access would not compile.
class ActionPointTest : public ::testing::Test {
 public:
  // Owned by the fixture, so they outlive the points of the test body.
  kaTestPatient* NewPatient(int number, float x = 0.0f, float y = 0.0f) {
    mPatients.push_back(std::make_unique<kaTestPatient>(number, x, y));
    return mPatients.back().get();
  }

 protected:
  void SetUp() override { InstallTuning(kTuning); }
  void TearDown() override {
    // The patients go first, while the fonts, textures and globals still exist.
    mPatients.clear();
    DeleteFontCache();  // before the textures of its pages
    DeleteTextureManager();
    SetGlobalsForTest(nullptr);
  }

  std::vector<std::unique_ptr<kaTestPatient>> mPatients;
};

// --- The slot protocol --------------------------------------------------

// Each row prepares a target point and a patient, then drops the patient.
TEST_F(ActionPointTest, AcceptPatientRefusesOrPlaces) {
  struct Case {
    const char* name;
    int slots;
    // A plain function pointer, so the lambdas cannot capture and get all they need as arguments.
    // A failed ASSERT inside one leaves only the lambda; the row itself still runs on.
    void (*prepare)(kaTestPoint& point, ActionPointTest& test, kaPatient* patient);
    bool accepted;
  };
  const Case cases[] = {
      {"empty point", 1, [](kaTestPoint&, ActionPointTest&, kaPatient*) {}, true},
      {"invisible (not bought)", 1,
       [](kaTestPoint& p, ActionPointTest&, kaPatient*) { p.SetVisible(false); }, false},
      {"full", 1,
       [](kaTestPoint& p, ActionPointTest& t, kaPatient*) {
         ASSERT_TRUE(p.AcceptPatient(t.NewPatient(7)));
       },
       false},
      {"last free slot reserved by a drag", 2,
       [](kaTestPoint& p, ActionPointTest& t, kaPatient*) {
         // The two patients stand far enough apart that the press at (100, 100) can only hit the
         // second. Slot 0 is then held and slot 1 reserved, which leaves no room.
         ASSERT_TRUE(p.AcceptPatient(t.NewPatient(7, 0, 0)));
         ASSERT_TRUE(p.AcceptPatient(t.NewPatient(8, 100, 100)));
         ASSERT_NE(p.PickPatient(100, 100, true), nullptr);
       },
       false},
      {"busy", 1, [](kaTestPoint& p, ActionPointTest&, kaPatient*) { p.SetBusyFor(0.5f); }, false},
      {"busy timer run out", 1,
       [](kaTestPoint& p, ActionPointTest&, kaPatient*) {
         p.SetBusyFor(0.5f);
         // 0.6 seconds outlast the timer of 0.5; a zero-length update follows before the drop is
         // tried.
         p.Update(0.6f);
         p.Update(0.0f);
       },
       true},
      {"the patient just picked here", 2,
       [](kaTestPoint& p, ActionPointTest&, kaPatient* patient) {
         // With two slots, one is still free after the pick. The refusal therefore comes from this
         // being the picked patient and not from a lack of room.
         ASSERT_TRUE(p.AcceptPatient(patient));
         ASSERT_EQ(p.PickPatient(0, 0, true), patient);
       },
       false},
      {"the subclass says no", 1,
       [](kaTestPoint& p, ActionPointTest&, kaPatient*) { p.accepts = false; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kaTestPoint point(c.slots);
    point.SetPosition(200.0f, 100.0f);
    point.SetPatientNode(42);
    point.SetBillValue(25.0f);
    kaTestPatient* patient = NewPatient(3);
    c.prepare(point, *this, patient);
    // Count and bill are read after the preparation because that may already have seated and
    // billed this patient, as in the row that picks him up again. Only the effect of the drop
    // below is compared.
    const int before = point.GetPatientCount();
    const float bill = patient->GetBill();
    // The hover must give the same answer as the drop that follows. The log is cleared afterwards,
    // as the preparation may have left letters in it.
    point.DragOver(patient);
    EXPECT_EQ(point.IsHighlighted(), c.accepted) << "hover agrees with the drop";
    point.log.clear();

    EXPECT_EQ(point.AcceptPatient(patient), c.accepted);
    if (c.accepted) {
      EXPECT_EQ(point.GetPatientCount(), before + 1);
      // Slot 0 is right for each accepted row, since those rows use a single empty slot.
      EXPECT_EQ(point.GetPatient(0), patient);
      EXPECT_EQ(patient->GetCurrentActionPoint(), &point);
      EXPECT_EQ(patient->GetWalkNode(), 42);
      EXPECT_FLOAT_EQ(patient->GetBill(), bill + 25.0f);
      EXPECT_EQ(point.GetLastPatient(), 3);
      EXPECT_FALSE(point.IsHighlighted());
      // The acceptance hook runs before the placement hook, and each runs once.
      EXPECT_EQ(point.log, "AP");
    } else {
      EXPECT_EQ(point.GetPatientCount(), before);
      EXPECT_FLOAT_EQ(patient->GetBill(), bill);
      EXPECT_EQ(point.log, "");
    }
  }
}

// One drag from A to B, step by step, with every answer the floor relies on.
TEST_F(ActionPointTest, DragPickHoverAcceptConfirm) {
  kaTestPoint a(1), b(1);
  a.SetPosition(0.0f, 0.0f);
  b.SetPosition(300.0f, 0.0f);
  kaTestPatient* dragged = NewPatient(1, 50, 50);
  kaTestPatient* other = NewPatient(2, 60, 60);
  ASSERT_TRUE(a.AcceptPatient(dragged));

  EXPECT_EQ(a.PickPatient(500, 500, true), nullptr) << "a press beside every patient";
  // With false as the last argument the point only reports who is there: the slot stays filled and
  // nothing is reserved.
  EXPECT_EQ(a.PickPatient(50, 50, false), dragged) << "a look without taking";
  EXPECT_EQ(a.GetPickedSlot(), -1);
  EXPECT_EQ(a.GetPatient(0), dragged);

  ASSERT_EQ(a.PickPatient(50, 50, true), dragged);
  // A taken patient leaves the slot empty, but the point remembers slot index 0 and patient number
  // 1 until the pick is confirmed or returned.
  EXPECT_EQ(a.GetPatient(0), nullptr);
  EXPECT_EQ(a.GetPickedSlot(), 0);
  EXPECT_EQ(a.GetPickedNumber(), 1);
  EXPECT_EQ(dragged->GetCurrentActionPoint(), nullptr);

  // Hover: the source's reserved slot counts as taken, B would take it.
  a.DragOver(dragged);
  b.DragOver(dragged);
  EXPECT_FALSE(a.IsHighlighted());
  EXPECT_TRUE(b.IsHighlighted());
  b.ClearHighlight();
  EXPECT_FALSE(b.IsHighlighted());

  // While the drag lasts the one-slot source refuses everybody.
  EXPECT_FALSE(a.AcceptPatient(other));
  EXPECT_FALSE(a.AcceptPatient(dragged));

  ASSERT_TRUE(b.AcceptPatient(dragged));
  // Confirming comes after the target has accepted. It clears the source's reservation and must
  // leave the patient's link to B as it is, which the last check of this group covers.
  a.ConfirmPick(dragged);
  EXPECT_EQ(a.GetPickedSlot(), -1);
  EXPECT_EQ(a.GetPickedNumber(), -1);
  EXPECT_EQ(a.GetPatientCount(), 0);
  EXPECT_EQ(dragged->GetCurrentActionPoint(), &b);

  // The slot is free for good: the source accepts again, even the same one.
  EXPECT_TRUE(a.AcceptPatient(other));
  // The patient leaves B first, so that the refusal below can only come from A's single slot being
  // taken.
  b.RemovePatient(dragged);
  EXPECT_FALSE(a.AcceptPatient(dragged)) << "one slot, now held by the other patient";
}

TEST_F(ActionPointTest, CancelledDragReturnsToTheSameSlot) {
  kaTestPoint a(3);
  a.SetPosition(100.0f, 100.0f);
  // The centres are 30 apart and the hit squares 20 wide, so they do not overlap and the press at
  // 40 finds only the second patient.
  kaTestPatient* first = NewPatient(1, 10, 10);
  kaTestPatient* second = NewPatient(2, 40, 40);
  kaTestPatient* third = NewPatient(3, 70, 70);
  ASSERT_TRUE(a.AcceptPatient(first));
  ASSERT_TRUE(a.AcceptPatient(second));
  ASSERT_TRUE(a.AcceptPatient(third));
  ASSERT_EQ(a.PickPatient(40, 40, true), second);
  ASSERT_EQ(a.GetPickedSlot(), 1);

  // Slots 0 and 2 are held and slot 1 is reserved. A drop on the source is refused rather than
  // treated as a return; the caller has to cancel with ReturnPatient.
  EXPECT_FALSE(a.AcceptPatient(second)) << "dropped back where it came from";
  a.log.clear();
  a.ReturnPatient(second);
  // A return runs its own hook only, without the acceptance and placement hooks of a new drop.
  EXPECT_EQ(a.log, "R");
  EXPECT_EQ(a.GetPatient(1), second);
  EXPECT_EQ(second->GetCurrentActionPoint(), &a);
  EXPECT_EQ(a.GetPickedSlot(), -1);
  EXPECT_EQ(a.GetPickedNumber(), -1);
  EXPECT_EQ(a.GetPatientCount(), 3);

  // A second return, without a reserved slot, changes nothing.
  a.log.clear();
  a.ReturnPatient(first);
  EXPECT_EQ(a.log, "");
  EXPECT_EQ(a.GetPatient(0), first);
  EXPECT_EQ(a.GetPatient(1), second);
  EXPECT_EQ(a.GetPatientCount(), 3);
}

TEST_F(ActionPointTest, PickPrefersTheHigherSlotOnOverlap) {
  kaTestPoint a(2);
  // The squares cover 40 to 60 and 45 to 65, so the press at 53 lies in both and the slot order
  // decides.
  kaTestPatient* low = NewPatient(1, 50, 50);
  kaTestPatient* high = NewPatient(2, 55, 55);
  ASSERT_TRUE(a.AcceptPatient(low));
  ASSERT_TRUE(a.AcceptPatient(high));
  ASSERT_EQ(a.GetPatient(1), high);
  EXPECT_EQ(a.PickPatient(53, 53, true), high);
  EXPECT_EQ(a.GetPickedSlot(), 1);
  EXPECT_FALSE(high->lastMirrored);

  // A free slot below a reserved one takes the next drop; the reserved one
  // stays for the return.
  a.ConfirmPick(high);
  // Slot 0 is now reserved and slot 1 free, so the newcomer lands in slot 1 while slot 0 reads as
  // empty until its patient returns.
  ASSERT_EQ(a.PickPatient(50, 50, true), low);
  kaTestPatient* newcomer = NewPatient(3);
  EXPECT_TRUE(a.AcceptPatient(newcomer));
  EXPECT_EQ(a.GetPatient(1), newcomer);
  EXPECT_EQ(a.GetPatient(0), nullptr);
  a.ReturnPatient(low);
  EXPECT_EQ(a.GetPatient(0), low);
}

TEST_F(ActionPointTest, RemovePatientEmptiesItsSlotOnly) {
  kaTestPoint a(2);
  kaTestPatient* in = NewPatient(1, 0, 0);
  kaTestPatient* out = NewPatient(2);
  ASSERT_TRUE(a.AcceptPatient(in));
  a.log.clear();
  // Removing a patient who is not in any slot here runs no hook and changes no count.
  a.RemovePatient(out);
  EXPECT_EQ(a.log, "");
  EXPECT_EQ(a.GetPatientCount(), 1);
  a.RemovePatient(in);
  EXPECT_EQ(a.log, "X");
  EXPECT_EQ(a.GetPatientCount(), 0);
  EXPECT_EQ(in->GetCurrentActionPoint(), nullptr);
}

TEST_F(ActionPointTest, AnOwningPointDeletesItsSlotPatients) {
  // Patients of earlier tests have raised the counter too, so it starts from zero here.
  kaTestPatient::sDeleted = 0;
  {
    // The inner scope ends the point's life before the count is read. The patients are created
    // with new and not through the fixture, because the point deletes them.
    kaTestPoint a(2);
    a.SetOwnsPatients(true);
    ASSERT_TRUE(a.AcceptPatient(new kaTestPatient(1, 0, 0)));
    ASSERT_TRUE(a.AcceptPatient(new kaTestPatient(2, 30, 30)));
  }
  EXPECT_EQ(kaTestPatient::sDeleted, 2);
}

TEST_F(ActionPointTest, SlotConfigurationRejectsBadIndicesAndCounts) {
  kaTestPoint a(2);
  // A valid index is returned as it is; an index outside the slots gives -1 and writes nothing.
  EXPECT_EQ(a.SetLinkPoint(1, 3.0f, 4.0f), 1);
  EXPECT_EQ(a.SetLinkPoint(2, 9.0f, 9.0f), -1);
  EXPECT_EQ(a.SetLinkPoint(-1, 9.0f, 9.0f), -1);
  EXPECT_FALSE(a.SetLinkCount(-1));
  // A huge count is refused like a negative one, and the two existing slots with their link points
  // survive both attempts.
  EXPECT_FALSE(a.SetLinkCount(1 << 30));
  EXPECT_EQ(a.GetLinkCount(), 2);
  EXPECT_FLOAT_EQ(a.GetLinkPoint(1).x, 3.0f);

  ASSERT_TRUE(a.AcceptPatient(NewPatient(1)));
  EXPECT_FALSE(a.SetLinkCount(4)) << "a patient in a slot would be lost";
  // Resizing needs empty slots: once the only patient is out, the same call succeeds.
  a.RemovePatient(a.GetPatient(0));
  EXPECT_TRUE(a.SetLinkCount(4));
  EXPECT_EQ(a.GetLinkCount(), 4);
  EXPECT_EQ(a.GetPatientCount(), 0);

  kaTestPoint none(0);
  EXPECT_FALSE(none.AcceptPatient(NewPatient(2))) << "a point without slots";
}

// --- Hit test, clone, placement ----------------------------------------

TEST_F(ActionPointTest, HitTestWithoutSpriteUsesTheHalfOpenRectangle) {
  kaTestPoint a(1);
  // Until a hit rectangle is set, even the origin misses.
  EXPECT_FALSE(a.HitTest(0.0f, 0.0f)) << "rectangle still unset";
  a.SetHitRect(0.0f, 0.0f, 10.0f, 20.0f);
  EXPECT_TRUE(a.HitTest(0.0f, 0.0f));
  // The left and top edges belong to the rectangle, the right and bottom edges do not: (9.9, 19.9)
  // is inside, while x = 10 or y = 20 is outside.
  EXPECT_TRUE(a.HitTest(9.9f, 19.9f));
  EXPECT_FALSE(a.HitTest(10.0f, 5.0f));
  EXPECT_FALSE(a.HitTest(5.0f, 20.0f));
  a.SetVisible(false);
  EXPECT_FALSE(a.HitTest(5.0f, 5.0f));
}

TEST_F(ActionPointTest, CloneCopiesTheKindButSharesNothing) {
  kaTestPoint prototype(2, 17);
  prototype.SetPrice(500.0f);
  prototype.SetEnergy(3.0f);
  prototype.SetSalary(40.0f);
  prototype.SetMaintenance(7.0f);
  prototype.SetBillValue(60.0f);
  prototype.SetNurseNode(5);
  prototype.SetFloorOffset(1.0f, 2.0f);
  // Zeros differ from the unset value -1, so the check on the clone can tell a level that was not
  // copied from one that was.
  prototype.ReadMinHospitalLevel(L"0 0 0 0 0 0 0");
  // Set away from its default of true, so that the copied value shows in the clone.
  prototype.accepts = false;

  std::unique_ptr<kaActionPoint> clone = prototype.Clone(31);
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->GetId(), 31);
  EXPECT_EQ(prototype.GetId(), 0);
  EXPECT_EQ(clone->GetType(), 17);
  EXPECT_EQ(clone->GetKind(), kaMouseDriven::kKindActionPoint);
  EXPECT_FLOAT_EQ(clone->GetPrice(), 500.0f);
  EXPECT_FLOAT_EQ(clone->GetEnergy(), 3.0f);
  EXPECT_FLOAT_EQ(clone->GetSalary(), 40.0f);
  EXPECT_FLOAT_EQ(clone->GetMaintenance(), 7.0f);
  EXPECT_FLOAT_EQ(clone->GetBill(), 60.0f);
  EXPECT_EQ(clone->GetNurseNode(), 5);
  EXPECT_FLOAT_EQ(clone->GetFloorOffsetY(), 2.0f);
  EXPECT_FALSE(static_cast<kaTestPoint&>(*clone).accepts);
  for (int h = 0; h < kaActionPoint::kHospitalCount; ++h) {
    EXPECT_EQ(clone->GetMinHospitalLevel(h), -1) << "availability stays with the prototype";
  }
  EXPECT_EQ(clone->GetLinkCount(), 2);
  EXPECT_FLOAT_EQ(clone->GetLinkPoint(1).x, 10.0f);
  // Writing to the clone's slot and reading the prototype's shows that the two have separate slot
  // arrays.
  clone->SetLinkPoint(1, 99.0f, 99.0f);
  EXPECT_FLOAT_EQ(prototype.GetLinkPoint(1).x, 10.0f);

  // A prototype in the middle of a drag hands neither its patients nor the
  // reservation to its clones.
  prototype.accepts = true;
  ASSERT_TRUE(prototype.AcceptPatient(NewPatient(1, 0, 0)));
  ASSERT_NE(prototype.PickPatient(0, 0, true), nullptr);
  // Slot 0 is reserved by the pick and slot 1 now holds a patient, so the prototype has both kinds
  // of state that a clone must not receive.
  ASSERT_TRUE(prototype.AcceptPatient(NewPatient(2)));
  std::unique_ptr<kaActionPoint> second = prototype.Clone(32);
  EXPECT_EQ(second->GetPatientCount(), 0);
  EXPECT_EQ(second->GetPickedSlot(), -1);
  EXPECT_EQ(second->GetPickedNumber(), -1);
  EXPECT_EQ(second->GetSoundHandle(), 0u);
}

TEST_F(ActionPointTest, CopyPlacementHandsOverThePlace) {
  kaTestPoint empty(1, 0), machine(1, 3);
  empty.SetFloorOffset(10.0f, 5.0f);
  machine.SetFloorOffset(-4.0f, 2.0f);
  empty.SetPosition(100.0f, 200.0f);
  // The position read back includes the floor offset: 100 + 10 and 200 + 5.
  EXPECT_FLOAT_EQ(empty.GetX(), 110.0f);
  EXPECT_FLOAT_EQ(empty.GetY(), 205.0f);
  empty.SetHitRect(1.0f, 2.0f, 3.0f, 4.0f);
  empty.SetNurseNode(8);
  empty.SetPatientNode(9);
  empty.SetFloor(2);
  ASSERT_TRUE(empty.AddCheckBox(0, 0));
  ASSERT_TRUE(empty.AddCheckBox(0, 0));

  empty.CopyPlacementTo(&machine);
  // The place is handed over without the giver's offset, and the receiver adds its own: 100 - 4 =
  // 96 and 200 + 2 = 202.
  EXPECT_FLOAT_EQ(machine.GetX(), 96.0f);
  EXPECT_FLOAT_EQ(machine.GetY(), 202.0f);
  EXPECT_TRUE(machine.IsHitRectSet());
  EXPECT_FLOAT_EQ(machine.GetHitRect().x2, 3.0f);
  EXPECT_EQ(machine.GetNurseNode(), 8);
  EXPECT_EQ(machine.GetPatientNode(), 9);
  EXPECT_EQ(machine.GetFloor(), 2);
  EXPECT_EQ(machine.GetCheckBoxCount(), 2);

  // A replacement with a shorter queue never counts beyond its own boxes.
  kaTestPoint small(1, 5);
  // Room for one box while the giver has two queued, so the copied count has to be cut to 1.
  small.SetCapacity(1);
  empty.CopyPlacementTo(&small);
  EXPECT_EQ(small.GetCheckBoxCount(), 1);
  // The second removal finds an empty queue and must not push the count below zero; otherwise the
  // single box would later admit two additions.
  small.RemoveCheckBox();
  small.RemoveCheckBox();
  EXPECT_EQ(small.GetCheckBoxCount(), 0);
  EXPECT_TRUE(small.AddCheckBox(0, 0));
  EXPECT_FALSE(small.AddCheckBox(0, 0));
}

// --- Check boxes ----------------------------------------------------------

TEST_F(ActionPointTest, CheckBoxQueueFillsAndEmptiesFromTheLast) {
  kaTestPoint a(1);
  a.SetPosition(400.0f, 300.0f);
  a.SetCheckBoxOffset(5.0f, 7.0f);
  EXPECT_EQ(a.GetCheckBox(0), nullptr) << "no boxes before first use";
  a.RemoveCheckBox();
  EXPECT_EQ(a.GetCheckBoxCount(), 0) << "nothing queued, nothing removed";
  ASSERT_EQ(a.GetCheckBoxCapacity(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(a.AddCheckBox(0, 0)) << i;
  EXPECT_FALSE(a.AddCheckBox(0, 0)) << "a fourth click is refused";
  EXPECT_EQ(a.GetCheckBoxCount(), 3);

  // Two side by side, the third centred below them.
  kaObjectAnimation* box0 = a.GetCheckBox(0);
  // The frame size is read from the box itself, so the expected layout holds for whatever size it
  // has.
  const float w = box0->GetFrameWidth(), h = box0->GetFrameHeight();
  // The offsets are subtracted from the point's position. With a frame of 40 x 40, box 0 is at x =
  // 405, box 1 at 385 and box 2 midway at 395; box 0 has y = 303 and box 2 has y = 283.
  EXPECT_FLOAT_EQ(box0->GetX(), 400.0f - (w * 0.5f * -0.5f + 5.0f));
  EXPECT_FLOAT_EQ(box0->GetY(), 300.0f - (h * 0.5f * -0.5f + 7.0f));
  EXPECT_FLOAT_EQ(a.GetCheckBox(1)->GetX(), 400.0f - (w * 0.25f + 5.0f));
  EXPECT_FLOAT_EQ(a.GetCheckBox(2)->GetX(), 400.0f - 5.0f);
  EXPECT_FLOAT_EQ(a.GetCheckBox(2)->GetY(), 300.0f - (h * 0.25f + 7.0f));
  EXPECT_EQ(box0->GetCurrentFrame(), 1);

  // One second at speed 4 would overshoot, so the alpha has to stop at 1.
  a.Update(1.0f);  // fade-in speed 4: every box is shown
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(a.GetCheckBox(i)->GetAlpha(), 1.0f) << i;

  a.RemoveCheckBox();
  a.RemoveCheckBox();
  // Both removed boxes fade at the same time: 1 - 0.25 * 2 = 0.5. Box 0 is still queued and keeps
  // full alpha.
  a.Update(0.25f);  // fade-out speed 2: halfway
  EXPECT_FLOAT_EQ(a.GetCheckBox(0)->GetAlpha(), 1.0f);
  EXPECT_NEAR(a.GetCheckBox(1)->GetAlpha(), 0.5f, 1e-4f);
  EXPECT_NEAR(a.GetCheckBox(2)->GetAlpha(), 0.5f, 1e-4f);

  EXPECT_TRUE(a.AddCheckBox(0, 0)) << "box 1 fades in again";
  // Box 1 climbs from 0.5 by 0.25 * 4 and is capped at 1, while box 2 goes on down from 0.5 to 0.
  a.Update(0.25f);
  EXPECT_FLOAT_EQ(a.GetCheckBox(1)->GetAlpha(), 1.0f);
  EXPECT_FLOAT_EQ(a.GetCheckBox(2)->GetAlpha(), 0.0f);
  EXPECT_EQ(a.GetCheckBoxCount(), 2);
}

TEST_F(ActionPointTest, ABoxDoneAndQueuedAgainAtOnceStaysShown) {
  kaTestPoint a(1);
  ASSERT_TRUE(a.AddCheckBox(0, 0));
  a.Update(1.0f);
  // No update runs between removal and addition, so the new box has to cancel the pending
  // fade-out. Left running, that fade would bring the alpha to 0 within the second below.
  a.RemoveCheckBox();
  ASSERT_TRUE(a.AddCheckBox(0, 0));
  a.Update(1.0f);
  EXPECT_FLOAT_EQ(a.GetCheckBox(0)->GetAlpha(), 1.0f);
}

// A plain TEST without the fixture, so it installs its own tuning and clears it at the end. The
// tuned 5 is cut to 3, the number of boxes the layout has places for.
TEST(ActionPointTuning, CheckBoxCapacityIsClampedToTheLayout) {
  InstallTuning(
      "<Globals><kaActionPoint><CheckBoxMaxCount>5</CheckBoxMaxCount>"
      "</kaActionPoint></Globals>");
  kaTestPoint a(1);
  EXPECT_EQ(a.GetCheckBoxCapacity(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(a.AddCheckBox(0, 0));
  EXPECT_FALSE(a.AddCheckBox(0, 0));
  SetGlobalsForTest(nullptr);
}

// A count of -2 becomes a capacity of 0. Adding is refused, and removing or updating with no boxes
// leaves the count at 0.
TEST(ActionPointTuning, NegativeCheckBoxCapacityQueuesNothing) {
  InstallTuning(
      "<Globals><kaActionPoint><CheckBoxMaxCount>-2</CheckBoxMaxCount>"
      "</kaActionPoint></Globals>");
  kaTestPoint a(1);
  EXPECT_EQ(a.GetCheckBoxCapacity(), 0);
  EXPECT_FALSE(a.AddCheckBox(0, 0));
  a.RemoveCheckBox();
  a.Update(0.1f);
  EXPECT_EQ(a.GetCheckBoxCount(), 0);
  SetGlobalsForTest(nullptr);
}

// --- Blink ----------------------------------------------------------------

TEST_F(ActionPointTest, BlinkSwingsBetweenTheTunedAlphasAndStopsAtOne) {
  kaTestPoint a(1);
  a.SetBlink(true);
  EXPECT_TRUE(a.IsBlinking());
  // Blinking starts from 0, below the tuned minimum; only later swings stay between 0.2 and 0.8.
  EXPECT_FLOAT_EQ(a.GetAlpha(), 0.0f);
  a.Update(0.0f);  // the first fade starts upwards
  // 0.2 seconds at speed 2 give 0.4. The next 0.3 seconds would reach 1.0, but the fade ends at
  // 0.8.
  a.Update(0.2f);
  EXPECT_NEAR(a.GetAlpha(), 0.4f, 1e-4f);
  a.Update(0.3f);  // reaches 0.8
  EXPECT_NEAR(a.GetAlpha(), 0.8f, 1e-4f);
  a.Update(0.1f);  // the next one goes down
  a.Update(0.1f);
  // Only bounds are checked here: two steps of 0.1 at speed 2 take off at most 0.4, which stays
  // above the minimum whether or not the first step merely starts the fade.
  EXPECT_LT(a.GetAlpha(), 0.8f);
  EXPECT_GT(a.GetAlpha(), 0.2f);

  a.SetBlink(false);
  // Switching off restores full alpha at once and drops the fade, so a later update has nothing
  // left to move.
  EXPECT_FLOAT_EQ(a.GetAlpha(), 1.0f);
  EXPECT_EQ(a.GetFade(), nullptr);
  a.Update(0.5f);
  EXPECT_FLOAT_EQ(a.GetAlpha(), 1.0f);
  EXPECT_FALSE(a.IsBlinking());
}

// --- Animations -----------------------------------------------------------

TEST_F(ActionPointTest, PlayAnimationReplaysOnlyWhatShould) {
  kaAnimationTable* table = GetAnimationTable();
  ASSERT_TRUE(table->ParseAnimation(L"9001 4 4 1 ap_test.dds 10 0 0 4 0 1 2 3"));  // once
  ASSERT_TRUE(table->ParseAnimation(L"9002 4 4 1 ap_test.dds 10 0 1 2 1 2"));      // looping
  kaTestPoint a(1);
  ASSERT_TRUE(
      a.SetImage(GetTextureManager()->GetTexture(L"Media\\Textures\\ap_test.dds"), 4, 4, 1, 2));
  EXPECT_EQ(a.GetCurrentFrame(), 2);
  EXPECT_EQ(a.GetAnimation(), -1);

  // SetAnimation records the id without starting it, so the PlayAnimation below sees no change of
  // id and leaves the play-once animation at rest.
  a.SetAnimation(9001);
  EXPECT_EQ(a.GetAnimation(), 9001);
  EXPECT_FALSE(a.IsPlaying()) << "set, not started";
  a.PlayAnimation(9001);
  EXPECT_FALSE(a.IsPlaying()) << "the same id does not start a play-once animation";
  // Resetting the id to -1 makes the next call a change of animation, and that starts it.
  a.SetAnimation(-1);
  a.PlayAnimation(9001);
  ASSERT_TRUE(a.IsPlaying());
  a.Update(1.0f);
  EXPECT_FALSE(a.IsPlaying());
  EXPECT_EQ(a.GetCurrentFrame(), 3);
  a.PlayAnimation(9001);
  EXPECT_FALSE(a.IsPlaying()) << "an ended play-once animation stays on its last frame";
  EXPECT_EQ(a.GetCurrentFrame(), 3);

  // Going through another id makes 9001 new again, so it plays from frame 0 although it had ended
  // before.
  a.PlayAnimation(9002);
  a.PlayAnimation(9001);
  EXPECT_TRUE(a.IsPlaying()) << "another id and back replays it";
  EXPECT_EQ(a.GetCurrentFrame(), 0);

  a.PlayAnimation(9002);
  // Here the id stays the same, yet the call restarts it: unlike a play-once animation, a looping
  // one that stands still is started again.
  a.Stop();
  a.PlayAnimation(9002);
  EXPECT_TRUE(a.IsPlaying()) << "a stopped looping animation starts again";
}

TEST_F(ActionPointTest, SetImageRefusesAnEmptyGrid) {
  kaTestPoint a(1);
  kaTextureEntry* texture = GetTextureManager()->GetTexture(L"Media\\Textures\\ap_test.dds");
  // The first three calls each set a different number to zero and the fourth passes no texture.
  // Each is refused, and the point is left without a texture.
  EXPECT_FALSE(a.SetImage(texture, 4, 0, 1, 0));
  EXPECT_FALSE(a.SetImage(texture, 4, 4, 0, 0));
  EXPECT_FALSE(a.SetImage(texture, 0, 4, 1, 0));
  EXPECT_FALSE(a.SetImage(nullptr, 4, 4, 1, 0));
  EXPECT_EQ(a.GetTextureEntry(), nullptr);
  // Start frame 9 does not exist in this small grid, so the call succeeds but falls back to frame
  // 0.
  ASSERT_TRUE(a.SetImage(texture, 4, 2, 2, 9));
  EXPECT_EQ(a.GetCurrentFrame(), 0) << "a start frame beyond the sheet";
  EXPECT_EQ(a.GetColumns(), 2);
  EXPECT_FALSE(a.IsPlaying());
  EXPECT_EQ(a.GetFlags(), kaObjectAnimation::kForwardLoop);
  EXPECT_FLOAT_EQ(a.GetFrameTime(), 1.0f);
}

// --- Availability ---------------------------------------------------------

TEST_F(ActionPointTest, AvailabilityPerHospitalAndStage) {
  kaTestPoint a(1);
  // Before any text is read, hospital 0 is closed at each of the nine stages.
  for (int stage = 1; stage <= 9; ++stage) EXPECT_FALSE(a.IsAvailable(0, stage));
  // The levels count from 0 and the stages from 1, so level 2 opens at stage 3, level 0 at stage 1
  // and level 8 at stage 9. A level of -1 never opens.
  a.ReadMinHospitalLevel(L"2 -1 0 8");
  struct Case {
    int hospital, stage;
    bool available;
  } cases[] = {
      {0, 1, false},  {0, 2, false}, {0, 3, true},     {0, 9, true},  // from stage 3 on
      {1, 1, false},  {1, 9, false},                                  // never
      {2, 1, true},   {3, 8, false}, {3, 9, true},                    // from the first / last
      {4, 5, false},                                                  // not in the text: -1
      {-1, 5, false}, {7, 5, false}, {1000, 5, false},                // no such hospital
  };
  for (const Case& c : cases) {
    EXPECT_EQ(a.IsAvailable(c.hospital, c.stage), c.available)
        << "hospital " << c.hospital << " stage " << c.stage;
  }
  // Neither a null text nor one that starts with a non-number may overwrite the levels read
  // before.
  a.ReadMinHospitalLevel(nullptr);
  a.ReadMinHospitalLevel(L"x 3");
  EXPECT_EQ(a.GetMinHospitalLevel(0), 2) << "an unreadable text changes nothing";
}

}  // namespace
