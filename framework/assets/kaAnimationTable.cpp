/*
 * Turns the text of XML entries into checked animation records and attachment offsets, then uses
 * them to build or reconfigure animation objects. Load passes each entry to OnElement, which picks
 * a parser by element name; a parser stores its result only after every check has passed.
 * CreateAnimation and ApplyAnimation both read the stored records through GetAnimation, so an id
 * must be loaded before it is used. One table, reached through GetAnimationTable, holds both maps.
 */
#include "assets/kaAnimationTable.h"

#include <cstdint>
#include <cwchar>

#include "assets/kaTextureManager.h"
#include "data/kaTokenReader.h"
#include "data/kaXmlHandle.h"
#include "kaEngine.h"
#include "scene/kaObjectAnimation.h"

namespace {

// A plain pointer, never a static object: the service is deleted by the
// shutdown sequence alone, not by a destructor at exit whose order against
// the other services' would be the linker's.
kaAnimationTable* gAnimationTable = nullptr;

bool ToInt(const std::wstring& token, int& out) { return ParseWholeInt(token, out); }
bool ToFloat(const std::wstring& token, float& out) { return ParseWholeFloat(token, out, true); }

void LogRefused(const wchar_t* kind, int id, const wchar_t* reason) {
  if (HGE* hge = GetEngine()) {
    hge->System_Log(L"%ls of animation %d in animationInfo.xml is refused: %ls.", kind, id, reason);
  }
}

void LogUndefined(int id) {
  if (HGE* hge = GetEngine()) hge->System_Log(L"Animation %d is not defined.", id);
}

// Why a record cannot be played, or null when it can.
const wchar_t* CheckAnimation(const kaAnimationInfo& info) {
  if (info.frameCount <= 0 || info.columns <= 0 || info.rows <= 0) {
    return L"frame count, columns and rows must be positive";
  }
  // Written as a negated comparison so that a NaN rate is refused too, which fps <= 0 would let
  // through.
  if (!(info.fps > 0.0f)) return L"fps must be positive";
  // Multiplied in 64 bits because two large int values from the file could overflow an int
  // product.
  const int64_t cells = int64_t(info.columns) * int64_t(info.rows);
  for (int frame : info.sequence) {
    // Both limits apply: with 4 columns, 2 rows and a frame count of 6, frames 0 to 5 pass, while
    // 6 is refused although the grid has 8 cells.
    if (frame < 0 || frame >= info.frameCount || int64_t(frame) >= cells) {
      return L"a frame lies outside the sheet";
    }
  }
  return nullptr;
}

}  // namespace

bool kaAnimationTable::Load() {
  return ForEachXmlEntry(
      L"AnimationInfo", kFileName,
      [this](const wchar_t* name, const wchar_t* text) { OnElement(name, text); });
}

void kaAnimationTable::OnElement(const wchar_t* name, const wchar_t* text) {
  if (!name) return;
  if (std::wcscmp(name, L"animation") == 0) {
    ParseAnimation(text);
  } else if (std::wcscmp(name, L"frameLink") == 0) {
    ParseFrameLink(text);
  }
}

bool kaAnimationTable::ParseAnimation(const wchar_t* text) {
  const std::vector<std::wstring> tokens = SplitTokens(text);
  int id = 0;
  // The id is read before anything else so that the later refusals can name the record.
  if (tokens.empty() || !ToInt(tokens[0], id)) {
    if (HGE* hge = GetEngine()) {
      hge->System_Log(L"An animation in animationInfo.xml without a readable id is refused.");
    }
    return false;
  }
  kaAnimationInfo info;
  int flip = 0;
  int loop = 0;
  int count = 0;
  // The size test comes first, so short-circuiting keeps the indexes up to 8 inside the token
  // list.
  if (tokens.size() < 9 || !ToInt(tokens[1], info.frameCount) || !ToInt(tokens[2], info.columns) ||
      !ToInt(tokens[3], info.rows) || !ToFloat(tokens[5], info.fps) || !ToInt(tokens[6], flip) ||
      !ToInt(tokens[7], loop) || !ToInt(tokens[8], count)) {
    LogRefused(L"The record", id, L"it does not hold the nine leading values");
    return false;
  }
  if (count < 1) {
    LogRefused(L"The record", id, L"its sequence is empty");
    return false;
  }
  // Checked before the resize below, so the count from the file can never reserve more frames than
  // there are tokens. A record of 12 tokens must give a count of 3.
  if (tokens.size() - 9 != size_t(count)) {
    LogRefused(L"The record", id, L"the sequence length does not match the frames given");
    return false;
  }
  info.textureName = tokens[4];
  info.flip = flip != 0;
  info.loop = loop != 0;
  info.sequence.resize(size_t(count));
  for (int i = 0; i < count; ++i) {
    if (!ToInt(tokens[9 + size_t(i)], info.sequence[size_t(i)])) {
      LogRefused(L"The record", id, L"a frame is not a number");
      return false;
    }
  }
  if (const wchar_t* reason = CheckAnimation(info)) {
    LogRefused(L"The record", id, reason);
    return false;
  }
  // Reached only by a complete, checked record, so a refused duplicate leaves the earlier one of
  // that id in place.
  mAnimations[id] = std::move(info);
  return true;
}

