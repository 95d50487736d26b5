/*
 * Keeps a screen's controls in one list, drawn front to back and hit-tested back to front, and
 * turns sampled mouse and keyboard state into calls on them. Update runs the controls, compares
 * this frame's buttons and cursor with the last frame's, then delivers hover, left button,
 * movement, right button, wheel and keys in that order. Any of those calls may add, hide or delete
 * controls, so the raw links to the hovered, pressed and focused control are cleared before a
 * deletion and targets are looked up again between steps.
 */
#include "hgeGUI.h"

#include <algorithm>

#include "hge.h"

hgeGUI::hgeGUI() : hge_(hgeCreate(HGE_VERSION)) {
  // A button held now was pressed for whatever was on screen before.
  if (hge_) {
    leftDown_ = hge_->Input_GetKeyState(hgeKey::LButton);
    rightDown_ = hge_->Input_GetKeyState(hgeKey::RButton);
  }
}

hgeGUI::~hgeGUI() {
  // The links go first, so a control's destructor that calls back in finds no half-destroyed
  // target; the engine reference is released only after the controls are gone.
  over_ = pressed_ = focus_ = nullptr;
  controls_.clear();
  if (hge_) hge_->Release();
}

bool hgeGUI::TakesInput(const hgeGUIObject* control) {
  return control && control->bVisible && control->bEnabled && !control->bStatic;
}

hgeGUIObject* hgeGUI::ControlAt(float x, float y) const {
  // Backwards, because Render draws forwards: the control drawn last, on top, is hit first.
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    hgeGUIObject* control = it->get();
    if (TakesInput(control) && control->rect.TestPoint(x, y)) return control;
  }
  return nullptr;
}

void hgeGUI::Forget(const hgeGUIObject* control) {
  if (over_ == control) over_ = nullptr;
  if (pressed_ == control) pressed_ = nullptr;
  if (focus_ == control) focus_ = nullptr;
}

bool hgeGUI::Owns(const hgeGUIObject* control) const {
  if (!control) return false;
  // Compares addresses only, so it may be asked about a control that is already deleted.
  return std::any_of(controls_.begin(), controls_.end(),
                     [control](const auto& owned) { return owned.get() == control; });
}

void hgeGUI::AddCtrl(hgeGUIObject* control) {
  if (!control) return;
  control->gui = this;
  for (auto& owned : controls_) {
    if (owned->id != control->id) continue;
    if (owned.get() == control) return;  // added twice: already ours
    Forget(owned.get());
    // The new control takes the old one's slot and so its drawing order. Focus is not inherited:
    // Forget has cleared it, without a Focus(false) call.
    owned.reset(control);
    return;
  }
  controls_.emplace_back(control);
}

void hgeGUI::DelCtrl(int id) {
  auto it = std::find_if(controls_.begin(), controls_.end(),
                         [id](const auto& owned) { return owned->id == id; });
  if (it == controls_.end()) return;
  Forget(it->get());
  // Out of the list before it is destroyed, so its destructor sees a
  // consistent container.
  std::unique_ptr<hgeGUIObject> doomed = std::move(*it);
  controls_.erase(it);
}

hgeGUIObject* hgeGUI::GetCtrl(int id) const {
  for (const auto& owned : controls_) {
    if (owned->id == id) return owned.get();
  }
  return nullptr;
}

void hgeGUI::SetFocus(int id) {
  // An unknown id gives null, which simply takes the focus away.
  hgeGUIObject* next = GetCtrl(id);
  if (next == focus_) return;
  hgeGUIObject* old = focus_;
  focus_ = next;
  if (old) old->Focus(false);
  // Focus(false) may have moved the focus again or deleted the new control.
  if (next && focus_ == next) next->Focus(true);
}

int hgeGUI::GetFocus() const { return focus_ ? focus_->id : 0; }

void hgeGUI::Reset() {
  for (size_t i = 0; i < controls_.size(); ++i) controls_[i]->Reset();
}

