// Input: SDL events and test injections go through one queue, applied at the
// start of each frame. Keys are reported as Windows virtual-key numbers,
// which the game compares against.
#include <SDL.h>

#include "hgeEngine.h"

namespace {

// Virtual-key numbers beyond those of hge.h.
constexpr int kVkShift = 16;
constexpr int kVkControl = 17;
constexpr int kVkMenu = 18;  // Alt
constexpr int kVkPause = 19;
constexpr int kVkPageUp = 33;
constexpr int kVkPageDown = 34;
constexpr int kVkEnd = 35;
constexpr int kVkHome = 36;
constexpr int kVkLeft = 37;
constexpr int kVkUp = 38;
constexpr int kVkRight = 39;
constexpr int kVkDown = 40;
constexpr int kVkInsert = 45;
constexpr int kVkDelete = 46;
constexpr int kVkMButton = 4;
constexpr int kVkNumpad0 = 96;
constexpr int kVkF1 = 112;

// Keys by position, for keys whose symbol says nothing to the game: a dead
// accent key has no key code of its own on many layouts.
int ScancodeToVirtualKey(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_GRAVE:
      return 192;
    case SDL_SCANCODE_MINUS:
      return 189;
    case SDL_SCANCODE_EQUALS:
      return 187;
    case SDL_SCANCODE_LEFTBRACKET:
      return 219;
    case SDL_SCANCODE_RIGHTBRACKET:
      return 221;
    case SDL_SCANCODE_BACKSLASH:
      return 220;
    case SDL_SCANCODE_NONUSBACKSLASH:
      return 226;
    case SDL_SCANCODE_SEMICOLON:
      return 186;
    case SDL_SCANCODE_APOSTROPHE:
      return 222;
    case SDL_SCANCODE_COMMA:
      return 188;
    case SDL_SCANCODE_PERIOD:
      return 190;
    case SDL_SCANCODE_SLASH:
      return 191;
    default:
      break;
  }
  // Letter and digit keys whose symbol is no ASCII letter or digit on this
  // layout (an accented letter, say) keep the number of their position.
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return 'A' + (code - SDL_SCANCODE_A);
  // SDL numbers the digit positions 1 to 9 and then 0, so 0 needs a test of its own.
  // SDL_SCANCODE_3 gives '1' + 2, which is '3'.
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return '1' + (code - SDL_SCANCODE_1);
  if (code == SDL_SCANCODE_0) return '0';
  if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return kVkF1 + (code - SDL_SCANCODE_F1);
  // The keypad has the same order, 1 to 9 before 0, while the virtual keys start at 0. Keypad 5
  // gives 96 + 1 + 4 = 101.
  if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_9) {
    return kVkNumpad0 + 1 + (code - SDL_SCANCODE_KP_1);
  }
  if (code == SDL_SCANCODE_KP_0) return kVkNumpad0;
  // Zero means the key has no number here; TranslateSdlEvent then drops the event.
  return 0;
}

// The symbol is tried first, so letters follow the user's layout: where the key in the Q position
// types "a", it is reported as 'A' (65). The position decides only when the symbol gives no
// number.
int KeyToVirtualKey(const SDL_Keysym& key) {
  SDL_Keycode sym = key.sym;
  if (sym >= 'a' && sym <= 'z') return int(sym - 'a' + 'A');
  if (sym >= '0' && sym <= '9') return int(sym);
  switch (sym) {
    case SDLK_BACKSPACE:
      return hgeKey::Backspace;
    case SDLK_TAB:
      return hgeKey::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return hgeKey::Enter;
    case SDLK_ESCAPE:
      return hgeKey::Escape;
    case SDLK_SPACE:
      return hgeKey::Space;
    // Left and right share one number for Shift, Control and Alt, so the game cannot tell the two
    // sides apart.
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return kVkShift;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return kVkControl;
    case SDLK_LALT:
    case SDLK_RALT:
      return kVkMenu;
    case SDLK_PAUSE:
      return kVkPause;
    case SDLK_PAGEUP:
      return kVkPageUp;
    case SDLK_PAGEDOWN:
      return kVkPageDown;
    case SDLK_END:
      return kVkEnd;
    case SDLK_HOME:
      return kVkHome;
    case SDLK_LEFT:
      return kVkLeft;
    case SDLK_UP:
      return kVkUp;
    case SDLK_RIGHT:
      return kVkRight;
    case SDLK_DOWN:
      return kVkDown;
    case SDLK_INSERT:
      return kVkInsert;
    case SDLK_DELETE:
      return kVkDelete;
    default:
      break;
  }
  // Keypad digits and function keys also end up here, because their SDL key codes lie outside the
  // ASCII ranges tested above.
  return ScancodeToVirtualKey(key.scancode);
}

