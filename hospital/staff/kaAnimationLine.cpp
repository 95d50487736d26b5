/*
 * Turns one blank-separated line of text into animation settings, and those settings into a sprite
 * animation. Parse writes the members as it reads, so after a false return they may hold a partial
 * mix and Build must wait for a Parse that succeeds.
 */
#include "staff/kaAnimationLine.h"

#include <algorithm>
#include <cmath>

#include "assets/kaTextureManager.h"
#include "data/kaTokenReader.h"
#include "scene/kaObjectAnimation.h"

bool kaAnimationLine::Parse(const wchar_t* text) {
  const std::vector<std::wstring> tokens = SplitTokens(text);
  constexpr size_t kHeader = 8;
  if (tokens.size() < kHeader) return false;
  int flipFlag = 0, n = 0;
  if (!ParseWholeInt(tokens[0], index) || !ParseWholeInt(tokens[1], flipFlag) ||
      !ParseWholeInt(tokens[2], frameCount, 1, kMaxFrames) ||
      !ParseWholeFloat(tokens[3], fps, true) || !ParseWholeInt(tokens[4], columns, 1, kMaxGrid) ||
      !ParseWholeInt(tokens[5], rows, 1, kMaxGrid) ||
      !IsPlainRelativeName(tokens[6], kMaxNameLength) ||
      !ParseWholeInt(tokens[7], n, 1, kMaxFrames)) {
    return false;
  }
  // The sequence is the last n numbers; they may not reach into the header.
  if (size_t(n) > tokens.size() - kHeader) return false;
  flip = flipFlag != 0;
  texture = tokens[6];
  // The sequence must fit both the frame count and the grid: 10 frames on a 4 by 2 sheet leave 8
  // cells, so frames 0 to 7 pass.
  const int cells = std::min(frameCount, columns * rows);
  frames.clear();
  // Counting from the end skips extra tokens after the header: of 12 tokens with n = 3, tokens 9
  // to 11 are read.
  for (size_t i = tokens.size() - size_t(n); i < tokens.size(); ++i) {
    int frame = 0;
    if (!ParseWholeInt(tokens[i], frame, 0, cells - 1)) return false;
    frames.push_back(frame);
  }
  return true;
}

std::unique_ptr<kaObjectAnimation> kaAnimationLine::Build() const {
  kaTextureEntry* sheet = GetTextureManager()->GetTexture(L"Media\\Textures\\" + texture);
  auto animation =
      std::make_unique<kaObjectAnimation>(sheet, 0.0f, 0.0f, fps, frameCount, columns, rows);
  animation->SetSequence(frames);
  if (flip) animation->GetSprite()->SetFlip(true, false);
  return animation;
}
