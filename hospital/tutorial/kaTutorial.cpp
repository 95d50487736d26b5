#include "tutorial/kaTutorial.h"

#include <memory>

namespace {
std::unique_ptr<kaTutorial>& TutorialSlot() {
  static std::unique_ptr<kaTutorial> tutorial;
  return tutorial;
}
}  // namespace

void kaTutorial::SetStep(int step) {
  mStep = step;
  mActive = true;
}

void kaTutorial::OnNurseArrived(kaActionPoint* point) { mLastNurseArrival = point; }

kaTutorial* GetTutorial() {
  auto& tutorial = TutorialSlot();
  if (!tutorial) tutorial = std::make_unique<kaTutorial>();
  return tutorial.get();
}

void DeleteTutorial() { TutorialSlot().reset(); }
