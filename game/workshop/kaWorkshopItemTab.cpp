/*
 * Fills a grid with item kinds in catalogue order and draws the picture, price and texts of a
 * given one on the separator. InitParts builds the frame, separator, button and picture sheets.
 * For a new grid, StartGrid clears the old state, entries go into mEntries, and FillGrid sorts
 * them and records the type behind each grid id, which GetSelectedType looks up. FillGrid uses the
 * grid unchecked, so StartGrid has to run before it.
 */
#include "workshop/kaWorkshopItemTab.h"

#include <algorithm>
#include <cmath>

#include "actionpoints/kaActionPoint.h"
#include "actionpoints/kaActionPointCatalogue.h"
#include "assets/kaFont.h"
#include "assets/kaFontCache.h"
#include "assets/kaTextureManager.h"
#include "data/kaStringTable.h"
#include "kaEngine.h"
#include "scene/kaObject.h"
#include "scene/kaObjectAnimation.h"
#include "ui/kaMenuButton.h"
#include "workshop/kaMachineScroller.h"

namespace {
kaTextureEntry* Texture(const wchar_t* name) { return GetTextureManager()->GetTexture(name); }

// The language text of prefix and the type in three digits ("MachineName003").
std::wstring TypeText(const wchar_t* prefix, int type) {
  return GetStringTable()->GetString((prefix + kaFont::Format(L"%03d", type)).c_str());
}
}  // namespace

const kaPictureFrameTable& WorkshopObjectPictureFrames() {
  // Built once, on first use. The frames run from 0 to 16 and match kWorkshopObjectPictures, the
  // count the sheet is created with, so a new picture changes both.
  static const kaPictureFrameTable table = {
      {1, 0},   {13, 1},  {15, 2},  {3, 3},   {24, 4},  {31, 5},  {17, 6},  {16, 7},  {19, 8},
      {20, 9},  {21, 10}, {34, 11}, {22, 12}, {23, 13}, {25, 14}, {26, 15}, {4, 16}};
  return table;
}

const kaPictureFrameTable& WorkshopDoctorPictureFrames() {
  static const kaPictureFrameTable table = {{4, 0},  {19, 1}, {20, 2}, {21, 3},
                                            {23, 4}, {24, 5}, {25, 6}, {26, 7}};
  return table;
}

int WorkshopPictureFrame(const kaPictureFrameTable& table, int type) {
  const auto it = table.find(type);
  // Frame 0 also belongs to a listed type, so an unlisted one borrows its picture: type 1's from
  // the object table, type 4's from the doctor table.
  return it == table.end() ? 0 : it->second;
}

bool kaWorkshopCompareItems(int a, int b) {
  kaActionPointCatalogue* catalogue = GetActionPointCatalogue();
  const kaActionPoint* pa = catalogue->GetPrototype(a);
  const kaActionPoint* pb = catalogue->GetPrototype(b);
  // A type without a prototype counts as price 0 and energy 0, so it sorts among the free items.
  const float priceA = pa ? pa->GetPrice() : 0.0f;
  const float priceB = pb ? pb->GetPrice() : 0.0f;
  // The comparison has to stay exact. With a tolerance, a could tie with b and b with c while a
  // and c differ, an order std::stable_sort does not allow.
  if (priceA != priceB) return priceA < priceB;
  const float energyA = pa ? pa->GetEnergy() : 0.0f;
  const float energyB = pb ? pb->GetEnergy() : 0.0f;
  if (energyA != energyB) return energyA < energyB;
  return TypeText(L"MachineName", a) < TypeText(L"MachineName", b);
}

void SortWorkshopEntries(std::vector<kaWorkshopEntry>& entries) {
  // Two entries of the same type compare equal and keep the order in which they were added.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const kaWorkshopEntry& a, const kaWorkshopEntry& b) {
                     return kaWorkshopCompareItems(a.type, b.type);
                   });
}

