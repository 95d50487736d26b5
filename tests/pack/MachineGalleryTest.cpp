// A look by eye at the pack's machines as the game draws them: each machine
// from the object file with a real patient in the posture the machine holds
// it in, in its idle, working, broken and highlighted animations (overlays
// over the patient, hidden patients left out), saved as pictures in the build
// tree. On the way every animation a machine plays is found in the table.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "../floor/FloorTestUtil.h"
#include "TestPictures.h"
#include "actionpoints/kaActionPointBed.h"
#include "actionpoints/kaActionPointCatalogue.h"
#include "actionpoints/kaActionPointDentist.h"
#include "assets/kaAnimationTable.h"
#include "assets/kaTextureManager.h"

namespace {

enum class Hold { kStanding, kSeated, kLying };

struct Machine {
  int type;
  Hold hold;
  bool mirrored;
  int idle, busy, broken, highlighted;  // animation ids; -1: none of its own
  int overlay;                          // shown over the patient while busy; -1 none
  int secondOverlay;                    // a later phase of the overlay; -1 none
  bool hiddenWhileBusy;                 // the busy picture shows its own patient
  bool patientBehind;                   // drawn before the machine
  int lateBusy;                         // the second half's animation, patient hidden; -1 none
};

const Machine kMachines[] = {
    {3, Hold::kStanding, false, 1, 2, 3, 4, -1, -1, true, true, -1},         // X-ray
    {17, Hold::kSeated, false, 19, 20, 21, 22, -1, -1, true, false, -1},     // CAT
    {23, Hold::kLying, true, 43, 44, 46, 47, 45, -1, false, false, -1},      // baby scan
    {25, Hold::kLying, false, 52, 53, 56, 57, 54, 55, false, false, -1},     // cardiology
    {31, Hold::kStanding, false, 62, -1, 64, 65, 63, -1, false, false, -1},  // ultrasound
    {19, Hold::kStanding, false, 23, 24, 26, 27, -1, -1, false, false, 25},  // treadmill
    {20, Hold::kLying, false, 28, 29, 31, 32, 30, -1, false, false, -1},     // eyes
    {21, Hold::kLying, true, 33, 34, 35, 36, -1, -1, false, false, -1},      // psychiatry
    {22, Hold::kStanding, false, 37, 38, 40, 41, 39, -1, false, false, -1},  // chemotherapy
    {24, Hold::kSeated, true, 48, 49, 50, 51, -1, -1, false, false, -1},     // dentist
    {26, Hold::kSeated, false, 58, 59, 60, 61, -1, -1, true, false, -1},     // operation
    {4, Hold::kLying, false, 5, 6, 7, 8, -1, -1, false, false, -1},  // couch (7: left dirty)
};

class MachineGallery : public FloorFixture {
 protected:
  // The patients go before the pictures they hold.
  void TearDown() override {
    patients_.clear();
    FloorFixture::TearDown();
  }
  std::unique_ptr<kaActionPoint> Make(int type, float x, float y) {
    kaActionPoint* prototype = GetActionPointCatalogue()->GetPrototype(type);
    if (!prototype) return nullptr;
    std::unique_ptr<kaActionPoint> point = prototype->Clone(100 + type);
    point->SetPosition(x, y);
    point->SetVisible(true);
    return point;
  }
  // A patient of the given kind in the point's slot 0, held as the point
  // holds it; kept by the fixture.
  kaPatient* Seat(kaActionPoint& point, Hold hold, bool mirrored, int kind) {
    kaCourseEntry course;
    course.startHealth = 100.0f;
    kaPatient* patient = GetPatientFactory()->CreatePatientOfKind(kind, course, false);
    if (!patient) return nullptr;
    patients_.emplace_back(patient);
    const kaActionPoint::LinkPoint& link = point.GetLinkPoint(0);
    patient->SetPosition(point.GetX() - link.x, point.GetY() - link.y);
    const int posture = hold == Hold::kStanding ? 1 : hold == Hold::kSeated ? 3 : 4;
    const int body = hold == Hold::kStanding ? 8 : hold == Hold::kSeated ? 4 : 5;
    patient->SetPosture(posture);
    patient->SetBodyAnimation(body);
    patient->SetMirrored(mirrored, false);
    patient->Update(0.0f);
    return patient;
  }
  // Shows entry `share` (0 first .. 1 last) of animation id's sequence.
  static bool Show(kaObjectAnimation& object, int id, double share) {
    const kaAnimationInfo* info = GetAnimationTable()->GetAnimation(id);
    if (!info || info->sequence.empty()) return false;
    if (!GetAnimationTable()->ApplyAnimation(id, &object)) return false;
    const size_t last = info->sequence.size() - 1;
    object.SetFrame(info->sequence[size_t(share * double(last) + 0.5)]);
    return true;
  }
  // Saves the frame drawn by draw as name.
  template <typename Draw>
  void Save(const char* name, Draw draw) {
    Frame([&] {
      hge_->Gfx_Clear(0xFFE9E4DAu);
      draw();
    });
    EXPECT_TRUE(SaveTestPicture(hge_->Test_GetFrame(), kW, kH, name));
  }
  std::vector<std::unique_ptr<kaPatient>> patients_;
};

// Columns: idle with a patient, working early and late, broken, highlighted.
TEST_F(MachineGallery, MachinesWithTheirPatientsInEveryState) {
  const int perPicture = 4;
  const int count = int(std::size(kMachines));
  for (int first = 0; first < count; first += perPicture) {
    std::vector<std::unique_ptr<kaActionPoint>> points;
    std::vector<std::unique_ptr<kaObjectAnimation>> overlays;
    struct Drawn {
      kaActionPoint* point;
      kaPatient* patient;  // null: none drawn
      bool behind;
      kaObjectAnimation* overlay;
    };
    std::vector<Drawn> drawn;
    for (int i = first; i < first + perPicture && i < count; ++i) {
      const Machine& m = kMachines[i];
      SCOPED_TRACE(m.type);
      const float y = 80.0f + 148.0f * float(i - first);
      for (int column = 0; column < 5; ++column) {
        const float x = 85.0f + 158.0f * float(column);
        auto point = Make(m.type, x, y);
        ASSERT_NE(point, nullptr);
        const bool busy = column == 1 || column == 2;
        const bool late = column == 2 && m.lateBusy >= 0;
        const int id = column == 0   ? m.idle
                       : late        ? m.lateBusy
                       : busy        ? (m.busy >= 0 ? m.busy : m.idle)
                       : column == 3 ? (m.broken >= 0 ? m.broken : m.idle)
                                     : m.highlighted;
        EXPECT_TRUE(Show(*point, id, column == 2 ? 0.6 : column == 3 ? 1.0 : 0.0)) << id;
        kaPatient* patient = nullptr;
        if (column != 3 && !(busy && m.hiddenWhileBusy) && !late) {
          patient = Seat(*point, m.hold, m.mirrored, (i + column) % 4);
        }
        kaObjectAnimation* overlay = nullptr;
        const int overlayId = column == 2 && m.secondOverlay >= 0 ? m.secondOverlay : m.overlay;
        if (busy && overlayId >= 0) {
          std::unique_ptr<kaObjectAnimation> o =
              GetAnimationTable()->CreateAnimation(x, y, overlayId);
          EXPECT_NE(o, nullptr) << overlayId;
          if (o) {
            Show(*o, overlayId, column == 2 ? 0.4 : 0.2);
            overlay = o.get();
            overlays.push_back(std::move(o));
          }
        }
        drawn.push_back({point.get(), patient, m.patientBehind, overlay});
        points.push_back(std::move(point));
      }
    }
    char name[64];
    std::snprintf(name, sizeof name, "machines-%d.png", first / perPicture + 1);
    Save(name, [&] {
      for (const Drawn& d : drawn) {
        if (d.patient && d.behind) d.patient->RenderAt(0, 0);
        d.point->kaActionPoint::RenderAt(0, 0);
        if (d.patient && !d.behind) d.patient->RenderAt(0, 0);
        if (d.overlay) d.overlay->RenderAt(0, 0);
      }
    });
    patients_.clear();
  }
}

// The bed as it draws itself: made with a patient under the cover frame, the
// monitor beside it watching or beating, a bed treatment's drip behind it;
// left dirty; the sheets fading as the nurse takes them; highlighted.
TEST_F(MachineGallery, TheBedInItsFrames) {
  auto* prototype = dynamic_cast<kaActionPointBed*>(GetActionPointCatalogue()->GetPrototype(1));
  ASSERT_NE(prototype, nullptr);
  kaTextureEntry* sheets = GetTextureManager()->GetTexture(L"Media\\Textures\\montage_camas.dds");
  ASSERT_NE(sheets, nullptr);
  struct Shot {
    int frame;     // the bed's frame under the patient
    bool patient;  // a patient lies in it, the cover frame over it
    int monitor;   // frame of picture 0
    int drip;      // info picture 1-4 shown behind the bed, 0 none
    int dripFrame;
    float sheetsAlpha;  // the dirty sheet fading over it, 0 none
  };
  const Shot shots[] = {{1, true, 4, 0, 0, 0},  {1, true, 2, 4, 1, 0},     {1, true, 3, 1, 2, 0},
                        {2, false, 4, 0, 0, 0}, {1, false, 4, 0, 0, 0.5f}, {4, false, 4, 0, 0, 0},
                        {0, false, 4, 2, 0, 0}, {1, true, 2, 3, 1, 0}};
  std::vector<std::unique_ptr<kaActionPoint>> beds;
  std::vector<std::unique_ptr<kaObjectAnimation>> extras;
  struct Drawn {
    kaActionPoint* bed;
    kaObjectAnimation* drip;
    kaObjectAnimation* monitor;
    kaObjectAnimation* sheets;
    kaPatient* patient;
  };
  std::vector<Drawn> drawn;
  for (size_t i = 0; i < std::size(shots); ++i) {
    const Shot& s = shots[i];
    const float x = 100.0f + 200.0f * float(i % 4), y = 160.0f + 280.0f * float(i / 4);
    auto bed = Make(1, x, y);
    ASSERT_NE(bed, nullptr);
    bed->SetFrame(s.frame);
    Drawn d{bed.get(), nullptr, nullptr, nullptr, nullptr};
    auto linked = [&](int index, int frame) -> kaObjectAnimation* {
      const kaLinkedPicture& picture = prototype->GetInfoPicture(index);
      if (!picture.GetPicture()) return nullptr;
      auto copy = std::make_unique<kaObjectAnimation>(*picture.GetPicture());
      copy->SetPosition(x - picture.GetOffsetX(), y - picture.GetOffsetY());
      copy->SetVisible(true);
      copy->SetFrame(frame);
      extras.push_back(std::move(copy));
      return extras.back().get();
    };
    d.monitor = linked(0, s.monitor);
    EXPECT_NE(d.monitor, nullptr);
    if (s.drip > 0) {
      d.drip = linked(s.drip, s.dripFrame);
      EXPECT_NE(d.drip, nullptr) << s.drip;
    }
    if (s.sheetsAlpha > 0) {
      extras.push_back(std::make_unique<kaObjectAnimation>(sheets, x, y, 1.0f, 6, 3, 2));
      d.sheets = extras.back().get();
      d.sheets->SetFrame(5);
      d.sheets->SetAlpha(s.sheetsAlpha);
    }
    if (s.patient) d.patient = Seat(*bed, Hold::kLying, false, int(i) % 6);
    drawn.push_back(d);
    beds.push_back(std::move(bed));
  }
  Save("machines-bed.png", [&] {
    for (const Drawn& d : drawn) {
      if (d.drip) d.drip->RenderAt(0, 0);
      d.bed->kaActionPoint::RenderAt(0, 0);
      if (d.sheets) d.sheets->RenderAt(0, 0);
      d.monitor->RenderAt(0, 0);
      if (d.patient) {
        d.patient->RenderAt(0, 0);
        const int frame = d.bed->GetCurrentFrame();
        d.bed->SetFrame(3);
        d.bed->kaActionPoint::RenderAt(0, 0);
        d.bed->SetFrame(frame);
      }
    }
  });
  patients_.clear();
}

// The furniture from the object file: the four closets, the plant, the snack
// machine and the bin, the water cooler and the television through their
// animations.
TEST_F(MachineGallery, TheFurniture) {
  std::vector<std::unique_ptr<kaActionPoint>> points;
  struct Place {
    int type;
    int animation;  // -1: its picture as the object file shows it
    double share;
    float x, y;
  };
  const Place places[] = {
      {27, -1, 0, 60, 140},   {28, -1, 0, 140, 140},     {29, -1, 0, 220, 140},
      {30, -1, 0, 300, 140},  {13, -1, 0, 380, 150},     {16, -1, 0, 460, 140},
      {18, -1, 0, 540, 170},  {15, 18, 0, 620, 140},     {15, 18, 0.5, 690, 140},
      {34, 188, 0, 100, 330}, {34, 188, 0.34, 200, 330}, {34, 188, 0.67, 300, 330},
      {34, 188, 1, 400, 330},
  };
  for (const Place& p : places) {
    SCOPED_TRACE(p.type);
    auto point = Make(p.type, p.x, p.y);
    ASSERT_NE(point, nullptr);
    if (p.animation >= 0) {
      EXPECT_TRUE(Show(*point, p.animation, p.share));
    }
    points.push_back(std::move(point));
  }
  Save("machines-furniture.png", [&] {
    for (const auto& point : points) point->kaActionPoint::RenderAt(0, 0);
  });
}

// A child at the dentist sits on the booster cushion, drawn 10 pixels higher
// than a grown-up, idle and with the drill at work.
TEST_F(MachineGallery, AChildOnTheDentistsBooster) {
  auto* prototype =
      dynamic_cast<kaActionPointDentist*>(GetActionPointCatalogue()->GetPrototype(24));
  ASSERT_NE(prototype, nullptr);
  const kaLinkedPicture& seat = prototype->GetChildSeat();
  ASSERT_NE(seat.GetPicture(), nullptr);
  std::vector<std::unique_ptr<kaActionPoint>> chairs;
  std::vector<std::unique_ptr<kaObjectAnimation>> seats;
  std::vector<kaPatient*> children;
  for (int i = 0; i < 3; ++i) {
    const float x = 150.0f + 250.0f * float(i), y = 300.0f;
    auto chair = Make(24, x, y);
    ASSERT_NE(chair, nullptr);
    EXPECT_TRUE(Show(*chair, i == 0 ? 48 : 49, i == 2 ? 0.5 : 0.0));
    auto cushion = std::make_unique<kaObjectAnimation>(*seat.GetPicture());
    cushion->SetVisible(true);
    cushion->SetPosition(x - seat.GetOffsetX(), y - seat.GetOffsetY());
    seats.push_back(std::move(cushion));
    kaPatient* child = Seat(*chair, Hold::kSeated, true, 6);
    ASSERT_NE(child, nullptr);
    child->SetPosition(child->GetX(), child->GetY() - 10.0f);
    child->Update(0.0f);
    children.push_back(child);
    chairs.push_back(std::move(chair));
  }
  Save("machines-dentist-child.png", [&] {
    for (size_t i = 0; i < chairs.size(); ++i) {
      chairs[i]->kaActionPoint::RenderAt(0, 0);
      seats[i]->RenderAt(0, 0);
      children[i]->RenderAt(0, 0);
    }
  });
}

}  // namespace
