// The two per-frame callbacks and the top-level screen states they dispatch
// on: logos, main menu and its screens, the game, and the fades between them.
#pragma once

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

// True ends the engine loop.
bool FrameFunc();
bool RenderFunc();
// Screen state 2; true quits.
bool UpdateMainMenuScreen(float dt);
