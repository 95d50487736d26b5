// Tuning, records and a session for the patient tests.
#pragma once

#include <memory>
#include <string>

#include "data/kaGlobals.h"
#include "patients/kaPatient.h"
#include "patients/kaPatientData.h"

// Replaces the global tuning with round values that can be followed by hand: a cycle of 1 s,
// health up to 100, a swing of at most 2000 that falls by 4000 per second, and patient numbers
// below 3. The expected numbers in the tests are worked out from these, so change both together.
inline void InstallPatientTuning() {
  const std::string xml =
      "<Globals><kaPatient>"
      "<PatientMaxHearts>5</PatientMaxHearts><PatientMaxHealth>100</PatientMaxHealth>"
      "<MaxDragSpeed>2000</MaxDragSpeed><DragSpeedDecrement>4000</DragSpeedDecrement>"
      "<PatientDragSoundSilence>1.5</PatientDragSoundSilence>"
      "<GotoPositionMoveSpeed>200</GotoPositionMoveSpeed>"
      "<GotoPositionMoveFadeIn>20</GotoPositionMoveFadeIn>"
      "<GotoPositionMoveFadeOut>20</GotoPositionMoveFadeOut>"
      "<PatientMaxId>3</PatientMaxId><mUpdateCycle>1</mUpdateCycle>"
      "<PatientBalloonTime>4</PatientBalloonTime><PatientBalloonFadeTime>0.5</PatientBalloonFadeTime>"
      "<PatientBalloonFadeSpeed>4</PatientBalloonFadeSpeed>"
      "<PatientBalloonShowIntervalTime>6</PatientBalloonShowIntervalTime>"
      "<PatientPointsFontScale>1</PatientPointsFontScale>"
      "<PatientPointsFlySpeed>120</PatientPointsFlySpeed>"
      "<PatientPointsFlyMoveFadeIn>10</PatientPointsFlyMoveFadeIn>"
      "<PatientPointsFlyMoveFadeOut>60</PatientPointsFlyMoveFadeOut>"
      "<PatientPointsFadeSpeed>2</PatientPointsFadeSpeed>"
      "<PatientPointsFlyTime>1</PatientPointsFlyTime>"
      "</kaPatient></Globals>";
  SetGlobalsForTest(std::make_unique<kaGlobals>(xml.data(), xml.size()));
}

// A kind and head whose animations are the test's ids (body 900 + index,
// head 950 + index); offsets chosen so every role differs.
struct TestRecords {
  // Make hands out pointers to these members, so a TestRecords must outlive the patients made from
  // it. A copy has a kind and a head of its own, and its ids can be changed without touching other
  // patients.
  kaPatientKind kind;
  kaPatientHead head;
  float balloon[4] = {10.0f, 40.0f, 0.0f, -6.0f};
  int icons[36] = {};
  TestRecords() {
    const float k[8] = {2.0f, -30.0f, 4.0f, 6.0f, 0.0f, 35.0f, 1.0f, -20.0f};
    const float h[8] = {8.0f, -14.0f, 0.0f, 12.0f, 0.0f, -24.0f, 0.0f, -10.0f};
    for (int i = 0; i < 8; ++i) {
      kind.mOffsets[i] = k[i];
      head.mOffsets[i] = h[i];
    }
    // The ranges 900 to 908 and 950 to 963 must match the records that the fixture's SetUp puts
    // into the animation table.
    for (int i = 0; i < 9; ++i) kind.mBodyIds[i] = 900 + i;
    for (int i = 0; i < 14; ++i) head.mHeadIds[i] = 950 + i;
    kind.mWalkSpeed = 60.0f;
  }
  // Tests that use the default place press the mouse at the same 400, 300 to pick the patient up.
  std::unique_ptr<kaPatient> Make(int number, int kindId = 0, float x = 400.0f,
                                  float y = 300.0f) {
    return std::make_unique<kaPatient>(number, &kind, kindId, x, y, &head, balloon, icons,
                                       nullptr);
  }
};

#include <cairo.h>

