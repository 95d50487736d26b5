// Helpers of the sound tests: files from the pack, crafted Ogg headers and
// polling with a time limit.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <thread>

#include "kaEngine.h"

// A file of the media pack as bytes; empty when missing.
inline std::string PackFile(const wchar_t* name) {
  uint32_t size = 0;
  void* data = GetEngine()->Resource_Load(name, &size);
  if (!data) return {};
  std::string bytes(static_cast<const char*>(data), size);
  GetEngine()->Resource_Free(data);
  return bytes;
}

// True as soon as done() is; false after the time limit.
inline bool WaitFor(const std::function<bool()>& done, int milliseconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

inline void SleepMs(int milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// An Ogg Vorbis file whose identification header claims other channels and
// rate, with the page checksum made right again so the decoder reads it.
inline std::string WithFormat(std::string ogg, int channels, uint32_t rate) {
  if (ogg.size() < 58 || ogg.compare(0, 4, "OggS") != 0) return {};
  const size_t segments = static_cast<unsigned char>(ogg[26]);
  size_t body = 27 + segments;
  size_t length = body;
  for (size_t i = 0; i < segments; ++i) length += static_cast<unsigned char>(ogg[27 + i]);
  if (length > ogg.size() || ogg.compare(body + 1, 6, "vorbis") != 0) return {};
  ogg[body + 11] = char(channels);
  for (int i = 0; i < 4; ++i) ogg[body + 12 + i] = char((rate >> (8 * i)) & 0xFF);
  std::memset(&ogg[22], 0, 4);
  uint32_t crc = 0;
  for (size_t i = 0; i < length; ++i) {
    crc ^= uint32_t(static_cast<unsigned char>(ogg[i])) << 24;
    for (int bit = 0; bit < 8; ++bit)
      crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
  }
  for (int i = 0; i < 4; ++i) ogg[22 + i] = char((crc >> (8 * i)) & 0xFF);
  return ogg;
}
