// Reading the engine's log in tests.
#pragma once

#include <string>

#include "hge.h"

// Lines of the engine's log that contain text.
inline int LogLinesWith(HGE* hge, const std::wstring& text) {
  int n = 0;
  for (const std::wstring& line : hge->Test_GetLog()) n += line.find(text) != std::wstring::npos;
  return n;
}
