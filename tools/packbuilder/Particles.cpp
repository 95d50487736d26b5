/*
 * Builds the particle entries of the pack in memory from two kinds of recipe kept in the code.
 * Small functions fill an hgeParticleSystemInfo with numbers, and EncodePsiFile turns each record
 * into the contents of a .psi entry. The .pyro effects are text literals, which Text copies byte
 * for byte. ParticleFiles joins both kinds with their entry names, so a recipe reaches the pack
 * only if it is listed there. No state is kept between calls.
 */
#include "Particles.h"

// The .psi record is the engine layer's own struct, shared so the two sides
// cannot drift apart; the builder does not link the engine.
#include "../../platform/hgeParticleSystem.h"

namespace {

// The .psi recipes give angles in radians and the .pyro texts in degrees, so -kPi / 2 here and -90
// there are the same heading. Y grows downwards: negative angles point up and positive gravity
// pulls down.
constexpr float kPi = 3.14159265f;

// Money gained: a short golden burst in all directions that falls away.
hgeParticleSystemInfo HudExplosion() {
  hgeParticleSystemInfo i;
  // Emission is a rate per second, so 240 for 0.12 s gives about 29 particles.
  i.emission = 240;
  i.lifetime = 0.12f;
  i.particleLifeMin = 0.5f;
  i.particleLifeMax = 0.9f;
  i.direction = -kPi / 2;
  // A full turn, so the direction above favours no side.
  i.spread = 2 * kPi;
  i.speedMin = 60;
  i.speedMax = 170;
  i.gravityMin = 120;
  i.gravityMax = 220;
  i.sizeStart = 0.7f;
  i.sizeEnd = 0.2f;
  i.sizeVar = 0.3f;
  i.spinStart = 3;
  i.spinEnd = 0;
  i.spinVar = 2;
  i.colourStart = 0xFFFFE070u;
  // The top byte is alpha. Ending at 00 makes a particle fade away instead of vanishing at full
  // strength. The .pyro colours use the same byte order.
  i.colourEnd = 0x00FF9000u;
  i.colourVar = 0.1f;
  return i;
}

// An angry patient: red puffs rising from the head for as long as it lasts.
hgeParticleSystemInfo Angry() {
  hgeParticleSystemInfo i;
  i.emission = 10;
  // A negative lifetime sets no end: the system emits until it is stopped. The number alive
  // settles at rate times life, here 10 x 0.6 to 1.0, or 6 to 10 puffs.
  i.lifetime = -1;
  i.particleLifeMin = 0.6f;
  i.particleLifeMax = 1.0f;
  i.direction = -kPi / 2;
  i.spread = 0.9f;
  i.speedMin = 25;
  i.speedMax = 45;
  // Negative gravity pulls upwards, so the puffs speed up as they rise instead of falling back.
  i.gravityMin = -15;
  i.gravityMax = -5;
  i.radialAccelMin = 5;
  i.radialAccelMax = 15;
  i.sizeStart = 0.35f;
  i.sizeEnd = 0.8f;
  i.sizeVar = 0.2f;
  i.colourStart = 0xE0FF3020u;
  i.colourEnd = 0x00B00000u;
  i.alphaVar = 0.1f;
  return i;
}

// A satisfied (or broken) patient: a handful of hearts floating up.
hgeParticleSystemInfo HappyHearts() {
  hgeParticleSystemInfo i;
  i.emission = 30;
  // 30 a second for 0.35 s gives about ten hearts.
  i.lifetime = 0.35f;
  i.particleLifeMin = 0.9f;
  i.particleLifeMax = 1.3f;
  i.direction = -kPi / 2;
  i.spread = 1.4f;
  i.speedMin = 40;
  i.speedMax = 90;
  i.gravityMin = 20;
  i.gravityMax = 40;
  i.sizeStart = 1.0f;
  i.sizeEnd = 0.6f;
  i.sizeVar = 0.2f;
  i.spinStart = 0.8f;
  i.spinEnd = -0.8f;
  i.spinVar = 0.5f;
  // White at both ends: only the alpha changes, so the hearts fade without a shift in tint.
  i.colourStart = 0xFFFFFFFFu;
  i.colourEnd = 0x00FFFFFFu;
  return i;
}

// Rain: fast pale drops slanting down to the right from above the view; the
// weather draws the system several times side by side.
hgeParticleSystemInfo Rain() {
  hgeParticleSystemInfo i;
  i.emission = 140;
  i.lifetime = -1;
  // Life and speed together decide how far a drop travels: 520 x 1.6 is 832 and 680 x 2.0 is 1360,
  // before gravity adds a little. Cutting either makes drops end higher up. At 140 a second about
  // 250 are alive at once.
  i.particleLifeMin = 1.6f;
  i.particleLifeMax = 2.0f;
  // About 66 degrees: mostly down, partly right.
  i.direction = 1.15f;
  i.spread = 0.5f;
  i.speedMin = 520;
  i.speedMax = 680;
  i.gravityMin = 40;
  i.gravityMax = 80;
  i.sizeStart = 0.22f;
  i.sizeEnd = 0.22f;
  i.sizeVar = 0.3f;
  i.colourStart = 0xA0C8DCFFu;
  // Alpha ends at 70, not 00, so a drop is still visible when its life runs out.
  i.colourEnd = 0x70C8DCFFu;
  i.alphaVar = 0.15f;
  return i;
}

// Snow: slow white flakes drifting down and sideways.
hgeParticleSystemInfo Snow() {
  hgeParticleSystemInfo i;
  i.emission = 30;
  i.lifetime = -1;
  // Slow flakes need a long life to get anywhere: 70 x 6.5 is 455 and 120 x 8 is 960. It also lets
  // a low rate fill the view, with roughly 220 flakes alive.
  i.particleLifeMin = 6.5f;
  i.particleLifeMax = 8.0f;
  i.direction = 1.25f;
  i.spread = 0.9f;
  i.speedMin = 70;
  i.speedMax = 120;
  i.gravityMin = 2;
  i.gravityMax = 8;
  // A range around zero bends some flakes one way and some the other, so their paths differ.
  i.tangentialAccelMin = -3;
  i.tangentialAccelMax = 3;
  i.sizeStart = 0.35f;
  i.sizeEnd = 0.3f;
  i.sizeVar = 0.5f;
  i.spinStart = 0.5f;
  i.spinEnd = 0.5f;
  i.spinVar = 0.5f;
  i.colourStart = 0xF0FFFFFFu;
  i.colourEnd = 0x80FFFFFFu;
  i.alphaVar = 0.1f;
  return i;
}

// Stops at the terminating zero and leaves it out, so an entry holds the text alone. A zero byte
// inside a literal would cut the entry short there.
std::vector<uint8_t> Text(const char* text) {
  std::vector<uint8_t> bytes;
  for (const char* p = text; *p; ++p) bytes.push_back(uint8_t(*p));
  return bytes;
}

// The effect files, in the format kaParticleEffect.cpp describes. All draw
// from the particle sheet (PicturesParticles.h names its cells).
const char kClothesDust[] = R"(pyro 1
# Dirty sheets dropped in the laundry: a grey puff.
emitter ClothesDust
texture Media\Textures\particles.dds 0 32 32 32
blend alpha
duration 0.3
rate 50
burst 12
life 0.6 1.1
speed 20 70
direction -90
spread 200
gravity 0 25
drag 1.5
area 40 10
size 14 34 0.3
spin -60 60
colour C0E4DCCC 00E4DCCC
)";

