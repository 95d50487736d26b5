// What a day asks of the player, as the hospital session holds it (its mode,
// its objectives and its funds goal), handed to the objectives panel.
#pragma once

struct kaDayObjectives {
  bool endless = false;  // endless mode shows no objectives
  int patients = 0;      // patients to treat
  float funds = 0.0f;    // funds to earn
};
