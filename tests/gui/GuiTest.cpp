// The widget container: how it routes the mouse and the keys of a frame to
// its controls, what it reports, and that it keeps no link to a deleted or
// replaced control. Input is injected into the engine and a frame is run
// before each Update, as in the game loop.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "hge.h"
#include "hgeGUI.h"

namespace {

// One log serves every recorder, so calls on different controls keep their order in time. It
// outlives each test, and a container destroyed at the end of one leaves "gone" entries behind, so
// a test clears the log before its first expectation.
std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

// Empties the log as it reads it, so each expectation sees just the calls made since the previous
// one. No calls give an empty string, which is how the cases say that nothing was delivered.
std::string TakeLog() {
  std::string joined;
  for (const std::string& entry : Log()) joined += (joined.empty() ? "" : "; ") + entry;
  Log().clear();
  return joined;
}

// %g drops trailing zeros: 10.0f reads "10", and a bool passed as a float reads "1" or "0".
std::string Number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", double(value));
  return text;
}

// Logs every call as "<name> <call> <arguments>"; answers true where asked.
class Recorder : public hgeGUIObject {
 public:
  Recorder(std::string name, int controlId, hgeRect area, bool answersAll, bool answersRelease,
           bool focusOnOver)
      : name_(std::move(name)),
        answersAll_(answersAll),
        answersRelease_(answersRelease),
        focusOnOver_(focusOnOver) {
    // The id and the area belong to the base class, so they are set here and not in the
    // initialiser list.
    id = controlId;
    rect = area;
  }
  // Makes deletion visible in the log, so a test can tell when the container deletes a control and
  // that it does so once.
  ~Recorder() override { Note("gone"); }

  void Render() override { Note("render"); }
  void Enter() override { Note("enter"); }
  void Leave() override { Note("leave"); }
  void Reset() override { Note("reset"); }
  void Focus(bool focused) override { Note("focus " + Number(focused)); }
  // The note is written before the focus is taken, because SetFocus calls Focus at once: hovering
  // control 2 logs "2 over 1; 2 focus 1". The gui pointer comes from AddCtrl, so the control must
  // be in a container first.
  void MouseOver(bool over) override {
    Note("over " + Number(over));
    // As the game's buttons do: hovering takes the keyboard focus.
    if (over && focusOnOver_) gui->SetFocus(id);
  }
  // The coordinates are relative to the control's top left corner: the cursor at 60,10 over
  // control 2, which starts at x 50, logs "2 move 10,10". The answer decides whether Update
  // returns this control's id.
  bool MouseMove(float x, float y) override {
    Note("move " + Number(x) + "," + Number(y));
    return answersAll_;
  }
  // With answersRelease_ alone a press answers false and the release true, so Update returns
  // control 1's id on the frame the button comes up.
  bool MouseLButton(bool down) override {
    Note("L " + Number(down));
    return answersAll_ || (answersRelease_ && !down);
  }
  bool MouseRButton(bool down) override {
    Note("R " + Number(down));
    return answersAll_;
  }
  bool MouseWheel(int notches) override {
    Note("wheel " + Number(float(notches)));
    return answersAll_;
  }
  bool KeyClick(int key, int chr) override {
    Note("key " + Number(float(key)) + "," + Number(float(chr)));
    return answersAll_;
  }

 private:
  void Note(const std::string& what) { Log().push_back(name_ + " " + what); }

  std::string name_;
  bool answersAll_, answersRelease_, focusOnOver_;
};

// Handed to each act when it runs, because the table of cases is built before any container
// exists.
struct Env {
  HGE* hge;
  hgeGUI* gui;
};
using Act = std::function<void(Env&)>;

