// The floor tests' headless engine and pack services, with the session's own
// helpers: data files written for a test, hospitals loaded from the pack, the
// screen point where a floor point is drawn, and patients placed on a floor.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "../floor/FloorTestUtil.h"
#include "TestFolders.h"
#include "audio/kaMusicPlayer.h"
#include "data/kaStringTable.h"
#include "scene/kaCamera.h"

class SessionFixture : public FloorFixture {
 protected:
  void SetUp() override {
    FloorFixture::SetUp();
    GetTutorial()->Close();
    ASSERT_TRUE(GetStringTable()->LoadDefault());
    folder_ = MakeTestFolder("session");
    hge_->Test_SetBaseFolder(folder_);
    // A wheel turned in an earlier test is forgotten.
    hge_->Test_RunFrame();
  }
  void TearDown() override {
    hge_->Test_SetBaseFolder(BinaryDir());
    hge_->Test_SetFixedDelta(0.0f);
    DeleteMusicPlayer();
    FloorFixture::TearDown();
    DeleteStringTable();
  }

  // A data file for this test, as Media\Tests\<name> of the disk folder.
  std::wstring WriteData(const std::string& name, const std::string& text) {
    EXPECT_TRUE(WriteTestFile(folder_ + "/Media/Tests/" + name, text));
    return L"Media\\Tests\\" + std::wstring(name.begin(), name.end());
  }

  // Hospital index of the pack in the campaign, its first stage loaded.
  static kaGame* LoadPackHospital(int hospital) {
    kaGame* game = GetGame();
    EXPECT_TRUE(game->Load(kaGame::kModeCampaign, hospital, 0));
    return game;
  }

  // Where a design point of floor index is drawn with the camera as it is.
  static void ToScreen(int floorIndex, float x, float y, float& sx, float& sy) {
    kaGame* game = GetGame();
    const kaLevel* floor = game->GetFloor(floorIndex);
    const kaCamera* camera = game->GetCamera();
    const float zoom = camera->GetZoom();
    const float wx = x + (GetScreenWidth() - 800.0f) / 2.0f + floor->GetFloorX();
    const float wy = y + floor->GetFloorY();
    sx = (wx - GetScreenWidth() / 2.0f) * zoom + GetScreenWidth() / 2.0f + zoom * camera->GetX();
    sy = (wy - GetScreenHeight() / 2.0f) * zoom + GetScreenHeight() / 2.0f + zoom * camera->GetY();
  }

  // A patient of the pack standing in no point among floor index's actors.
  static kaPatient* StandingOn(int floorIndex, float x, float y) {
    kaPatient* patient = MakePatient();
    kaLevel* floor = GetGame()->GetFloor(floorIndex);
    floor->AddPatient(patient);
    patient->SetPosition(x, y);
    patient->SetLayer(floor->GetActorsLayer());
    patient->Update(0.0f);
    return patient;
  }

  std::string folder_;
};
