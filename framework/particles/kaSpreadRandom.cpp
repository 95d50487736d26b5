#include "particles/kaSpreadRandom.h"

// The classic linear congruential step; the top bits are the better ones.
int kaSpreadRandom::Next() {
  mState = mState * 1103515245u + 12345u;
  return int((mState >> 16) & 0x7FFFu);
}

float kaSpreadRandom::NextSigned() { return float(Next()) * 2.0f / float(kMax) - 1.0f; }

float kaSpreadRandom::NextRange(float min, float max) {
  return min + (max - min) * (float(Next()) / float(kMax));
}
