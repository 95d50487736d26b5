// The two per-frame callbacks and the top-level screen states they dispatch
// on: logos, main menu and its screens, the game, and the fades between them.
#pragma once

class kaLogoSequence;
class kaMenuCredits;
class kaMenuEndless;
class kaMenuHighscores;
class kaMenuMain;
class kaMenuOptions;
class kaMenuProfile;

enum kaScreenState {
  kScreenLogos = 0,
  kScreenLogoFadeOverMenu = 1,
  kScreenMainMenu = 2,
  kScreenProfile = 3,
  kScreenBestNurses = 4,
  kScreenOptions = 5,
  kScreenCredits = 6,
  kScreenEndless = 7,
  kScreenInGame = 8,
  kScreenMenuFadeInOverGame = 9,
  kScreenMenuFadeOutOverGame = 10,
  kScreenMenuFadeInAfterCampaign = 11,
  kScreenMenuLogoBeforeCredits = 12,
};

// The main-menu buttons (also the values of gMainMenuChoice).
enum kaMainMenuChoice {
  kChoiceChangePlayer = 1,
  kChoicePlay = 2,
  kChoiceEndless = 3,
  kChoiceOptions = 4,
  kChoiceBestNurses = 5,
  kChoiceCredits = 6,
  kChoiceQuit = 7,
};

// The screens. The main menu and the profile screen live from the end of
// the logos to shutdown; the others are made per visit.
extern kaMenuMain* gMainMenu;
extern kaMenuProfile* gMenuProfile;
extern kaMenuOptions* gMenuOptions;
extern kaMenuHighscores* gMenuHighscores;
extern kaMenuCredits* gMenuCredits;
extern kaMenuEndless* gMenuEndless;
// The start-up logos; deleted when they are done.
extern kaLogoSequence* gLogoSequence;

// True ends the engine loop.
bool FrameFunc();
bool RenderFunc();
// Screen state 2; true quits.
bool UpdateMainMenuScreen(float dt);
// The main menu with its buttons, and the profile screen; false when either
// cannot be set up.
bool BuildMainMenu();
// Screen state 7: a new endless difficulty screen slides in.
void EnterEndlessMenu();
// A campaign (mode 0) or an endless game (mode 1, difficulty 0 to 2): the
// menu fades out over it.
// A game that cannot be set up is deleted at once and the menu stays.
void StartGame(int mode, int difficulty);
// The game's pause menu is still flying in or out (frames run unfocused).
bool IsPauseMenuMoving();

// Start-up: the logo sequence is made and built; false ends the start-up.
bool CreateLogoSequence();
// Shutdown: every menu screen, then the logo sequence.
void DeleteMenuScreens();
void DeleteLogoSequence();
