// The expenses tab of the workshop: four sliders that set how much of each
// running cost of the next day is paid (pharmacy, salaries, maintenance,
// coffee), the cost of each beside it and the total below. A slider's value
// is the share of its base that is paid; the bases are the stage's, and the
// values go to the game, which turns them into the day's effects.
#pragma once

#include <memory>

#include "hgeGUI.h"
#include "scene/kaRenderableGroup.h"
#include "scene/kaUpdateable.h"

class kaFont;
class kaMenuButton;
class kaMenuButtonAttach;
class kaMenuSlider;
class kaObject;
class kaTextureEntry;

class kaWorkshopExpenses : public kaRenderableGroup, public kaUpdateable {
 public:
  enum ControlId {
    kPharmacy = 1,
    kSalaries = 2,
    kMaintenance = 3,
    kCoffee = 4,
    kTotal = 5,
    kFirstCostBox = 6,  // 6 to 9: the costs of sliders 1 to 4
  };

  kaWorkshopExpenses(float x, float y);
  ~kaWorkshopExpenses() override;
  kaWorkshopExpenses(const kaWorkshopExpenses&) = delete;
  kaWorkshopExpenses& operator=(const kaWorkshopExpenses&) = delete;

  // The frame (the workshop background at the tab's position, for layout
  // only) and the nine controls; the sliders start at the game's values.
  void Init(kaTextureEntry* background);
  // Reads the bases, lays the rows out and shows the ones that apply,
  // limits each slider to what money can still pay, then the costs.
  void Refresh(float money);
  void Update(float dt) override;
  // The controls only.
  void RenderAt(float offsetX, float offsetY) override;


  // The sliders take the game's four values, or the defaults of the tuning;
  // StoreToGame hands them back (hidden ones too).
  void LoadFromGame();
  void StoreToGame();
  void ResetToDefaults();

  float GetTotal() const { return mTotal; }
  // The money a slider at 1 costs, by control id 1 to 4.
  float GetBase(int id) const;
  hgeGUI& GetControls() { return mControls; }
  kaMenuSlider* GetSlider(int id) const;
  kaMenuButton* GetCostBox(int sliderId) const;
  kaMenuButtonAttach* GetTotalControl() const;

 private:
  void ReadBases();
  // Every shown slider's cost in its box, and their sum.
  void UpdateCosts();
  // Sets the slider's value with no cap of an earlier visit.
  void SetFreshValue(int id, float value);
  void MoveContents(float dx, float dy) override;
  // Moves a row (slider and its cost box) to y.
  void PlaceRow(int id, float y);
  void ShowRow(int id, bool shown);

  std::unique_ptr<kaObject> mFrame;
  hgeGUI mControls;
  kaFont* mValueFont = nullptr;
  kaFont* mLabelFont = nullptr;
  float mBases[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  float mTotal = 0.0f;
  float mRowSpacing = 0.0f;
  float mTotalHeight = 0.0f;
};
