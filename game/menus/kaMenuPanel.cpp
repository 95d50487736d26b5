/*
 * Wraps one picture whose slide-in and slide-out each pair a movement with a restarted window
 * sound; the owner steps it with Update, whose result tells when the slide is over.
 */
#include "menus/kaMenuPanel.h"

#include "scene/kaObject.h"

kaMenuPanel::kaMenuPanel(kaTextureEntry* texture, float x, float y)
    : mObject(std::make_unique<kaObject>(texture, x, y)) {}

kaMenuPanel::~kaMenuPanel() = default;

void kaMenuPanel::SlideIn(float x, float y) {
  mObject->SetMovement(MakeBackSlide(x, y));
  mFlyIn.Restart();
}

void kaMenuPanel::SlideOut(float y) {
  mObject->SetMovement(MakeBackSlide(mObject->GetX(), y));
  mFlyOut.Restart();
}

bool kaMenuPanel::Update(float dt) {
  // Stepping comes before the test, so the frame that finishes a slide already reports true.
  mObject->Update(dt);
  return mObject->IsMovementDone();
}

void kaMenuPanel::Render() { mObject->Render(); }

float kaMenuPanel::GetX() const { return mObject->GetX(); }
float kaMenuPanel::GetY() const { return mObject->GetY(); }
float kaMenuPanel::GetWidth() const { return mObject->GetDisplayWidth(); }
float kaMenuPanel::GetHeight() const { return mObject->GetDisplayHeight(); }
