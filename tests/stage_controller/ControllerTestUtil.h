// The stage controller's fixture: a headless window, the services of a stage
// (seeded, fixed frames, silent counting sound), a profiles store with one
// current player, and short days: every hospital's stages last kDaySeconds
// with a small goal, and a hospital has kStages of them. The game is played
// through ControllerHarness.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "ControllerHarness.h"
#include "HeadlessWindow.h"
#include "StageHarness.h"
#include "TestFolders.h"
#include "data/kaGlobals.h"
#include "data/kaProfileStore.h"
#include "kaEngine.h"
#include "stage/kaStageController.h"
#include "session/kaGame.h"

class ControllerTest : public HeadlessWindow {
 public:
  static constexpr float kDt = 1.0f / 30.0f;
  static constexpr int kStages = 2;
  static constexpr int kDaySeconds = 90;
  static constexpr int kHospitals = 7;
  // Start money of hospital index i.
  static float StartMoney(int i) { return 500.0f + 250.0f * float(i); }

 protected:
  void SetUp() override {
    HeadlessWindow::SetUp();
    hge_->Test_CaptureFrames(false);
    ASSERT_NE(GetEngine(), nullptr);
    folder_ = MakeTestFolder("stage_controller");
    hge_->Test_SetBaseFolder(folder_);
    InstallTuning(kStages);
    ASSERT_TRUE(StageHarness::InstallServices(seed_, kDt, false));
    FreshProfiles();
    levels_ = WriteLevels();
    UseHospitals(0);
  }
  void TearDown() override {
    harness_.Finish();
    GetProfileStore()->DisableSaving();
    SetProfileStoreForTest(nullptr);
    StageHarness::RemoveServices();
    SetGlobalsForTest(nullptr);
    hge_->Test_SetBaseFolder(BinaryDir());
    HeadlessWindow::TearDown();
  }

  // The pack's tuning with that many stages to a hospital.
  static void InstallTuning(int stages) {
    std::string text = ReadTestFile(SourceDir() + "/media/Media/globals.xml");
    ASSERT_FALSE(text.empty());
    const std::string key = "<StageCount>";
    const size_t at = text.find(key);
    ASSERT_NE(at, std::string::npos);
    const size_t end = text.find('<', at + key.size());
    text.replace(at + key.size(), end - at - key.size(), std::to_string(stages));
    SetGlobalsForTest(std::make_unique<kaGlobals>(text.data(), text.size()));
  }

  // Stages of kDaySeconds; a goal of one patient and little money; each
  // expense costs `expense` a day at its full slider.
  std::wstring WriteLevels(int expense = 0, int seconds = kDaySeconds) {
    const std::string e = std::to_string(expense);
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><HospitalObjectives>";
    for (int h = 1; h <= kHospitals; ++h) {
      const std::string n = std::to_string(h);
      std::string list;
      for (int s = 0; s < 9; ++s) list += (s ? " " : "") + std::to_string(seconds);
      text += "<Hospital" + n + "><Time>" + list + "</Time><Objectives>1 1 1 1 1 1 1 1 1" +
              "</Objectives><ExpertObjectives>3 3 3 3 3 3 3 3 3</ExpertObjectives>" +
              "<PatientCount>5 5 5 5 5 5 5 5 5</PatientCount>" +
              "<MachineBreakCount>0 0 0 0 0 0 0 0 0</MachineBreakCount>" +
              "<WeatherIds>0 0 0 0 0 0 0 0 0</WeatherIds><MoneyMultiplier>1</MoneyMultiplier>" +
              "<AmbulanceDelay>45</AmbulanceDelay><HelicopterDelay>70</HelicopterDelay>" +
              "<SalaryValue>" + e + "</SalaryValue><PharmacyValue>" + e + "</PharmacyValue>" +
              "<MaintenanceValue>" + e + "</MaintenanceValue><CoffeeValue>" + e +
              "</CoffeeValue>" +
              "<StartMoney>" + std::to_string(int(StartMoney(h - 1))) + "</StartMoney></Hospital" +
              n + ">";
    }
    text += "</HospitalObjectives>";
    EXPECT_TRUE(WriteTestFile(folder_ + "/Media/Tests/levels.xml", text));
    return L"Media\\Tests\\levels.xml";
  }

  // The pack's hospitals, only the first count of them (0: all), for the
  // next game.
  void UseHospitals(int count) {
    hospitals_ = L"Media\\hospitals.xml";
    if (count > 0) {
      uint32_t size = 0;
      void* data = hge_->Resource_Load(hospitals_.c_str(), &size);
      ASSERT_NE(data, nullptr);
      std::string text(static_cast<const char*>(data), size);
      hge_->Resource_Free(data);
      const size_t at = text.find("<Number>");
      ASSERT_NE(at, std::string::npos);
      const size_t end = text.find('<', at + 8);
      text.replace(at + 8, end - at - 8, std::to_string(count));
      const std::string name = "hospitals" + std::to_string(count) + ".xml";
      ASSERT_TRUE(WriteTestFile(folder_ + "/Media/Tests/" + name, text));
      hospitals_ = L"Media\\Tests\\" + std::wstring(name.begin(), name.end());
    }
    NewSession();
  }
  // The next game's session reads the short days and the chosen hospitals.
  void NewSession() { GetGame()->SetDataFiles(hospitals_, levels_); }

  // An empty store with the player Ada as the current one.
  static kaProfileStore* FreshProfiles() {
    auto store = std::make_unique<kaProfileStore>();
    std::string path;
    if (store->GetUserFilePath(&path)) std::remove(path.c_str());
    store->Load();
    SetProfileStoreForTest(std::move(store));
    EXPECT_TRUE(GetProfileStore()->CreateProfile(L"Ada"));
    return GetProfileStore();
  }
  static void SetProgress(const wchar_t* key, const wchar_t* value) {
    ASSERT_TRUE(GetProfileStore()->SetProfileValue(L"Ada", key, value));
  }
  // The progress as the file on disk holds it.
  static std::wstring Saved(const wchar_t* key) {
    kaProfileStore saved;
    if (!saved.Load()) return L"<no file>";
    const wchar_t* value = saved.GetProfileValue(L"Ada", key);
    return value ? value : L"<none>";
  }
  static float SavedFloat(const wchar_t* key) { return std::wcstof(Saved(key).c_str(), nullptr); }
  static int SavedInt(const wchar_t* key) {
    return int(std::wcstol(Saved(key).c_str(), nullptr, 10));
  }

  kaStageController* Controller() { return harness_.Get(); }
  int State() { return harness_.Get() ? harness_.Get()->GetState() : -1; }
  // Frames until the controller is in that state; the controller's result.
  bool RunTo(int state, int seconds = 400) {
    harness_.RunUntil([&] { return State() == state; }, int(seconds / kDt));
    return State() == state;
  }

  int seed_ = 7;
  std::string folder_;
  std::wstring levels_;
  std::wstring hospitals_;
  ControllerHarness harness_;
};
