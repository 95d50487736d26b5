#include "vehicles/kaTransportInfo.h"

#include "data/kaTokenReader.h"
#include "data/kaXmlHandle.h"
#include "kaEngine.h"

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
  points[index][0] = x * GetScreenScale();
  points[index][1] = y * GetScreenScale();
  return true;
}