// The raw literal keeps the backslashes of the texture path, which an ordinary literal would read
// as escapes. The burst comes on top of the rate: 20 + 45 x 0.8 gives about 56 sparks.
const char kBrokeMachine[] = R"(pyro 1
# A machine breaks down: hot sparks thrown up, then falling.
emitter brokeMachine
texture Media\Textures\particles.dds 64 0 32 32
blend add
duration 0.8
rate 45
burst 20
life 0.4 0.9
speed 90 220
direction -90
spread 130
gravity 0 380
size 10 3 0.3
colour FFFFE890 00FF4000
)";

const char kCleanMachine[] = R"(pyro 1
# Something is clean again: twinkling stars over it.
emitter cleanMachine
texture Media\Textures\particles.dds 32 0 32 32
blend add
duration 0.8
rate 30
burst 6
life 0.5 1.0
speed 10 35
direction -90
spread 90
area 70 40
size 12 2 0.3
spin -180 180
colour FFFFFFFF 0080E0FF
)";

// Gravity is an x and y pair; here -10 lifts the cloud while drag slows it. The puffs grow from 10
// to 30 as their alpha falls to 00.
const char kOphthalmologyDust[] = R"(pyro 1
# The eye machine puffs out a cloud of light blue dust.
emitter OphthalmologyDust
texture Media\Textures\particles.dds 0 32 32 32
blend alpha
duration 0.4
rate 40
burst 10
life 0.8 1.4
speed 15 50
direction -90
spread 160
gravity 0 -10
drag 1
area 30 10
size 10 30 0.3
spin -40 40
colour B0C8E8FF 00C8E8FF
)";

