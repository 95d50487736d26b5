// The program as a user starts it, with one addition for the campaign test
// under Xvfb: the first day it plays is played by the stage harness's
// scripted player, through pointer input injected into the engine as a
// player's hand would give it. Every other day, and every screen, is left to
// the test's own clicks and keys.
//
// The scripted frame goes in front of the program's own frame function as
// soon as the start-up has set that one (the start-up's trace tells when).
#include <string>

#include "ScriptedPlayer.h"
#include "app/kaScreenStateMachine.h"
#include "app/kaStartup.h"
#include "hge.h"
#include "kaEngine.h"
#include "stage/kaStageController.h"
#include "session/kaGame.h"

namespace {

ScriptedPlayer gPlayer;
// The day number of the first day played; 0 before it.
int gScriptedDay = 0;
bool gInjectedDown = false;
bool gFrameFuncSet = false;
bool gInstalled = false;

void Inject(const ScriptedPlayer::Pointer& pointer) {
  HGE* engine = GetEngine();
  engine->Test_InjectMouseMove(pointer.x, pointer.y);
  if (pointer.down != gInjectedDown) {
    engine->Test_InjectMouseButton(hgeKey::LButton, pointer.down);
    gInjectedDown = pointer.down;
  }
}

bool ScriptedFrame() {
  kaStageController* controller = gStageController;
  kaGame* game = controller ? controller->GetSession() : nullptr;
  const bool playing = game && controller->GetState() == kaStageController::kPlaying &&
                       game->GetState() == kaGame::kPlaying;
  if (playing && gScriptedDay == 0) gScriptedDay = controller->GetDayNumber();
  const bool scripted = playing && controller->GetDayNumber() == gScriptedDay;
  // The scripted day runs on the fixed frame time, so that a slow machine
  // lengthens it in real time but gives the player as many frames per game
  // second; every other moment runs on the clock, as for a user.
  GetEngine()->Test_SetFixedDelta(scripted ? 1.0f / 60.0f : 0.0f);
  if (scripted) {
    Inject(gPlayer.Next(game));
  } else if (gInjectedDown) {
    // A gesture cut short by the end of the day lets go.
    GetEngine()->Test_InjectMouseButton(hgeKey::LButton, false);
    gInjectedDown = false;
  }
  return FrameFunc();
}

void Trace(const std::string& step) {
  if (gInstalled) return;
  if (step == "state " + std::to_string(hgeState::FrameFunc)) {
    gFrameFuncSet = true;  // set right after this line
  } else if (gFrameFuncSet) {
    GetEngine()->System_SetStateFunc(hgeState::FrameFunc, ScriptedFrame);
    gInstalled = true;
  }
}

}  // namespace

int main() {
  SetStartupTraceForTest(Trace);
  return VelorinMain();
}
