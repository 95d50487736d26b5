/*
 * Streams one Ogg Vorbis file into an OpenAL source. Open loads the bytes, settles the format and
 * fills the first buffers; each Update then takes finished buffers back, decodes new samples into
 * them and queues them again. Buffers with nothing to play wait in mIdle. Decode and Queue share
 * mDecodeBuffer, so a decoded block must be queued before the next decode overwrites it. Update
 * and Fill use the source and decoder unchecked, so they need an Open that returned true.
 */
#include "audio/kaSoundStream.h"

#include <al.h>

#include <cstring>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "audio/kaMemoryFile.h"
#include "audio/kaVorbisLibrary.h"
#include "kaEngine.h"

namespace {

// Anything above this is no real recording; it would only ask for huge buffers.
constexpr long kMaxRate = 192000;

// Format and 250 ms buffer size for a channel count; false when it cannot be played.
bool PickFormat(int channels, long rate, int& format, int& bufferSize) {
  switch (channels) {
    case 1:
      format = AL_FORMAT_MONO16;
      // A quarter second is rate / 4 frames of 2 bytes, cut to whole frames: 22050 / 2 is 11025,
      // odd, so one is taken off to give 11024.
      bufferSize = int(rate / 2 - ((rate & 2) ? 1 : 0));
      break;
    case 2:
      format = AL_FORMAT_STEREO16;
      bufferSize = int(rate - rate % 4);
      break;
    case 4:
      // Formats beyond stereo are extensions, so their numbers are asked for at run time; a 0 or
      // -1 answer is refused at the end.
      format = alGetEnumValue("AL_FORMAT_QUAD16");
      bufferSize = int(2 * rate - (2 * rate) % 8);
      break;
    case 6:
      format = alGetEnumValue("AL_FORMAT_51CHN16");
      // At 11025 Hz, 33075 bytes lose 3 to become 33072, a multiple of the 12-byte frame.
      bufferSize = int(3 * rate - (3 * rate) % 12);
      break;
    default:
      return false;
  }
  // A tiny rate can round down to an empty buffer: mono at 1 Hz gives 0.
  return format != 0 && format != -1 && bufferSize > 0;
}

// The decoder gives 5.1 as FL, C, FR, RL, RR, LFE; OpenAL wants FL, FR, C,
// LFE, RL, RR.
void ReorderSurround(char* data, long bytes) {
  constexpr int kFrame = 6 * 2;
  // Works in place through a copy of each frame; a partial frame at the end is left as it is.
  for (long at = 0; at + kFrame <= bytes; at += kFrame) {
    int16_t in[6];
    std::memcpy(in, data + at, kFrame);
    const int16_t out[6] = {in[0], in[2], in[1], in[5], in[3], in[4]};
    std::memcpy(data + at, out, kFrame);
  }
}

}  // namespace

kaSoundStream::kaSoundStream(kaVorbisLibrary& decoder) : mDecoder(decoder) {}

kaSoundStream::~kaSoundStream() {
  if (mSource) {
    alSourceStop(mSource);
    // OpenAL will not delete a buffer still attached to a source, so the source lets go of them
    // first. Each step has its own guard, so a half-finished Open is undone too.
    alSourcei(mSource, AL_BUFFER, 0);
    alDeleteSources(1, &mSource);
  }
  if (mBuffersMade) alDeleteBuffers(kBufferCount, mBuffers);
  // Must run before mFile is destroyed, and needs the kaVorbisLibrary to outlive this stream and
  // still be loaded.
  if (mOpened) mDecoder.Clear(mFile.get());  // closes the memory file
}

bool kaSoundStream::Open(const std::wstring& fileName) {
  mFileName = fileName;
  HGE* engine = GetEngine();
  if (!engine || !mDecoder.IsLoaded()) return false;
  uint32_t size = 0;
  void* data = engine->Resource_Load(fileName.c_str(), &size);
  if (!data) return false;
  auto file = std::make_unique<kaMemoryFile>();
  file->size = size;
  file->base = static_cast<unsigned char*>(data);
  mFile = std::make_unique<OggVorbis_File>();
  if (!mDecoder.Open(file.get(), mFile.get())) {
    kaMemoryFile::Close(file.release());
    return false;
  }
  file.release();  // the decoder closes it
  // Set before the checks below, so that their early returns still get the decoder cleared.
  mOpened = true;

  if (!mDecoder.Info(mFile.get(), mChannels, mRate)) return false;
  // Checked before PickFormat multiplies the rate and narrows it to int; the largest product is 3
  // * 192000 = 576000.
  if (mRate <= 0 || mRate > kMaxRate) return false;
  if (!PickFormat(mChannels, mRate, mFormat, mBufferSize)) return false;
  mDecodeBuffer.assign(size_t(mBufferSize), 0);

  // Drops an error left by earlier calls, so the check below judges alGenBuffers alone.
  alGetError();
  alGenBuffers(kBufferCount, mBuffers);
  if (alGetError() != AL_NO_ERROR) return false;
  mBuffersMade = true;
  alGenSources(1, &mSource);
  if (alGetError() != AL_NO_ERROR) {
    mSource = 0;
    return false;
  }
  if (mSource == 0) return false;

  // A 0.6 s stereo file at 44100 Hz decodes to 44100, 44100 and 17640 bytes, then 0, so the fourth
  // buffer goes to mIdle.
  for (unsigned int buffer : mBuffers) {
    const long bytes = Decode(mBufferSize);
    if (bytes <= 0) {
      mIdle.push_back(buffer);
    } else if (!Queue(buffer, bytes)) {
      return false;
    }
  }
  return true;
}

