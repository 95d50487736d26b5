// The single-line text entry for player names: Latin letters, digits,
// spaces and accented Latin-1 letters up to a maximum length, a blinking
// caret, Backspace and Enter. Accents typed alone (dead keys) are composed
// with the next letter through the dead-key table. Its control id is always 3.
//
// In polling mode the box reads the engine's keyboard in its own Update and
// raises the entry-done flag on Enter; otherwise the container hands it keys.
#pragma once

#include <memory>
#include <string>

#include "hgeGUIObject.h"

class kaFont;
class kaObject;
class kaTextureEntry;

class kaTextInputBox : public hgeGUIObject {
 public:
  static constexpr int kId = 3;

  // The frame picture centred at (x, y); an empty text. A maximum below 1
  // is taken as 1.
  kaTextInputBox(int maxChars, float x, float y, kaTextureEntry* frameTexture, kaFont* font);
  ~kaTextInputBox() override;
  kaTextInputBox(const kaTextInputBox&) = delete;
  kaTextInputBox& operator=(const kaTextInputBox&) = delete;

  // The frame, the text centred on it and the caret.
  void Render() override;
  // Blinks the caret; in polling mode also reads this frame's key.
  void Update(float dt) override;
  void Focus(bool focused) override { mFocused = focused; }
  // False in polling mode; else HandleKey.
  bool KeyClick(int key, int chr) override;

  // One typed key: true only for Enter.
  bool HandleKey(int key, int chr);
  // At most the maximum length of text; null empties the box.
  void SetText(const wchar_t* text);
  void SetText(const std::wstring& text) { SetText(text.c_str()); }
  const std::wstring& GetText() const { return mText; }
  int GetLength() const { return int(mText.size()); }
  int GetMaxLength() const { return mMaxLength; }
  // Recomputes the hit rectangle from the frame.
  void UpdateRect();

  void SetPolling(bool polling) { mPolling = polling; }
  bool IsPolling() const { return mPolling; }
  // Enter was pressed in polling mode; the box never clears it.
  bool IsEntryDone() const { return mDone; }
  bool IsFocused() const { return mFocused; }
  bool IsCaretVisible() const { return mCaretVisible; }
  bool IsDeadKeyPending() const { return mDeadKeyPending; }
  kaObject* GetFrame() const { return mFrame.get(); }

 private:
  kaFont* mFont = nullptr;
  std::wstring mText;
  int mMaxLength = 1;
  bool mDeadKeyPending = false;
  int mPendingDeadKey = 0;
  std::unique_ptr<kaObject> mFrame;
  bool mFocused = false;
  float mCaretTimer = 0.0f;
  bool mCaretVisible = false;
  bool mPolling = false;
  bool mDone = false;
};
