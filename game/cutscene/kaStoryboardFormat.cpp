/*
 * Turns strings from storyboard files into values the cutscene code can use, and checks picture
 * names before they become paths. The functions keep no state, and bad input comes back as
 * kPropertyNone, false or the unchanged name. Property paths are read in two steps: the first
 * parenthesised part picks the kind, and for a render transform the last part picks the axis or
 * angle.
 */
#include "cutscene/kaStoryboardFormat.h"

#include <limits>

#include "data/kaTokenReader.h"

namespace {

// The name begins the keyword (an empty name matches nothing).
bool Begins(const std::wstring& name, const wchar_t* keyword) {
  const std::wstring word = keyword;
  return !name.empty() && name.size() <= word.size() && word.compare(0, name.size(), name) == 0;
}

kaStoryboardProperty TransformProperty(const std::wstring& path) {
  // Searching from the right finds the last part: a path ending in "(RotateTransform.Angle)" gives
  // transform "RotateTransform" and member "Angle", whatever groups come before it.
  const size_t open = path.rfind(L'(');
  const size_t dot = path.find(L'.', open + 1);
  const size_t close = path.rfind(L')');
  if (dot == std::wstring::npos || close == std::wstring::npos || close < dot) {
    return kPropertyNone;
  }
  const std::wstring transform = path.substr(open + 1, dot - open - 1);
  const std::wstring member = path.substr(dot + 1, close - dot - 1);
  if (member.empty()) return kPropertyNone;
  if (Begins(transform, L"RotateTransform")) {
    return Begins(member, L"Angle") ? kPropertyRotation : kPropertyNone;
  }
  if (Begins(transform, L"TranslateTransform")) {
    // The first letter alone decides here, so longer members that start with X or Y match too;
    // member[0] exists because an empty member has already returned.
    if (member[0] == L'X') return kPropertyX;
    if (member[0] == L'Y') return kPropertyY;
    return kPropertyNone;
  }
  if (Begins(transform, L"ScaleTransform")) {
    // A member cut to "Scale" begins both keywords, so the order of these tests makes it ScaleX.
    if (Begins(member, L"ScaleX")) return kPropertyScaleX;
    if (Begins(member, L"ScaleY")) return kPropertyScaleY;
  }
  return kPropertyNone;
}

}  // namespace

kaStoryboardProperty ParseStoryboardProperty(const std::wstring& path) {
  const size_t open = path.find(L'(');
  if (open == std::wstring::npos) return kPropertyNone;
  const size_t dot = path.find(L'.', open + 1);
  const size_t close = path.find(L')');
  if (dot == std::wstring::npos || close == std::wstring::npos || close < dot) {
    return kPropertyNone;
  }
  const std::wstring name = path.substr(dot + 1, close - dot - 1);
  if (Begins(name, L"RenderTransform")) return TransformProperty(path);
  if (Begins(name, L"Opacity")) return kPropertyOpacity;
  if (Begins(name, L"Visibility")) return kPropertyVisibility;
  if (Begins(name, L"ToolTip")) return kPropertyToolTip;
  return kPropertyNone;
}

bool ParseStoryboardKeyTime(const std::wstring& text, float& seconds) {
  double parts[3];
  size_t start = 0;
  for (int i = 0; i < 3; ++i) {
    // The third part takes all the remaining text, so a fourth part shows up as a colon inside it
    // and is refused below.
    const size_t end = i < 2 ? text.find(L':', start) : text.size();
    if (end == std::wstring::npos) return false;
    const std::wstring part = text.substr(start, end - start);
    if (part.find(L':') != std::wstring::npos) return false;
    float value = 0.0f;
    if (!ParseWholeFloat(part, value, true) || value < 0.0f) return false;
    parts[i] = value;
    start = end + 1;
  }
  // "0:1:30.5" gives 0 + 60 + 30.5 = 90.5; minutes and seconds above 59 are accepted and simply
  // added.
  const double total = parts[0] * 3600.0 + parts[1] * 60.0 + parts[2];
  // Written as a negated <= so that a NaN total fails as well; seconds is left untouched on every
  // failure.
  if (!(total <= std::numeric_limits<float>::max())) return false;
  seconds = float(total);
  return true;
}

std::wstring LocaliseStoryboardPicture(const std::wstring& name, const std::wstring& languageCode) {
  const size_t dot = name.rfind(L'.');
  // The dot < 2 test must come first, or dot - 2 would wrap around. With code "DE", "nurseEN.png"
  // has its dot at 7, matches "EN" at 5 and becomes "nurseDE.png".
  if (dot == std::wstring::npos || dot < 2 || name.compare(dot - 2, 2, L"EN") != 0) return name;
  return name.substr(0, dot - 2) + languageCode + name.substr(dot);
}

bool IsPlainRelativeName(const std::wstring& name) {
  if (name.empty() || name[0] == L'/' || name[0] == L'\\') return false;
  if (name.find(L':') != std::wstring::npos) return false;
  size_t start = 0;
  // The <= gives a trailing separator one more round: "a/" then yields an empty last part and is
  // refused.
  while (start <= name.size()) {
    size_t end = name.find_first_of(L"/\\", start);
    if (end == std::wstring::npos) end = name.size();
    const std::wstring part = name.substr(start, end - start);
    if (part.empty() || part == L"..") return false;
    start = end + 1;
  }
  return true;
}
