// Reading Media\transportInfo.xml, the file of the ambulance, the stretcher
// and the helicopter: a root TransportInfo whose child elements each hold one
// line of blank-separated values. Each vehicle reads only its own elements.
#pragma once

#include <functional>
#include <string>

// Calls entry for every element of the file with its name and text; false
// when the file is missing, does not parse or has no TransportInfo root. With
// a buffer (zero-terminated) it is read instead of the file.
bool ForEachTransportEntry(const char* buffer,
                           const std::function<void(const std::wstring&, const wchar_t*)>& entry);

// A path point line "index x y": x and y in design units, scaled by
// H / 600 here. False, with points unchanged, for a line without three such
// values, an index outside 0..count-1 or a coordinate that is not finite.
bool ReadPathPoint(const wchar_t* text, float (*points)[2], int count);
