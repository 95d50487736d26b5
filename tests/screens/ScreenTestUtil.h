// The in-game screens' fixture: the menu screens' one (headless window, the
// pack's tuning, fonts and texts, injected input at the fixed frame time)
// with the key presses and steppers these screens need.
#pragma once

#include <gtest/gtest.h>

#include "../menus/MenuTestUtil.h"
#include "input/kaMouse.h"

class ScreenTest : public MenuScreenTest {
 protected:
  // One press of a key: down for a frame, then up.
  template <typename Step>
  void PressKey(int key, Step step) {
    hge_->Test_InjectKey(key, key, true);
    Tick(step);
    hge_->Test_InjectKey(key, 0, false);
    Tick(step);
  }
  // The game moves the cursor to the mouse every frame before the screens step.
  template <typename Screen>
  static auto StepOf(Screen* screen) {
    return [screen](float dt) {
      GetMouse()->UpdatePosition();
      screen->Update(dt);
    };
  }
};
