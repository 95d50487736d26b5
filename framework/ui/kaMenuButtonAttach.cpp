/*
 * Keeps the pair's centre in mPos and derives the places of both pictures from it in UpdateRect.
 * The image's position is thus a result here, so moving the image directly lasts only until the
 * next layout. Movements are attached to the pair for the same reason. GetWidth and GetHeight
 * measure the pair, while the hit rectangle keeps the button's size.
 */
#include "ui/kaMenuButtonAttach.h"

#include "assets/kaFont.h"

kaMenuButtonAttach::kaMenuButtonAttach(kaTextureEntry* sheet, int id, const wchar_t* text, float x,
                                       float y, kaFont* font, kaTextureEntry* boxImage,
                                       kaFont* boxFont, const wchar_t* boxText, bool boxOnLeft,
                                       bool flipBox)
    : kaMenuButton(text, id, x, y, sheet, font, 3, 3, 1),
      mBox(std::make_unique<kaObject>(boxImage, x, y)),
      mBoxFont(boxFont),
      mBoxOnLeft(boxOnLeft) {
  if (boxText) mBoxText = boxText;
  if (flipBox) mBox->GetSprite()->SetFlip(true, false, false);
  // The base constructor placed the button alone, before the box existed; now both can be laid
  // out.
  UpdateRect();
}

kaMenuButtonAttach::~kaMenuButtonAttach() = default;

void kaMenuButtonAttach::SetAttachedText(const wchar_t* text) {
  if (text)
    mBoxText = text;
  else
    mBoxText.clear();
}

void kaMenuButtonAttach::SetGap(float gap) {
  mGap = gap;
  UpdateRect();
}

void kaMenuButtonAttach::Animate(float dt) {
  mImage->Update(dt);
  if (mMovement) mMovement->Update(dt);
  // Comes last so that a new centre from the movement and a new scale on the image both count in
  // this frame.
  UpdateRect();
}

float kaMenuButtonAttach::GetWidth() const {
  return kaMenuButton::GetWidth() + mBox->GetFrameWidth() * mBox->GetScaleX() + mGap;
}

float kaMenuButtonAttach::GetHeight() const {
  const float button = kaMenuButton::GetHeight();
  const float box = mBox->GetFrameHeight() * mBox->GetScaleY();
  return button > box ? button : box;
}

void kaMenuButtonAttach::SetMovement(std::unique_ptr<kaMovement> movement) {
  mMovement = std::move(movement);
  if (mMovement) mMovement->Attach(this);
}

bool kaMenuButtonAttach::IsMoving() const { return mMovement && !mMovement->IsDone(); }

void kaMenuButtonAttach::UpdateRect() {
  const float buttonWidth = kaMenuButton::GetWidth();
  const float boxWidth = mBox->GetFrameWidth() * mBox->GetScaleX();
  // Button 100, box 40 and gap 10 about x 200 make w 150, from 125 to 275. With the box on the
  // right, the button's centre is 175 and the box's 255.
  const float w = buttonWidth + boxWidth + mGap;
  const float left = mPos[0] - w * 0.5f;
  const float right = mPos[0] + w * 0.5f;
  float buttonX, boxX;
  if (mBoxOnLeft) {
    buttonX = right - buttonWidth * 0.5f;
    boxX = left + boxWidth * 0.5f;
  } else {
    buttonX = left + buttonWidth * 0.5f;
    boxX = right - boxWidth * 0.5f;
  }
  mImage->SetPosition(buttonX, mPos[1]);
  mBox->SetPosition(boxX, mPos[1]);
  // Must follow the placing above, since it builds the rectangle from the image's position.
  kaMenuButton::UpdateRect();
}

float* kaMenuButtonAttach::GetPosition() { return mPos; }

const float* kaMenuButtonAttach::GetPositionConst() const { return mPos; }

void kaMenuButtonAttach::SetPosition(const float pos[2]) {
  // Bypasses kaMenuButton's version, which would move the image and leave the centre where it was.
  kaRenderable::SetPosition(pos);
  UpdateRect();
}

float kaMenuButtonAttach::GetX() const { return mPos[0]; }

float kaMenuButtonAttach::GetY() const { return mPos[1]; }

void kaMenuButtonAttach::SetX(float x) {
  kaRenderable::SetX(x);
  UpdateRect();
}

void kaMenuButtonAttach::SetY(float y) {
  kaRenderable::SetY(y);
  UpdateRect();
}

void kaMenuButtonAttach::RenderAt(float offsetX, float offsetY) {
  kaMenuButton::RenderAt(offsetX, offsetY);
  mBox->RenderAt(offsetX, offsetY);
  if (mBoxFont && !mBoxText.empty()) {
    mBoxFont->Render(mBox->GetX() + offsetX,
                     mBox->GetY() + offsetY - mBoxFont->GetLineHeight() * 0.5f,
                     kaFont::kAlignCentre, mBoxText.c_str());
  }
}
