/*
 * Turns the lines of the transport file into values for the vehicles and draws their animations.
 * ForEachTransportEntry hands each element's name and text to a callback, which can pass the text
 * on to ReadPathPoint or ReadTransportAnimation. Both parse into locals and write the result only
 * once the whole line has passed.
 */
#include "vehicles/kaTransportInfo.h"

#include <cstdint>

#include "data/kaTokenReader.h"
#include "data/kaXmlHandle.h"
#include "kaEngine.h"
#include "scene/kaObjectAnimation.h"

namespace {
// Longer names are no file of the pack.
constexpr size_t kMaxFileName = 255;
}  // namespace

bool ForEachTransportEntry(const char* buffer,
                           const std::function<void(const std::wstring&, const wchar_t*)>& entry) {
  const auto call = [&entry](const wchar_t* name, const wchar_t* text) {
    entry(std::wstring(name), text);
  };
  if (buffer) return ForEachXmlEntry(L"TransportInfo", buffer, call);
  return ForEachXmlEntry(L"TransportInfo", std::wstring(L"Media\\transportInfo.xml"), call);
}

bool ReadPathPoint(const wchar_t* text, float (*points)[2], int count) {
  kaTokenReader reader(text);
  int index = 0;
  float x = 0.0f, y = 0.0f;
  if (!reader.Int(index, 0, count - 1) || !reader.Float(x, true) || !reader.Float(y, true)) {
    return false;
  }
  // At a screen scale of 2 the line "1 400 300" stores (800, 600) in point 1.
  points[index][0] = x * GetScreenScale();
  points[index][1] = y * GetScreenScale();
  return true;
}

bool ReadTransportAnimation(const wchar_t* text, int slots, kaTransportAnimation& out) {
  const std::vector<std::wstring> tokens = SplitTokens(text);
  // The eight fixed values must be there; this also keeps the subtraction of 8 further down from
  // wrapping.
  if (tokens.size() < 8) return false;
  kaTransportAnimation line;
  int flip = 0;
  int count = 0;
  if (!ParseWholeInt(tokens[0], line.slot, 0, slots - 1) || !ParseWholeInt(tokens[1], flip) ||
      !ParseWholeInt(tokens[2], line.frameCount, 1) ||
      !ParseWholeFloat(tokens[3], line.fps, true) || !(line.fps > 0.0f) ||
      !ParseWholeInt(tokens[4], line.columns, 1) || !ParseWholeInt(tokens[5], line.rows, 1) ||
      !ParseWholeInt(tokens[7], count, 1)) {
    return false;
  }
  line.flip = flip != 0;
  line.file = tokens[6];
  if (!IsPlainRelativeName(line.file, kMaxFileName)) return false;
  // The frame list is the last N values; a line shorter than that is broken.
  if (size_t(count) > tokens.size() - 8) return false;
  // Multiplied in 64 bits, as two large int values could overflow.
  const int64_t cells = int64_t(line.columns) * int64_t(line.rows);
  // With 11 tokens and N = 2 the frames are tokens 9 and 10, and token 8 is passed over.
  for (size_t i = tokens.size() - size_t(count); i < tokens.size(); ++i) {
    int frame = 0;
    // A frame must lie below both frameCount and the cell count: on a 4 by 2 sheet with frameCount
    // 10, frame 8 is refused.
    if (!ParseWholeInt(tokens[i], frame, 0, line.frameCount - 1) || frame >= cells) return false;
    line.frames.push_back(frame);
  }
  out = std::move(line);
  return true;
}

void RenderAtAlpha(kaObjectAnimation* animation, float alpha, float dx, float dy) {
  if (!animation) return;
  const float own = animation->GetAlpha();
  animation->SetAlpha(alpha);
  animation->RenderAt(dx, dy);
  animation->SetAlpha(own);
}