#include "HeadlessWindow.h"
#include "Pictures.h"
#include "TestFolders.h"
#include "assets/kaAnimationTable.h"
#include "assets/kaFontCache.h"
#include "assets/kaTextureManager.h"
#include "audio/kaSound.h"
#include "hud/kaHUD.h"
#include "session/kaGame.h"
#include "tutorial/kaTutorial.h"
#include "vehicles/kaAmbulance.h"
#include "vehicles/kaStretcher.h"

namespace patient_test {
// Sheets of two columns and two rows; each body frame leans a little more.
inline void DrawBody(cairo_t* cr, int w, int h, double r, double g, double b) {
  // Frames run left to right, then down; the integer division f / 2 gives the row. On a 128 x 160
  // sheet the cells are 64 x 80, and frame 3 starts at 64, 80.
  for (int f = 0; f < 4; ++f) {
    const double cx = (f % 2) * w / 2.0, cy = (f / 2) * h / 2.0;
    cairo_save(cr);
    // Moving the origin to the middle of the cell first makes the body turn about its own centre.
    // Frame 3 leans 0.36 radians and still fits its cell, so it does not spill into a neighbouring
    // frame.
    cairo_translate(cr, cx + w / 4.0, cy + h / 4.0);
    cairo_rotate(cr, 0.12 * f);
    cairo_set_source_rgb(cr, r, g, b);
    cairo_rectangle(cr, -w / 10.0, -h / 5.0, w / 5.0, h / 2.5);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    // cairo_fill uses up the path, so the rectangle has to be laid out again for the outline.
    cairo_rectangle(cr, -w / 10.0, -h / 5.0, w / 5.0, h / 2.5);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
}
// The eyes move one pixel to the right with each frame, so the four frames can be told apart.
inline void DrawHead(cairo_t* cr, int w, int h) {
  for (int f = 0; f < 4; ++f) {
    const double cx = (f % 2) * w / 2.0 + w / 4.0, cy = (f / 2) * h / 2.0 + h / 4.0;
    cairo_set_source_rgb(cr, 0.98, 0.85, 0.7);
    cairo_arc(cr, cx, cy, w / 10.0, 0, 6.2832);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_arc(cr, cx - w / 30.0 + f, cy - h / 40.0, 1.5, 0, 6.2832);
    cairo_arc(cr, cx + w / 30.0 + f, cy - h / 40.0, 1.5, 0, 6.2832);
    cairo_fill(cr);
  }
}
inline void DrawHearts(cairo_t* cr, int w, int h) {
  // The sheet has three cells and the first is left empty. The second holds a grey outline and the
  // third a full red heart: at a width of 72 their centres are at 36 and 60.
  for (int f = 1; f < 3; ++f) {
    const double cx = f * w / 3.0 + w / 6.0, cy = h / 2.0;
    cairo_arc(cr, cx - 4, cy - 2, 4, 0, 6.2832);
    cairo_arc(cr, cx + 4, cy - 2, 4, 0, 6.2832);
    cairo_move_to(cr, cx - 8, cy);
    cairo_line_to(cr, cx, cy + 8);
    cairo_line_to(cr, cx + 8, cy);
    cairo_close_path(cr);
    if (f == 2) {
      cairo_set_source_rgb(cr, 0.9, 0.1, 0.2);
      cairo_fill(cr);
    } else {
      cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
    }
  }
}
inline void DrawBalloon(cairo_t* cr, int w, int h) {
  cairo_set_source_rgb(cr, 1, 1, 1);
  // On the 48 x 48 picture this is a circle of radius 20 around 24, 20, leaving the lowest 8 rows
  // clear.
  cairo_arc(cr, w / 2.0, h / 2.0 - 4, w / 2.0 - 4, 0, 6.2832);
  cairo_fill(cr);
}
inline void DrawDigits(cairo_t* cr, int w, int h) {
  // Ten of the twelve cells in a grid of four by three are used, with the digits running
  // backwards: frame 0 shows 9 and frame 9, in the second column of the last row, shows 0.
  for (int f = 0; f < 10; ++f) {
    const double cx = (f % 4) * w / 4.0, cy = (f / 4) * h / 3.0;
    cairo_set_source_rgb(cr, 1, 1, 0.3);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, h / 4.0);
    cairo_move_to(cr, cx + 2, cy + h / 3.0 - 3);
    // The closing 0 ends the string, as cairo_show_text expects.
    const char text[2] = {char('0' + 9 - f), 0};
    cairo_show_text(cr, text);
  }
}
}  // namespace patient_test

