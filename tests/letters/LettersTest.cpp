// Letters and the shell of a hospital from the pack, headless: a letter's
// picture fades and zooms in, its text is wrapped inside the picture's
// margins and drawn as it stands; closing it fades it out into play or the
// final departure and leaves it standing over the covered building. The
// shell slides off the building on a first day and in endless games with
// its sound once, is off at once on a later day, and covering the building
// leads to the next hospital's letter or, after the last, to rest.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../game_session/SessionTestUtil.h"
#include "TestPictures.h"
#include "assets/kaFont.h"
#include "data/kaStringTable.h"
#include "scene/kaCamera.h"
#include "scene/kaObject.h"
#include "ui/kaMenuButton.h"

namespace {

class LettersTest : public SessionFixture {
 protected:
  static float Tuning(const wchar_t* key) { return GetGlobalFloat(L"Letter", key); }
  static kaTextureEntry* Texture(const wchar_t* name) {
    return GetTextureManager()->GetTexture(name);
  }
  static kaTextureEntry* LetterPicture(int n) {
    return Texture((L"Media\\Textures\\Hospitals\\Letter_" + std::to_wstring(n) + L".dds").c_str());
  }
  // Frames of dt until done() holds, at most frames of them; false if never.
  template <typename Done>
  static bool Run(Done done, int frames = 1200, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      GetGame()->Update(dt);
    }
    return done();
  }
  // Where the shell stands over the building (true) or off it, from the
  // ground floor's picture.
  static float ShellY(bool over) {
    kaGame* game = GetGame();
    const kaObject* building = game->GetFloor(0)->GetBackground();
    const kaObject* shell = game->GetShell();
    const float top = building->GetY() - building->GetDisplayHeight() / 2.0f;
    const float half = shell->GetDisplayHeight() / 2.0f;
    return over ? top + half : top - half;
  }
};

TEST_F(LettersTest, ALetterFadesInAndClosesByTheStateAfterIt) {
  struct Case {
    int after;
    bool fadesOut;
    bool picturePersists;  // still there once the fade-out would be over
  };
  const Case cases[] = {
      {kaGame::kIdle, false, true},
      {kaGame::kPlaying, true, false},
      {kaGame::kFinalDeparture, true, true},
  };
  LoadPackHospital(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "state after " << c.after);
    kaGame* game = GetGame();
    game->SetState(kaGame::kPlaying);
    const std::wstring text = L"Dear Lumra,\nthe next hospital waits.";
    game->ShowLetter(text, LetterPicture(3), c.after);
    EXPECT_EQ(game->GetState(), kaGame::kLetter);
    EXPECT_EQ(game->GetStateAfterLetter(), c.after);
    EXPECT_EQ(game->GetLetterText(), text);
    EXPECT_EQ(GetHUD()->mode, 1);
    EXPECT_EQ(GetHUD()->GetMenuButton()->GetText(), GetStringTable()->GetString(L"ButtonOk"));
    EXPECT_EQ(sound_->Count(L"Media\\Audio\\Letter.ogg"), int(&c - cases) + 1);
    kaObject* picture = game->GetLetterPicture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetX(), 400.0f);
    EXPECT_EQ(picture->GetY(), 300.0f);
    EXPECT_FLOAT_EQ(picture->GetAlpha(), Tuning(L"LetterFadeStart"));
    EXPECT_FLOAT_EQ(game->GetLetterCamera()->GetZoom(), Tuning(L"LetterZoomStart"));
    // The letter's zooms lie in the camera's own range.
    EXPECT_GE(Tuning(L"LetterZoomStart"), kaCamera::kMinZoom);
    EXPECT_LE(Tuning(L"LetterZoomEnd"), kaCamera::kMaxZoom);
    // It comes in; the text takes the picture's alpha.
    for (int i = 0; i < 240; ++i) game->UpdateLetter(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(picture->GetAlpha(), Tuning(L"LetterFadeEnd"));
    EXPECT_NEAR(game->GetLetterCamera()->GetZoom(), Tuning(L"LetterZoomEnd"), 1e-4f);
    EXPECT_EQ(game->GetLetterFont()->GetColor(), 0xFF000000u);
    EXPECT_EQ(game->GetState(), kaGame::kLetter);

    game->CloseLetter();
    EXPECT_EQ(game->GetState(), c.after);
    EXPECT_EQ(GetHUD()->mode, 0);
    EXPECT_EQ(GetHUD()->GetMenuButton()->GetText(), GetStringTable()->GetString(L"ButtonMenu"));
    game->UpdateLetter(0.1f);
    ASSERT_EQ(game->GetLetterPicture(), picture);
    if (c.fadesOut) {
      EXPECT_LT(picture->GetAlpha(), Tuning(L"LetterFadeEnd"));
      EXPECT_LT(game->GetLetterFont()->GetColor() >> 24, 255u);
    } else {
      EXPECT_FLOAT_EQ(picture->GetAlpha(), Tuning(L"LetterFadeEnd"));
    }
    for (int i = 0; i < 240; ++i) game->UpdateLetter(1.0f / 60.0f);
    EXPECT_EQ(game->GetLetterPicture() != nullptr, c.picturePersists);
    if (c.fadesOut && c.picturePersists) {
      EXPECT_FLOAT_EQ(picture->GetAlpha(), Tuning(L"LetterFadeStart"));
      EXPECT_NEAR(game->GetLetterCamera()->GetZoom(), Tuning(L"LetterZoomStart"), 1e-4f);
    }
    // A second close changes nothing.
    game->CloseLetter();
    EXPECT_EQ(game->GetState(), c.after);
  }
}