// Calling a builder does nothing yet: it returns a closure that Step runs later. The arguments are
// captured by value because they are gone by then. Injected input reaches the container after the
// next engine frame.
Act Mv(float x, float y) {
  return [x, y](Env& e) { e.hge->Test_InjectMouseMove(x, y); };
}
Act Dn() {
  return [](Env& e) { e.hge->Test_InjectMouseButton(hgeKey::LButton, true); };
}
Act Up() {
  return [](Env& e) { e.hge->Test_InjectMouseButton(hgeKey::LButton, false); };
}
Act RDn() {
  return [](Env& e) { e.hge->Test_InjectMouseButton(hgeKey::RButton, true); };
}
Act RUp() {
  return [](Env& e) { e.hge->Test_InjectMouseButton(hgeKey::RButton, false); };
}
Act Wh(int dir) {
  return [dir](Env& e) { e.hge->Test_InjectWheel(dir); };
}
Act Key(int key, int chr) {
  return [key, chr](Env& e) { e.hge->Test_InjectKey(key, chr); };
}
// Unlike the injected input, this works on the container at once, before the engine frame, so its
// calls come first in the frame's log, as in "3 focus 1; 3 key 65,97".
Act SetFocus(int id) {
  return [id](Env& e) { e.gui->SetFocus(id); };
}
Act Del(int id) {
  return [id](Env& e) { e.gui->DelCtrl(id); };
}
// Sets the flag behind the container's back, which has to notice it at the next Update. The id
// must exist, since the result of GetCtrl is used unchecked.
Act Hide(int id) {
  return [id](Env& e) { e.gui->GetCtrl(id)->bVisible = false; };
}
Act Disable(int id) {
  return [id](Env& e) { e.gui->GetCtrl(id)->bEnabled = false; };
}
Act MakeStatic(int id) {
  return [id](Env& e) { e.gui->GetCtrl(id)->bStatic = true; };
}
Act Render() {
  return [](Env& e) { e.gui->Render(); };
}
Act Reset() {
  return [](Env& e) { e.gui->Reset(); };
}
// Checks the focus between two acts, before Update has run.
Act ExpectFocus(int id) {
  return [id](Env& e) { EXPECT_EQ(e.gui->GetFocus(), id); };
}

// Control 1: (0,0)-(100,100), reports its releases, like a button.
// Control 2: (50,0)-(150,100), over control 1's right half; reports nothing,
//            takes the focus when hovered.
// Control 3: (200,0)-(300,100), reports everything.
Recorder* MakeControl(int id, const char* name = nullptr) {
  switch (id) {
    case 1:
      return new Recorder(name ? name : "1", 1, hgeRect(0, 0, 100, 100), false, true, false);
    case 2:
      return new Recorder(name ? name : "2", 2, hgeRect(50, 0, 150, 100), false, false, true);
    // Any id other than 1 and 2 gives control 3, with id 3.
    default:
      return new Recorder(name ? name : "3", 3, hgeRect(200, 0, 300, 100), true, true, false);
  }
}
Act Replace(int id, const char* name) {
  // The successor is made when the act runs and passes to the container. Its own name tells it
  // apart in the log from the control whose id it takes.
  return [id, name](Env& e) { e.gui->AddCtrl(MakeControl(id, name)); };
}

struct Frame {
  std::vector<Act> acts;  // run before the engine frame
  int id;                 // what Update returns
  const char* log;        // the calls it made, in order
};
// The frames of a case build on each other: what is hovered, pressed and focused carries over from
// one to the next.
struct Case {
  const char* rule;
  std::vector<Frame> frames;
};

class GuiContainer : public ::testing::Test {
 protected:
  void SetUp() override {
    hge_ = hgeCreate(HGE_VERSION);
    ASSERT_NE(hge_, nullptr);
  }
  void TearDown() override { hge_->Release(); }

  // Buttons up and the cursor away from every control, as the next case
  // expects to find them.
  void Settle() {
    // The button state lives in the engine and outlasts a container, so it has to be put back
    // here. The frame then takes the input in before the next container is made.
    hge_->Test_InjectMouseButton(hgeKey::LButton, false);
    hge_->Test_InjectMouseButton(hgeKey::RButton, false);
    hge_->Test_InjectMouseMove(-50, -50);
    ASSERT_TRUE(hge_->Test_RunFrame());
  }
  // One turn of the game loop. The order matters: Update reads what the engine frame has taken in
  // from the acts.
  int Step(Env& env, const std::vector<Act>& acts) {
    for (const Act& act : acts) act(env);
    EXPECT_TRUE(hge_->Test_RunFrame());
    return env.gui->Update(0.016f);
  }

  HGE* hge_ = nullptr;
};