// Gives each test a headless window, the tuning, drawn textures and an animation table. The
// records belong to the fixture, so they outlive both the patients local to a test and those
// deleted with the game or the ambulance in TearDown.
class PatientFixture : public HeadlessWindow {
 protected:
  void SetUp() override {
    // Comes first because the steps below use hge_, which the base class provides.
    HeadlessWindow::SetUp();
    InstallPatientTuning();
    InstallDummySound();
    using namespace patient_test;
    // The unary plus turns each lambda, which captures nothing, into the plain function pointer
    // that a picture holds.
    const std::vector<Picture> pictures = {
        {"Media/Textures/test_body_blue.dds", 128, 160, DdsFormat::A8R8G8B8,
         +[](cairo_t* cr, int w, int h) { DrawBody(cr, w, h, 0.2, 0.4, 0.9); }},
        {"Media/Textures/test_body_red.dds", 128, 160, DdsFormat::A8R8G8B8,
         +[](cairo_t* cr, int w, int h) { DrawBody(cr, w, h, 0.85, 0.2, 0.3); }},
        {"Media/Textures/test_body_green.dds", 96, 112, DdsFormat::A8R8G8B8,
         +[](cairo_t* cr, int w, int h) { DrawBody(cr, w, h, 0.2, 0.75, 0.3); }},
        {"Media/Textures/test_head.dds", 96, 96, DdsFormat::A8R8G8B8, +DrawHead},
        {"Media/Textures/heart.dds", 72, 20, DdsFormat::A8R8G8B8, +DrawHearts},
        {"Media/Textures/balloon.dds", 48, 48, DdsFormat::A8R8G8B8, +DrawBalloon},
        {"Media/Textures/numbers.dds", 64, 48, DdsFormat::A8R8G8B8, +DrawDigits},
    };
    folder_ = MakeTestFolder("patients_media");
    for (const Picture& picture : pictures) {
      std::vector<uint8_t> dds;
      // A failed ASSERT leaves SetUp at once, and GoogleTest then skips the test body, so no test
      // runs with pictures missing.
      ASSERT_TRUE(RenderPictureDds(picture, dds)) << picture.name;
      ASSERT_TRUE(WriteTestFile(folder_ + "/" + picture.name, Bytes(dds)));
    }
    hge_->Test_SetBaseFolder(folder_);
    kaAnimationTable* table = GetAnimationTable();
    const wchar_t* bodies[3] = {L"test_body_blue.dds", L"test_body_red.dds",
                                L"test_body_green.dds"};
    for (int k = 0; k < 3; ++k) {
      for (int i = 0; i < 9; ++i) {
        // Body 7 is the only one whose loop field is 0.
        const std::wstring loop = i == 7 ? L"0" : L"1";
        // Steps of 20 keep the three colours apart: 900 to 908 blue, 920 to 928 red, 940 to 948
        // green. The heads can then start at 950 without an overlap.
        const std::wstring rec = std::to_wstring(900 + 20 * k + i) + L" 4 2 2 " + bodies[k] +
                                 L" 8 0 " + loop + L" 4 0 1 2 3";
        ASSERT_TRUE(table->ParseAnimation(rec.c_str()));
      }
    }
    for (int i = 0; i < 14; ++i) {
      const std::wstring rec = std::to_wstring(950 + i) + L" 4 2 2 test_head.dds 1 0 1 1 0";
      ASSERT_TRUE(table->ParseAnimation(rec.c_str()));
    }
    ASSERT_TRUE(table->ParseAnimation(L"295 4 2 2 test_head.dds 20 0 0 4 0 1 2 3"));
  }
  void TearDown() override {
    // The game and the ambulance go first, so that the patients they hold are destroyed while the
    // HUD, the tutorial and the animation table still exist. The window closes last, as it was
    // opened first.
    DeleteGame();
    DeleteAmbulance();
    DeleteStretcher();
    DeleteHUD();
    DeleteTutorial();
    DeleteAnimationTable();
    DeleteFontCache();
    HeadlessWindow::TearDown();
  }
  std::string folder_;
  TestRecords records_;
};