// Decodes UTF-8 text into code points; malformed bytes are skipped.
std::vector<int> CodePoints(const char* text) {
  std::vector<int> out;
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  while (*p) {
    unsigned char lead = *p;
    // The high bits of the lead byte give the length of the sequence. A stray continuation byte
    // (10xxxxxx) matches none of them, gets 0 and is skipped alone.
    int length = lead < 0x80         ? 1
                 : (lead >> 5) == 6  ? 2
                 : (lead >> 4) == 14 ? 3
                 : (lead >> 3) == 30 ? 4
                                     : 0;
    if (length == 0) {
      ++p;
      continue;
    }
    // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three, 0x07
    // for four. For C3 A9 the lead leaves 3, and the loop makes (3 << 6) | 0x29 = 233, an e with
    // an acute accent.
    int value = length == 1 ? lead : lead & (0x7F >> length);
    bool good = true;
    for (int i = 1; i < length; ++i) {
      // The closing zero byte fails this test too, so a sequence cut short at the end of the text
      // is never read past its terminator.
      if ((p[i] & 0xC0) != 0x80) {
        good = false;
        // Steps over just the bytes accepted so far. The byte that broke the sequence is looked at
        // again, as it may start a good one.
        length = i;
        break;
      }
      value = (value << 6) | (p[i] & 0x3F);
    }
    p += length;
    // Zero stands for "no character" in char_ and InputEvent, so it is not passed on.
    if (good && value != 0) out.push_back(value);
  }
  return out;
}

}  // namespace

// Without a window nothing is polled, but injected events still work, since they go straight into
// inputQueue_.
void hgeEngine::PumpSdlEvents() {
  if (!window_) return;
  SDL_Event event;
  while (SDL_PollEvent(&event)) TranslateSdlEvent(event);
}

// Turns one SDL event into queue entries without touching the input state, which changes in
// ApplyInputQueue. A return skips the push at the end: either the event is of no interest or its
// entries were already queued.
void hgeEngine::TranslateSdlEvent(const SDL_Event& event) {
  InputEvent in{};
  switch (event.type) {
    case SDL_QUIT:
      in.kind = InputEvent::Quit;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        in.kind = InputEvent::FocusLost;
      } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        in.kind = InputEvent::FocusGained;
      } else {
        return;
      }
      break;
    case SDL_RENDER_DEVICE_RESET:
      in.kind = InputEvent::GfxReset;
      break;
    case SDL_MOUSEMOTION:
      in.kind = InputEvent::MouseMove;
      in.x = float(event.motion.x);
      in.y = float(event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      int key = event.button.button == SDL_BUTTON_LEFT     ? hgeKey::LButton
                : event.button.button == SDL_BUTTON_RIGHT  ? hgeKey::RButton
                : event.button.button == SDL_BUTTON_MIDDLE ? kVkMButton
                                                           : 0;
      if (key == 0) return;
      // A move to the click's own position goes in first, so the game sees the pointer where the
      // button changed even if no motion event came before it.
      InputEvent move{};
      move.kind = InputEvent::MouseMove;
      move.x = float(event.button.x);
      move.y = float(event.button.y);
      inputQueue_.push_back(move);
      in.kind = InputEvent::MouseButton;
      in.key = key;
      in.down = event.type == SDL_MOUSEBUTTONDOWN;
      break;
    }
    case SDL_MOUSEWHEEL: {
      int y = event.wheel.y;
      // With flipped scrolling SDL reports the opposite sign; turning it back gives one meaning to
      // up and down.
      if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) y = -y;
      if (y == 0) return;
      in.kind = InputEvent::Wheel;
      // The direction is kept and the distance dropped: a turn of 3 becomes 1.
      in.key = y > 0 ? 1 : -1;
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      in.kind = InputEvent::Key;
      in.key = KeyToVirtualKey(event.key.keysym);
      if (in.key == 0) return;
      // Held keys repeat as further SDL_KEYDOWN events. They leave the key's state as it is but
      // are reported again through key_.
      in.down = event.type == SDL_KEYDOWN;
      // These produce no text event but are characters to the game.
      if (in.down && (in.key == hgeKey::Backspace || in.key == hgeKey::Enter)) {
        in.character = in.key;
      }
      break;
    }
    case SDL_TEXTINPUT:
      // One text event can hold several characters. They are queued one by one, and
      // ApplyInputQueue hands out one per frame.
      for (int code : CodePoints(event.text.text)) {
        InputEvent typed{};
        typed.kind = InputEvent::Char;
        typed.character = code;
        inputQueue_.push_back(typed);
      }
      return;
    default:
      return;
  }
  inputQueue_.push_back(in);
}

