/*
 * Keeps one entry and one button per alerted patient, tied together by the button id, which is
 * also the map key. Ids only grow between calls of Clear, so walking the map gives the oldest
 * alert first and sets the order of the row. Entries hold the patient's number, not a pointer, and
 * look the patient up again each time, so a patient may vanish between frames. Update first
 * prunes, places and blinks the entries, and only then lets the GUI report a click.
 */
#include "hud/kaHUDAlert.h"

#include <algorithm>

#include "assets/kaFontCache.h"
#include "assets/kaTextureManager.h"
#include "audio/kaSound.h"
#include "data/kaGlobals.h"
#include "input/kaMouse.h"
#include "kaEngine.h"
#include "patients/kaPatient.h"
#include "patients/kaPatientChild.h"
#include "patients/kaPatientMum.h"
#include "scene/kaMovementBounce.h"
#include "session/kaGame.h"
#include "session/kaLevel.h"
#include "tutorial/kaTutorial.h"
#include "ui/kaMenuButton.h"

namespace {

constexpr float kRowTop = 50.0f;
constexpr float kBounceAcceleration = 1000.0f;
constexpr float kBounceDamping = 0.75f;

// Health as a share of the most a patient has; 0 when that most is not a
// positive number, so a broken tuning neither hides alerts nor stops blinks.
float HealthShare(const kaPatient* patient) {
  const float maxHealth = GetGlobalFloat(L"kaPatient", L"PatientMaxHealth");
  if (!(maxHealth > 0.0f)) return 0.0f;
  const float share = patient->GetHealth() / maxHealth;
  return share > 0.0f ? share : 0.0f;
}

// The patient the shown floor holds under the mouse, or -1.
int DraggedNumber() {
  // Each step may be missing: no game, no such floor, or a pressed object that is not a patient
  // all give -1.
  const kaGame* game = FindGame();
  const kaLevel* floor = game ? game->GetFloor(game->GetCurrentFloor()) : nullptr;
  const auto* patient = floor ? dynamic_cast<const kaPatient*>(floor->GetPressed()) : nullptr;
  return patient ? patient->GetNumber() : -1;
}

}  // namespace

kaHUDAlert::kaHUDAlert(float leftX)
    : mLeftX(leftX), mTop(kRowTop * GetScreenHeight() / 600.0f), mGui(std::make_unique<hgeGUI>()) {}

kaHUDAlert::~kaHUDAlert() {
  if (mSound) GetSound()->Release(mSound);
}

void kaHUDAlert::AddPatient(kaPatient* patient) {
  if (!patient) return;
  const int number = patient->GetNumber();
  // Compared by patient number, since the map is keyed by button id.
  for (const auto& [id, entry] : mEntries) {
    if (entry.patientNumber == number) return;
  }
  kaPatient* shown = patient;
  // Only the picture changes to the child; the entry keeps the mother's number, so her health and
  // floor drive the alert.
  if (auto* mother = dynamic_cast<kaPatientMum*>(patient); mother && mother->GetChild()) {
    shown = mother->GetChild();
  }
  const int id = mNextButtonId;
  Entry& entry = mEntries[id];
  entry.patientNumber = number;
  entry.buttonId = id;
  entry.picture = shown->CreateOverlayAnimation();
  entry.blinkTimer = GetGlobalFloat(L"kaHUDAlert", L"AlertBlinkUpdate");
  entry.lit = false;

  auto* button = new kaMenuButton(
      L"", id, 0.0f, 0.0f, GetTextureManager()->GetTexture(L"Media\\Textures\\gui\\doughnut.dds"),
      GetFontCache()->GetFont(L"Media\\fonts\\arial.fnt", 0xFFFFFFFFu), 2, 2, 1);
  // The centre starts a whole button width past the right edge, out of sight, and the Update below
  // sends it flying in.
  button->SetPosition(GetScreenWidth() + button->GetWidth(), button->GetHeight() / 2.0f + mTop);
  button->SetFrames(0, 0, 0, 0);
  button->SetFireOnPress(true);
  button->UpdateRect();
  // The GUI owns the button from here on and deletes it in DelCtrl or with itself.
  mGui->AddCtrl(button);
  ++mNextButtonId;
  // Places the new button at once without handling clicks. It may also remove the entry just made,
  // for instance when the patient is being dragged, so entry and button must not be used after it.
  Update(0.0f);
}

kaMenuButton* kaHUDAlert::GetButton(int buttonId) const {
  return dynamic_cast<kaMenuButton*>(mGui->GetCtrl(buttonId));
}

std::vector<int> kaHUDAlert::GetPatientNumbers() const {
  std::vector<int> numbers;
  for (const auto& [id, entry] : mEntries) numbers.push_back(entry.patientNumber);
  return numbers;
}

