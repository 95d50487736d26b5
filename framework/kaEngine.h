// The engine interface of the whole program. The first call creates it and
// attaches the resource pack; ReleaseEngine (the last shutdown step) shuts it
// down. Safe to call from static initialisers, before main.
#pragma once

#include "hge.h"

// The resource pack, beside the program.
constexpr const wchar_t* kPackFileName = L"media.zip";

HGE* GetEngine();
// System_Shutdown, then the interface is released. Later GetEngine calls
// answer null, so nothing re-creates the engine during the rest of shutdown.
void ReleaseEngine();
// Tests only: after ReleaseEngine, lets the next GetEngine create the engine
// again, as in a new process.
void ResetEngineForTest();

// The screen size in pixels, 800 x 600 without an engine or a size.
float GetScreenWidth();
float GetScreenHeight();
// Design coordinates (a 600-pixel-high screen) to screen pixels.
float GetScreenScale();