// Takes events from the front until the queue is empty or one has to wait. A waiting event stays
// in the queue with all those behind it, so their order holds across frames.
bool hgeEngine::ApplyInputQueue() {
  // Key, character and wheel last one frame; mouse position and key states carry over.
  key_ = 0;
  char_ = 0;
  wheel_ = 0;
  bool gotKey = false;
  bool gotChar = false;
  bool changedNow[256] = {};
  while (!inputQueue_.empty()) {
    InputEvent event = inputQueue_.front();
    // One key and one character per frame: a second one waits for the
    // next frame instead of replacing the first (fast typing).
    if (event.kind == InputEvent::Key && event.down && (gotKey || gotChar)) break;
    // A key press and the text it types may share a frame: press A, then "a", are both applied,
    // and a following press of B waits.
    if (event.kind == InputEvent::Char && gotChar) break;
    // A button or key changes at most once a frame: released in the frame
    // it went down (a touchpad tap, a quick click) it stays down for this
    // frame, or a game that polls its state never sees the press.
    bool isButtonOrKey = event.kind == InputEvent::MouseButton || event.kind == InputEvent::Key;
    // Guards the 256-entry arrays; number 0 is no key.
    bool inRange = event.key > 0 && event.key < 256;
    if (isButtonOrKey && inRange && changedNow[event.key] && keyStates_[event.key] != event.down) {
      break;
    }
    inputQueue_.pop_front();
    switch (event.kind) {
      case InputEvent::MouseMove:
        mouseX_ = event.x;
        mouseY_ = event.y;
        break;
      case InputEvent::MouseButton:
        if (inRange) {
          // Must come before the state is overwritten, or the change could no longer be seen. An
          // earlier change in this frame stays noted.
          changedNow[event.key] = changedNow[event.key] || keyStates_[event.key] != event.down;
          keyStates_[event.key] = event.down;
        }
        break;
      case InputEvent::Wheel:
        // Several wheel events in one frame do not add up; the last direction wins.
        wheel_ = event.key > 0 ? 1 : event.key < 0 ? -1 : 0;
        break;
      case InputEvent::Key:
        if (inRange) {
          changedNow[event.key] = changedNow[event.key] || keyStates_[event.key] != event.down;
          keyStates_[event.key] = event.down;
        }
        // A release changes the key's state but is not reported as the frame's key.
        if (event.down) {
          key_ = event.key;
          gotKey = true;
          if (event.character) {
            char_ = event.character;
            gotChar = true;
          }
        }
        break;
      case InputEvent::Char:
        char_ = event.character;
        gotChar = true;
        break;
      case InputEvent::Quit:
        // The exit callback may refuse by returning false, and the remaining events are then
        // applied. Without a callback a quit is accepted at once.
        if (!exitFunc_ || exitFunc_()) return false;
        break;
      case InputEvent::FocusLost:
        // A repeated loss or gain is ignored, so the callbacks run on real changes.
        if (!hasFocus_) break;
        hasFocus_ = false;
        // Button releases outside the window never arrive.
        keyStates_[hgeKey::LButton] = false;
        keyStates_[hgeKey::RButton] = false;
        keyStates_[kVkMButton] = false;
        if (focusLostFunc_) focusLostFunc_();
        break;
      case InputEvent::FocusGained:
        if (hasFocus_) break;
        hasFocus_ = true;
        if (focusGainFunc_) focusGainFunc_();
        break;
      case InputEvent::GfxReset:
        // Runs before the callback, so anything drawn from there gets fresh GPU copies. The CPU
        // pixels survive, and GpuTexture uploads them again at the next draw.
        DropGpuTextures();
        if (gfxRestoreFunc_) gfxRestoreFunc_();
        break;
    }
  }
  return true;
}

void hgeEngine::Input_GetMousePos(float* x, float* y) {
  if (x) *x = mouseX_;
  if (y) *y = mouseY_;
}

int hgeEngine::Input_GetMouseWheel() { return wheel_; }

bool hgeEngine::Input_GetKeyState(int key) { return key > 0 && key < 256 && keyStates_[key]; }

int hgeEngine::Input_GetKey() { return key_; }

int hgeEngine::Input_GetChar() { return char_; }

// --- Test injection: the same queue as SDL's events.

void hgeEngine::Test_InjectMouseMove(float x, float y) {
  InputEvent event{};
  event.kind = InputEvent::MouseMove;
  event.x = x;
  event.y = y;
  inputQueue_.push_back(event);
}

// Unlike a real click this queues no move, so the button acts at the last mouse position; inject a
// move first to click elsewhere.
void hgeEngine::Test_InjectMouseButton(int key, bool down) {
  InputEvent event{};
  event.kind = InputEvent::MouseButton;
  event.key = key;
  event.down = down;
  inputQueue_.push_back(event);
}

void hgeEngine::Test_InjectWheel(int dir) {
  if (dir == 0) return;
  InputEvent event{};
  event.kind = InputEvent::Wheel;
  event.key = dir;
  inputQueue_.push_back(event);
}

// Key and character travel in one event and so arrive in the same frame, whereas real typing
// queues a Key and then a Char.
void hgeEngine::Test_InjectKey(int key, int character, bool down) {
  InputEvent event{};
  event.kind = InputEvent::Key;
  event.key = key;
  event.down = down;
  event.character = down ? character : 0;
  inputQueue_.push_back(event);
}

// The exit callback can still refuse this quit, as with one from SDL.
void hgeEngine::Test_InjectQuit() {
  InputEvent event{};
  event.kind = InputEvent::Quit;
  inputQueue_.push_back(event);
}
