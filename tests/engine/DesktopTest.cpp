// Desktop queries under the dummy video driver (one 1024 x 768 display).
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>

#include "Desktop.h"
#include "hge.h"

namespace {

TEST(Desktop, SizeAndModesLeaveVideoAsTheyFoundIt) {
  int w = 0, h = 0;
  ASSERT_TRUE(Desktop_GetSize(&w, &h));
  EXPECT_EQ(w, 1024);
  EXPECT_EQ(h, 768);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);

  int bpp = 0;
  ASSERT_TRUE(Desktop_GetMode(0, &w, &h, &bpp));
  EXPECT_EQ(w, 1024);
  EXPECT_EQ(h, 768);
  EXPECT_EQ(bpp, 32);  // 4 bytes per pixel, though SDL calls it 24 bits
  EXPECT_FALSE(Desktop_GetMode(1, &w, &h, &bpp));
  EXPECT_FALSE(Desktop_GetMode(-1, &w, &h, &bpp));
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);

  // With the window open the engine's video stays up.
  HGE* hge = hgeCreate(HGE_VERSION);
  hge->System_SetStateBool(hgeState::Windowed, true);
  ASSERT_TRUE(hge->System_Initiate());
  ASSERT_TRUE(Desktop_GetSize(&w, &h));
  ASSERT_TRUE(Desktop_GetMode(0, &w, &h, &bpp));
  EXPECT_NE(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  EXPECT_TRUE(hge->Gfx_BeginScene());
  hge->Gfx_EndScene();
  hge->Release();
}

TEST(Desktop, SleepWaits) {
  auto start = std::chrono::steady_clock::now();
  Sleep_Ms(30);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));
  Sleep_Ms(-5);  // nothing
}

}  // namespace