// The logs also show that the container never calls Enter or Leave.
TEST_F(GuiContainer, RoutesInputByTheEventRules) {
  // In one Update the old control is left before the new one is entered, then come the left
  // button, the move and the wheel. A cursor at rest brings a move only while a control is held.
  // In the first case 60,10 lies in controls 1 and 2, and 2 wins as the later one. A control
  // disabled while held still gets its release, but Update returns 0 although the control answers
  // true.
  const std::vector<Case> cases = {
      {"a press goes to the last added control under the cursor",
       {{{Mv(60, 10)}, 0, "2 over 1; 2 focus 1; 2 move 10,10"},
        {{Dn()}, 0, "2 L 1; 2 move 10,10"},
        {{Up()}, 0, "2 L 0"},
        {{Mv(20, 10)}, 0, "2 over 0; 1 over 1; 1 move 20,10"}}},
      {"the release goes to the pressed control, also outside it",
       {{{Mv(10, 10)}, 0, "1 over 1; 1 move 10,10"},
        {{Dn()}, 0, "1 L 1; 1 move 10,10"},
        {{Mv(250, 20)}, 0, "1 over 0; 3 over 1; 1 move 250,20"},
        {{Up()}, 1, "1 L 0"},
        {{Mv(260, 20)}, 3, "3 move 60,20"}}},
      {"a press on no control is delivered to none",
       {{{Mv(170, 10)}, 0, ""}, {{Dn()}, 0, ""}, {{Mv(210, 10)}, 0, "3 over 1"}, {{Up()}, 0, ""}}},
      {"the held control moves every frame, relative, from the press frame on",
       {{{Mv(210, 15), Dn()}, 3, "3 over 1; 3 L 1; 3 move 10,15"},
        {{}, 3, "3 move 10,15"},
        {{Mv(330, 40)}, 3, "3 over 0; 3 move 130,40"},
        {{Up()}, 3, "3 L 0"},
        {{Mv(340, 40)}, 0, ""}}},
      {"the right button and the wheel go to the control under the cursor",
       {{{Mv(210, 10)}, 3, "3 over 1; 3 move 10,10"},
        {{RDn()}, 3, "3 R 1"},
        {{Mv(20, 10)}, 0, "3 over 0; 1 over 1; 1 move 20,10"},
        {{RUp()}, 0, "1 R 0"},
        {{Wh(-1)}, 0, "1 wheel -1"},
        {{Mv(210, 10), Wh(1)}, 3, "1 over 0; 3 over 1; 3 move 10,10; 3 wheel 1"}}},
      {"keys go to the focused control",
       {{{Key(hgeKey::Enter, 13)}, 0, ""},
        {{SetFocus(3), Key('A', 'a')}, 3, "3 focus 1; 3 key 65,97"},
        {{SetFocus(1), Key(hgeKey::Backspace, 8)}, 0, "3 focus 0; 1 focus 1; 1 key 8,8"},
        {{Key(16, 0)}, 0, "1 key 16,0"},
        {{SetFocus(1), SetFocus(0), ExpectFocus(0), Key(hgeKey::Enter, 13)}, 0, "1 focus 0"}}},
      {"a hidden control gets no input and is not drawn",
       {{{Hide(3), SetFocus(3), Mv(210, 10), Dn()}, 0, "3 focus 1"},
        {{Up(), Key(hgeKey::Enter, 13), Wh(1), RDn()}, 0, ""},
        {{RUp(), Render()}, 0, "1 render; 2 render"}}},
      {"a disabled control gets no input but is drawn",
       {{{Disable(3), SetFocus(3), Mv(210, 10), Dn()}, 0, "3 focus 1"},
        {{Up(), Key(hgeKey::Enter, 13), Wh(1), RDn()}, 0, ""},
        {{RUp(), Render(), Reset()},
         0,
         "1 render; 2 render; 3 render; 1 reset; 2 reset; 3 reset"}}},
      {"a static control gets no input and uncovers the one below",
       {{{MakeStatic(2), Mv(60, 10)}, 0, "1 over 1; 1 move 60,10"},
        {{Dn()}, 0, "1 L 1; 1 move 60,10"},
        {{Up()}, 1, "1 L 0"}}},
      {"a control disabled under the cursor and held still leaves and lets go",
       {{{Mv(210, 10), Dn()}, 3, "3 over 1; 3 L 1; 3 move 10,10"},
        {{Disable(3)}, 0, "3 over 0"},
        {{Mv(220, 10)}, 0, ""},
        {{Up()}, 0, "3 L 0"}}},
      {"a deleted control is forgotten as hovered, pressed and focused",
       {{{SetFocus(3), Mv(210, 10), Dn()}, 3, "3 focus 1; 3 over 1; 3 L 1; 3 move 10,10"},
        {{Del(3), ExpectFocus(0), Mv(220, 10), Key(hgeKey::Enter, 13)}, 0, "3 gone"},
        {{Up()}, 0, ""},
        {{Del(3), Mv(20, 10)}, 0, "1 over 1; 1 move 20,10"}}},
      {"a replaced control is forgotten; its successor starts afresh",
       {{{SetFocus(3), Mv(210, 10), Dn()}, 3, "3 focus 1; 3 over 1; 3 L 1; 3 move 10,10"},
        {{Replace(3, "3b"), ExpectFocus(0)}, 0, "3 gone; 3b over 1"},
        {{Up(), Key(hgeKey::Enter, 13)}, 0, ""},
        {{Mv(220, 10)}, 3, "3b move 20,10"},
        {{Replace(1, "1b"), Render()}, 0, "1 gone; 1b render; 2 render; 3b render"}}},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    Settle();
    Log().clear();
    {
      hgeGUI gui;
      // The order of adding counts: it puts control 2 above control 1 and sets the order of the
      // render and reset calls.
      for (int id : {1, 2, 3}) gui.AddCtrl(MakeControl(id));
      Env env{hge_, &gui};
      for (size_t i = 0; i < c.frames.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i + 1));
        const int id = Step(env, c.frames[i].acts);
        EXPECT_EQ(id, c.frames[i].id);
        // The log is taken even when the id was wrong, so one failing frame does not spill its
        // calls into the next.
        EXPECT_EQ(TakeLog(), c.frames[i].log);
      }
    }
    // The container has just deleted its controls, and their "gone" entries are no part of a case.
    Log().clear();
  }
}

