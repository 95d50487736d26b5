// The engine interface of the whole program. The first call creates it and
// attaches the resource pack; ReleaseEngine (the last shutdown step) shuts it
// down. Safe to call from static initialisers, before main.
#pragma once

#include "hge.h"

HGE* GetEngine();
// System_Shutdown, then the interface is released. Later GetEngine calls
// answer null, so nothing re-creates the engine during the rest of shutdown.
void ReleaseEngine();

// The screen size in pixels, 800 x 600 without an engine or a size.
float GetScreenWidth();
float GetScreenHeight();
// Design coordinates (a 600-pixel-high screen) to screen pixels.
float GetScreenScale();
