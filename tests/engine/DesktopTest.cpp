// Desktop queries under the dummy video driver (one 1024 x 768 display).
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>

#include "Desktop.h"
#include "hge.h"

namespace {

class Desktop : public ::testing::Test {
 protected:
  void SetUp() override {
    Desktop_ForgetAnswersForTest();
    ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  }
  void TearDown() override { Desktop_ForgetAnswersForTest(); }

  // Every answer the dummy display gives.
  static void ExpectTheDummyDisplay() {
    int w = 0, h = 0, bpp = 0;
    ASSERT_TRUE(Desktop_GetSize(&w, &h));
    EXPECT_EQ(w, 1024);
    EXPECT_EQ(h, 768);
    ASSERT_TRUE(Desktop_GetMode(0, &w, &h, &bpp));
    EXPECT_EQ(w, 1024);
    EXPECT_EQ(h, 768);
    EXPECT_EQ(bpp, 32);  // 4 bytes per pixel, though SDL calls it 24 bits
    EXPECT_FALSE(Desktop_GetMode(1, &w, &h, &bpp));
    EXPECT_FALSE(Desktop_GetMode(-1, &w, &h, &bpp));
  }
};

TEST_F(Desktop, OneStartOfVideoAnswersEveryQuestion) {
  ExpectTheDummyDisplay();
  // The first question started video and keeps it for the engine.
  EXPECT_TRUE(Desktop_HoldsVideo());
  EXPECT_NE(SDL_WasInit(SDL_INIT_VIDEO), 0u);

  Desktop_ReleaseVideo();
  EXPECT_FALSE(Desktop_HoldsVideo());
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  // The answers were kept: asking again starts nothing.
  ExpectTheDummyDisplay();
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  EXPECT_FALSE(Desktop_HoldsVideo());
}

TEST_F(Desktop, TheEngineTakesOverTheVideoTheQuestionsStarted) {
  ExpectTheDummyDisplay();
  ASSERT_TRUE(Desktop_HoldsVideo());
  HGE* hge = hgeCreate(HGE_VERSION);
  hge->System_SetStateBool(hgeState::Windowed, true);
  ASSERT_TRUE(hge->System_Initiate());
  EXPECT_FALSE(Desktop_HoldsVideo());
  EXPECT_TRUE(hge->Gfx_BeginScene());
  hge->Gfx_EndScene();
  hge->System_Shutdown();
  // Nothing is left running once the engine has shut down.
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  hge->Release();
}

TEST_F(Desktop, QuestionsWithTheWindowOpenUseTheEnginesVideo) {
  HGE* hge = hgeCreate(HGE_VERSION);
  hge->System_SetStateBool(hgeState::Windowed, true);
  ASSERT_TRUE(hge->System_Initiate());
  ExpectTheDummyDisplay();
  EXPECT_FALSE(Desktop_HoldsVideo());
  EXPECT_NE(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  EXPECT_TRUE(hge->Gfx_BeginScene());
  hge->Gfx_EndScene();
  hge->System_Shutdown();
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  hge->Release();
}

TEST(DesktopSleep, SleepWaits) {
  auto start = std::chrono::steady_clock::now();
  Sleep_Ms(30);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));
  Sleep_Ms(-5);  // nothing
}

}  // namespace
