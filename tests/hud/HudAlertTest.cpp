// The alert column on the pack's hospitals: who gets and keeps an alert, the
// row closing up, the blink and its sound, and where a click takes the
// player.
#include "HudTestUtil.h"
#include "patients/kaPatientChild.h"
#include "patients/kaPatientMum.h"
#include "scene/kaMovement.h"
#include "ui/kaMenuButton.h"

namespace {

// These tests drive the alert column by hand: a patient is put on a floor with a chosen health,
// offered through AddPatient, and the column is stepped with Update, which drops alerts that no
// longer hold, moves the buttons and runs the blink. What is checked afterwards is read from the
// entries, their buttons and the fixture's recorded sounds. Entries are keyed by button id, and
// ids start at 1 after Clear, so a test that loops over cases must clear the column before it asks
// for button 1 again.
constexpr float kDt = 1.0f / 60.0f;

class HudAlertTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    // Limits and blink times come from the globals, so the expected values below follow the pack
    // when it is tuned.
    maxHealth_ = GetGlobalFloat(L"kaPatient", L"PatientMaxHealth");
    threshold_ = GetGlobalFloat(L"kaPatient", L"PatientAlertHealthPercentage");
    blink_ = GetGlobalFloat(L"kaHUDAlert", L"AlertBlinkUpdate");
    blinkMin_ = GetGlobalFloat(L"kaHUDAlert", L"AlertBlinkUpdateMin");
    // The blink test divides by the maximum health, and it can only tell the first wait from the
    // shortest period while the two differ.
    ASSERT_GT(maxHealth_, 0.0f);
    ASSERT_GT(blink_, blinkMin_);
    ASSERT_GT(blinkMin_, 0.0f);
  }
  // A hospital of two floors in play, the ground floor shown.
  kaGame* Play() {
    kaGame* game = LoadPackHospital(2);
    game->SetState(kaGame::kPlaying);
    return game;
  }
  // The share is of the maximum health, not of the alert threshold. With a maximum of 100 and a
  // threshold of 0.3, passing threshold_ / 2 gives a health of 15.
  kaPatient* Weak(int floor, float x, float share) {
    kaPatient* patient = StandingOn(floor, x, 470.0f);
    patient->SetHealth(maxHealth_ * share);
    return patient;
  }
  // Steps until no button moves (at most 10 s).
  void Settle(kaHUDAlert& alerts) {
    for (int i = 0; i < 600; ++i) {
      // Stepping comes before the check, so even a row at rest takes one Update. That step can
      // also drop alerts, so patients must stay weak while the row settles.
      alerts.Update(kDt);
      bool moving = false;
      for (const auto& [id, entry] : alerts.GetEntries())
        moving |= alerts.GetButton(id)->IsMoving();
      if (!moving) return;
    }
    ADD_FAILURE() << "the alerts never came to rest";
  }

  float maxHealth_ = 0.0f, threshold_ = 0.0f, blink_ = 0.0f, blinkMin_ = 0.0f;
};

