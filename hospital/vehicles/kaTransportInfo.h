// Reading Media\transportInfo.xml, the file of the ambulance, the stretcher
// and the helicopter: a root TransportInfo whose child elements each hold one
// line of blank-separated values. Each vehicle reads only its own elements.
#pragma once

#include <functional>
#include <string>
#include <vector>

class kaObjectAnimation;

// Calls entry for every element of the file with its name and text; false
// when the file is missing, does not parse or has no TransportInfo root. With
// a buffer (zero-terminated) it is read instead of the file.
bool ForEachTransportEntry(const char* buffer,
                           const std::function<void(const std::wstring&, const wchar_t*)>& entry);

// A path point line "index x y": x and y in design units, scaled by
// H / 600 here. False, with points unchanged, for a line without three such
// values, an index outside 0..count-1 or a coordinate that is not finite.
bool ReadPathPoint(const wchar_t* text, float (*points)[2], int count);

// One sprite-sheet animation line "slot flip frames fps columns rows file N
// f1 .. fN": the frame list is the last N values of the line.
struct kaTransportAnimation {
  int slot = 0;
  bool flip = false;
  int frameCount = 0;
  float fps = 0.0f;
  int columns = 0;
  int rows = 0;
  std::wstring file;  // below Media\Textures\ (a plain relative name)
  std::vector<int> frames;
};

// False for a line that cannot be played: a value missing or not a number,
// a slot outside 0..slots-1, a sheet without cells, a rate that is not
// positive, fewer than N frame values, a frame outside the sheet, or a file
// name that is empty, absolute, has a drive or a ".." part.
bool ReadTransportAnimation(const wchar_t* text, int slots, kaTransportAnimation& out);

// Draws a vehicle's animation at the vehicle's alpha, its own kept.
void RenderAtAlpha(kaObjectAnimation* animation, float alpha, float dx, float dy);
