// A control of an hgeGUI container: an id, flags, a hit rectangle and the
// virtual operations the container calls. The defaults do nothing and
// report nothing.
#pragma once

#include <cstdint>

#include "hgeRect.h"

class hgeGUI;

class hgeGUIObject {
 public:
  virtual ~hgeGUIObject() = default;

  virtual void Render() = 0;
  virtual void Update(float /*dt*/) {}
  // Show and hide animations; the container never calls these itself.
  virtual void Enter() {}
  virtual void Leave() {}
  virtual void Reset() {}
  virtual bool IsDone() { return true; }
  virtual void Focus(bool /*focused*/) {}
  // The cursor entered (true) or left (false) the rectangle.
  virtual void MouseOver(bool /*over*/) {}
  // Coordinates relative to the rectangle's top-left corner. A true result
  // makes the container report this control's id.
  virtual bool MouseMove(float /*x*/, float /*y*/) { return false; }
  virtual bool MouseLButton(bool /*down*/) { return false; }
  virtual bool MouseRButton(bool /*down*/) { return false; }
  virtual bool MouseWheel(int /*notches*/) { return false; }
  virtual bool KeyClick(int /*key*/, int /*chr*/) { return false; }
  virtual void SetColor(uint32_t c) { color = c; }

  int id = 0;
  bool bStatic = false;  // takes no input
  bool bVisible = true;
  bool bEnabled = true;
  hgeRect rect;
  uint32_t color = 0xFFFFFFFF;
  hgeGUI* gui = nullptr;  // the container, set by AddCtrl
};