void kaWorkshopRenderInfo(kaActionPoint* point, kaObjectAnimation* doctorPictures,
                          const kaPictureFrameTable& doctorTable,
                          const kaPictureFrameTable& objectTable, kaObjectAnimation* objectPictures,
                          kaObject* separator, kaObjectAnimation* overlay, kaFont* font, float dx,
                          float dy) {
  // doctorPictures and overlay may be null and are tested where they are used. Without one of the
  // others nothing is drawn, the overlay included.
  if (!point || !separator || !objectPictures || !font) return;
  const float s = GetScreenScale();
  const int type = point->GetType();
  const float price = point->GetPrice();
  const float salary = point->GetSalary();
  // The font belongs to the caller, so its colour is kept here and put back after the last text.
  const uint32_t colour = font->GetColor();
  font->SetColor(0xFF0C4668u);

  const float sepX = separator->GetX(), sepY = separator->GetY();
  const float sepW = separator->GetDisplayWidth(), sepH = separator->GetDisplayHeight();
  objectPictures->SetFrame(WorkshopPictureFrame(objectTable, type));
  const float picW = objectPictures->GetDisplayWidth() * objectPictures->GetScaleX();
  const float picH = objectPictures->GetDisplayHeight() * objectPictures->GetScaleY();
  // Puts the picture in the separator's top left corner, x on a whole number and y on a half:
  // 100.3 becomes 100 and 50.7 becomes 50.5.
  objectPictures->SetPosition(std::floor(sepX - sepW / 2.0f + picW / 2.0f + 0.5f),
                              std::floor(sepY - sepH / 2.0f + picH / 2.0f) + 0.5f);
  objectPictures->RenderAt(dx, dy);

  const float x0 = objectPictures->GetX() + picW / 2.0f;
  const float y0 = objectPictures->GetY() - picH / 2.0f;
  // The text column runs from the picture's right edge to the separator's, less a margin.
  // Separator at 400 and 300 wide, picture 100 wide, scale 1: x0 is 350 and w is 550 - 350 - 7 =
  // 193.
  const float w = sepX + sepW / 2.0f - x0 - 7.0f * s;
  // The name and the cost label are texts of the language, drawn as they stand.
  const std::wstring name = TypeText(L"MachineName", type);
  const std::wstring cost = GetStringTable()->GetString(L"Cost");
  font->PrintfBox(x0, y0, w, picH, kaFont::kAlignMiddle, L"%ls\n%ls: %.0f", name.c_str(),
                  cost.c_str(), double(price));
  font->RenderBox(x0, y0 + 5.0f * font->GetLineHeight(), w, picH, 0,
                  TypeText(L"MachineDescription", type));

  if (salary > 0.0f && doctorPictures) {
    doctorPictures->SetFrame(WorkshopPictureFrame(doctorTable, type));
    const float docW = doctorPictures->GetDisplayWidth() * doctorPictures->GetScaleX();
    const float docH = doctorPictures->GetDisplayHeight() * doctorPictures->GetScaleY();
    const float picBottom = objectPictures->GetY() + picH / 2.0f;
    // Halfway between the picture's bottom and the separator's, then raised by a third of the
    // doctor's height. Bottoms at 200 and 400 and a height of 90 give 200 + 100 - 30 = 270.
    doctorPictures->SetPosition(objectPictures->GetX(),
                                picBottom + ((sepY + sepH / 2.0f) - picBottom) / 2.0f - docH / 3.0f);
    doctorPictures->RenderAt(dx, dy);
    font->Render(doctorPictures->GetX() + dx,
                 doctorPictures->GetY() + docW / 2.0f + font->GetLineHeight() / 2.0f + dy,
                 kaFont::kAlignCentre, TypeText(L"DoctorName", type));
  }
  font->SetColor(colour);
  if (overlay) {
    overlay->SetPosition(sepX, sepY);
    overlay->RenderAt(dx, dy);
  }
}

void PlaceWorkshopSeparatorAndButton(const kaObject& frame, kaObject& separator,
                                     kaRenderable& button, float buttonWidth) {
  const float s = GetScreenScale();
  const float bgX = frame.GetX(), bgY = frame.GetY();
  const float bgW = frame.GetDisplayWidth(), bgH = frame.GetDisplayHeight();
  const float sepW = separator.GetDisplayWidth(), sepH = separator.GetDisplayHeight();
  // Positions are centres, so half of both sizes goes into the sum. The margin to the frame's
  // right and bottom edges is partly fixed and partly scaled: on the right it is 50 at scale 1 and
  // 80 at scale 2.
  separator.SetPosition(bgX + bgW / 2.0f - sepW / 2.0f - 20.0f - 30.0f * s,
                        bgY + bgH / 2.0f - sepH / 2.0f - 20.0f - 50.0f * s);
  // Reads the separator's new position, so it has to come second. A button 160 wide gets its
  // centre 100 from the separator's left edge, and it straddles the bottom edge.
  button.SetPosition(separator.GetX() - sepW / 2.0f + buttonWidth / 1.6f,
                     separator.GetY() + sepH / 2.0f);
}

void PlaceWorkshopGrid(const kaObject& frame, kaMachineScroller& grid,
                       const kaObjectAnimation& icons) {
  const float s = GetScreenScale();
  const float iconW = icons.GetDisplayWidth() * icons.GetScaleX();
  // The frame's left edge plus half the grid's width gives the grid's centre. A column counts as
  // 1.25 icons, so 80 for an icon 64 wide.
  grid.SetPosition(frame.GetX() - frame.GetDisplayWidth() / 2.0f +
                       iconW * 1.25f * float(kaMachineScroller::kColumns) / 2.0f + 20.0f * s,
                   frame.GetY());
}


kaWorkshopItemTab::kaWorkshopItemTab(float x, float y) { kaRenderable::SetPosition(x, y); }

kaWorkshopItemTab::~kaWorkshopItemTab() = default;

