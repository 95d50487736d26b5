// The kinds of action point as their own pictures show them in the hospital:
// the first (idle) cell of each kind's sheet, drawn small wherever the game
// names a kind (the patients' course icons, the workshop's catalogue).
#pragma once

#include <cairo.h>

#include <vector>

struct KindSheet {
  int type;           // the action point's type
  const char* sheet;  // its picture in the hospital
  int columns, rows;  // the sheet's cells, as its animations play them
};

const std::vector<KindSheet>& KindSheets();
// Null for a type without a sheet of its own.
const KindSheet* FindKindSheet(int type);

// The kind's idle cell fitted into the box (x, y, w, h), centred, its
// proportions kept; grey draws it without colour, as a disabled icon.
void DrawKindCell(cairo_t* cr, const KindSheet& kind, double x, double y, double w, double h,
                  bool grey = false);
