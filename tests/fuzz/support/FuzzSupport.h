// What the fuzz targets share: a headless process (SDL's dummy drivers,
// OpenAL Soft's null device) whose XDG folders and engine base folder are a
// fresh temporary folder, so a target never touches the user's files, and
// the check that turns a broken promise into a crash libFuzzer keeps.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Aborts with the condition and its place when it does not hold.
#define FUZZ_CHECK(condition) ((condition) ? (void)0 : FuzzFail(#condition, __FILE__, __LINE__))
[[noreturn]] void FuzzFail(const char* what, const char* file, int line);

// Once per process, from LLVMFuzzerInitialize: the environment, the folders
// (the source tree's media/Media copied under the base folder, so the data
// files a reader needs are there) and the engine, whose Resource_Load then
// finds files written under FuzzBaseFolder().
void FuzzSetUp();
// Also opens the engine's window (dummy video), for targets that draw.
void FuzzSetUpWithWindow();
const std::string& FuzzBaseFolder();
// Writes bytes to a file (its folders made); false on failure.
bool FuzzWriteFile(const std::string& path, const void* data, size_t size);
// The bytes as the player's profiles file (an unreadable copy kept aside
// before is removed first); its path.
std::string FuzzWriteProfilesFile(const uint8_t* data, size_t size);
// A small A8R8G8B8 DDS picture of w x h pixels, every one opaque.
std::vector<uint8_t> FuzzPicture(int width, int height);
// The whole content of an XML buffer as the XML layer reads it (elements,
// attributes, non-empty texts, comments, in order; no text beside the root
// element),
// one line of tokens; empty when it does not parse. Two buffers of the same
// content give the same answer, however they are indented.
std::string FuzzXmlContent(const std::string& text);
// Bytes as text: the input's bytes, and the zero byte readers of text files get.
std::string FuzzText(const uint8_t* data, size_t size);
