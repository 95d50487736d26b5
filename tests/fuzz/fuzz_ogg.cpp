// The sound service's Ogg path over any file: the file is read through the
// memory-file callbacks and set up as a stream on OpenAL Soft's null device.
// A stream that opens has a format the service plays (1, 2, 4 or 6 channels,
// a sane rate, buffers of a whole number of frames), plays and loops through
// a few refills, and is released.
#include "FuzzSupport.h"
#include "audio/kaSound.h"

namespace {
const wchar_t* kFile = L"Media\\Fuzz\\sound.ogg";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSetUp();
  FUZZ_CHECK(GetSound()->Init());
  // The passes run here, one after the other, not on the service's thread.
  GetSound()->StopStreamingThread();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FUZZ_CHECK(FuzzWriteFile(FuzzBaseFolder() + "/Media/Fuzz/sound.ogg", data, size));
  kaSound* sound = GetSound();
  unsigned int source = sound->Load(kFile);
  if (!source) return 0;
  kaSoundStreamState state;
  FUZZ_CHECK(sound->Test_GetStreamState(source, state));
  FUZZ_CHECK(state.channels == 1 || state.channels == 2 || state.channels == 4 ||
             state.channels == 6);
  FUZZ_CHECK(state.rate > 0 && state.rate <= 192000);
  FUZZ_CHECK(state.bufferSize > 0 && state.bufferSize % (2 * state.channels) == 0);
  FUZZ_CHECK(state.queuedBuffers >= 0 && state.queuedBuffers <= 4);
  FUZZ_CHECK(sound->Play(source, true));
  for (int pass = 0; pass < 4; ++pass) sound->UpdateStreams();
  FUZZ_CHECK(sound->Test_GetStreamState(source, state));
  FUZZ_CHECK(state.queuedBuffers <= 4);
  FUZZ_CHECK(sound->Release(source));
  FUZZ_CHECK(source == 0);
  return 0;
}
