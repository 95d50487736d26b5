// Lettering for the drawn pictures (titles, logos): text as a cairo path in
// DejaVu, the face the pack's fonts are made from.
#pragma once

#include <cairo.h>

// Adds the outline of utf8 to the current path, centred on cx with its
// baseline at y, em size size; bold or book weight. The extent of the text
// (width) is returned; 0 when the face does not load.
double TextPath(cairo_t* cr, const char* utf8, double cx, double y, double size, bool bold);
