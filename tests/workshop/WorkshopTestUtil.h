// What the workshop's tests share: the points of the game's floors.
#pragma once

#include <vector>

#include "actionpoints/kaActionPoint.h"
#include "session/kaGame.h"
#include "session/kaLevel.h"

// Every point of the game's floors, in floor and id order.
inline std::vector<kaActionPoint*> AllFloorPoints() {
  std::vector<kaActionPoint*> all;
  kaGame* game = GetGame();
  for (int f = 0; f < game->GetFloorCount(); ++f) {
    for (const auto& entry : game->GetFloor(f)->GetActionPoints()) all.push_back(entry.second);
  }
  return all;
}
