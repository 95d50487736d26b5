// Little-endian integers read from a byte buffer, whatever the machine's own
// byte order (the media files are little-endian throughout).
#pragma once

#include <cstdint>

inline uint16_t ReadLeU16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
inline int16_t ReadLeS16(const uint8_t* p) { return int16_t(ReadLeU16(p)); }
inline uint32_t ReadLeU32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
inline int32_t ReadLeS32(const uint8_t* p) { return int32_t(ReadLeU32(p)); }