int hgeGUI::Update(float dt) {
  // Indexed: a control's update may add or delete controls.
  for (size_t i = 0; i < controls_.size(); ++i) controls_[i]->Update(dt);
  if (!hge_) return 0;

  float mx = 0, my = 0;
  hge_->Input_GetMousePos(&mx, &my);
  const bool left = hge_->Input_GetKeyState(hgeKey::LButton);
  const bool right = hge_->Input_GetKeyState(hgeKey::RButton);
  const int wheel = hge_->Input_GetMouseWheel();
  const int key = hge_->Input_GetKey();
  const int chr = hge_->Input_GetChar();
  // The edges are worked out and the new state stored before any control is called. The starting
  // position of -1, -1 makes a cursor at 0, 0 count as moved on the first Update.
  const bool moved = mx != lastX_ || my != lastY_;
  const bool leftPressed = left && !leftDown_;
  const bool leftReleased = !left && leftDown_;
  const bool rightChanged = right != rightDown_;
  lastX_ = mx;
  lastY_ = my;
  leftDown_ = left;
  rightDown_ = right;

  int result = 0;
  // Calls one operation; the id is read first, since the control may delete
  // itself in it.
  auto call = [&result](hgeGUIObject* control, auto&& operation) {
    const int id = control->id;
    // The operation stands first in the test so that it runs even when an earlier control has
    // already supplied the result.
    if (operation(control) && result == 0) result = id;
  };

  // Enter and leave.
  hgeGUIObject* under = ControlAt(mx, my);
  if (under != over_) {
    hgeGUIObject* old = over_;
    over_ = nullptr;
    if (old) old->MouseOver(false);
    if (Owns(under)) {
      over_ = under;
      under->MouseOver(true);
    }
  }

  if (leftPressed) {
    under = ControlAt(mx, my);
    if (under) {
      // Set before the call, so that Forget can clear it if the control deletes itself while
      // handling the press.
      pressed_ = under;
      call(under, [](hgeGUIObject* c) { return c->MouseLButton(true); });
    }
  } else if (leftReleased && pressed_) {
    // Delivered even when the control stopped taking input, so it can let
    // go; then what it answers is no click.
    hgeGUIObject* holder = pressed_;
    pressed_ = nullptr;
    if (TakesInput(holder)) {
      call(holder, [](hgeGUIObject* c) { return c->MouseLButton(false); });
    } else {
      holder->MouseLButton(false);
    }
  }

  if (left) {
    if (TakesInput(pressed_)) {
      // Not clamped: with x1 = 100, a cursor at 130 gives 30 and one dragged to 90 gives -10.
      // Coming after the press, this lets a slider jump to the clicked place in the same frame.
      const float x = mx - pressed_->rect.x1, y = my - pressed_->rect.y1;
      call(pressed_, [x, y](hgeGUIObject* c) { return c->MouseMove(x, y); });
    }
  } else if (moved && TakesInput(over_)) {
    const float x = mx - over_->rect.x1, y = my - over_->rect.y1;
    call(over_, [x, y](hgeGUIObject* c) { return c->MouseMove(x, y); });
  }

  if (rightChanged && (under = ControlAt(mx, my)) != nullptr) {
    call(under, [right](hgeGUIObject* c) { return c->MouseRButton(right); });
  }
  if (wheel != 0 && (under = ControlAt(mx, my)) != nullptr) {
    call(under, [wheel](hgeGUIObject* c) { return c->MouseWheel(wheel); });
  }
  if ((key != 0 || chr != 0) && TakesInput(focus_)) {
    call(focus_, [key, chr](hgeGUIObject* c) { return c->KeyClick(key, chr); });
  }
  return result;
}

void hgeGUI::Render() {
  for (size_t i = 0; i < controls_.size(); ++i) {
    if (controls_[i]->bVisible) controls_[i]->Render();
  }
}