TEST_F(GuiContainer, PressHeldWhenTheContainerIsMadeIsNotDelivered) {
  Settle();
  // The press goes through an engine frame while there is no container to see it.
  hge_->Test_InjectMouseMove(210, 10);
  hge_->Test_InjectMouseButton(hgeKey::LButton, true);
  ASSERT_TRUE(hge_->Test_RunFrame());

  hgeGUI gui;
  gui.AddCtrl(MakeControl(3));
  Env env{hge_, &gui};
  Log().clear();
  // The cursor is inside control 3, so it is hovered, but the held button belongs to no control:
  // neither a press nor a move arrives, and the release below is silent too.
  EXPECT_EQ(Step(env, {}), 0);
  EXPECT_EQ(TakeLog(), "3 over 1");
  EXPECT_EQ(Step(env, {Up()}), 0);
  EXPECT_EQ(TakeLog(), "");
  // A fresh press counts again. The cursor still rests at 210,10, which is 10,10 within the
  // control.
  EXPECT_EQ(Step(env, {Dn()}), 3);
  EXPECT_EQ(TakeLog(), "3 L 1; 3 move 10,10");
}

TEST_F(GuiContainer, OwnsItsControlsAndSetsTheirContainer) {
  Log().clear();
  {
    hgeGUI gui;
    // The container deletes this control, so the pointer is good just inside the block.
    Recorder* one = MakeControl(1);
    gui.AddCtrl(one);
    gui.AddCtrl(one);  // the same control again stays, once
    gui.AddCtrl(nullptr);
    EXPECT_EQ(gui.GetCtrl(1), one);
    EXPECT_EQ(one->gui, &gui);
    EXPECT_EQ(gui.GetCtrl(2), nullptr);
    // Adding makes no calls. A "gone" here would mean that adding the same control again had
    // deleted it.
    EXPECT_EQ(TakeLog(), "");
  }
  // One entry for two adds: the control is deleted once.
  EXPECT_EQ(TakeLog(), "1 gone");
}

}  // namespace
