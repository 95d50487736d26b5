// Pictures that tests write: small DDS files of known pixels for the resource
// loader, and PNG copies of captured frames (in the temporary folder, or kept
// in the build tree to be looked at).
// Needs the pack builder's library (DdsWriter) and cairo.
#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "DdsWriter.h"
#include "TestFolders.h"

// argb (w x h, 0xAARRGGBB, top row first) as an A8R8G8B8 DDS file at path.
inline bool WriteTestPicture(const std::string& path, const std::vector<uint32_t>& argb, int w,
                             int h) {
  std::vector<uint8_t> dds;
  return WriteDds(argb, w, h, DdsFormat::A8R8G8B8, dds) && WriteTestFile(path, Bytes(dds));
}

// A captured frame (w x h, alpha ignored) as an opaque PNG at path; false on
// failure.
inline bool SaveFramePngAt(const std::vector<uint32_t>& frame, int w, int h,
                           const std::string& path) {
  if (frame.size() != size_t(w) * size_t(h)) return false;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return false;
  }
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + std::ptrdiff_t(y) * stride);
    for (int x = 0; x < w; ++x) row[x] = frame[size_t(y) * size_t(w) + size_t(x)] | 0xFF000000u;
  }
  cairo_surface_mark_dirty(surface);
  const bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok;
}

// The same, named fileName in the process's temporary folder.
inline bool SaveFramePng(const std::vector<uint32_t>& frame, int w, int h,
                         const std::string& fileName) {
  return SaveFramePngAt(frame, w, h, TestTempFolder() + "/" + fileName);
}

// The same, named fileName in the build tree's test-pictures folder, where it
// stays to be looked at.
inline bool SaveTestPicture(const std::vector<uint32_t>& frame, int w, int h,
                            const std::string& fileName) {
  const std::string folder = BinaryDir() + "/test-pictures";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  return SaveFramePngAt(frame, w, h, folder + "/" + fileName);
}
