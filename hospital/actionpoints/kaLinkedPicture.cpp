/*
 * Gives a linked picture value semantics: copies duplicate the owned animation, and an empty
 * picture copies as empty.
 */
#include "actionpoints/kaLinkedPicture.h"

#include <utility>

kaLinkedPicture::kaLinkedPicture(const kaLinkedPicture& other)
    : mPicture(other.mPicture ? std::make_unique<kaObjectAnimation>(*other.mPicture) : nullptr),
      mOffsetX(other.mOffsetX),
      mOffsetY(other.mOffsetY) {}

kaLinkedPicture& kaLinkedPicture::operator=(const kaLinkedPicture& other) {
  if (this != &other) {
    // The copy is finished before anything here changes, so a failed allocation leaves the old
    // picture in place.
    kaLinkedPicture copy(other);
    *this = std::move(copy);
  }
  return *this;
}

void kaLinkedPicture::Set(std::unique_ptr<kaObjectAnimation> picture, float x, float y) {
  mPicture = std::move(picture);
  mOffsetX = x;
  mOffsetY = y;
}