TEST_F(HudAlertTest, WhoKeepsAnAlert) {
  Play();
  kaHUDAlert& alerts = GetHUD()->GetAlerts();
  struct Case {
    const char* what;
    // A share of the threshold: the health becomes maximum * threshold * share, so 1.0 sits
    // exactly on the limit, which still counts as weak.
    float share;
    // Runs after the alert was asked for and before the Update, so it shows whether a change takes
    // an existing alert away.
    void (*change)(kaPatient*);
    bool kept;
  };
  const Case cases[] = {
      {"at the threshold", 1.0f, nullptr, true},
      {"just above it", 1.02f, nullptr, false},
      {"at no health", 0.0f, nullptr, true},
      {"done", 0.5f, [](kaPatient* p) { p->SetLifecycle(kaPatient::kLifeLeaving); }, false},
      {"gone from the floors", 0.5f,
       [](kaPatient* p) {
         // The patient leaves the floor before it is deleted, so the floor holds no dangling
         // pointer when the column next updates.
         GetGame()->GetFloor(0)->RemovePatient(p);
         delete p;
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    alerts.Clear();
    kaPatient* patient = Weak(0, 450.0f, threshold_ * c.share);
    // Read before the change, because the last case deletes the patient.
    const int number = patient->GetNumber();
    alerts.AddPatient(patient);
    alerts.AddPatient(patient);  // twice: one alert
    if (c.change) c.change(patient);
    alerts.Update(kDt);
    EXPECT_EQ(alerts.GetPatientNumbers(), c.kept ? std::vector<int>{number} : std::vector<int>{});
    EXPECT_EQ(alerts.GetEntries().size(), alerts.GetPatientNumbers().size());
    EXPECT_EQ(alerts.GetButton(1) != nullptr, c.kept);
    // The case that deletes its own patient is never kept, so this condition also prevents a
    // second delete.
    if (c.kept) {
      GetGame()->GetFloor(0)->RemovePatient(patient);
      delete patient;
    }
  }
  alerts.AddPatient(nullptr);
  EXPECT_TRUE(alerts.GetEntries().empty());
}

TEST_F(HudAlertTest, APickedUpPatientLosesTheAlertAtOnce) {
  kaGame* game = Play();
  kaHUDAlert& alerts = GetHUD()->GetAlerts();
  kaPatient* patient = Weak(0, 450.0f, threshold_ / 2.0f);
  alerts.AddPatient(patient);
  // Dragging alone must end the alert here, as the health stays at half the threshold throughout.
  ASSERT_TRUE(game->GetFloor(0)->StartDrag(patient, 450.0f, 400.0f));
  alerts.Update(kDt);
  EXPECT_TRUE(alerts.GetPatientNumbers().empty());
  game->GetFloor(0)->CancelDrag();
  // Still weak: the next alert stands at the end of the row.
  kaPatient* other = Weak(0, 520.0f, threshold_ / 2.0f);
  alerts.AddPatient(other);
  alerts.AddPatient(patient);
  // The row follows the order of adding: the patient had the first alert earlier, yet now comes
  // after the other one.
  EXPECT_EQ(alerts.GetPatientNumbers(),
            (std::vector<int>{other->GetNumber(), patient->GetNumber()}));
}

TEST_F(HudAlertTest, AMotherShowsHerChildUnderHerOwnNumber) {
  Play();
  kaCourseEntry course;
  course.startHealth = 100.0f;
  course.machines = {3, 0};
  kaPatient* made = GetPatientFactory()->CreatePatientOfKind(kaPatient::kKindMother, course, true);
  // The factory returns the base type; the cast gives null if it made another kind of patient.
  auto* mother = dynamic_cast<kaPatientMum*>(made);
  ASSERT_NE(mother, nullptr);
  ASSERT_NE(mother->GetChild(), nullptr);
  kaLevel* floor = GetGame()->GetFloor(0);
  floor->AddPatient(mother);
  // While she carries the child, her health is the child's.
  mother->GetChild()->SetHealth(0.0f);
  kaHUDAlert& alerts = GetHUD()->GetAlerts();
  alerts.AddPatient(mother);
  ASSERT_EQ(alerts.GetPatientNumbers(), std::vector<int>{mother->GetNumber()});
  const kaObjectAnimation* picture = alerts.GetEntries().begin()->second.picture.get();
  std::unique_ptr<kaObjectAnimation> childs = mother->GetChild()->CreateOverlayAnimation();
  // The two pictures are separate objects, so they are compared by texture entry. Both must exist
  // first, or the comparison would dereference null.
  ASSERT_NE(childs, nullptr);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->GetTextureEntry(), childs->GetTextureEntry());
}

TEST_F(HudAlertTest, TheRowClosesUpWhenTheMiddleAlertGoes) {
  Play();
  kaHUDAlert& alerts = GetHUD()->GetAlerts();
  kaPatient* patients[3];
  for (int i = 0; i < 3; ++i) {
    patients[i] = Weak(0, 420.0f + 60.0f * float(i), threshold_ / 2.0f);
    alerts.AddPatient(patients[i]);
  }
  // They fly in from beyond the right edge.
  const float width = alerts.GetButton(1)->GetWidth();
  EXPECT_GT(alerts.GetButton(3)->GetX(), GetScreenWidth());
  Settle(alerts);
  // Positions are button centres, so the three stand 0.5, 1.5 and 2.5 widths from the left edge,
  // and half a width below the top.
  for (int id = 1; id <= 3; ++id) {
    EXPECT_FLOAT_EQ(alerts.GetButton(id)->GetX(), alerts.GetLeftX() + width * (float(id) - 0.5f));
    EXPECT_FLOAT_EQ(alerts.GetButton(id)->GetY(), alerts.GetTop() + width / 2.0f);
  }
  patients[1]->SetHealth(maxHealth_);
  alerts.Update(kDt);
  EXPECT_EQ(alerts.GetButton(2), nullptr);
  // The third button keeps its id when the second goes; only its place changes. After a single
  // step it is still on its way, so its destination is checked first.
  ASSERT_NE(alerts.GetButton(3), nullptr);
  EXPECT_TRUE(alerts.GetButton(3)->IsMoving());
  EXPECT_FLOAT_EQ(alerts.GetButton(3)->GetMovement()->GetDestinationX(),
                  alerts.GetLeftX() + width * 1.5f);
  Settle(alerts);
  EXPECT_FLOAT_EQ(alerts.GetButton(3)->GetX(), alerts.GetLeftX() + width * 1.5f);
  // Ids are not given again until the column is cleared.
  patients[1]->SetHealth(0.0f);
  alerts.AddPatient(patients[1]);
  // The entries are ordered by id, so the last one is the newest: 4, although id 2 is free.
  EXPECT_EQ(alerts.GetEntries().rbegin()->first, 4);
  alerts.Clear();
  EXPECT_EQ(alerts.GetNextButtonId(), 1);
  EXPECT_TRUE(alerts.GetEntries().empty());
}

TEST_F(HudAlertTest, AlertsBlinkFasterAsHealthFallsWithASoundOnlyWhenLit) {
  Play();
  kaHUDAlert& alerts = GetHUD()->GetAlerts();
  struct Case {
    float share;
    float period;
  };
  const Case cases[] = {{0.0f, 0.0f}, {0.25f, 0.25f}, {0.3f, 0.3f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.share);
    alerts.Clear();
    // Sounds are counted from the start of each case, so those of the case before must go.
    sound_->played.clear();
    kaPatient* patient = Weak(0, 450.0f, c.share);
    // The threshold of the pack is below some shares: the blink alone counts.
    if (c.share > threshold_) patient->SetHealth(maxHealth_ * threshold_);
    // Taken from the patient again, since the line above may have lowered the health to the
    // threshold.
    const float share = patient->GetHealth() / maxHealth_;
    // With a blink of 0.7 and a minimum of 0.1, a share of 0.25 gives 0.175 s, while a share of 0
    // is held at 0.1 s.
    const float period = std::max(share * blink_, blinkMin_);
    alerts.AddPatient(patient);
    const kaHUDAlert::Entry& entry = alerts.GetEntries().begin()->second;
    EXPECT_FALSE(entry.lit);
    // The first wait is the full blink time whatever the health; only later periods depend on it.
    EXPECT_FLOAT_EQ(entry.blinkTimer, blink_);
    // Past the first wait: lit, with the sound, then the period of its health.
    alerts.Update(blink_);
    EXPECT_TRUE(entry.lit);
    EXPECT_FLOAT_EQ(entry.blinkTimer, period);
    EXPECT_EQ(alerts.GetButton(1)->GetStateFrame(), 1);
    EXPECT_EQ(sound_->Count(kaHUDAlert::kBlinkSound), 1);
    alerts.Update(period);
    EXPECT_FALSE(entry.lit);
    EXPECT_EQ(alerts.GetButton(1)->GetStateFrame(), 0);
    EXPECT_EQ(sound_->Count(kaHUDAlert::kBlinkSound), 1);  // none on going dark
    alerts.Update(period);
    EXPECT_EQ(sound_->Count(kaHUDAlert::kBlinkSound), 2);
    if (c.share == 0.0f) {
      EXPECT_FLOAT_EQ(period, blinkMin_);
    }
    GetGame()->GetFloor(0)->RemovePatient(patient);
    delete patient;
  }
}

TEST_F(HudAlertTest, ABrokenMaximumHealthNeitherHidesNorFreezesAlerts) {
  Play();
  kaPatient* patient = Weak(0, 450.0f, 0.0f);
  for (const char* maximum : {"0", "-5", ""}) {
    SCOPED_TRACE(maximum);
    const std::string text = std::string("<Globals><kaPatient><PatientMaxHealth>") + maximum +
                             "</PatientMaxHealth><PatientAlertHealthPercentage>0.3"
                             "</PatientAlertHealthPercentage></kaPatient><kaHUDAlert>"
                             "<AlertBlinkUpdate>0.7</AlertBlinkUpdate><AlertBlinkUpdateMin>0.1"
                             "</AlertBlinkUpdateMin></kaHUDAlert></Globals>";
    SetGlobalsForTest(std::make_unique<kaGlobals>(text.data(), text.size()));
    kaHUDAlert& alerts = GetHUD()->GetAlerts();
    alerts.Clear();
    // Without a usable maximum no share can be worked out, so even a health of 50 must raise an
    // alert.
    for (float health : {0.0f, 50.0f}) {
      patient->SetHealth(health);
      alerts.AddPatient(patient);
      // Exactly the AlertBlinkUpdate set above, so the first wait ends and the next period is the
      // minimum of 0.1.
      alerts.Update(0.7f);
      ASSERT_EQ(alerts.GetEntries().size(), 1u) << health;
      const kaHUDAlert::Entry& entry = alerts.GetEntries().begin()->second;
      EXPECT_TRUE(entry.lit);
      EXPECT_FLOAT_EQ(entry.blinkTimer, 0.1f);
      alerts.Clear();
    }
  }
  // The globals are shared, so the broken values must not outlive this test.
  SetGlobalsForTest(nullptr);
}

TEST_F(HudAlertTest, AClickShowsThePatientsFloorThenPicksThePatientUp) {
  kaGame* game = Play();
  kaPatient* upstairs = Weak(1, 450.0f, threshold_ / 2.0f);
  kaHUDAlert& alerts = GetHUD()->GetAlerts();
  alerts.AddPatient(upstairs);
  Settle(alerts);
  kaMenuButton* button = alerts.GetButton(1);
  // The row has settled, so this point stays on the button for all the clicks below.
  const float x = button->GetX(), y = button->GetY();

  // An update with dt 0 takes no click.
  PressAt(x, y);
  alerts.Update(0.0f);
  EXPECT_EQ(game->GetCurrentFloor(), 0);
  Release();
  // A step with the pointer up, so that the next press counts as a new one.
  alerts.Update(kDt);

  // Another floor: only the floor changes.
  PressAt(x, y);
  alerts.Update(kDt);
  EXPECT_EQ(game->GetCurrentFloor(), 1);
  EXPECT_EQ(game->GetFloor(1)->GetPressed(), nullptr);
  Release();
  alerts.Update(kDt);
  // While the camera still moves a click does nothing.
  ASSERT_TRUE(game->IsCameraMoving());
  PressAt(x, y);
  alerts.Update(kDt);
  EXPECT_EQ(game->GetFloor(1)->GetPressed(), nullptr);
  Release();
  alerts.Update(kDt);
  // The game's own Update moves the camera; the bound of 600 steps keeps a camera that never rests
  // from hanging the test.
  for (int i = 0; i < 600 && game->IsCameraMoving(); ++i) game->Update(kDt);
  ASSERT_FALSE(game->IsCameraMoving());

  // At rest on the same floor: the patient is picked up, and its alert goes.
  PressAt(x, y);
  alerts.Update(kDt);
  EXPECT_EQ(game->GetFloor(1)->GetPressed(), static_cast<kaMouseDriven*>(upstairs));
  // The press step picks the patient up; the following step finds it held and drops the alert.
  alerts.Update(kDt);
  EXPECT_TRUE(alerts.GetEntries().empty());
  game->GetFloor(1)->CancelDrag();
  Release();
}

}  // namespace