bool kaAnimationTable::ParseFrameLink(const wchar_t* text) {
  const std::vector<std::wstring> tokens = SplitTokens(text);
  int id = 0;
  int frame = 0;
  float dx = 0.0f;
  float dy = 0.0f;
  const bool idRead = !tokens.empty() && ToInt(tokens[0], id);
  if (tokens.size() != 4 || !idRead || !ToInt(tokens[1], frame) || !ToFloat(tokens[2], dx) ||
      !ToFloat(tokens[3], dy)) {
    LogRefused(L"A frame link", id, L"it does not hold id, frame, dx and dy");
    return false;
  }
  // The scale is applied once, while parsing: at a scale of 1.5 a dx of 10 is stored as 15.
  // Offsets already stored do not follow a later change of scale.
  const float scale = GetScreenScale();
  mFrameLinks[{id, frame}] = {dx * scale, dy * scale};
  return true;
}

std::unique_ptr<kaObjectAnimation> kaAnimationTable::CreateAnimation(float x, float y, int id) {
  const kaAnimationInfo* info = GetAnimation(id);
  if (!info) {
    LogUndefined(id);
    return nullptr;
  }
  kaTextureEntry* entry = GetTextureManager()->GetTexture(L"Media\\Textures\\" + info->textureName);
  auto animation = std::make_unique<kaObjectAnimation>(entry, x, y, info->fps, info->frameCount,
                                                       info->columns, info->rows);
  // The id was found above and the object exists, so this cannot fail and its result is not
  // needed.
  ApplyAnimation(id, animation.get());
  return animation;
}

bool kaAnimationTable::ApplyAnimation(int id, kaObjectAnimation* animation) {
  const kaAnimationInfo* info = GetAnimation(id);
  if (!info) {
    LogUndefined(id);
    return false;
  }
  if (!animation) return false;
  animation->SetSequence(info->sequence);
  animation->SetFps(info->fps);
  animation->SetFlags(info->loop ? kaObjectAnimation::kForwardLoop
                                 : kaObjectAnimation::kForwardOnce);
  animation->GetSprite()->SetFlip(info->flip, false, false);
  return true;
}

// The pointer leads into the map, so it stays valid while other ids are added; a later record of
// the same id overwrites what it points to.
const kaAnimationInfo* kaAnimationTable::GetAnimation(int id) const {
  auto it = mAnimations.find(id);
  return it == mAnimations.end() ? nullptr : &it->second;
}

bool kaAnimationTable::GetFrameLinkOffset(int id, int frame, float& dx, float& dy) const {
  auto it = mFrameLinks.find({id, frame});
  if (it == mFrameLinks.end()) {
    dx = 0.0f;
    dy = 0.0f;
    return false;
  }
  dx = it->second.first;
  dy = it->second.second;
  return true;
}

kaAnimationTable* GetAnimationTable() {
  if (!gAnimationTable) gAnimationTable = new kaAnimationTable();
  return gAnimationTable;
}

// The pointer is reset so that a second call does nothing and a later GetAnimationTable starts
// with an empty table.
void DeleteAnimationTable() {
  delete gAnimationTable;
  gAnimationTable = nullptr;
}