void kaWorkshopItemTab::InitParts(kaTextureEntry* background, kaTextureEntry* buttonSheet,
                                  kaFont* font, const wchar_t* text) {
  mControls.DelCtrl(kAction);
  // Never drawn: it gives the tab its layout.
  mFrame = std::make_unique<kaObject>(background, GetX(), GetY());
  mFont = GetFontCache()->GetFont(L"Media\\fonts\\arial.fnt", 0xFFFFFFFFu);
  mAllowedFont = GetFontCache()->GetFont(L"Media\\fonts\\20_pink.fnt", 0xFFFFFFFFu);
  mRefusedFont = GetFontCache()->GetFont(L"Media\\fonts\\20_grey.fnt", 0xFFFFFFFFu);
  mSeparator = std::make_unique<kaObject>(Texture(L"Media\\Textures\\Workshop\\separator.dds"),
                                          0.0f, 0.0f);
  auto* action = new kaMenuButton(text, kAction, 0.0f, 0.0f, buttonSheet, font, 3, 3, 1);
  PlaceWorkshopSeparatorAndButton(*mFrame, *mSeparator, *action, action->GetWidth());
  mControls.AddCtrl(action);
  mObjectPictures = std::make_unique<kaObjectAnimation>(
      Texture(L"Media\\Textures\\Workshop\\workshopObjects.dds"), 0.0f, 0.0f, 0.0f,
      kWorkshopObjectPictures, 6, 3);
  mDoctorPictures = std::make_unique<kaObjectAnimation>(
      Texture(L"Media\\Textures\\Workshop\\workshopDocs.dds"), 0.0f, 0.0f, 0.0f, 8, 4, 2);
}

void kaWorkshopItemTab::StartGrid(kaObjectAnimation* icons) {
  // The id map and the entries go with the old grid: a leftover id could give a selected item the
  // wrong type.
  mGrid = std::make_unique<kaMachineScroller>(icons, 0.0f, 0.0f);
  mItemTypes.clear();
  mEntries.clear();
}

void kaWorkshopItemTab::FillGrid(kaObjectAnimation* icons, const kaIconFrameTable& iconFrames,
                                 kaTextureEntry* up, kaTextureEntry* down) {
  SortWorkshopEntries(mEntries);
  for (const kaWorkshopEntry& entry : mEntries) {
    // The table has 36 entries; a type outside 0 to 35 takes frame 0 instead of reading past the
    // array.
    const int frame =
        entry.type >= 0 && entry.type < int(iconFrames.size()) ? iconFrames[size_t(entry.type)] : 0;
    const int item =
        mGrid->AddItem(entry.enabled, entry.buttonSheet, frame + 1, frame, BadgeFor(entry.type));
    mItemTypes[item] = entry.type;
  }
  mGrid->AddArrows(up, down);
  if (mFrame && icons) PlaceWorkshopGrid(*mFrame, *mGrid, *icons);
}

kaRenderable* kaWorkshopItemTab::BadgeFor(int /*type*/) const { return nullptr; }

int kaWorkshopItemTab::GetSelectedType() const {
  // Also covers a tab whose grid was not started yet. The value returned, 37, lies outside the
  // icon table, so it cannot serve as an index.
  if (!mGrid || !mGrid->HasItems()) return kWorkshopNoType;
  const auto it = mItemTypes.find(mGrid->GetSelectedId());
  return it == mItemTypes.end() ? kWorkshopNoType : it->second;
}

void kaWorkshopItemTab::AllowAction(bool allowed) {
  if (auto* action = dynamic_cast<kaMenuButton*>(mControls.GetCtrl(kAction))) {
    // The flag and the font change together, so the caption shows whether the button works.
    action->bEnabled = allowed;
    action->SetFont(allowed ? mAllowedFont : mRefusedFont);
  }
}

void kaWorkshopItemTab::RenderTab(kaActionPoint* point, kaObjectAnimation* overlay, float offsetX,
                                  float offsetY) {
  if (mGrid) mGrid->RenderAt(offsetX, offsetY);
  if (mSeparator) mSeparator->RenderAt(offsetX, offsetY);
  // Without a point the overlay is left out too, since the panel is what draws it.
  if (point) {
    kaWorkshopRenderInfo(point, mDoctorPictures.get(), WorkshopDoctorPictureFrames(),
                         WorkshopObjectPictureFrames(), mObjectPictures.get(), mSeparator.get(),
                         overlay, mFont, offsetX, offsetY);
  }
  mControls.Render();
}

void kaWorkshopItemTab::MoveContents(float dx, float dy) {
  if (dx == 0.0f && dy == 0.0f) return;
  // The picture sheets are not moved here, because kaWorkshopRenderInfo places them from the
  // separator when it draws.
  if (mGrid) mGrid->SetPosition(mGrid->GetX() + dx, mGrid->GetY() + dy);
  if (mFrame) mFrame->SetPosition(mFrame->GetX() + dx, mFrame->GetY() + dy);
  if (mSeparator) mSeparator->SetPosition(mSeparator->GetX() + dx, mSeparator->GetY() + dy);
  if (auto* action = dynamic_cast<kaMenuButton*>(mControls.GetCtrl(kAction))) {
    action->SetPosition(action->GetX() + dx, action->GetY() + dy);
  }
}
