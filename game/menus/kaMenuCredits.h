// The credits: a panel slides down and the credits scroll up through it,
// clipped to the panel's text column, over and over until Ok is pressed.
#pragma once

#include <memory>
#include <string>

#include "hgeGUI.h"
#include "menus/kaMenuPanel.h"
#include "scene/kaCamera.h"

class kaFont;
class kaObject;

class kaMenuCredits {
 public:
  enum State { kSlidingIn = 0, kActive = 1, kSlidingOut = 2, kDone = 3 };
  static constexpr int kOk = 1;
  static constexpr int kEntryCount = 25;

  struct Entry {
    const wchar_t* heading;
    const wchar_t* names;  // lines separated by line feeds
  };
  // The program's own credits, in order, and the notice after them.
  static const Entry kEntries[kEntryCount];
  static const wchar_t* const kNotice;

  // A screen rectangle in whole pixels.
  struct Rect {
    int x, y, w, h;
  };

  kaMenuCredits();
  ~kaMenuCredits();
  kaMenuCredits(const kaMenuCredits&) = delete;
  kaMenuCredits& operator=(const kaMenuCredits&) = delete;

  // Fonts, the panel above the screen and Ok.
  bool Init();
  // The panel slides in; the scroll starts from the beginning.
  void Show();
  void Update(float dt);
  // The panel and Ok.
  void Render();
  // The scrolling text, clipped to the column (not in the first state).
  void RenderText();

  // The column the text scrolls in: the panel less its borders and Ok's row,
  // as a clip rectangle kept inside the screen (a side of 0: nothing shows).
  Rect GetClip() const;
  // Lines of a names text.
  static int LineCount(const wchar_t* text);

  int GetState() const { return mState; }
  hgeGUI& GetControls() { return mControls; }
  kaObject* GetPanel() const { return mPanel->GetObject(); }
  kaCamera& GetScrollCamera() { return mScroll; }

 private:
  void RestartScroll();
  void Layout();
  void Leave();
  // The column in screen units, before rounding and clamping.
  void Column(float* left, float* top, float* width, float* height) const;

  int mState = kDone;
  kaCamera mScroll;
  hgeGUI mControls;
  std::unique_ptr<kaMenuPanel> mPanel;
  kaFont* mHeadingFont = nullptr;
  kaFont* mNamesFont = nullptr;
  kaFont* mNoticeFont = nullptr;
};
