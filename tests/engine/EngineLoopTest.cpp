// The frame loop, its callbacks, input of a frame, the timer, random
// numbers, the log and the engine's lifetime.
#include <SDL.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "EngineTestUtil.h"
#include "hge.h"

namespace {

// What the callbacks saw; reset by each test's fixture.
struct Seen {
  // The callbacks are plain functions without arguments, so they reach the engine through this
  // static pointer. SetUp fills it before any frame can run.
  static inline HGE* hge = nullptr;
  // One letter per callback, in call order: F frame, R render, X exit, L focus lost, G focus gain,
  // V graphics restore. A single string comparison thus checks order and count together.
  static inline std::string calls;
  static inline int framesUntilQuit = -1;  // frame returns true on this call
  static inline bool allowExit = true;
  static inline std::vector<float> deltas;
  struct Input {
    float x, y;
    bool left, right, escape;
    int key, character, wheel;
  };
  // One entry per OnFrame call, so after a clear the index is the number of the frame that read
  // it.
  static inline std::vector<Input> inputs;
};

// Input is sampled inside the callback because keys, characters and wheel steps last for one
// frame; a test reading them after later frames would find them gone.
bool OnFrame() {
  HGE* hge = Seen::hge;
  Seen::calls += 'F';
  Seen::deltas.push_back(hge->Timer_GetDelta());
  Seen::Input in{};
  hge->Input_GetMousePos(&in.x, &in.y);
  in.left = hge->Input_GetKeyState(hgeKey::LButton);
  in.right = hge->Input_GetKeyState(hgeKey::RButton);
  in.escape = hge->Input_GetKeyState(hgeKey::Escape);
  in.key = hge->Input_GetKey();
  in.character = hge->Input_GetChar();
  in.wheel = hge->Input_GetMouseWheel();
  Seen::inputs.push_back(in);
  // The counter drops before the comparison: starting at 3, the calls see 2, 1 and 0, and the
  // third returns true. Starting at -1 it moves away from zero, so the frame callback does not end
  // the loop.
  return --Seen::framesUntilQuit == 0;
}
bool OnRender() {
  Seen::calls += 'R';
  return false;
}
// The return value answers the quit request: true lets the engine stop, false keeps it running.
bool OnExit() {
  Seen::calls += 'X';
  return Seen::allowExit;
}
bool OnFocusLost() {
  Seen::calls += 'L';
  return false;
}
bool OnFocusGain() {
  Seen::calls += 'G';
  return false;
}
bool OnGfxRestore() {
  Seen::calls += 'V';
  return true;
}

// Gives each test a newly initiated engine with all six callbacks set. The members of Seen are
// static and outlive a test, so SetUp must reset them.
class EngineLoop : public ::testing::Test {
 protected:
  void SetUp() override {
    hge_ = hgeCreate(HGE_VERSION);
    ASSERT_NE(hge_, nullptr);
    Seen::hge = hge_;
    // Cleared before the callbacks are registered, so a callback made by System_Initiate would
    // show up in the strings the tests compare.
    Seen::calls.clear();
    Seen::framesUntilQuit = -1;
    Seen::allowExit = true;
    Seen::deltas.clear();
    Seen::inputs.clear();
    hge_->System_SetStateFunc(hgeState::FrameFunc, OnFrame);
    hge_->System_SetStateFunc(hgeState::RenderFunc, OnRender);
    hge_->System_SetStateFunc(hgeState::ExitFunc, OnExit);
    hge_->System_SetStateFunc(hgeState::FocusLostFunc, OnFocusLost);
    hge_->System_SetStateFunc(hgeState::FocusGainFunc, OnFocusGain);
    hge_->System_SetStateFunc(hgeState::GfxRestoreFunc, OnGfxRestore);
    hge_->System_SetStateBool(hgeState::Windowed, true);
    ASSERT_TRUE(hge_->System_Initiate());
  }
  void TearDown() override {
    hge_->System_Shutdown();
    hge_->Release();
  }
  HGE* hge_ = nullptr;
};

TEST_F(EngineLoop, FrameThenRenderUntilFrameReturnsTrue) {
  Seen::framesUntilQuit = 3;
  EXPECT_TRUE(hge_->System_Start());
  // The third frame returns true and the loop ends there, which is why no R follows the last F.
  EXPECT_EQ(Seen::calls, "FRFRF");
  ASSERT_EQ(Seen::deltas.size(), 3u);
  EXPECT_EQ(Seen::deltas[0], 0.0f);  // the first frame has no length yet
  // The later deltas come from the real clock, so only loose bounds can be checked.
  EXPECT_GT(Seen::deltas[1], 0.0f);
  EXPECT_LT(Seen::deltas[1], 1.0f);
}

TEST_F(EngineLoop, QuitRequestAsksTheExitCallback) {
  Seen::allowExit = false;
  hge_->Test_InjectQuit();
  // Test_RunFrame returns true while the loop should go on. A refused quit does not cost the
  // frame: after X, the same call still runs F and R.
  EXPECT_TRUE(hge_->Test_RunFrame());
  EXPECT_EQ(Seen::calls, "XFR");

  Seen::calls.clear();
  Seen::allowExit = true;
  hge_->Test_InjectQuit();
  EXPECT_FALSE(hge_->Test_RunFrame());
  // An allowed quit ends the call before the frame callback, so neither F nor R follows.
  EXPECT_EQ(Seen::calls, "X");

  // Without an exit callback a quit request always stops.
  Seen::calls.clear();
  hge_->System_SetStateFunc(hgeState::ExitFunc, nullptr);
  hge_->Test_InjectQuit();
  EXPECT_FALSE(hge_->Test_RunFrame());
  EXPECT_EQ(Seen::calls, "");

  // The window's own close request (SDL_QUIT) takes the same path.
  hge_->System_SetStateFunc(hgeState::ExitFunc, OnExit);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // SDL_PushEvent returns 1 only when the event was queued; 0 means it was filtered out, and the
  // check below would then prove nothing.
  ASSERT_EQ(SDL_PushEvent(&quit), 1);
  EXPECT_FALSE(hge_->Test_RunFrame());
  EXPECT_EQ(Seen::calls, "X");
}

TEST_F(EngineLoop, SystemStartEndsOnAnAllowedQuit) {
  // framesUntilQuit is still -1 here, so this queued request is the only thing that makes
  // System_Start return.
  hge_->Test_InjectQuit();
  EXPECT_TRUE(hge_->System_Start());
  EXPECT_EQ(Seen::calls, "X");
}

TEST_F(EngineLoop, InjectedInputIsSeenByTheNextFrameOnly) {
  hge_->Test_InjectMouseMove(123, 45);
  hge_->Test_InjectMouseButton(hgeKey::LButton, true);
  hge_->Test_InjectKey('A', 'a');
  hge_->Test_InjectWheel(-3);
  EXPECT_EQ(hge_->Input_GetKey(), 0);  // not before the frame
  ASSERT_TRUE(hge_->Test_RunFrame());
  // Nothing is injected before this second frame, so it shows what carries over (position, held
  // button) and what is used up (key, character, wheel).
  ASSERT_TRUE(hge_->Test_RunFrame());
  hge_->Test_InjectMouseButton(hgeKey::LButton, false);
  hge_->Test_InjectKey(hgeKey::Escape, 0, true);
  ASSERT_TRUE(hge_->Test_RunFrame());
  hge_->Test_InjectKey(hgeKey::Escape, 0, false);
  ASSERT_TRUE(hge_->Test_RunFrame());

  ASSERT_EQ(Seen::inputs.size(), 4u);
  const auto& first = Seen::inputs[0];
  EXPECT_EQ(first.x, 123);
  EXPECT_EQ(first.y, 45);
  EXPECT_TRUE(first.left);
  EXPECT_FALSE(first.right);
  EXPECT_EQ(first.key, 'A');
  EXPECT_EQ(first.character, 'a');
  // Three steps were injected but one is read: the direction comes through, the amount does not.
  EXPECT_EQ(first.wheel, -1);

  const auto& second = Seen::inputs[1];
  EXPECT_EQ(second.x, 123);  // the position stays
  EXPECT_TRUE(second.left);  // held
  EXPECT_EQ(second.key, 0);
  EXPECT_EQ(second.character, 0);
  EXPECT_EQ(second.wheel, 0);

  EXPECT_FALSE(Seen::inputs[2].left);
  EXPECT_TRUE(Seen::inputs[2].escape);
  EXPECT_EQ(Seen::inputs[2].key, hgeKey::Escape);
  EXPECT_FALSE(Seen::inputs[3].escape);
  // Releasing a key changes its state but is not reported by Input_GetKey, which tells of presses.
  EXPECT_EQ(Seen::inputs[3].key, 0);
}

// Input_GetKey and Input_GetChar each return a single value, so three keys queued together need
// three frames. The fourth frame shows that the queue is then empty.
TEST_F(EngineLoop, KeysTypedWithinOneFrameArriveOnePerFrame) {
  hge_->Test_InjectKey('H', 'h');
  hge_->Test_InjectKey('I', 'i');
  hge_->Test_InjectKey(hgeKey::Backspace, 8);
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(hge_->Test_RunFrame());
  ASSERT_EQ(Seen::inputs.size(), 4u);
  EXPECT_EQ(Seen::inputs[0].key, 'H');
  EXPECT_EQ(Seen::inputs[0].character, 'h');
  EXPECT_EQ(Seen::inputs[1].key, 'I');
  EXPECT_EQ(Seen::inputs[1].character, 'i');
  EXPECT_EQ(Seen::inputs[2].key, hgeKey::Backspace);
  EXPECT_EQ(Seen::inputs[2].character, 8);
  EXPECT_EQ(Seen::inputs[3].key, 0);
}

// The game polls button and key states once a frame, so each change must
// last a frame: a press and its release in one frame, or a release and a
// new press, are seen over two frames.
TEST_F(EngineLoop, ButtonAndKeyChangesWithinOneFrameLastAFrameEach) {
  // A quick click (a touchpad tap), through SDL as the window sends it.
  auto pushButton = [](bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = 40;
    e.button.y = 50;
    SDL_PushEvent(&e);
  };
  pushButton(true);
  pushButton(false);
  ASSERT_TRUE(hge_->Test_RunFrame());
  // The left button's release is still waiting at this point. It and the Escape press concern
  // different keys, so both fit in the second frame; the Escape release must wait for the third.
  hge_->Test_InjectKey(hgeKey::Escape, 0, true);
  hge_->Test_InjectKey(hgeKey::Escape, 0, false);
  ASSERT_TRUE(hge_->Test_RunFrame());
  ASSERT_TRUE(hge_->Test_RunFrame());
  ASSERT_EQ(Seen::inputs.size(), 3u);
  EXPECT_TRUE(Seen::inputs[0].left);
  EXPECT_EQ(Seen::inputs[0].x, 40);
  EXPECT_FALSE(Seen::inputs[1].left);
  EXPECT_TRUE(Seen::inputs[1].escape);
  EXPECT_EQ(Seen::inputs[1].key, hgeKey::Escape);
  EXPECT_FALSE(Seen::inputs[2].escape);
  EXPECT_EQ(Seen::inputs[2].key, 0);

  // A held button let go and pressed again within one frame: a new press.
  Seen::inputs.clear();
  hge_->Test_InjectMouseButton(hgeKey::RButton, true);
  ASSERT_TRUE(hge_->Test_RunFrame());
  hge_->Test_InjectMouseButton(hgeKey::RButton, false);
  hge_->Test_InjectMouseButton(hgeKey::RButton, true);
  // The move was queued behind the second press. The first frame below takes the release, the next
  // takes the press and then this move, so input keeps its order.
  hge_->Test_InjectMouseMove(7, 8);
  ASSERT_TRUE(hge_->Test_RunFrame());
  ASSERT_TRUE(hge_->Test_RunFrame());
  ASSERT_EQ(Seen::inputs.size(), 3u);
  EXPECT_TRUE(Seen::inputs[0].right);
  EXPECT_FALSE(Seen::inputs[1].right);
  EXPECT_TRUE(Seen::inputs[2].right);
  EXPECT_EQ(Seen::inputs[2].x, 7);  // later input waits its turn, not dropped

  // Different buttons change in the same frame; a release of a button
  // already up holds up nothing.
  Seen::inputs.clear();
  // The right button is still held from above, so this release is a real change. The left one is
  // already up, and the move behind both still arrives in the same frame.
  hge_->Test_InjectMouseButton(hgeKey::RButton, false);
  hge_->Test_InjectMouseButton(hgeKey::LButton, false);
  hge_->Test_InjectMouseMove(9, 9);
  ASSERT_TRUE(hge_->Test_RunFrame());
  EXPECT_FALSE(Seen::inputs[0].right);
  EXPECT_EQ(Seen::inputs[0].x, 9);
}

// SDL's own events, as the window delivers them.
TEST_F(EngineLoop, SdlKeyboardAndTextEventsBecomeKeysAndCharacters) {
  auto pushKey = [](SDL_Keycode sym, SDL_Scancode code, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = code;
    SDL_PushEvent(&e);
  };
  auto pushText = [](const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The text is an array inside the event, not a pointer, so it is copied, cut to fit if needed
    // and always terminated.
    SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
    SDL_PushEvent(&e);
  };
  // One key press as SDL reports it, with the key number and character the game should read. A
  // character of 0 means that the key types nothing.
  struct Case {
    SDL_Keycode sym;
    SDL_Scancode code;
    const char* text;  // null: no text event
    int key, character;
  };
  const Case cases[] = {
      {SDLK_e, SDL_SCANCODE_E, "e", 'E', 'e'},
      {SDLK_e, SDL_SCANCODE_E, "E", 'E', 'E'},
      {SDLK_7, SDL_SCANCODE_7, "7", '7', '7'},
      {SDLK_SPACE, SDL_SCANCODE_SPACE, " ", hgeKey::Space, ' '},
      {SDLK_RETURN, SDL_SCANCODE_RETURN, nullptr, hgeKey::Enter, 13},
      {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, nullptr, hgeKey::Backspace, 8},
      {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, nullptr, hgeKey::Escape, 0},
      {SDLK_TAB, SDL_SCANCODE_TAB, nullptr, hgeKey::Tab, 0},
      // A lone accent key given as text, with no key code of its own.
      {SDLK_UNKNOWN, SDL_SCANCODE_EQUALS, "\xC2\xB4", 187, 180},
      {SDLK_UNKNOWN, SDL_SCANCODE_GRAVE, "^", 192, 94},
      // A letter the keyboard composed arrives whole.
      {SDLK_e, SDL_SCANCODE_E, "\xC3\xA9", 'E', 233},
      // A key whose own symbol is an accented letter keeps its position's number.
      {SDL_Keycode(0xE9), SDL_SCANCODE_2, "\xC3\xA9", '2', 233},
  };
  for (const Case& c : cases) {
    // Names the failing row by its expected character, since all rows share the same checks.
    SCOPED_TRACE(c.character);
    Seen::inputs.clear();
    pushKey(c.sym, c.code, true);
    // Key and text are separate SDL events, yet the game must read both in one frame. The text is
    // UTF-8: the bytes C3 A9 give 3 * 64 + 41 = 233, the character expected in the last rows.
    if (c.text) pushText(c.text);
    ASSERT_TRUE(hge_->Test_RunFrame());
    pushKey(c.sym, c.code, false);
    ASSERT_TRUE(hge_->Test_RunFrame());
    ASSERT_EQ(Seen::inputs.size(), 2u);
    EXPECT_EQ(Seen::inputs[0].key, c.key);
    EXPECT_EQ(Seen::inputs[0].character, c.character);
    EXPECT_EQ(Seen::inputs[1].key, 0);
    EXPECT_EQ(Seen::inputs[1].character, 0);
    // The release must clear the state under the same number that the press was reported with,
    // also for keys whose number comes from their position.
    EXPECT_FALSE(hge_->Input_GetKeyState(c.key));
  }
}

TEST_F(EngineLoop, FocusEventsCallTheFocusCallbacksOnTheGameThread) {
  auto push = [](Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    SDL_PushEvent(&e);
  };
  hge_->System_SetStateBool(hgeState::RunWithoutFocus, true);
  push(SDL_WINDOWEVENT_FOCUS_LOST);
  ASSERT_TRUE(hge_->Test_RunFrame());
  push(SDL_WINDOWEVENT_FOCUS_GAINED);
  ASSERT_TRUE(hge_->Test_RunFrame());
  // Each focus callback comes before the frame and render of the same call.
  EXPECT_EQ(Seen::calls, "LFRGFR");

  // Without "run without focus" the game does not advance while unfocused.
  Seen::calls.clear();
  hge_->System_SetStateBool(hgeState::RunWithoutFocus, false);
  push(SDL_WINDOWEVENT_FOCUS_LOST);
  // Returns true although neither F nor R ran: being unfocused pauses the game without ending the
  // loop.
  ASSERT_TRUE(hge_->Test_RunFrame());
  push(SDL_WINDOWEVENT_FOCUS_GAINED);
  ASSERT_TRUE(hge_->Test_RunFrame());
  // L alone is the paused call; G, F and R all belong to the next one, so the game resumes in the
  // very call that regains focus.
  EXPECT_EQ(Seen::calls, "LGFR");
}

TEST_F(EngineLoop, FixedDeltaReplacesTheMeasuredTime) {
  hge_->Test_SetFixedDelta(0.25f);
  ASSERT_TRUE(hge_->Test_RunFrame());
  ASSERT_TRUE(hge_->Test_RunFrame());
  // 0.25 has an exact binary form, so the deltas can be compared for equality, and two frames add
  // up to 0.5 on the timer.
  EXPECT_EQ(Seen::deltas, (std::vector<float>{0.25f, 0.25f}));
  EXPECT_FLOAT_EQ(hge_->Timer_GetTime(), 0.5f);
  // Zero turns the fixed step off and returns to measured time. The frame follows at once, so its
  // delta should be well below the old step.
  hge_->Test_SetFixedDelta(0);
  ASSERT_TRUE(hge_->Test_RunFrame());
  EXPECT_LT(Seen::deltas.back(), 0.25f);
}

TEST_F(EngineLoop, SwitchingWindowedCallsGraphicsRestore) {
  EXPECT_TRUE(hge_->System_GetStateBool(hgeState::Windowed));
  hge_->System_SetStateBool(hgeState::Windowed, false);
  EXPECT_FALSE(hge_->System_GetStateBool(hgeState::Windowed));
  hge_->System_SetStateBool(hgeState::Windowed, false);  // no change: no call
  hge_->System_SetStateBool(hgeState::Windowed, true);
  // One V for leaving windowed mode and one for coming back.
  EXPECT_EQ(Seen::calls, "VV");
  // Still draws at game size.
  hge_->Test_CaptureFrames(true);
  ASSERT_TRUE(hge_->Gfx_BeginScene());
  hge_->Gfx_EndScene();
  EXPECT_EQ(hge_->Test_GetFrame().size(), size_t(800 * 600));
}

// The EngineLife tests use no fixture, so each must release every reference it takes; the engine
// is shared, and one left over would carry its state into the next test.
TEST(EngineLife, StatesAnswerBeforeInitiate) {
  HGE* hge = hgeCreate(HGE_VERSION);
  ASSERT_NE(hge, nullptr);
  EXPECT_EQ(hge->System_GetStateInt(hgeState::ScreenWidth), 800);
  EXPECT_EQ(hge->System_GetStateInt(hgeState::ScreenHeight), 600);
  hge->System_SetStateInt(hgeState::ScreenWidth, 960);
  EXPECT_EQ(hge->System_GetStateInt(hgeState::ScreenWidth), 960);
  hge->System_SetStateInt(hgeState::FrameCap, 0);
  EXPECT_EQ(hge->System_GetStateInt(hgeState::FrameCap), 0);
  hge->System_SetStateBool(hgeState::TextureFilter, false);
  EXPECT_FALSE(hge->System_GetStateBool(hgeState::TextureFilter));
  hge->System_SetStateBool(hgeState::TextureFilter, true);
  EXPECT_TRUE(hge->System_GetStateBool(hgeState::TextureFilter));
  // Not initiated: no loop to run.
  EXPECT_FALSE(hge->System_Start());
  hge->Release();
}

TEST(EngineLife, OneReferenceCountedInstance) {
  // A version number other than HGE_VERSION gives null and no instance, so there is nothing to
  // release.
  EXPECT_EQ(hgeCreate(0x170), nullptr);
  HGE* a = hgeCreate(HGE_VERSION);
  HGE* b = hgeCreate(HGE_VERSION);
  EXPECT_EQ(a, b);
  // A value other than the default of 800 marks this instance: 960 proves it survived, while 800
  // below proves a new one.
  a->System_SetStateInt(hgeState::ScreenWidth, 960);
  b->Release();
  EXPECT_EQ(a->System_GetStateInt(hgeState::ScreenWidth), 960);  // still alive
  a->Release();
  // The last release ended it: a new one starts afresh.
  HGE* c = hgeCreate(HGE_VERSION);
  EXPECT_EQ(c->System_GetStateInt(hgeState::ScreenWidth), 800);
  ASSERT_TRUE(c->System_Initiate());
  c->Release();  // with its window open
  // System_Shutdown was not called, so the last Release has to close SDL's video part by itself.
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

TEST(EngineLife, RandomNumbers) {
  HGE* hge = hgeCreate(HGE_VERSION);
  std::set<int> seen;
  for (int i = 0; i < 400; ++i) {
    int v = hge->Random_Int(1, 3);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 3);
    seen.insert(v);
  }
  // With 400 draws from three values, missing one by chance is practically impossible, so this
  // shows that both ends of the range are included.
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
  EXPECT_EQ(hge->Random_Int(5, 5), 5);
  for (int i = 0; i < 50; ++i) {
    // The bounds are given in reverse; the result must still lie between them.
    int v = hge->Random_Int(3, 1);
    ASSERT_TRUE(v >= 1 && v <= 3);
    float f = hge->Random_Float(0, 1);
    ASSERT_TRUE(f >= 0 && f < 1) << f;
    // The upper bound is the very next float after 2, so 2 itself is the only valid result. A
    // result rounded up to the bound would break the rule that the upper end is excluded.
    float g = hge->Random_Float(2, 2.0000002f);
    ASSERT_TRUE(g >= 2 && g < 2.0000002f) << g;
  }
  EXPECT_EQ(hge->Random_Float(4, 4), 4);

  // Mixes whole and fractional draws, so the comparisons below cover both functions under one
  // seed. Whole numbers up to 1000 fit a float exactly.
  auto draw = [hge] {
    std::vector<float> out;
    for (int i = 0; i < 20; ++i) {
      out.push_back(float(hge->Random_Int(0, 1000)));
      out.push_back(hge->Random_Float(-1, 1));
    }
    return out;
  };
  hge->Random_Seed(42);
  std::vector<float> first = draw();
  hge->Random_Seed(42);
  EXPECT_EQ(draw(), first);
  hge->Random_Seed(43);
  EXPECT_NE(draw(), first);
  hge->Release();
}

TEST(EngineLife, LogFormatsWideAndNarrowArguments) {
  HGE* hge = hgeCreate(HGE_VERSION);
  // Within a wide format, %s takes a narrow string here and %ls a wide one.
  hge->System_Log(L"Font '%s' not found.", "Media\\Fonts\\x.fnt");
  hge->System_Log(L"%ls has %d items", L"Stra\u00dfe", 3);
  // Far longer than a usual line, to show that a message is neither cut nor dropped because of its
  // length.
  std::wstring longText(5000, L'x');
  hge->System_Log(L"<%ls>", longText.c_str());
  // Held by reference, so the checks further down see the log as it changes without fetching it
  // again.
  const auto& log = hge->Test_GetLog();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0], L"Font 'Media\\Fonts\\x.fnt' not found.");
  EXPECT_EQ(log[1], L"Stra\u00dfe has 3 items");
  EXPECT_EQ(log[2], L"<" + longText + L">");

  // A message repeated every frame does not pile up without end.
  for (int i = 0; i < 2500; ++i) hge->System_Log(L"Animation %d is not defined.", i);
  // 3 + 2500 lines were logged. At most 2000 may remain, at least 1000 must, and the newest has to
  // be among them.
  EXPECT_LE(log.size(), 2000u);
  EXPECT_GE(log.size(), 1000u);
  EXPECT_EQ(log.back(), L"Animation 2499 is not defined.");

  // Kept off, lines go to stderr alone.
  hge->Test_KeepLog(false);
  hge->System_Log(L"not kept");
  EXPECT_TRUE(log.empty());
  hge->Test_KeepLog(true);
  hge->System_Log(L"kept");
  // Exactly one line: neither the earlier messages nor the one logged while keeping was off come
  // back.
  EXPECT_EQ(log, std::vector<std::wstring>{L"kept"});
  hge->Release();
}

}  // namespace
