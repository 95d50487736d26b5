/*
 * Builds the table of sounds and turns one row of it into an Ogg Vorbis file in memory. The
 * helpers at the top write float samples for the test tones and clicks, while other modules supply
 * further rows that are joined on behind them. Encoding runs a row's synth function into zeroed
 * channel buffers, feeds these to the Vorbis encoder in chunks, and collects the finished Ogg
 * pages as bytes. The noise seed and stream serial used here are fixed rather than random, so a
 * rebuild does not change them.
 */
#include "Sounds.h"

#include "SoundsFloor.h"
#include "SoundsHospital.h"
#include "SoundsLetters.h"
#include "SoundsMapCutscene.h"
#include "SoundsMenu.h"
#include "SoundsMusic.h"
#include "SoundsHud.h"
#include "SoundsScreens.h"
#include "SoundsStage.h"
#include "SoundsTreatment.h"
#include "SoundsWorkshop.h"
#include "SoundsVehicles.h"
#include "WhiteNoise.h"

#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTwoPi = 6.283185307179586;

// A sine with short fades at both ends so that it starts and stops without a click.
void AddTone(std::vector<float>& out, int rate, double frequency, double amplitude,
             double fadeSeconds) {
  const long frames = long(out.size());
  // Truncated to whole frames: 0.01 s at 22050 Hz gives 220. A zero fade skips both ramps below
  // and with them the division by zero.
  const long fade = long(fadeSeconds * rate);
  for (long i = 0; i < frames; ++i) {
    double gain = amplitude;
    if (fade > 0) {
      // Both ramps multiply the gain, so the first and last frames are exactly 0 and overlapping
      // fades in a very short sound still work.
      if (i < fade) gain *= double(i) / fade;
      if (frames - 1 - i < fade) gain *= double(frames - 1 - i) / fade;
    }
    out[size_t(i)] += float(gain * std::sin(kTwoPi * frequency * i / rate));
  }
}

// 1 s of 440 Hz, mono.
void SynthTestTone(std::vector<std::vector<float>>& s, int rate) {
  AddTone(s[0], rate, 440.0, 0.5, 0.01);
}

// 1 s: 440 Hz on the left, 660 Hz on the right.
void SynthTestStereo(std::vector<std::vector<float>>& s, int rate) {
  AddTone(s[0], rate, 440.0, 0.5, 0.01);
  AddTone(s[1], rate, 660.0, 0.5, 0.01);
}

// A loop of exactly 60 periods of 200 Hz, no fades: it repeats seamlessly.
void SynthTestLoop(std::vector<std::vector<float>>& s, int rate) {
  // 200 * 6615 / 22050 = 60, so the frame after the last would match frame 0. A new length or rate
  // in the table must keep this a whole number.
  AddTone(s[0], rate, 200.0, 0.5, 0.0);
  AddTone(s[1], rate, 200.0, 0.5, 0.0);
}

// Four channels, each its own pitch.
void SynthTestQuad(std::vector<std::vector<float>>& s, int rate) {
  const double pitches[4] = {330.0, 440.0, 550.0, 660.0};
  for (int c = 0; c < 4; ++c) AddTone(s[size_t(c)], rate, pitches[c], 0.4, 0.01);
}

// 5.1 with a tone on the centre channel only (second in the Vorbis order).
void SynthTestSurround(std::vector<std::vector<float>>& s, int rate) {
  AddTone(s[1], rate, 440.0, 0.6, 0.01);
}

// A decaying burst of noise over a pitch; the pitch tells the variants apart.
void SynthClick(std::vector<float>& out, int rate, double frequency) {
  WhiteNoise noise{0x2545F491u};
  for (size_t i = 0; i < out.size(); ++i) {
    const double white = noise.Next();
    const double t = double(i) / rate;
    // After the 0.1 s of click1 the level is down to exp(-4), about 0.018, so no closing fade is
    // applied.
    const double envelope = std::exp(-t * 40.0);
    out[i] = float(envelope * (0.3 * white + 0.5 * std::sin(kTwoPi * frequency * t)));
  }
}
// The table stores a plain function pointer that has no parameter for a pitch, hence one wrapper
// per variant.
void SynthClick1(std::vector<std::vector<float>>& s, int rate) { SynthClick(s[0], rate, 800.0); }
void SynthClick2(std::vector<std::vector<float>>& s, int rate) { SynthClick(s[0], rate, 1000.0); }
void SynthClick3(std::vector<std::vector<float>>& s, int rate) { SynthClick(s[0], rate, 1250.0); }

// A fixed serial per name keeps the pack byte for byte the same between builds.
int SerialFor(const std::string& name) {
  uint32_t h = 2166136261u;
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  // The unsigned hash wraps on overflow; clearing the top bit keeps the serial non-negative as an
  // int.
  return int(h & 0x7fffffff);
}

// The page only points into memory owned by the ogg stream, so its bytes must be copied before the
// next call on that stream.
void AppendPage(const ogg_page& page, std::vector<uint8_t>& out) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

