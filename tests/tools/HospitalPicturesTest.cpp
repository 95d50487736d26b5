// The hospital sheets drawn by the pack builder, and a look at real patients
// from the built pack.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "HeadlessWindow.h"
#include "PicturesHospital.h"
#include "TestPictures.h"
#include "assets/kaAnimationTable.h"
#include "assets/kaFontCache.h"
#include "assets/kaTextureManager.h"
#include "patients/kaPatient.h"
#include "patients/kaPatientFactory.h"

namespace {

struct Layout {
  std::string name;
  int columns;
  int rows;
  int frames;  // as the game loads the sheet
  int cellW;
  int cellH;
};

const Layout kLayouts[] = {
    {"Media/Textures/checkboxes.dds", 3, 1, 3, kCheckBoxCell, kCheckBoxCell},
    {"Media/Textures/compse_prescription.dds", 3, 3, 9, kItemCell, kItemCell},
    {"Media/Textures/recipies.dds", 5, 4, 20, kRecipeCell, kRecipeCell},
    {"Media/Textures/gui/elevator_numbers.dds", 3, 2, 5, kFloorSignW, kFloorSignH},
};

// The pixels of one cell, top row first.
std::vector<uint32_t> Cell(const std::vector<uint32_t>& argb, int width, const Layout& l,
                           int frame) {
  std::vector<uint32_t> out;
  const int x0 = (frame % l.columns) * l.cellW;
  const int y0 = (frame / l.columns) * l.cellH;
  for (int y = y0; y < y0 + l.cellH; ++y) {
    for (int x = x0; x < x0 + l.cellW; ++x) out.push_back(argb[size_t(y) * width + x]);
  }
  return out;
}

int Opaque(const std::vector<uint32_t>& cell) {
  int n = 0;
  for (uint32_t p : cell) n += (p >> 24) > 0x40;
  return n;
}

TEST(HospitalPictures, EverySheetMatchesItsGridAndItsFramesAreDrawnAndDistinct) {
  const std::vector<Picture> pictures = HospitalPictures();
  ASSERT_EQ(pictures.size(), std::size(kLayouts));
  for (const Layout& l : kLayouts) {
    SCOPED_TRACE(l.name);
    const Picture* picture = nullptr;
    for (const Picture& p : pictures) {
      if (p.name == l.name) picture = &p;
    }
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->format, DdsFormat::A8R8G8B8);
    ASSERT_EQ(picture->width, l.columns * l.cellW);
    ASSERT_EQ(picture->height, l.rows * l.cellH);

    std::vector<uint32_t> argb;
    ASSERT_TRUE(RenderPicture(*picture, argb));
    ASSERT_EQ(argb.size(), size_t(picture->width) * size_t(picture->height));
    std::vector<uint32_t> previous;
    for (int f = 0; f < l.frames; ++f) {
      const std::vector<uint32_t> cell = Cell(argb, picture->width, l, f);
      EXPECT_GT(Opaque(cell), l.cellW * l.cellH / 50) << "frame " << f;
      if (f > 0) {
        EXPECT_NE(cell, previous) << "frames " << f - 1 << " and " << f;
      }
      previous = cell;
    }
    // Cells of the grid past the last frame stay clear.
    for (int f = l.frames; f < l.columns * l.rows; ++f) {
      EXPECT_EQ(Opaque(Cell(argb, picture->width, l, f)), 0) << "frame " << f;
    }
    std::vector<uint8_t> dds;
    EXPECT_TRUE(RenderPictureDds(*picture, dds));
    EXPECT_GT(dds.size(), argb.size() * 4);
  }
}

// The prescription marks sit on the blank sheet: each must differ from every
// other mark, or two patients would share one.
TEST(HospitalPictures, PrescriptionMarksAreAllDifferent) {
  const Layout& l = kLayouts[2];
  std::vector<uint32_t> argb;
  for (const Picture& p : HospitalPictures()) {
    if (p.name == l.name) {
      ASSERT_TRUE(RenderPicture(p, argb));
    }
  }
  ASSERT_FALSE(argb.empty());
  const int width = l.columns * l.cellW;
  for (int a = 0; a < 15; ++a) {
    for (int b = a + 1; b < 15; ++b) {
      EXPECT_NE(Cell(argb, width, l, a), Cell(argb, width, l, b)) << a << " " << b;
    }
  }
}

class PackPatients : public HeadlessWindow {
 protected:
  void TearDown() override {
    patients_.clear();
    DeletePatientFactory();
    DeleteAnimationTable();
    // Fonts hold textures: they go first.
    DeleteFontCache();
    DeleteTextureManager();
    HeadlessWindow::TearDown();
  }
  std::vector<std::unique_ptr<kaPatient>> patients_;
};

// Real patients of several kinds from the built pack, side by side in one
// frame, saved as a PNG for a look by eye.
TEST_F(PackPatients, RealPatientsRenderFromThePack) {
  ASSERT_TRUE(GetAnimationTable()->Load());
  kaPatientFactory* factory = GetPatientFactory();
  ASSERT_TRUE(factory->Load());
  ASSERT_GT(factory->GetKindCount(), 0);

  const kaCourseEntry course;
  const int kinds = factory->GetKindCount() < 6 ? factory->GetKindCount() : 6;
  for (int k = 0; k < kinds; ++k) {
    kaPatient* patient = factory->CreatePatientOfKind(k, course, false);
    if (!patient) continue;
    patients_.emplace_back(patient);
  }
  ASSERT_GE(patients_.size(), 2u);

  // Placed side by side and stepped once, as a floor does, so the parts
  // follow the body.
  for (size_t i = 0; i < patients_.size(); ++i) {
    patients_[i]->SetPosition(100.0f + 120.0f * float(i), 400.0f);
    patients_[i]->Update(1.0f / 60.0f);
  }
  Frame([&] {
    for (auto& patient : patients_) patient->Render();
  });
  EXPECT_GT(LitPixels(), 500);

  EXPECT_TRUE(SaveFramePng(hge_->Test_GetFrame(), kW, kH, "pack-patients.png"));
}

}  // namespace
