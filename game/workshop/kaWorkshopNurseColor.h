// The outfit tab of the workshop: three sliders for the red, green and blue
// of the nurse's uniform tint and a preview nurse of its own, standing on a
// stage in the chosen colour. The workshop gives the colour to the game's
// nurse when the player leaves.
#pragma once

#include <array>
#include <memory>

#include "hgeGUI.h"
#include "scene/kaRenderableGroup.h"
#include "scene/kaUpdateable.h"

class kaMenuSlider;
class kaNurse;
class kaObject;
class kaTextureEntry;

class kaWorkshopNurseColor : public kaRenderableGroup, public kaUpdateable {
 public:
  enum ControlId { kRed = 1, kGreen = 2, kBlue = 3 };

  kaWorkshopNurseColor(float x, float y);
  ~kaWorkshopNurseColor() override;
  kaWorkshopNurseColor(const kaWorkshopNurseColor&) = delete;
  kaWorkshopNurseColor& operator=(const kaWorkshopNurseColor&) = delete;

  // The frame (the workshop background at the tab's position, for layout
  // only), the stage, the preview nurse and the three sliders at 0.5.
  void Init(kaTextureEntry* background);
  // The three slider values and an alpha of 1.
  std::array<float, 4> GetColor() const;
  // The sliders take the colour of the game's nurse (when there is one).
  void LoadFromNurse();
  // The sliders are dragged, the preview steps and takes their colour.
  void Update(float dt) override;
  // The stage, the preview nurse standing on its centre, then the sliders.
  void RenderAt(float offsetX, float offsetY) override;


  hgeGUI& GetControls() { return mControls; }
  kaMenuSlider* GetSlider(int id) const;
  kaNurse* GetPreviewNurse() const { return mPreview.get(); }
  kaObject* GetSeparator() const { return mSeparator.get(); }

 private:
  void MoveContents(float dx, float dy) override;

  // Where the preview's feet stand below the stage's centre, as a share of
  // its height (the stage's rug).
  static constexpr float kPreviewFeetShare = 0.22f;

  std::unique_ptr<kaObject> mFrame;
  std::unique_ptr<kaObject> mSeparator;
  std::unique_ptr<kaNurse> mPreview;
  hgeGUI mControls;
};
