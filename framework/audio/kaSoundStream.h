// One played file: an OpenAL source fed by four queued 250 ms buffers,
// decoded on demand from the file's bytes in memory.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "audio/kaSound.h"

struct OggVorbis_File;
class kaVorbisLibrary;

class kaSoundStream {
 public:
  static constexpr int kBufferCount = 4;

  explicit kaSoundStream(kaVorbisLibrary& decoder);
  // Frees the source, the buffers and the decoder with its file.
  ~kaSoundStream();
  kaSoundStream(const kaSoundStream&) = delete;
  kaSoundStream& operator=(const kaSoundStream&) = delete;

  // Reads, opens and pre-queues the file; the source stays unplayed. False
  // on any failure (what was made is freed by the destructor).
  bool Open(const std::wstring& fileName);
  unsigned int Source() const { return mSource; }

  // Refills the buffers the source has finished and restarts a source that
  // ran dry; a stream that has ended is marked stopped.
  void Update();
  // Decodes up to size bytes into the decode buffer.
  long Decode(int size);
  void Fill(kaSoundStreamState& state) const;

  bool stopped = true;
  bool loop = false;

 private:
  bool Queue(unsigned int buffer, long bytes);
  // Decodes the next buffer's worth into the buffer and queues it, from the
  // start again when a looping stream ends. False when nothing was queued.
  bool Refill(unsigned int buffer);

  kaVorbisLibrary& mDecoder;
  std::unique_ptr<OggVorbis_File> mFile;
  bool mOpened = false;
  unsigned int mBuffers[kBufferCount] = {};
  bool mBuffersMade = false;
  std::vector<unsigned int> mIdle;  // made but not queued
  unsigned int mSource = 0;
  int mBufferSize = 0;
  int mChannels = 0;
  long mRate = 0;
  int mFormat = 0;
  std::vector<char> mDecodeBuffer;
  std::wstring mFileName;
  long long mBytesQueued = 0;
  int mRefills = 0;
};
