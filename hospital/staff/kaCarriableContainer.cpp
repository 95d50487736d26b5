/*
 * Draws whatever item the holder contains by turning it into a short list of sheet frames.
 * RenderAt and HitTest both start from that list, so the picture and the area that reacts to the
 * mouse stay in step. The sheets are reused for each picture: their state is changed for one draw
 * or test and then put back, because Update runs the blinking fade on the same recipe sheet.
 */
#include "staff/kaCarriableContainer.h"

#include <string>

#include "assets/kaTextureManager.h"
#include "data/kaGlobals.h"
#include "scene/kaFadeLinear.h"

namespace {

constexpr int kRecipeFrames = 20;
constexpr int kItemFrames = 9;
constexpr int kBlankRecipe = 16;
constexpr int kHighlightRecipe = 15;

std::unique_ptr<kaObjectAnimation> MakeSheet(const wchar_t* file, int frames, int columns,
                                             int rows) {
  kaTextureEntry* texture = GetTextureManager()->GetTexture(file);
  return std::make_unique<kaObjectAnimation>(texture, 0.0f, 0.0f, 1.0f, frames, columns, rows);
}

}  // namespace

kaCarriableContainer::kaCarriableContainer()
    : mRecipeSheet(MakeSheet(L"Media\\Textures\\recipies.dds", kRecipeFrames, 5, 4)),
      mItemSheet(MakeSheet(L"Media\\Textures\\compse_prescription.dds", kItemFrames, 3, 3)),
      mDigits(MakeSheet(L"Media\\Textures\\numbers.dds", 10, 4, 3)),
      mRecipeFadeSpeed(GetGlobalFloat(L"kaCarriableContainer", L"RecipeFadeSpeed")),
      mPatientMaxId(GetGlobalInt(L"kaPatient", L"PatientMaxId")) {}

kaCarriableContainer::~kaCarriableContainer() = default;

kaObjectAnimation* kaCarriableContainer::GetSheet(Sheet sheet) const {
  switch (sheet) {
    case kRecipeSheet:
      return mRecipeSheet.get();
    case kItemSheet:
      return mItemSheet.get();
    case kDigits:
      return mDigits.get();
  }
  return nullptr;
}

std::vector<kaCarriableContainer::Frame> kaCarriableContainer::GetFrames() const {
  std::vector<Frame> frames;
  if (!mCarriable) return frames;
  switch (mCarriable->GetKind()) {
    case kaCarriable::kDirtySheets:
      frames.push_back({kItemSheet, 3, 0.0f, false});
      break;
    case kaCarriable::kToolbox:
      frames.push_back({kItemSheet, 4, 0.0f, false});
      break;
    case kaCarriable::kCoffee:
      frames.push_back({kItemSheet, 2, 0.0f, false});
      break;
    case kaCarriable::kPrescription: {
      frames.push_back({kRecipeSheet, kBlankRecipe, 0.0f, false});
      if (mHighlight) frames.push_back({kRecipeSheet, kHighlightRecipe, 0.0f, true});
      // Marks run backwards through the sheet: if mPatientMaxId were 15, patient 0 would get frame
      // 14 and patient 14 frame 0.
      const int mark = mPatientMaxId - GetCarriablePatient(mCarriable.get()) - 1;
      // A number the sheet has no mark for shows the blank sheet only.
      if (mark >= 0 && mark < kRecipeFrames) frames.push_back({kRecipeSheet, mark, 0.0f, false});
      break;
    }
    case kaCarriable::kBedPrescription: {
      const auto* bed = dynamic_cast<const kaCarriableBedTreatment*>(mCarriable.get());
      const int bedKind = bed ? bed->GetBedKind() : 0;
      // Frames 2 to 4 belong to the other items, so bed kinds 1 to 4 skip over them to frames 5 to
      // 8. Kind 5 would give 9, outside the sheet, and nothing is drawn.
      const int sheetFrame = bedKind <= 0 ? 0 : bedKind + 4;
      if (sheetFrame >= kItemFrames) break;
      frames.push_back({kItemSheet, sheetFrame, 0.0f, false});
      const int patient = GetCarriablePatient(mCarriable.get());
      if (patient < 0) break;
      const std::wstring text = std::to_wstring(patient + 1);
      const float width = mDigits->GetFrameWidth();
      // Centres the number on the holder: two digits 20 wide are placed at -10 and 10, a single
      // digit at 0.
      const float first = -0.5f * float(text.size() - 1) * width;
      for (size_t i = 0; i < text.size(); ++i) {
        // The digit frames run from 9 down to 0, so patient 11, shown as 12, uses frames 8 and 7.
        frames.push_back({kDigits, 9 - (text[i] - L'0'), first + float(i) * width, false});
      }
      break;
    }
    default:
      break;
  }
  return frames;
}

void kaCarriableContainer::RenderAt(float dx, float dy) {
  if (!mVisible) return;
  for (const Frame& f : GetFrames()) {
    kaObjectAnimation* sheet = GetSheet(f.sheet);
    const int oldFrame = sheet->GetCurrentFrame();
    const float oldAlpha = sheet->GetAlpha();
    sheet->SetFrame(f.frame);
    if (!f.ownAlpha) sheet->SetAlpha(mAlpha);
    sheet->RenderAt(GetX() + f.dx + dx, GetY() + dy);
    // Without this the holder's alpha would replace the blink's, and Update would choose its next
    // fade target from the wrong value.
    sheet->SetAlpha(oldAlpha);
    sheet->SetFrame(oldFrame);
  }
}

bool kaCarriableContainer::HitTest(float x, float y) {
  const std::vector<Frame> frames = GetFrames();
  if (frames.empty()) return false;
  kaObjectAnimation* sheet = GetSheet(frames.front().sheet);
  const int oldFrame = sheet->GetCurrentFrame();
  const float oldX = sheet->GetX();
  const float oldY = sheet->GetY();
  sheet->SetFrame(frames.front().frame);
  // The offset passed to RenderAt has no part here, so x and y must be in the same space as the
  // holder's own position.
  sheet->SetPosition(GetX(), GetY());
  const bool hit = sheet->HitTest(x, y);
  sheet->SetPosition(oldX, oldY);
  sheet->SetFrame(oldFrame);
  return hit;
}

void kaCarriableContainer::Update(float dt) {
  if (!mCarriable) return;
  mItemSheet->Update(dt);
  mRecipeSheet->Update(dt);
  if (!mHighlight) return;
  // A new fade waits for the last one to end, then heads for the opposite end: from alpha 1 to 0,
  // from 0 to 1. Clearing mHighlight starts no further fade, though the sheet is still stepped
  // above.
  if (!mRecipeSheet->IsFadeDone()) return;
  const float target = mRecipeSheet->GetAlpha() > 0.0f ? 0.0f : 1.0f;
  mRecipeSheet->SetFade(std::make_unique<kaFadeLinear>(target, mRecipeFadeSpeed));
}