// Built once on first use; later calls return the same vector, so references to it stay valid.
const std::vector<Sound>& RegisteredSounds() {
  static const std::vector<Sound> sounds = [] {
    std::vector<Sound> all = {
      {"Media/Audio/test_tone.ogg", 1, 22050, 22050, SynthTestTone},
      {"Media/Audio/test_stereo.ogg", 2, 44100, 44100, SynthTestStereo},
      // 0.3 s: not a whole number of 250 ms buffers.
      {"Media/Audio/test_loop.ogg", 2, 22050, 6615, SynthTestLoop},
      {"Media/Audio/test_quad.ogg", 4, 22050, 11025, SynthTestQuad},
      {"Media/Audio/test_surround.ogg", 6, 22050, 22050, SynthTestSurround},
      {"Media/Audio/click1.ogg", 1, 22050, 2205, SynthClick1},
      {"Media/Audio/click2.ogg", 1, 22050, 3308, SynthClick2},
      {"Media/Audio/click3.ogg", 1, 22050, 4410, SynthClick3},
    };
    for (std::vector<Sound> more :
         {MusicSounds(), MenuSounds(), HospitalSounds(), FloorSounds(), TreatmentSounds(),
          HospitalMusicSounds(), StageSounds(), MachineWorkSounds()}) {
      all.insert(all.end(), more.begin(), more.end());
    }
    // The map screen's and the cutscenes' sounds.
    for (std::vector<Sound> more : {MapCutsceneSounds()}) {
      all.insert(all.end(), more.begin(), more.end());
    }
    // The in-game screens', the head-up display's, the workshop's and the vehicles' sounds.
    for (std::vector<Sound> more :
         {ScreenSounds(), HudSounds(), WorkshopSounds(), VehicleSounds()}) {
      all.insert(all.end(), more.begin(), more.end());
    }
    // The letters' and the rain's sounds.
    for (std::vector<Sound> more : {LetterSounds()}) {
      all.insert(all.end(), more.begin(), more.end());
    }
    return all;
  }();
  return sounds;
}

// Channels the synth function leaves alone stay silent, as five of the six do in the surround
// test. The counts must not be negative, which EncodeSoundOgg checks before it calls this.
std::vector<std::vector<float>> SynthesiseSound(const Sound& sound) {
  std::vector<std::vector<float>> samples(size_t(sound.channels),
                                          std::vector<float>(size_t(sound.frames), 0.0f));
  sound.synth(samples, sound.rate);
  return samples;
}

bool EncodeSoundOgg(const Sound& sound, std::vector<uint8_t>& ogg) {
  ogg.clear();
  // Zero frames are accepted: the result is then still non-empty, because the header pages are
  // written regardless.
  if (sound.channels < 1 || sound.rate <= 0 || sound.frames < 0) return false;
  const std::vector<std::vector<float>> samples = SynthesiseSound(sound);

  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, sound.channels, sound.rate, 0.2f) != 0) {
    // The info must be cleared even when the encoder setup fails.
    vorbis_info_clear(&info);
    return false;
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, SerialFor(sound.name));

  ogg_packet header, headerComment, headerCode;
  // A Vorbis stream must open with these three packets in this order.
  vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &headerComment);
  ogg_stream_packetin(&stream, &headerCode);
  // Flushing pushes out even a partly filled page, so that audio data begins on a fresh page as
  // the format requires.
  ogg_page page;
  while (ogg_stream_flush(&stream, &page) != 0) AppendPage(page, ogg);

  constexpr long kChunk = 1024;
  long at = 0;
  bool ended = false;
  while (!ended) {
    // For 2205 frames the passes take 1024, 1024 and 157, then n is 0 and the stream is closed.
    const long n = std::min(kChunk, sound.frames - at);
    if (n > 0) {
      float** buffer = vorbis_analysis_buffer(&dsp, int(n));
      for (int c = 0; c < sound.channels; ++c) {
        for (long i = 0; i < n; ++i) buffer[c][i] = samples[size_t(c)][size_t(at + i)];
      }
      vorbis_analysis_wrote(&dsp, int(n));
      at += n;
    } else {
      vorbis_analysis_wrote(&dsp, 0);  // end of stream
    }
    // One write may yield no block or several, so everything ready is drained before more samples
    // go in.
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
        ogg_stream_packetin(&stream, &packet);
        // Only pages that are due come out here; smaller packets wait in the stream until a page
        // fills or the stream ends.
        while (ogg_stream_pageout(&stream, &page) != 0) {
          AppendPage(page, ogg);
          if (ogg_page_eos(&page)) ended = true;
        }
      }
    }
    // If the end mark has not appeared after the last write, whatever is left is flushed and the
    // loop is forced to stop.
    if (n <= 0 && !ended) {
      while (ogg_stream_flush(&stream, &page) != 0) {
        AppendPage(page, ogg);
        if (ogg_page_eos(&page)) ended = true;
      }
      ended = true;
    }
  }

  // The block and dsp state depend on the info, so the info is cleared last.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return !ogg.empty();
}