TEST_F(LettersTest, TheTextBoxIsThePictureLessItsMargins) {
  // The pack's letter, 440 x 540, at the screen centre for H 600 and 720.
  struct Case {
    float h;
    float box[4];
  };
  const Case cases[] = {
      {600.0f, {230.0f, 170.0f, 340.0f, 300.0f}},
      // s = 1.2: floor(400 - 220 + 60 + 0.6), floor(360 - 270 + 168 + 0.6).
      {720.0f, {240.0f, 258.0f, 320.0f, 252.0f}},
  };
  for (const Case& c : cases) {
    float box[4];
    kaGame::LetterTextBox(400.0f, c.h / 2.0f, 440.0f, 540.0f, c.h / 600.0f, box);
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(box[i], c.box[i]) << c.h << " " << i;
  }
  // The picture as drawn: its size times its scale.
  LoadPackHospital(0);
  kaGame* game = GetGame();
  game->ShowLetter(L"x", LetterPicture(2), kaGame::kIdle);
  EXPECT_EQ(game->GetLetterPicture()->GetDisplayWidth(), 440.0f);
  EXPECT_EQ(game->GetLetterPicture()->GetDisplayHeight(), 540.0f);
}

TEST_F(LettersTest, TheTextIsDrawnAsItStandsInsideItsBox) {
  LoadPackHospital(0);
  kaGame* game = GetGame();
  // Percent signs and format fields are letters of the text, not a format.
  const std::wstring text =
      L"Dear Lumra, 100% of us say %s %d %n thanks! The patients of the whole town are waiting "
      L"for the nurse who never gives up.\n\nThe Board";
  std::vector<uint32_t> bare, written;
  for (int pass = 0; pass < 2; ++pass) {
    game->ShowLetter(pass ? text : L"", LetterPicture(4), kaGame::kIdle);
    for (int i = 0; i < 240; ++i) game->UpdateLetter(1.0f / 60.0f);
    Frame([&] { game->RenderLetter(); });
    (pass ? written : bare) = hge_->Test_GetFrame();
  }
  EXPECT_TRUE(SaveTestPicture(written, kW, kH, "letter-text.png"));
  // Every pixel the text changed lies in the box (a glyph's pixel of
  // overhang allowed); it changed many.
  float box[4];
  kaGame::LetterTextBox(400.0f, 300.0f, 440.0f, 540.0f, 1.0f, box);
  int changed = 0, outside = 0;
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      if (bare[size_t(y) * kW + size_t(x)] == written[size_t(y) * kW + size_t(x)]) continue;
      ++changed;
      outside +=
          x < box[0] - 2 || x > box[0] + box[2] + 2 || y < box[1] - 2 || y > box[1] + box[3] + 2;
    }
  }
  EXPECT_GT(changed, 500);
  EXPECT_EQ(outside, 0);
}

TEST_F(LettersTest, TheFinalLetterIsThePresidentsAndLeadsToTheDeparture) {
  LoadPackHospital(0);
  kaGame* game = GetGame();
  game->ShowFinalLetter();
  EXPECT_EQ(game->GetState(), kaGame::kLetter);
  EXPECT_EQ(game->GetStateAfterLetter(), kaGame::kFinalDeparture);
  EXPECT_EQ(game->GetLetterText(), GetStringTable()->GetString(L"PresidentLetter"));
  EXPECT_FALSE(game->GetLetterText().empty());
  EXPECT_EQ(game->GetLetterPicture()->GetTextureEntry()->GetFileName(),
            L"Media\\Textures\\Hospitals\\Letter_8.dds");
  EXPECT_NE(game->GetLetterPicture()->GetTextureEntry()->GetTexture(), 0u);
}