const char kDentistSparks[] = R"(pyro 1
# The dentist's drill: a quick spray of white sparks.
emitter DentistSparks
texture Media\Textures\particles.dds 64 0 32 32
blend add
duration 0.25
rate 80
burst 10
life 0.2 0.5
speed 80 180
direction -60
spread 100
gravity 0 250
size 8 2 0.3
colour FFFFFFFF 0080C0FF
)";

// One file with two emitters, each carrying its own full settings. Both run 0.3 s, giving 8 + 9 =
// 17 stars and 10 + 18 = 28 sparks; change the two durations together to keep them in step.
const char kOperation[] = R"(pyro 1
# A successful operation: stars and sparks together.
emitter OperationStars
texture Media\Textures\particles.dds 32 0 32 32
blend add
duration 0.3
rate 30
burst 8
life 0.6 1.0
speed 40 100
direction -90
spread 160
gravity 0 60
size 16 6 0.3
spin -200 200
colour FFFFF080 00FFC000

emitter OperationSparks
texture Media\Textures\particles.dds 64 0 32 32
blend add
duration 0.3
rate 60
burst 10
life 0.3 0.6
speed 90 200
direction -90
spread 200
gravity 0 300
size 9 2 0.3
colour FFFFFFFF 0060A0FF
)";

const char kLumraSparks[] = R"(pyro 1
# Lumra's hand: a small twinkle.
emitter LumraSparks
texture Media\Textures\particles.dds 96 64 32 32
blend add
duration 0.25
rate 40
burst 4
life 0.3 0.6
speed 10 40
direction -90
spread 360
size 14 3 0.3
spin -90 90
colour FFFFFFC0 00FFD080
)";

// Duration 0 sets no end, where the .psi recipes use -1. With 12 a second living 0.25 to 0.45 s,
// about four splashes show at a time.
const char kRaindrop[] = R"(pyro 1
# Rain splashing on the ground, for as long as it rains.
emitter raindrop
texture Media\Textures\particles.dds 0 0 32 32
blend add
duration 0
rate 12
life 0.25 0.45
speed 30 80
direction -90
spread 140
gravity 0 400
area 70 6
size 6 3 0.3
colour C0D0E8FF 00D0E8FF
)";

// The goal and expert banners trail sparkles while they cross the screen.
const char kGoal[] = R"(pyro 1
emitter Emitter
texture Media\Textures\particles.dds 32 32 32 32
blend add
duration 8
rate 60
life 0.5 1.0
speed 20 70
direction 180
spread 90
gravity 0 80
area 120 40
size 18 4 0.3
spin -120 120
colour FFFFE070 00FF9000
)";

// Direction 180 sends the sparkles left. Over 8 s 560 are emitted, but with lives of at most 1.1 s
// no more than about 77 are alive together.
const char kExpert[] = R"(pyro 1
emitter Emitter
texture Media\Textures\particles.dds 32 0 32 32
blend add
duration 8
rate 70
life 0.5 1.1
speed 20 80
direction 180
spread 90
gravity 0 60
area 120 40
size 20 4 0.3
spin -150 150
colour FFC0F0FF 004080FF
)";

