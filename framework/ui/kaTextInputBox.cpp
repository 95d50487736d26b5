/*
 * Edits and draws one line of text with a blinking caret. Keys arrive either from the engine in
 * Update (polling) or from the container through KeyClick, and both ways end in HandleKey. A dead
 * key is held back there until the next key decides whether it is composed or dropped.
 */
#include "ui/kaTextInputBox.h"

#include <algorithm>
#include <cmath>

#include "assets/kaFont.h"
#include "data/kaGlobals.h"
#include "input/kaDeadKeyTable.h"
#include "kaEngine.h"
#include "scene/kaObject.h"

namespace {

constexpr int kKeyBackspace = 8;
constexpr int kKeyEnter = 13;

// Read on first use, once.
float CaretOnTime() {
  static const float sOnTime = GetGlobalFloat(L"kaTextInputBox", L"CarretOnTime");
  return sOnTime;
}

float CaretOffTime() {
  static const float sOffTime = GetGlobalFloat(L"kaTextInputBox", L"CarretOffTime");
  return sOffTime;
}

// Latin letters, digits and space; and the Latin-1 letters 192-255 (not the
// signs x and /), which arrive whole when the keyboard composed them itself.
bool IsNameCharacter(int c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ') {
    return true;
  }
  return c >= 192 && c <= 255 && c != 215 && c != 247;
}

}  // namespace

kaTextInputBox::kaTextInputBox(int maxChars, float x, float y, kaTextureEntry* frameTexture,
                               kaFont* font)
    : mFont(font),
      mMaxLength(std::max(maxChars, 1)),
      mFrame(std::make_unique<kaObject>(frameTexture, x, y)) {
  id = kId;
  UpdateRect();
}

kaTextInputBox::~kaTextInputBox() = default;

void kaTextInputBox::Render() {
  mFrame->Render();
  if (!mFont) return;
  const float x = std::floor(mFrame->GetX());
  const float y = std::floor(mFrame->GetY() - mFont->GetLineHeight() / 2.0f);
  mFont->Render(x, y, kaFont::kAlignCentre, mText);
  if (mCaretVisible && (mFocused || mPolling)) {
    const float textWidth = mFont->GetStringWidth(mText, true);
    const float lastWidth = mText.empty() ? 0.0f : mFont->GetCharWidth(mText.back());
    // Text centred at 400 and 60 wide ends at 430; with a last letter 10 wide the caret is centred
    // at 435, half a letter beyond the end.
    mFont->Render(std::floor(mFrame->GetX() + textWidth / 2.0f + lastWidth / 2.0f), y,
                  kaFont::kAlignCentre, L"|");
  }
}

void kaTextInputBox::Update(float dt) {
  mCaretTimer -= dt;
  if (mCaretTimer <= 0.0f) {
    // The timer starts at zero with the caret hidden, so the first Update with a positive dt shows
    // it.
    mCaretVisible = !mCaretVisible;
    mCaretTimer = mCaretVisible ? CaretOnTime() : CaretOffTime();
  }
  if (!mPolling) return;
  HGE* hge = GetEngine();
  if (!hge) return;
  const int key = hge->Input_GetKey();
  const int chr = hge->Input_GetChar();
  if (key != 0 && chr != 0 && HandleKey(key, chr)) mDone = true;
}

bool kaTextInputBox::KeyClick(int key, int chr) {
  // In polling mode Update reads the keys itself; handling them here too could enter a letter
  // twice or make the container report this box's id on Enter.
  if (mPolling) return false;
  return HandleKey(key, chr);
}

bool kaTextInputBox::HandleKey(int key, int chr) {
  const kaDeadKeyTable* deadKeys = GetDeadKeyTable();
  if (key == kKeyBackspace) {
    if (!mText.empty()) mText.pop_back();
    mDeadKeyPending = false;
    return false;
  }
  if (key == kKeyEnter) return true;
  if (deadKeys->IsDeadKey(chr)) {
    // A second dead key replaces the first.
    mDeadKeyPending = true;
    mPendingDeadKey = chr;
    return false;
  }
  if (IsNameCharacter(chr) && GetLength() < mMaxLength) {
    // The filter and the length check apply to the typed letter; the accent adds no length, as one
    // composed character is stored.
    const int c = mDeadKeyPending ? deadKeys->Compose(mPendingDeadKey, chr) : chr;
    mText.push_back(wchar_t(c));
  }
  // A rejected character also uses up the waiting accent.
  mDeadKeyPending = false;
  return false;
}

void kaTextInputBox::SetText(const wchar_t* text) {
  mText = text ? text : L"";
  // Text set here is cut to length but not filtered by character.
  if (mText.size() > size_t(mMaxLength)) mText.resize(size_t(mMaxLength));
}

void kaTextInputBox::UpdateRect() {
  const float halfW = mFrame->GetDisplayWidth() / 2.0f;
  const float halfH = mFrame->GetDisplayHeight() / 2.0f;
  rect.Set(mFrame->GetX() - halfW, mFrame->GetY() - halfH, mFrame->GetX() + halfW,
           mFrame->GetY() + halfH);
}