TEST_F(LettersTest, TheShellUncoversByTheDayAndTheMode) {
  struct Case {
    int mode;
    int stage;
    bool slides;
  };
  const Case cases[] = {
      {kaGame::kModeCampaign, 1, true},
      {kaGame::kModeCampaign, 4, false},
      {kaGame::kModeEndless, 4, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " stage " << c.stage);
    kaGame* game = LoadPackHospital(0);
    game->SetMode(c.mode);
    GetHUD()->GetStars().lit = c.stage;
    const int before = sound_->Count(L"Media\\Audio\\HospitalUncover.ogg");
    game->UncoverHospital();
    EXPECT_EQ(game->GetState(), kaGame::kUncovering);
    EXPECT_EQ(game->GetCurrentFloor(), 0);
    EXPECT_FLOAT_EQ(game->GetShell()->GetY(), ShellY(c.slides));
    game->Update(1.0f / 60.0f);
    if (!c.slides) {
      EXPECT_EQ(game->GetState(), kaGame::kPlaying);
    } else {
      EXPECT_EQ(game->GetState(), kaGame::kUncovering);
      EXPECT_LT(game->GetShell()->GetY(), ShellY(true));
      EXPECT_TRUE(Run([&] { return game->GetState() == kaGame::kPlaying; }));
      EXPECT_FLOAT_EQ(game->GetShell()->GetY(), ShellY(false));
    }
    EXPECT_EQ(sound_->Count(L"Media\\Audio\\HospitalUncover.ogg") - before, c.slides ? 1 : 0);
    DeleteGame();
  }
}

TEST_F(LettersTest, CoveringLeadsToTheNextLetterOrToRestAfterTheLast) {
  struct Case {
    int hospital;
    bool letter;
  };
  const Case cases[] = {{0, true}, {5, true}, {6, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "hospital " << c.hospital);
    kaGame* game = LoadPackHospital(0);
    game->SetHospitalIndex(c.hospital);
    GetHUD()->GetStars().lit = 9;
    game->SetState(kaGame::kPlaying);
    const int before = sound_->Count(L"Media\\Audio\\HospitalCover.ogg");
    game->CoverHospital();
    EXPECT_EQ(game->GetState(), kaGame::kCovering);
    EXPECT_FLOAT_EQ(game->GetShell()->GetY(), ShellY(false));
    EXPECT_TRUE(Run([&] { return game->GetState() != kaGame::kCovering; }));
    EXPECT_FLOAT_EQ(game->GetShell()->GetY(), ShellY(true));
    EXPECT_EQ(sound_->Count(L"Media\\Audio\\HospitalCover.ogg") - before, 1);
    if (c.letter) {
      EXPECT_EQ(game->GetState(), kaGame::kLetter);
      EXPECT_EQ(game->GetStateAfterLetter(), kaGame::kIdle);
      EXPECT_EQ(game->GetLetterText(), GetStringTable()->GetString(L"HospitalSwitchLetter"));
      EXPECT_EQ(game->GetLetterPicture()->GetTextureEntry()->GetFileName(),
                L"Media\\Textures\\Hospitals\\Letter_" + std::to_wstring(c.hospital + 2) + L".dds");
    } else {
      EXPECT_EQ(game->GetState(), kaGame::kIdle);
      EXPECT_EQ(game->GetLetterPicture(), nullptr);
    }
    DeleteGame();
  }
}

TEST_F(LettersTest, TheLetterOverTheCoveredBuilding) {
  kaGame* game = LoadPackHospital(2);
  game->SetState(kaGame::kPlaying);
  game->CoverHospital();
  ASSERT_TRUE(Run([&] { return game->GetState() == kaGame::kLetter; }));
  ASSERT_TRUE(Run([&] { return game->GetLetterPicture()->IsFadeDone(); }));
  Frame([&] {
    game->Render();
    game->RenderLetter();
  });
  EXPECT_TRUE(SaveTestPicture(hge_->Test_GetFrame(), kW, kH, "letter-over-shell.png"));
  // The paper in the middle, the shell's building around it.
  EXPECT_GT(Pixel(400, 300) & 0xFF, 0xD0u);
  EXPECT_NE(Pixel(40, 300), 0u);
  // Closed over the covered building, the letter stays.
  game->CloseLetter();
  EXPECT_EQ(game->GetState(), kaGame::kIdle);
  game->Update(1.0f);
  EXPECT_NE(game->GetLetterPicture(), nullptr);
}

}  // namespace
