// Tuning, a recording sound service and session clean-up for the staff tests
// (carriables, nurse, click queue, service points, pharmacy).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/kaAnimationTable.h"
#include "assets/kaFontCache.h"
#include "assets/kaTextureManager.h"
#include "audio/kaSoundDummy.h"
#include "data/kaGlobals.h"
#include "data/kaProfileStore.h"
#include "session/kaGame.h"
#include "staff/kaNursePath.h"
#include "tutorial/kaTutorial.h"

namespace staff_test {

// Every value these classes read. nurseOverrides replaces or adds keys of
// section kaNurse, as "<Key>value</Key>" elements.
inline std::string Tuning(const std::string& nurseOverrides = "") {
  std::string nurse =
      "<NurseSpeed>100</NurseSpeed><NurseSpeedIncreaseTimeout>5</NurseSpeedIncreaseTimeout>"
      "<NurseSpeedIncreaseMultiplier>2</NurseSpeedIncreaseMultiplier>"
      "<NurseTrailStartAlpha>0.5</NurseTrailStartAlpha><NurseTrailLifeTime>1</NurseTrailLifeTime>"
      "<NurseTrailUpdateTime>0.25</NurseTrailUpdateTime>"
      "<TimeBetweenCheckAndGo>0.5</TimeBetweenCheckAndGo><mCarryLimit>2</mCarryLimit>";
  // The first element of a key wins: overrides go in front.
  return "<Globals><kaNurse>" + nurseOverrides + nurse +
         "</kaNurse>"
         "<kaCarriableContainer><RecipeFadeSpeed>2</RecipeFadeSpeed></kaCarriableContainer>"
         "<kaPatient><PatientMaxId>15</PatientMaxId><PatientMaxHealth>100</PatientMaxHealth>"
         "<PatientMaxHearts>5</PatientMaxHearts><MaxDragSpeed>2000</MaxDragSpeed>"
         "<GotoPositionMoveSpeed>200</GotoPositionMoveSpeed>"
         "<GotoPositionMoveFadeIn>20</GotoPositionMoveFadeIn>"
         "<GotoPositionMoveFadeOut>20</GotoPositionMoveFadeOut></kaPatient>"
         "<kaActionPoint><CheckBoxFadeInSpeed>4</CheckBoxFadeInSpeed>"
         "<CheckBoxFadeOutSpeed>4</CheckBoxFadeOutSpeed><CheckBoxMaxCount>3</CheckBoxMaxCount>"
         "</kaActionPoint>"
         "<kaActionPointPharmacy><TimeBetweenNewAndCall>1</TimeBetweenNewAndCall></"
         "kaActionPointPharmacy>"
         "<kaActionPointGlassDoor><GlassDoorMinDistance>80</GlassDoorMinDistance>"
         "<FrameSeconds>0.1</FrameSeconds></kaActionPointGlassDoor>"
         "<kaActionPointChair><Bill>5</Bill></kaActionPointChair>"
         "</Globals>";
}

inline void InstallTuning(const std::string& xml) {
  SetGlobalsForTest(std::make_unique<kaGlobals>(xml.data(), xml.size()));
}

// A silent service that records what is played, one entry per call: the
// file, or the prefix and count of a random pick.
class RecordingSound : public kaSoundDummy {
 public:
  bool PlaySound(unsigned int& source, const std::wstring& fileName, bool, bool keep) override {
    if (keep && source != 0) return true;  // still "playing"
    played.push_back(fileName);
    source = ++mNext;
    return true;
  }
  bool PlayRandom(unsigned int& source, const std::wstring& prefix, int count, bool,
                  bool) override {
    played.push_back(prefix + L"*" + std::to_wstring(count));
    source = ++mNext;
    return true;
  }
  bool Release(unsigned int& source) override {
    source = 0;
    return true;
  }
  int Count(const std::wstring& name) const {
    int n = 0;
    for (const std::wstring& p : played) n += p == name;
    return n;
  }

  std::vector<std::wstring> played;

 private:
  unsigned int mNext = 0;
};

// Installs the tuning and a recording sound; deletes every singleton these
// classes use afterwards.
class StaffTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallTuning(Tuning());
    auto sound = std::make_unique<RecordingSound>();
    sound_ = sound.get();
    InstallSoundForTest(std::move(sound));
  }
  void TearDown() override {
    DeleteNursePath();
    DeleteGame();
    DeleteTutorial();
    DeleteAnimationTable();
    DeleteFontCache();
    DeleteTextureManager();
    SetProfileStoreForTest(nullptr);
    InstallSoundForTest(nullptr);
    SetGlobalsForTest(nullptr);
  }

  RecordingSound* sound_ = nullptr;
};

}  // namespace staff_test
