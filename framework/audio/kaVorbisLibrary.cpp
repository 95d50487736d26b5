/*
 * Binds seven libvorbisfile functions at run time and wraps them for the sound streams. Load fills
 * the whole Entries table or leaves nothing loaded, so the wrappers need only test mEntries before
 * calling through it. Decoders must be cleared before Unload or another Load, because Clear does
 * nothing once the table is gone.
 */
#include "audio/kaVorbisLibrary.h"

#include <dlfcn.h>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "audio/kaMemoryFile.h"

// dlsym gives untyped addresses, so nothing checks these signatures; they must match the library's
// own declarations.
struct kaVorbisLibrary::Entries {
  int (*clear)(OggVorbis_File*);
  long (*read)(OggVorbis_File*, char*, int, int, int, int, int*);
  ogg_int64_t (*pcmTotal)(OggVorbis_File*, int);
  vorbis_info* (*info)(OggVorbis_File*, int);
  vorbis_comment* (*comment)(OggVorbis_File*, int);
  int (*openCallbacks)(void*, OggVorbis_File*, const char*, long, ov_callbacks);
  int (*rawSeek)(OggVorbis_File*, ogg_int64_t);
};

namespace {

template <typename F>
bool Lookup(void* handle, const char* name, F& entry) {
  entry = reinterpret_cast<F>(dlsym(handle, name));
  return entry != nullptr;
}

}  // namespace

kaVorbisLibrary::kaVorbisLibrary() = default;
kaVorbisLibrary::~kaVorbisLibrary() { Unload(); }

bool kaVorbisLibrary::Load(const std::string& soname) {
  Unload();
  // A soname only: the loader searches the system's library folders, never
  // the working folder.
  if (soname.empty() || soname.find('/') != std::string::npos) return false;
  // RTLD_NOW resolves every function symbol here, so a broken library fails at loading and not in
  // the middle of a sound.
  mHandle = dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!mHandle) return false;
  auto e = std::make_unique<Entries>();
  if (!Lookup(mHandle, "ov_clear", e->clear) || !Lookup(mHandle, "ov_read", e->read) ||
      !Lookup(mHandle, "ov_pcm_total", e->pcmTotal) || !Lookup(mHandle, "ov_info", e->info) ||
      !Lookup(mHandle, "ov_comment", e->comment) ||
      !Lookup(mHandle, "ov_open_callbacks", e->openCallbacks) ||
      !Lookup(mHandle, "ov_raw_seek", e->rawSeek)) {
    dlclose(mHandle);
    mHandle = nullptr;
    return false;
  }
  mEntries = std::move(e);
  return true;
}

void kaVorbisLibrary::Unload() {
  // The table goes first, so no entry is left pointing into unloaded code.
  mEntries.reset();
  if (mHandle) dlclose(mHandle);
  mHandle = nullptr;
}

bool kaVorbisLibrary::Open(kaMemoryFile* file, OggVorbis_File* decoder) {
  if (!mEntries) return false;
  const ov_callbacks callbacks = {kaMemoryFile::Read, kaMemoryFile::Seek, kaMemoryFile::Close,
                                  kaMemoryFile::Tell};
  // On failure the library clears the decoder without calling Close, so the
  // file stays the caller's to free.
  return mEntries->openCallbacks(file, decoder, nullptr, 0, callbacks) == 0;
}

bool kaVorbisLibrary::Info(OggVorbis_File* decoder, int& channels, long& rate) {
  if (!mEntries) return false;
  // -1 asks for the current logical stream, which is the first one right after opening.
  const vorbis_info* info = mEntries->info(decoder, -1);
  if (!info) return false;
  channels = info->channels;
  rate = info->rate;
  return true;
}

long kaVorbisLibrary::Read(OggVorbis_File* decoder, char* buffer, int length) {
  if (!mEntries) return -1;
  int bitstream = 0;
  // The constants ask for little-endian, two-byte, signed samples. A call may return fewer bytes
  // than length, so a caller wanting a full block has to loop.
  return mEntries->read(decoder, buffer, length, 0, 2, 1, &bitstream);
}

bool kaVorbisLibrary::Rewind(OggVorbis_File* decoder) {
  // Seeks to byte 0 of the compressed data, not to a sample position.
  return mEntries && mEntries->rawSeek(decoder, 0) == 0;
}

int64_t kaVorbisLibrary::PcmTotal(OggVorbis_File* decoder) {
  // -1 asks for the total over all logical streams; a negative answer means the length is not
  // known.
  return mEntries ? mEntries->pcmTotal(decoder, -1) : -1;
}

void kaVorbisLibrary::Clear(OggVorbis_File* decoder) {
  if (mEntries) mEntries->clear(decoder);
}
