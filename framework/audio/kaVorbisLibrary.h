// libvorbisfile, loaded at run time by its soname, with the entry points the
// sound service uses. Without it the game runs silently.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct OggVorbis_File;
struct kaMemoryFile;

class kaVorbisLibrary {
 public:
  kaVorbisLibrary();
  ~kaVorbisLibrary();
  kaVorbisLibrary(const kaVorbisLibrary&) = delete;
  kaVorbisLibrary& operator=(const kaVorbisLibrary&) = delete;

  // False unless the library and all its entry points are found.
  bool Load(const std::string& soname);
  void Unload();
  bool IsLoaded() const { return mHandle != nullptr; }

  // Opens the decoder over the file. On success the decoder owns the file
  // (Clear closes it); on failure the file is untouched and still the caller's.
  bool Open(kaMemoryFile* file, OggVorbis_File* decoder);
  // Channel count and rate of the first logical stream.
  bool Info(OggVorbis_File* decoder, int& channels, long& rate);
  // 16-bit signed little-endian samples; bytes, 0 at the end, < 0 on error.
  long Read(OggVorbis_File* decoder, char* buffer, int length);
  bool Rewind(OggVorbis_File* decoder);
  int64_t PcmTotal(OggVorbis_File* decoder);
  void Clear(OggVorbis_File* decoder);

 private:
  void* mHandle = nullptr;
  struct Entries;
  std::unique_ptr<Entries> mEntries;
};
