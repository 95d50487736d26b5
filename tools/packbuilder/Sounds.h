// The sounds the pack builder synthesises and encodes as Ogg Vorbis: a table
// of pack names, formats and synthesis functions. A new sound is one
// function and one row in the table (Sounds.cpp).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Sound {
  std::string name;  // entry in the pack, e.g. "Media/Audio/test_tone.ogg"
  int channels;      // in the Vorbis order: 5.1 is FL, C, FR, RL, RR, LFE
  int rate;          // samples per second
  long frames;       // length in samples per channel
  // Fills channels x frames samples in -1..1, one vector per channel, each
  // already sized to frames and zeroed.
  void (*synth)(std::vector<std::vector<float>>& samples, int rate);
};

const std::vector<Sound>& RegisteredSounds();

// The sound's samples (what synth writes).
std::vector<std::vector<float>> SynthesiseSound(const Sound& sound);

// The sound as an Ogg Vorbis file. The same sound always gives the same bytes.
bool EncodeSoundOgg(const Sound& sound, std::vector<uint8_t>& ogg);
