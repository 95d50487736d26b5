# The resource pack's password: 31 lowercase letters and digits, a setting of
# the build tree. Given with -DVELORIN_PACK_PASSWORD=..., or made at random
# once per build tree and kept in its cache. It stands in no source file.
if(NOT VELORIN_PACK_PASSWORD)
  string(RANDOM LENGTH 31 ALPHABET "abcdefghijklmnopqrstuvwxyz0123456789" _velorin_pw)
  set(VELORIN_PACK_PASSWORD "${_velorin_pw}" CACHE STRING "Password of media.zip (31 lowercase letters and digits)")
endif()
if(NOT VELORIN_PACK_PASSWORD MATCHES "^[a-z0-9]+$")
  message(FATAL_ERROR "VELORIN_PACK_PASSWORD must be lowercase letters and digits")
endif()
mark_as_advanced(VELORIN_PACK_PASSWORD)
# Written into the build tree only, for the one source file that reads it.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/kaPackPassword.h
  CONTENT "#pragma once\n// Made by the build; do not commit.\n#define VELORIN_PACK_PASSWORD L\"${VELORIN_PACK_PASSWORD}\"\n")
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/pack-password.txt CONTENT "${VELORIN_PACK_PASSWORD}")
