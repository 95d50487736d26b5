// The colours of the seven hospitals of the campaign, shared by the pictures
// that differ from hospital to hospital: the floors, the pharmacy's board,
// its small upper counters and its signs.
#pragma once

#include <cstdint>

struct HospitalStyle {
  uint32_t wall;     // paint of the inner walls
  uint32_t wallLow;  // the lower band of the walls, below the rail
  uint32_t accent;   // rails, door frames, signs
  uint32_t accentDark;
  uint32_t tileA;  // the ward floors: two tiles in a checker
  uint32_t tileB;
  uint32_t lobbyA;  // the entrance hall: a warmer floor
  uint32_t lobbyB;
  uint32_t facade;  // the outer walls
  uint32_t facadeDark;
  uint32_t trim;  // window frames and the slab edges outside
};

constexpr int kHospitalCount = 7;

constexpr HospitalStyle kHospitalStyles[kHospitalCount] = {
    // 1: a small clinic in the meadows, mint and cream.
    {0xdff3e4, 0xb9e2c6, 0x3c9d5d, 0x22663a, 0xf4f1e6, 0xe4decb, 0xe9d7b9, 0xdcc6a2, 0xf2e6cf,
     0xd8c6a6, 0xffffff},
    // 2: by the harbour, sea blue and sand.
    {0xdcecf7, 0xb4d3ea, 0x2b6cb0, 0x1a3f6b, 0xf1efe8, 0xdedbd0, 0xe8dcc3, 0xd6c6a4, 0xe9eef2,
     0xc4ced6, 0xf7fbff},
    // 3: riverside, peach and terracotta.
    {0xfbe6d8, 0xf2c9ae, 0xc8553d, 0x82301f, 0xf3efe9, 0xe2dbd1, 0xe6cfae, 0xd2b48c, 0xeadbc8,
     0xcdb89d, 0xfff8f0},
    // 4: on the hill, lavender and plum.
    {0xeae4f5, 0xcfc2ea, 0x7b55b5, 0x4b2f78, 0xf2f0f4, 0xdfdbe6, 0xe4d6c4, 0xd0bda3, 0xe7e3ec,
     0xc6bfd1, 0xffffff},
    // 5: northgate, lemon and teal.
    {0xfbf4d5, 0xf0e1a3, 0x1f8a8a, 0x115757, 0xf3f2ec, 0xe0ded2, 0xe8d9b5, 0xd5c195, 0xeeeadd,
     0xcfc9b5, 0xffffff},
    // 6: by the lake, aqua and orange.
    {0xdaf3f1, 0xaee2dd, 0xe07b24, 0x8e4a10, 0xeff3f3, 0xd9e2e2, 0xeadcc6, 0xd7c3a3, 0xe3ecec,
     0xbfcfcf, 0xffffff},
    // 7: the university hospital in the city, steel blue and red.
    {0xe4e9f0, 0xc5cfdc, 0xc62839, 0x7a1520, 0xf0f2f5, 0xdde1e7, 0xd9dde3, 0xc3c9d2, 0xd9e0e8,
     0xaab6c4, 0xffffff},
};
