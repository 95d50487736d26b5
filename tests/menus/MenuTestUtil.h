// The menu screens' fixture: a headless window, the pack's tuning, fonts and
// language texts, the silent sound service and a fresh profiles store that
// holds only what the test puts in it. Input is injected and every step
// takes the fixed frame time.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "HeadlessWindow.h"
#include "assets/kaFontCache.h"
#include "assets/kaTextureManager.h"
#include "audio/kaMusicPlayer.h"
#include "audio/kaSound.h"
#include "data/kaGlobals.h"
#include "data/kaProfileStore.h"
#include "data/kaStringTable.h"
#include "hgeGUI.h"
#include "hgeGUIObject.h"
#include "input/kaMouse.h"
#include "kaEngine.h"
#include "ui/kaMenuSlider.h"

class MenuScreenTest : public HeadlessWindow {
 public:
  static constexpr float kDt = 1.0f / 60.0f;

 protected:
  void SetUp() override {
    HeadlessWindow::SetUp();
    ASSERT_NE(GetEngine(), nullptr);  // attaches the pack
    SetGlobalsForTest(nullptr);       // the pack's tuning values
    if (mSilent) InstallDummySound();
    ASSERT_TRUE(GetStringTable()->LoadDefault());
    hge_->Test_SetFixedDelta(kDt);
    hge_->Test_InjectMouseMove(0, 0);
    FreshProfiles();
  }
  void TearDown() override {
    // Nothing a test changed reaches the file the next test starts from.
    GetProfileStore()->DisableSaving();
    SetProfileStoreForTest(nullptr);
    DeleteMusicPlayer();
    DeleteMouse();
    DeleteFontCache();  // before the textures of its pages
    DeleteTextureManager();
    DeleteStringTable();
    HeadlessWindow::TearDown();
  }

  // False: the sound service stays the real one (never set back once replaced).
  bool mSilent = true;

  // An empty store (the pack's default file) that saves to the test's folder.
  kaProfileStore* FreshProfiles() {
    auto store = std::make_unique<kaProfileStore>();
    std::string path;
    if (store->GetUserFilePath(&path)) std::remove(path.c_str());
    store->Load();
    SetProfileStoreForTest(std::move(store));
    return GetProfileStore();
  }
  // Players in this order; the first becomes the current one.
  void AddPlayers(std::initializer_list<const wchar_t*> names) {
    for (const wchar_t* name : names) ASSERT_TRUE(GetProfileStore()->CreateProfile(name));
  }

  // One frame: the engine takes the injected input, then the screen steps.
  template <typename Step>
  void Tick(Step step) {
    ASSERT_TRUE(hge_->Test_RunFrame());
    step(kDt);
  }
  // Frames while done() is false, for at most seconds; true when it came true.
  template <typename Step, typename Done>
  bool RunUntil(Step step, Done done, float seconds = 5.0f) {
    for (float t = 0; t < seconds; t += kDt) {
      if (done()) return true;
      Tick(step);
    }
    return done();
  }
  // A click at (x, y): the cursor moves there, the button goes down, then up.
  template <typename Step>
  void ClickAt(float x, float y, Step step) {
    hge_->Test_InjectMouseMove(x, y);
    Tick(step);
    hge_->Test_InjectMouseButton(hgeKey::LButton, true);
    Tick(step);
    hge_->Test_InjectMouseButton(hgeKey::LButton, false);
    Tick(step);
    Tick(step);
  }
  // A click in the middle of a control.
  template <typename Step>
  void Click(const hgeGUIObject* control, Step step) {
    ASSERT_NE(control, nullptr);
    ClickAt((control->rect.x1 + control->rect.x2) / 2, (control->rect.y1 + control->rect.y2) / 2,
            step);
  }
  // One typed character (a letter's key is its capital).
  template <typename Step>
  void Type(wchar_t c, Step step) {
    const int key = (c >= L'a' && c <= L'z') ? c - L'a' + L'A' : c;
    hge_->Test_InjectKey(key, c, true);
    Tick(step);
    hge_->Test_InjectKey(key, 0, false);
    Tick(step);
  }
  template <typename Step>
  void TypeText(const std::wstring& text, Step step) {
    for (wchar_t c : text) Type(c, step);
  }
  // Presses a slider's track at value from, drags to value to and lets go;
  // onTheWay runs while the knob is still held there.
  template <typename Step, typename During>
  void DragSlider(kaMenuSlider* slider, float from, float to, Step step, During onTheWay) {
    ASSERT_NE(slider, nullptr);
    const float margin = slider->GetMargin();
    const float left = slider->rect.x1 + margin;
    const float width = slider->rect.x2 - slider->rect.x1 - 2 * margin;
    const float y = (slider->rect.y1 + slider->rect.y2) / 2;
    hge_->Test_InjectMouseMove(left + from * width, y);
    Tick(step);
    hge_->Test_InjectMouseButton(hgeKey::LButton, true);
    Tick(step);
    for (int i = 1; i <= 4; ++i) {
      hge_->Test_InjectMouseMove(left + (from + (to - from) * i / 4.0f) * width, y);
      Tick(step);
    }
    onTheWay();
    hge_->Test_InjectMouseButton(hgeKey::LButton, false);
    Tick(step);
  }
  template <typename Step>
  void DragSlider(kaMenuSlider* slider, float from, float to, Step step) {
    DragSlider(slider, from, to, step, [] {});
  }
  template <typename Step>
  void PressEnter(Step step) {
    hge_->Test_InjectKey(hgeKey::Enter, 13, true);
    Tick(step);
    hge_->Test_InjectKey(hgeKey::Enter, 0, false);
    Tick(step);
  }
};