long kaSoundStream::Decode(int size) {
  if (size > int(mDecodeBuffer.size())) size = int(mDecodeBuffer.size());
  long got = 0;
  // One read may return far less than asked, so reads are joined until the block is full. An error
  // ends the block like the end of the file does, keeping what was read.
  while (got < size) {
    const long read = mDecoder.Read(mFile.get(), mDecodeBuffer.data() + got, int(size - got));
    if (read <= 0) break;
    got += read;
  }
  if (mChannels == 6) ReorderSurround(mDecodeBuffer.data(), got);
  return got;
}

bool kaSoundStream::Queue(unsigned int buffer, long bytes) {
  alGetError();
  alBufferData(buffer, mFormat, mDecodeBuffer.data(), ALsizei(bytes), ALsizei(mRate));
  if (alGetError() != AL_NO_ERROR) return false;
  alSourceQueueBuffers(mSource, 1, &buffer);
  if (alGetError() != AL_NO_ERROR) return false;
  // A running total that includes repeats of a loop, not the amount queued now.
  mBytesQueued += bytes;
  return true;
}

bool kaSoundStream::Refill(unsigned int buffer) {
  long bytes = Decode(mBufferSize);
  if (bytes < mBufferSize && loop) {
    // The end of a looping sound: the partial buffer plays, the next one
    // starts from the beginning.
    mDecoder.Rewind(mFile.get());
    // Nothing was left before the end, so this same buffer takes the start. If that is empty too,
    // the false below also ends the loop over mIdle in Update.
    if (bytes <= 0) bytes = Decode(mBufferSize);
  }
  if (bytes <= 0 || !Queue(buffer, bytes)) return false;
  ++mRefills;
  return true;
}

void kaSoundStream::Update() {
  ALint processed = 0;
  alGetSourcei(mSource, AL_BUFFERS_PROCESSED, &processed);
  for (; processed > 0; --processed) {
    ALuint buffer = 0;
    alGetError();
    alSourceUnqueueBuffers(mSource, 1, &buffer);
    if (alGetError() != AL_NO_ERROR) break;
    if (!Refill(buffer)) mIdle.push_back(buffer);
  }
  // A sound shorter than four buffers left some unused when it was opened;
  // looping, they keep as much queued as a long sound has.
  while (loop && !mIdle.empty() && Refill(mIdle.back())) mIdle.pop_back();

  ALint state = 0;
  alGetSourcei(mSource, AL_SOURCE_STATE, &state);
  // A newly opened source is in its initial state and also comes here, so the first Update starts
  // it. A paused source is left alone.
  if (state != AL_PLAYING && state != AL_PAUSED) {
    ALint queued = 0;
    alGetSourcei(mSource, AL_BUFFERS_QUEUED, &queued);
    if (queued > 0 || loop) {
      alSourcePlay(mSource);
    } else {
      stopped = true;
    }
  }
}

void kaSoundStream::Fill(kaSoundStreamState& state) const {
  state.fileName = mFileName;
  state.channels = mChannels;
  state.rate = mRate;
  state.totalFrames = mDecoder.PcmTotal(mFile.get());
  state.bufferSize = mBufferSize;
  ALint queued = 0;
  ALint sourceState = 0;
  alGetSourcei(mSource, AL_BUFFERS_QUEUED, &queued);
  alGetSourcei(mSource, AL_SOURCE_STATE, &sourceState);
  state.queuedBuffers = queued;
  state.bytesQueued = mBytesQueued;
  state.refills = mRefills;
  state.stopped = stopped;
  state.loop = loop;
  state.sourcePlaying = sourceState == AL_PLAYING;
  state.sourcePaused = sourceState == AL_PAUSED;
}
