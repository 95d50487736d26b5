// The pictures the pack builder draws itself with cairo: a table of pack
// names, sizes and drawing functions. A new picture is one drawing function
// and one row in the table (Pictures.cpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "DdsWriter.h"

typedef struct _cairo cairo_t;

struct Picture {
  std::string name;  // entry in the pack, e.g. "Media/Textures/icon.dds"
  int width;
  int height;
  DdsFormat format;
  // Draws on a cleared (fully transparent) surface of width x height.
  void (*draw)(cairo_t* cr, int width, int height);
};

const std::vector<Picture>& RegisteredPictures();

// Draws the picture and returns its pixels as straight-alpha 0xAARRGGBB,
// top row first. False when cairo fails.
bool RenderPicture(const Picture& picture, std::vector<uint32_t>& argb);

// The picture as a DDS file in its format.
bool RenderPictureDds(const Picture& picture, std::vector<uint8_t>& dds);
