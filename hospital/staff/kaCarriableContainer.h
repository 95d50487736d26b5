// The drawable holder of one carried item: a pharmacy shelf slot or a hand of
// the nurse. It draws the item's picture by kind (a prescription with its
// patient's mark, a bed prescription with the patient's number), hit-tests
// where the picture shows, and makes a held prescription blink while
// highlighted. Its owner puts items in and takes them out through mCarriable.
#pragma once

#include <memory>
#include <vector>

#include "scene/kaObjectAnimation.h"
#include "scene/kaRenderable.h"
#include "scene/kaUpdateable.h"
#include "staff/kaCarriable.h"

class kaCarriableContainer : public kaRenderable, public kaUpdateable {
 public:
  enum Sheet { kRecipeSheet, kItemSheet, kDigits };
  // One picture RenderAt draws: a frame of a sheet, dx from the position.
  // ownAlpha: drawn with the sheet's own (blinking) alpha.
  struct Frame {
    Sheet sheet;
    int frame;
    float dx;
    bool ownAlpha;
    bool operator==(const Frame&) const = default;
  };

  // At (0, 0), visible, alpha 1, empty, not highlighted; RecipeFadeSpeed and
  // PatientMaxId are read here.
  kaCarriableContainer();
  kaCarriableContainer(const kaCarriableContainer&) = delete;
  kaCarriableContainer& operator=(const kaCarriableContainer&) = delete;
  // Deletes the item (and leaves its layer).
  ~kaCarriableContainer() override;

  // Nothing when empty or the item is of no known kind.
  void RenderAt(float dx, float dy) override;
  // Where the first picture of the item shows; never when empty.
  bool HitTest(float x, float y) override;
  // Steps the sheets; while highlighted the highlight frame fades in and out.
  void Update(float dt) override;

  // The pictures of the held item in drawing order; none when empty, of an
  // unknown kind, or when the item's first picture lies outside its sheet.
  // A mark outside the sheet is left out.
  std::vector<Frame> GetFrames() const;

  kaObjectAnimation* GetSheet(Sheet sheet) const;
  bool IsEmpty() const { return !mCarriable; }

  std::unique_ptr<kaCarriable> mCarriable;
  bool mHighlight = false;

 private:
  std::unique_ptr<kaObjectAnimation> mRecipeSheet;
  std::unique_ptr<kaObjectAnimation> mItemSheet;
  std::unique_ptr<kaObjectAnimation> mDigits;
  float mRecipeFadeSpeed = 0.0f;
  int mPatientMaxId = 0;
};
