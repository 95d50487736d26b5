// Builds the encrypted resource pack from a media folder and the pictures the
// builder draws (Pictures.h).
#pragma once

#include <string>

// 31 lowercase letters and digits, nothing else.
bool IsValidPackPassword(const std::string& text);

// Reads the password from its file; one trailing line break is allowed. On
// failure error says why, without quoting the file's contents.
bool ReadPackPassword(const std::string& path, std::string& password, std::string& error);

// Packs every file under <sourceDir>/Media as "Media/<relative path>" and the
// drawn pictures, deflated and encrypted with the traditional PKWARE method,
// in a fixed order with fixed times. Writes a temporary file beside the
// output and renames it into place, so a failure leaves any old pack as it
// was. False with error set on any failure.
bool BuildPack(const std::string& sourceDir, const std::string& outputPath,
               const std::string& password, std::string& error);
