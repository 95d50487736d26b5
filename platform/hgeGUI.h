// The widget container of a screen. It owns its controls, routes the mouse
// and keyboard to them once per Update and reports the id of the control
// that was clicked.
//
// Event rules:
// - a press goes to the visible, enabled, non-static control under the
//   cursor (the last added wins where rectangles overlap); its release goes
//   to that same control, even when the cursor has left it;
// - MouseMove gets coordinates relative to the control: the pressed control
//   every frame while the button is held (also on the press frame), and the
//   control under the cursor when the cursor moves without a press;
// - MouseOver(true/false) when the cursor enters and leaves a control;
// - Update returns the id of a control whose MouseLButton, MouseMove,
//   MouseRButton, MouseWheel or KeyClick returned true (0: none; the first
//   such result of the frame when there are several);
// - the right button and the wheel go to the control under the cursor;
// - keys go to the focused control;
// - the container never calls Enter or Leave by itself;
// - hidden, disabled and static controls get no input; a control that was
//   under the cursor or held the press when it lost that state still gets its
//   MouseOver(false) and its release, so it can let go (its answer is then
//   no click); deleting or replacing a control leaves no reference to it
//   behind;
// - a press already held when the container is made belongs to the screen
//   before it and is not delivered.
#pragma once

#include <memory>
#include <vector>

#include "hgeGUIObject.h"

class HGE;

class hgeGUI {
 public:
  hgeGUI();
  ~hgeGUI();
  hgeGUI(const hgeGUI&) = delete;
  hgeGUI& operator=(const hgeGUI&) = delete;

  // Takes ownership; replaces a control with the same id.
  void AddCtrl(hgeGUIObject* control);
  // Deletes the control with that id.
  void DelCtrl(int id);
  hgeGUIObject* GetCtrl(int id) const;
  // Focus(false) on the old focused control, Focus(true) on the new one.
  void SetFocus(int id);
  int GetFocus() const;
  // Reset on every control.
  void Reset();
  // Updates every control, routes this frame's input; the clicked id or 0.
  int Update(float dt);
  // Draws every visible control, in the order they were added.
  void Render();

 private:
  // Visible, enabled and not static.
  static bool TakesInput(const hgeGUIObject* control);
  // The last added control under the point that takes input, or null.
  hgeGUIObject* ControlAt(float x, float y) const;
  // Clears the links to a control about to be deleted.
  void Forget(const hgeGUIObject* control);
  // Still one of ours (a callback may have deleted it).
  bool Owns(const hgeGUIObject* control) const;

  HGE* hge_;
  std::vector<std::unique_ptr<hgeGUIObject>> controls_;
  hgeGUIObject* over_ = nullptr;     // under the cursor
  hgeGUIObject* pressed_ = nullptr;  // holds the left press
  hgeGUIObject* focus_ = nullptr;
  bool leftDown_ = false;
  bool rightDown_ = false;
  float lastX_ = -1, lastY_ = -1;
};