void kaHUDAlert::Remove(std::map<int, Entry>::iterator& it) {
  // Makes the GUI forget its focused and hovered controls before one is deleted; otherwise it
  // could keep a pointer to the dead button.
  mGui->Reset();
  mGui->DelCtrl(it->first);
  it = mEntries.erase(it);
}

void kaHUDAlert::Update(float dt) {
  const int dragged = DraggedNumber();
  const float threshold = GetGlobalFloat(L"kaPatient", L"PatientAlertHealthPercentage");
  const float blinkMax = GetGlobalFloat(L"kaHUDAlert", L"AlertBlinkUpdate");
  const float blinkMin = GetGlobalFloat(L"kaHUDAlert", L"AlertBlinkUpdateMin");
  const float scale = GetScreenHeight() / 600.0f;
  float x = mLeftX;
  // No step in the loop header: Remove already moves the iterator to the next entry.
  for (auto it = mEntries.begin(); it != mEntries.end();) {
    Entry& entry = it->second;
    const kaPatient* patient = FindPatient(entry.patientNumber);
    if (!patient || patient->IsDone() || entry.patientNumber == dragged ||
        HealthShare(patient) > threshold) {
      Remove(it);
      continue;
    }
    if (entry.picture) entry.picture->Update(dt);

    kaMenuButton* button = GetButton(entry.buttonId);
    if (button) {
      const float targetX = x + button->GetWidth() / 2.0f;
      const float targetY = mTop + button->GetHeight() / 2.0f;
      const kaMovement* movement = button->IsMoving() ? button->GetMovement() : nullptr;
      // A moving button is judged by its destination, not its position, or its flight would
      // restart every frame. With a row from 200 and buttons 40 wide, the centres are 220 and 260;
      // when the first goes, the second heads for 220.
      const bool away =
          movement ? movement->GetDestinationX() != targetX : button->GetX() != targetX;
      if (away) {
        button->SetMovement(std::make_unique<kaMovementBounce>(
            targetX, targetY, 0.0f, kBounceAcceleration * scale, kBounceDamping));
      } else if (!movement) {
        // Reached only once the button rests in its place, so the tutorial does not point at one
        // in flight.
        GetTutorial()->StartAngryPatient();
      }

      entry.blinkTimer -= dt;
      if (entry.blinkTimer <= 0.0f) {
        // Tested before the toggle, so the sound comes with lighting up and not with going dark.
        if (!entry.lit) GetSound()->PlaySound(mSound, kBlinkSound, false, false);
        entry.lit = !entry.lit;
        const int frame = entry.lit ? 1 : 0;
        button->SetFrames(frame, frame, frame, frame);
        // The wait shrinks with health. With a blinkMax of 1 and a blinkMin of 0.1, a share of 0.3
        // waits 0.3 and a share of 0.05 waits 0.1.
        entry.blinkTimer = std::max(HealthShare(patient) * blinkMax, blinkMin);
      }
      x += button->GetWidth();
    }
    ++it;
  }

  if (dt > 0.0f) {
    const int id = mGui->Update(dt);
    if (id >= 1) HandleClick(id);
  }
}

void kaHUDAlert::HandleClick(int buttonId) {
  const auto it = mEntries.find(buttonId);
  if (it == mEntries.end()) return;
  kaPatient* patient = FindPatient(it->second.patientNumber);
  kaGame* game = FindGame();
  if (!patient || !game) return;
  // A patient on another floor takes two clicks: this one changes the floor, the next one picks
  // the patient up.
  if (game->GetCurrentFloor() != patient->GetFloor()) {
    game->GoToFloor(patient->GetFloor());
    return;
  }
  // The mouse is converted to floor coordinates below, so the drag waits until the view stands
  // still.
  if (game->IsCameraMoving()) return;
  kaLevel* floor = game->GetFloor(patient->GetFloor());
  if (!floor) return;
  kaMouse* mouse = GetMouse();
  float p[2];
  game->ScreenToFloor(p, mouse->GetX(), mouse->GetY());
  floor->StartDrag(patient, p[0], p[1]);
}

void kaHUDAlert::Render() {
  // Buttons are drawn one by one instead of through the GUI, so that each picture follows its own
  // ring, even in flight.
  for (auto& [id, entry] : mEntries) {
    kaMenuButton* button = GetButton(id);
    if (!button) continue;
    button->Render();
    if (entry.picture) {
      entry.picture->SetPosition(button->GetX(), button->GetY());
      entry.picture->Render();
    }
  }
}

void kaHUDAlert::Clear() {
  mEntries.clear();
  // Replacing the GUI deletes all its buttons, which is what allows the ids to start again.
  mGui = std::make_unique<hgeGUI>();
  mNextButtonId = 1;
}
