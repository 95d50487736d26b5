// The tutorial's life in a stage as the stage controller drives it, narrow
// until its steps, window and arrows exist.
#include "tutorial/kaTutorial.h"

bool kaTutorial::Init(const wchar_t* /*arrowPicture*/) { return true; }

void kaTutorial::StartStage() {}

void kaTutorial::Reset() {}

void kaTutorial::Update(float /*dt*/) {}

void kaTutorial::Render() {}