const char kCongratsLeft[] = R"(pyro 1
# Confetti thrown up and to the right from the panel's left corner.
emitter Emitter
texture Media\Textures\particles.dds 96 32 32 32
blend alpha
duration 1.2
rate 60
burst 30
life 1.5 2.5
speed 150 320
direction -60
spread 50
gravity 0 300
drag 0.8
size 10 8 0.4
spin -400 400
colour FFFF5080 60FFD040
)";

// Mirrors kCongratsLeft about the vertical: -60 and -120 both lie 30 degrees from straight up.
// Apart from the colours the other settings match, and should stay equal for both sides to look
// alike.
const char kCongratsRight[] = R"(pyro 1
# Confetti thrown up and to the left from the panel's right corner.
emitter Emitter
texture Media\Textures\particles.dds 96 32 32 32
blend alpha
duration 1.2
rate 60
burst 30
life 1.5 2.5
speed 150 320
direction -120
spread 50
gravity 0 300
drag 0.8
size 10 8 0.4
spin -400 400
colour FF50C0FF 6080FF80
)";

// 40 + 90 x 2 gives 220 particles a side, against 30 + 60 x 1.2 = 102 for kCongratsLeft.
const char kCongratsSuperLeft[] = R"(pyro 1
# The best result: more confetti, and golden stars with it.
emitter Emitter
texture Media\Textures\particles.dds 32 0 32 32
blend add
duration 2
rate 90
burst 40
life 1.5 2.5
speed 160 360
direction -60
spread 60
gravity 0 300
drag 0.8
size 16 10 0.4
spin -300 300
colour FFFFE070 40FF8040
)";

// Differs from kCongratsSuperLeft only in direction, so a change to one belongs in both.
const char kCongratsSuperRight[] = R"(pyro 1
emitter Emitter
texture Media\Textures\particles.dds 32 0 32 32
blend add
duration 2
rate 90
burst 40
life 1.5 2.5
speed 160 360
direction -120
spread 60
gravity 0 300
drag 0.8
size 16 10 0.4
spin -300 300
colour FFFFE070 40FF8040
)";

}  // namespace

std::vector<PackFile> ParticleFiles() {
  std::vector<PackFile> files = {
      {"Media/Particles/angry.psi", EncodePsiFile(Angry())},
      {"Media/Particles/happyhearts.psi", EncodePsiFile(HappyHearts())},
      {"Media/Particles/hudexplosion.psi", EncodePsiFile(HudExplosion())},
      {"Media/Particles/rain.psi", EncodePsiFile(Rain())},
      {"Media/Particles/snow.psi", EncodePsiFile(Snow())},
  };
  // Each row ties an entry name to its text. The name goes into the pack entry exactly as spelled,
  // upper and lower case included, and the rows' order is the order of the result, after the .psi
  // files.
  const struct {
    const char* name;
    const char* text;
  } effects[] = {
      {"Media/Particles/brokeMachine.pyro", kBrokeMachine},
      {"Media/Particles/cleanMachine.pyro", kCleanMachine},
      {"Media/Particles/ClothesDust.pyro", kClothesDust},
      {"Media/Particles/CongratsLeft.pyro", kCongratsLeft},
      {"Media/Particles/CongratsRight.pyro", kCongratsRight},
      {"Media/Particles/CongratsSuperLeft.pyro", kCongratsSuperLeft},
      {"Media/Particles/CongratsSuperRight.pyro", kCongratsSuperRight},
      {"Media/Particles/DentistSparks.pyro", kDentistSparks},
      {"Media/Particles/Expert.pyro", kExpert},
      {"Media/Particles/Goal.pyro", kGoal},
      {"Media/Particles/LumraSparks.pyro", kLumraSparks},
      {"Media/Particles/OphthalmologyDust.pyro", kOphthalmologyDust},
      {"Media/Particles/Operation.pyro", kOperation},
      {"Media/Particles/raindrop.pyro", kRaindrop},
  };
  for (const auto& effect : effects) files.push_back({effect.name, Text(effect.text)});
  return files;
}
