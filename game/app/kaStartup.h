// Program entry, game initialisation and the shutdown sequence, with the
// engine's focus, graphics-restore and exit callbacks and the statics the
// whole application shares.
#pragma once

#include <string>

class kaObject;
class kaStageController;

// Current screen state, 0 to 12 (see kaScreenStateMachine.h).
extern int gScreenState;
// The running game; null outside a game.
extern kaStageController* gStageController;
extern bool gHasFocus;
// Id of the main-menu button chosen last.
extern int gMainMenuChoice;
// The full-screen veil drawn while the window has no focus.
extern kaObject* gFocusOverlay;

// The program entry: takes the single-instance lock, sizes and configures
// the window, initialises the game, runs the engine loop, then shuts
// everything down. 0, also for a second copy that ends at once; 1 when the
// start failed (the log's last lines say what and where).
int VelorinMain();

// The screen width for a desktop of w x h: 960 when it is wider than 1.4
// times its height and a 960x600 32-bit mode exists, else 800.
int ChooseScreenWidth(int desktopWidth, int desktopHeight, bool hasWideMode);
bool HasWideDisplayMode();
// The "Fullscreen" setting: missing (null) means full screen; otherwise
// exactly one integer read and non-zero means full screen.
bool ReadFullscreenSetting(const wchar_t* value);

// Sets the engine states in their fixed order (window width, full screen or not).
void ConfigureEngine(int screenWidth, bool fullscreen);
// False ends the program (after ShutdownGame); a failing step logs one line
// naming what failed and where it was looked for.
bool InitGame();
void ApplyVolumes();
// The volume rule for the saved texts (null: missing): a sounds volume that
// is missing keeps the current one; a missing music volume is 0.5; a text
// that is no number is 0.
void ApplyVolumeSettings(const wchar_t* soundFx, const wchar_t* music);
// Deletes everything that exists, in a fixed order; safe after a partial start.
void ShutdownGame();
// True when InitGame found another copy of the program running.
bool IsSecondCopy();
// Tests only: hears the name of every start-up and shutdown step as it runs,
// and each engine state as "state <number>" as it is set (null: nobody).
void SetStartupTraceForTest(void (*trace)(const std::string& step));

bool OnFocusLost();
bool OnFocusGain();
bool OnGfxRestore();
bool OnExit();
