// Makes the game's sounds by synthesis (and the cutscenes' narration with espeak-ng, which
// scripts/make-data.sh installs): every effect, music loop and cutscene sound as a 16-bit
// mono WAV file, the bank "Master.bank" that names them (with the loops and parameters), and the
// event list "GUIDs.txt". The output is committed; run it again after changing a recipe:
//     build/release/tools/MakeSounds media
// Everything is deterministic: the noise comes from a fixed generator, so a run writes the same
// bytes every time.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

#include "tools/Narration.h"

namespace {
// Builds a list of events, each holding a path, its words for the bank and a function that renders
// its samples, then renders and writes them one after another. The recipes mix tones and filtered
// noise into a Buffer, a loop's Buffer folding late sound back to its start. The list only stores
// the functions, so synthesis and speech run inside main's loop, which resets the shared
// NoiseState before each one. The result is then scaled to the event's peak and written as a WAV
// file. An empty Buffer is the signal that there is nothing to write.
constexpr double kPi = 3.14159265358979323846;

enum class Wave { Sine, Square, Saw, Triangle, Noise };

// A fixed noise generator (the tool's own, so that the game's sequence is left alone).
uint32_t NoiseState = 12345u;
// Advances the shared NoiseState and maps it to the range from -1 up to, but not including, 1.
// Every call changes what the next caller gets, so adding or removing a noise sample in a recipe
// alters all later noise in the same sound.
double NextNoise() {
  // Unsigned arithmetic wraps at 32 bits by definition, which the sequence relies on.
  NoiseState = NoiseState * 1664525u + 1013904223u;
  // The low 8 bits are dropped because the low bits of a generator of this kind repeat after short
  // periods.
  return static_cast<double>(NoiseState >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
}

// Phase is counted in cycles, not radians, and may grow without limit, since only its fraction is
// used. A phase of 3.25 gives p = 0.25, where the sine is 1 and the triangle is 0. Noise ignores
// the phase and draws a new value per call.
double Oscillator(Wave wave, double phase) {
  const double p = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine: return std::sin(2.0 * kPi * p);
    // Square and saw reach 0.6 where sine and triangle reach 1, so equal amplitudes in a recipe do
    // not mean equal peaks.
    case Wave::Square: return p < 0.5 ? 0.6 : -0.6;
    case Wave::Saw: return (2.0 * p - 1.0) * 0.6;
    case Wave::Triangle: return p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p;
    case Wave::Noise: return NextNoise();
  }
  return 0.0;
}

// Equal temperament with note 69 at 440 Hz: 12 semitones double the frequency, so note 57 is 220
// Hz and note 81 is 880 Hz.
double NoteFrequency(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// Mono samples that the recipes add into. Values may exceed 1 while mixing, because Normalise
// scales the finished sound.
struct Buffer {
  int rate;
  std::vector<double> samples;
  bool wrap = false;  // a loop: what runs past the end sounds at the start, so the seam is seamless
  Buffer(int r, double seconds, bool loop = false)
      : rate(r), samples(static_cast<size_t>(seconds * r), 0.0), wrap(loop) {}
  // Adds to what is there, so voices mix in any order. Past the end, a one-shot drops the sample,
  // which is how a recipe's length cuts off decay tails, while a loop folds it back: in a loop of
  // 1000 samples, index 1003 lands on 3. The empty check keeps the modulo from dividing by zero.
  void Add(size_t i, double v) {
    if (i < samples.size())
      samples[i] += v;
    else if (wrap && !samples.empty())
      samples[i % samples.size()] += v;
  }
};

// The settings of one Tone. Both frequencies must be above zero, since the sweep divides by the
// first and raises their ratio to a power. For Noise the pitch has no effect, so the recipes pass
// 1 and 1.
struct Voice {
  Wave wave = Wave::Sine;
  double amplitude = 0.3;
  double attack = 0.005;
  double release = 0.1;  // exponential decay time after the hold
  double startFrequency = 440.0;
  double endFrequency = 440.0;  // swept exponentially over the duration
  double vibratoDepth = 0.0, vibratoRate = 5.0;
  double lowpass = 0.0;  // one-pole cut-off in Hz, 0 for none
};

// One tone from `start` for `duration` seconds plus its decay tail.
void Tone(Buffer& b, double start, double duration, const Voice& v) {
  const size_t first = static_cast<size_t>(start * b.rate);
  // After five decay times the level is down to e^-5, about 0.7 percent, so stopping there is
  // hardly heard.
  const double tail = v.release * 5.0;
  const size_t count = static_cast<size_t>((duration + tail) * b.rate);
  double phase = 0.0, filtered = 0.0;
  // Share of the distance to the new input that the filter moves per sample. A 900 Hz cut-off at
  // 22050 samples a second gives about 0.23; without a cut-off it is 1 and the input passes
  // unchanged.
  const double alpha = v.lowpass > 0.0 ? 1.0 - std::exp(-2.0 * kPi * v.lowpass / b.rate) : 1.0;
  for (size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / b.rate;
    // The sweep ends with the hold and the tail stays at endFrequency. The lower bound keeps a
    // duration of 0, as Hit passes, from dividing by zero.
    const double share = std::min(1.0, t / std::max(duration, 1e-6));
    // Equal times give equal pitch ratios: from 1400 to 500 Hz the halfway point is about 837 Hz,
    // the geometric mean, not 950.
    double f = v.startFrequency * std::pow(v.endFrequency / v.startFrequency, share);
    if (v.vibratoDepth > 0.0) f *= 1.0 + v.vibratoDepth * std::sin(2.0 * kPi * v.vibratoRate * t);
    // The phase is summed step by step rather than computed as f * t, because with a changing
    // frequency that product would jump and distort the sweep.
    phase += f / b.rate;
    // The attack ramp starts at zero, which hides that saw, square and triangle do not begin at
    // zero. It still applies when the decay is already running, so a Hit also has a soft first few
    // milliseconds.
    double env = t < v.attack ? t / v.attack : 1.0;
    if (t > duration) env *= std::exp(-(t - duration) / std::max(v.release, 1e-4));
    double s = Oscillator(v.wave, phase);
    filtered += alpha * (s - filtered);
    b.Add(first + i, filtered * env * v.amplitude);
  }
}

// A percussive hit: the tone decays from its start.
void Hit(Buffer& b, double start, Voice v, double decay) {
  // Replaces whatever release the voice had, which is why recipes pass 0 for it to V when the
  // voice goes to Hit.
  v.release = decay;
  Tone(b, start, 0.0, v);
}

// Scales the loudest sample to `peak`, so amplitudes inside a recipe matter only relative to each
// other. With a peak of 0.8, a mix that reached 1.6 is halved.
void Normalise(Buffer& b, double peak) {
  double most = 0.0;
  for (double s : b.samples) most = std::max(most, std::fabs(s));
  // Silence or an empty buffer is left alone, as the scaling would divide by zero.
  if (most <= 0.0) return;
  for (double& s : b.samples) s *= peak / most;
  // A short fade at both ends of a one-shot keeps it from clicking.
  if (!b.wrap) {
    // 4 ms is 88 samples at 22050 a second. The quarter limit keeps the two fades of a very short
    // sound from overlapping, and gives 0, so no fade, below four samples.
    const size_t fade = std::min(b.samples.size() / 4, static_cast<size_t>(b.rate * 0.004));
    for (size_t i = 0; i < fade; ++i) {
      const double g = static_cast<double>(i) / fade;
      b.samples[i] *= g;
      b.samples[b.samples.size() - 1 - i] *= g;
    }
  }
}

// Writes the 44-byte header and then the samples, creating the parent folders first. Returns false
// if the file does not open or the stream has failed by the end.
bool WriteWave(const std::string& path, const Buffer& b) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary);
  if (!out) return false;
  // Both helpers write the value's bytes as they lie in memory. WAV fields are little-endian, so
  // this relies on a little-endian machine.
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const uint32_t bytes = static_cast<uint32_t>(b.samples.size() * 2);
  out.write("RIFF", 4);
  // The RIFF size leaves out the 8 bytes of the tag and of the size itself: 44 - 8 = 36, plus the
  // samples.
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(static_cast<uint32_t>(b.rate));
  u32(static_cast<uint32_t>(b.rate * 2));
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(bytes);
  for (double s : b.samples) {
    // Without the clamp a value above 1 would wrap round to a loud negative sample. The scale of
    // 32767 keeps +1 and -1 both within 16 bits.
    const double clamped = std::max(-1.0, std::min(1.0, s));
    u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(clamped * 32767.0))));
  }
  return static_cast<bool>(out);
}

// ---- Effects ----------------------------------------------------------------------------------

constexpr int kEffectRate = 22050;
// At this rate nothing above 8000 Hz can be represented; the highest cut-off in Compose is 7000
// Hz.
constexpr int kMusicRate = 16000;

// Shorthand for a Voice in a recipe. Attack and vibrato keep their defaults, so recipes that need
// others set them on the result.
Voice V(Wave w, double amp, double f0, double f1, double release, double lowpass = 0.0) {
  Voice v;
  v.wave = w;
  v.amplitude = amp;
  v.startFrequency = f0;
  v.endFrequency = f1;
  v.release = release;
  v.lowpass = lowpass;
  return v;
}

// Noise through a low-pass whose cut-off glides from `cutoffFrom` to `cutoffTo`, by equal ratios
// as in Tone. From 400 to 5000 Hz it passes about 1414 Hz halfway. Both must be above zero.
Buffer Whoosh(double seconds, double cutoffFrom, double cutoffTo) {
  Buffer b(kEffectRate, seconds);
  double filtered = 0.0;
  for (size_t i = 0; i < b.samples.size(); ++i) {
    const double t = static_cast<double>(i) / b.samples.size();
    const double cutoff = cutoffFrom * std::pow(cutoffTo / cutoffFrom, t);
    const double alpha = 1.0 - std::exp(-2.0 * kPi * cutoff / b.rate);
    filtered += alpha * (NextNoise() - filtered);
    // Half a sine over the length swells the noise from silence to the middle and back.
    b.samples[i] = filtered * std::sin(kPi * t);
  }
  return b;
}

Buffer Chime(std::initializer_list<int> notes, double step, double ring) {
  // The last note gets one step plus three decay times before the end, by which it is below 5
  // percent. Four notes with step 0.07 and ring 0.25 take 1.03 seconds.
  Buffer b(kEffectRate, step * notes.size() + ring * 3.0);
  double at = 0.0;
  for (int n : notes) {
    Hit(b, at, V(Wave::Sine, 0.4, NoteFrequency(n), NoteFrequency(n), 0), ring);
    // A quieter partial an octave up, slightly sharp so that it shimmers against the note, and
    // dying away sooner.
    Hit(b, at, V(Wave::Sine, 0.12, NoteFrequency(n + 12) * 1.003, NoteFrequency(n + 12), 0), ring * 0.6);
    at += step;
  }
  return b;
}

// A low sine with a burst of dull noise on top; `noise` is the burst's amplitude. Both decays are
// fractions of the length, so a longer thud also rings longer.
Buffer Thud(double seconds, double f0, double f1, double noise) {
  Buffer b(kEffectRate, seconds);
  Hit(b, 0.0, V(Wave::Sine, 0.8, f0, f1, 0), seconds * 0.3);
  Hit(b, 0.0, V(Wave::Noise, noise, 1, 1, 0, 900), seconds * 0.15);
  return b;
}

// One line of the bank together with the recipe for its file. `make` is called once by main, after
// the noise is reset, so a recipe must not be run while the list is being built.
struct Event {
  std::string path;      // event path
  std::string manifest;  // the bank line's words after the path
  std::function<Buffer()> make;
  double peak = 0.8;     // music and cutscene sounds lie lower, so effects over them do not clip
};

std::vector<Event> Effects() {
  std::vector<Event> e;
  // Every name gets the "event:/SFX/" prefix here; main later turns the rest of the path into the
  // file name.
  auto add = [&](const std::string& name, std::function<Buffer()> make, const std::string& manifest = "") {
    e.push_back({"event:/SFX/" + name, manifest, std::move(make)});
  };
  add("Dash", [] { return Whoosh(0.28, 400, 5000); });
  add("Attack", [] { return Whoosh(0.16, 2500, 700); });
  add("Shoot", [] {
    Buffer b(kEffectRate, 0.3);
    Tone(b, 0, 0.18, V(Wave::Square, 0.3, 1400, 500, 0.04, 4000));
    return b;
  });
  add("LandedHit", [] {
    Buffer b = Thud(0.2, 300, 90, 0.6);
    Hit(b, 0, V(Wave::Square, 0.2, 900, 600, 0, 3000), 0.03);
    return b;
  });
  add("Reload", [] {
    Buffer b(kEffectRate, 0.35);
    Hit(b, 0.0, V(Wave::Square, 0.3, 1800, 1800, 0, 5000), 0.02);
    Hit(b, 0.15, V(Wave::Square, 0.3, 2400, 2400, 0, 5000), 0.02);
    return b;
  });
  add("Hurt", [] {
    Buffer b(kEffectRate, 0.35);
    Tone(b, 0, 0.2, V(Wave::Saw, 0.4, 420, 180, 0.05, 2500));
    Hit(b, 0, V(Wave::Noise, 0.3, 1, 1, 0, 1500), 0.06);
    return b;
  });
  add("Death", [] {
    Buffer b(kEffectRate, 1.1);
    // Two saws a few hertz apart beat against each other, 5 times a second at the start (335 -
    // 330) and once at the end.
    Tone(b, 0, 0.8, V(Wave::Saw, 0.35, 330, 55, 0.15, 1800));
    Tone(b, 0, 0.8, V(Wave::Saw, 0.25, 335, 56, 0.15, 1800));
    return b;
  });
  add("Heal", [] { return Chime({72, 76, 79, 84}, 0.07, 0.25); });
  add("TetherReattach", [] { return Chime({67, 74}, 0.08, 0.3); });
  add("TetherBreak", [] {
    Buffer b(kEffectRate, 0.7);
    Hit(b, 0, V(Wave::Noise, 0.6, 1, 1, 0, 6000), 0.12);
    Tone(b, 0, 0.4, V(Wave::Triangle, 0.4, 1200, 150, 0.1));
    return b;
  });
  // A steady hum that loops; its parameter (0 with the heroes together, 100 at the break
  // distance) raises its volume and its pitch.
  e.push_back({"event:/SFX/TetherWarning", "loop parameter Tension 0 100 volume 0.15 1 pitch 0.8 1.6", [] {
                 // One second holds whole cycles of 110 and 220 Hz and of the 6 Hz vibrato, so the
                 // phase at the end meets the start. The decay tail wraps round and covers the
                 // attack ramp. Another length or frequency should keep whole cycles, or the seam
                 // clicks.
                 Buffer b(kEffectRate, 1.0, true);
                 Voice hum = V(Wave::Saw, 0.25, 110, 110, 0.01, 900);
                 hum.vibratoDepth = 0.02;
                 hum.vibratoRate = 6;
                 Tone(b, 0, 1.0, hum);
                 Tone(b, 0, 1.0, V(Wave::Sine, 0.25, 220, 220, 0.01));
                 return b;
               }});
  add("CrystalBreak", [] {
    Buffer b = Chime({88, 84, 91}, 0.03, 0.2);
    Hit(b, 0, V(Wave::Noise, 0.4, 1, 1, 0, 8000), 0.05);
    return b;
  });
  // Higher with every shard gathered (0 to 4).
  add("ShardPickup", [] { return Chime({76, 83}, 0.06, 0.3); }, "parameter Shards 0 4 pitch 1 1.5");
  add("CrystalBurst", [] {
    Buffer b = Chime({60, 67, 72, 76, 79, 84}, 0.05, 0.6);
    Hit(b, 0, V(Wave::Noise, 0.3, 1, 1, 0, 3000), 0.3);
    return b;
  });
  add("ButtonMove", [] {
    Buffer b(kEffectRate, 0.08);
    Hit(b, 0, V(Wave::Square, 0.3, 1000, 1000, 0, 4000), 0.015);
    return b;
  });
  add("ButtonSelect", [] { return Chime({79, 86}, 0.05, 0.08); });
  add("Switch", [] {
    Buffer b(kEffectRate, 0.4);
    Hit(b, 0, V(Wave::Square, 0.3, 600, 600, 0, 3000), 0.03);
    Hit(b, 0.08, V(Wave::Sine, 0.4, 880, 880, 0), 0.12);
    return b;
  });
  add("DoorOpen", [] {
    Buffer b(kEffectRate, 1.2);
    Tone(b, 0, 1.0, V(Wave::Saw, 0.3, 60, 45, 0.1, 400));
    Hit(b, 1.0, V(Wave::Sine, 0.6, 80, 50, 0), 0.1);
    return b;
  });
  add("KingSpawn", [] {
    Buffer b(kEffectRate, 1.0);
    // 147 / 98 = 1.5, a perfect fifth between the two saws.
    Tone(b, 0, 0.6, V(Wave::Saw, 0.3, 98, 98, 0.2, 1200));
    Tone(b, 0, 0.6, V(Wave::Saw, 0.3, 147, 147, 0.2, 1200));
    return b;
  });
  add("SquirtAttack", [] {
    Buffer b = Whoosh(0.25, 300, 1500);
    Tone(b, 0, 0.15, V(Wave::Sine, 0.3, 300, 700, 0.05));
    return b;
  });
  add("GolemAttack", [] { return Thud(0.5, 120, 40, 0.8); });
  add("Grapple", [] {
    Buffer b(kEffectRate, 0.4);
    Tone(b, 0, 0.3, V(Wave::Square, 0.25, 300, 900, 0.03, 2500));
    return b;
  });
  add("Latch", [] {
    Buffer b(kEffectRate, 0.3);
    Hit(b, 0, V(Wave::Square, 0.35, 500, 200, 0, 2000), 0.06);
    return b;
  });
  add("SnailAttack", [] {
    Buffer b(kEffectRate, 0.2);
    Tone(b, 0, 0.1, V(Wave::Triangle, 0.4, 200, 380, 0.03));
    return b;
  });
  add("EnemyDeath", [] {
    Buffer b(kEffectRate, 0.6);
    Tone(b, 0, 0.4, V(Wave::Square, 0.3, 500, 80, 0.08, 2000));
    Hit(b, 0, V(Wave::Noise, 0.3, 1, 1, 0, 2000), 0.1);
    return b;
  });
  add("BossSmash", [] { return Thud(0.8, 90, 30, 1.0); });
  add("BossIntro", [] {
    Buffer b(kEffectRate, 2.0);
    Tone(b, 0, 1.5, V(Wave::Saw, 0.3, 55, 58, 0.3, 600));
    Tone(b, 0, 1.5, V(Wave::Saw, 0.3, 82, 87, 0.3, 600));
    return b;
  });
  add("BossShield", [] {
    Buffer b(kEffectRate, 0.9);
    Voice v = V(Wave::Sine, 0.4, 300, 900, 0.2);
    v.vibratoDepth = 0.05;
    v.vibratoRate = 18;
    Tone(b, 0, 0.5, v);
    return b;
  });
  add("BossShockwave", [] {
    Buffer b = Thud(1.0, 70, 25, 0.9);
    Tone(b, 0.05, 0.5, V(Wave::Noise, 0.2, 1, 1, 0.2, 500));
    return b;
  });
  add("ConduitBeam", [] {
    Buffer b(kEffectRate, 1.0);
    Voice v = V(Wave::Saw, 0.3, 200, 400, 0.2, 2000);
    v.vibratoDepth = 0.03;
    v.vibratoRate = 30;
    Tone(b, 0, 0.7, v);
    return b;
  });
  add("ConduitDown", [] {
    Buffer b(kEffectRate, 0.8);
    Tone(b, 0, 0.5, V(Wave::Saw, 0.3, 400, 60, 0.15, 1500));
    return b;
  });
  add("Step", [] { return Thud(0.15, 140, 70, 0.4); });
  add("SwordSwing", [] {
    Buffer b = Whoosh(0.22, 1500, 6000);
    Hit(b, 0.05, V(Wave::Sine, 0.15, 2600, 2500, 0), 0.1);
    return b;
  });
  add("Unsheath", [] {
    Buffer b = Whoosh(0.4, 3000, 8000);
    Tone(b, 0, 0.35, V(Wave::Sine, 0.2, 3000, 3300, 0.2));
    return b;
  });
  add("Teleport", [] {
    Buffer b(kEffectRate, 0.6);
    Voice v = V(Wave::Triangle, 0.35, 300, 1800, 0.1);
    v.vibratoDepth = 0.1;
    v.vibratoRate = 25;
    Tone(b, 0, 0.4, v);
    return b;
  });
  add("ConeSmash", [] {
    Buffer b = Thud(0.7, 110, 35, 1.0);
    Hit(b, 0, V(Wave::Square, 0.2, 400, 300, 0, 2000), 0.1);
    return b;
  });
  add("HammerLand", [] { return Thud(0.6, 80, 30, 0.7); });
  return e;
}

// ---- Music ------------------------------------------------------------------------------------

struct Song {
  std::string name;
  int root;                      // midi note of the key
  bool minor;
  double bpm;
  // Steps count from 0, so 0 is the key's own chord. The list repeats when shorter than `bars`,
  // but must not be empty.
  std::vector<int> progression;  // chord roots in scale steps, one per bar
  int bars;
  Wave lead;
  // Above 0.3 the arpeggio doubles to eighths; above 0.5 the bass plays on each beat and the drums
  // join. Exactly 0.5 therefore has no drums.
  double drive;                  // 0 calm .. 1 driving (drums and arpeggio density)
  // A song that gives its own manifest replaces this text whole, so it must repeat the word "loop"
  // itself.
  std::string manifest = "loop";
};

// Turns a scale step, which may lie outside one octave, into a midi note. In minor with root 57,
// step 9 is octave 1, index 2: 57 + 12 + 3 = 72.
int ScaleNote(int root, bool minor, int step) {
  static const int major[7] = {0, 2, 4, 5, 7, 9, 11};
  static const int minorScale[7] = {0, 2, 3, 5, 7, 8, 10};
  // Integer division rounds towards zero, so negative steps are shifted to round down: step -1
  // gives octave -1 and index 6, never a negative index.
  const int octave = step >= 0 ? step / 7 : (step - 6) / 7;
  const int index = step - octave * 7;
  return root + octave * 12 + (minor ? minorScale[index] : major[index]);
}

Buffer Compose(const Song& song) {
  const double beat = 60.0 / song.bpm;
  const double bar = beat * 4.0;
  // The length is exactly the whole bars, so the repeat stays in time, and tails of the last bar
  // ring on into the first.
  Buffer b(kMusicRate, bar * song.bars, true);
  for (int i = 0; i < song.bars; ++i) {
    const int degree = song.progression[static_cast<size_t>(i) % song.progression.size()];
    const double at = i * bar;
    // Pad: the triad held through the bar.
    for (int k = 0; k < 3; ++k) {
      // Every second scale step stacks a triad that stays in the key: in minor on 57, degree 5
      // gives 65, 69 and 72.
      const int n = ScaleNote(song.root, song.minor, degree + 2 * k);
      Voice pad = V(Wave::Triangle, 0.08, NoteFrequency(n), NoteFrequency(n), 0.3, 1200);
      pad.attack = 0.2;
      Tone(b, at, bar - 0.1, pad);
    }
    // Bass on the beats.
    const int bassNote = ScaleNote(song.root - 24, song.minor, degree);
    // Calm songs have the bass on the first and third beats, driving ones on all four.
    for (int q = 0; q < 4; ++q)
      if (q % 2 == 0 || song.drive > 0.5)
        Tone(b, at + q * beat, beat * 0.7, V(Wave::Saw, 0.18, NoteFrequency(bassNote), NoteFrequency(bassNote), 0.05, 500));
    // Arpeggio: eighths, or quarters for the calm songs.
    const int per = song.drive > 0.3 ? 8 : 4;
    for (int s = 0; s < per; ++s) {
      // Root, third, fifth and fifth again of the bar's chord; the 7 steps added lift it an octave
      // above the pad.
      const int step = degree + (s % 4 == 3 ? 4 : 2 * (s % 4)) + 7;
      const int n = ScaleNote(song.root, song.minor, step);
      Voice lead = V(song.lead, 0.09, NoteFrequency(n), NoteFrequency(n), 0.12, 3000);
      Tone(b, at + s * bar / per, bar / per * 0.5, lead);
    }
    // Drums for the driving songs.
    if (song.drive > 0.5) {
      for (int q = 0; q < 4; ++q) {
        // The low hit falls on the first and third beats and the noise hit on the second and
        // fourth, with a short bright tick halfway between beats.
        if (q % 2 == 0) Hit(b, at + q * beat, V(Wave::Sine, 0.5, 120, 45, 0), 0.08);
        else Hit(b, at + q * beat, V(Wave::Noise, 0.25, 1, 1, 0, 2500), 0.07);
        Hit(b, at + (q + 0.5) * beat, V(Wave::Noise, 0.08, 1, 1, 0, 7000), 0.02);
      }
    }
  }
  return b;
}

std::vector<Event> Music() {
  const std::vector<Song> songs = {
      {"Intro", 57, true, 70, {0, 5, 3, 4}, 4, Wave::Sine, 0.0},
      {"MainMenu", 60, false, 84, {0, 4, 5, 3}, 4, Wave::Triangle, 0.4},
      {"Tutorial", 62, false, 96, {0, 3, 4, 0}, 4, Wave::Triangle, 0.4},
      {"Level1", 57, true, 110, {0, 5, 6, 4}, 4, Wave::Square, 0.7},
      {"Boss1", 52, true, 138, {0, 0, 5, 4}, 4, Wave::Saw, 0.9},
      {"Level2", 55, true, 116, {0, 3, 5, 4}, 4, Wave::Square, 0.7},
      {"Boss2", 50, true, 144, {0, 1, 0, 5}, 4, Wave::Saw, 1.0},
      // Its parameter follows the share of shards gathered (0 to 100): it swells as they come.
      {"ThroneRoomEnding", 64, false, 76, {0, 3, 5, 4}, 4, Wave::Sine, 0.2, "loop parameter Shards 0 100 volume 0.5 1"},
      {"Lose", 53, true, 60, {0, 3, 0, 4}, 2, Wave::Sine, 0.0},
      {"FinalTheme", 60, false, 72, {0, 5, 3, 4}, 4, Wave::Triangle, 0.2},
      {"Credits", 62, false, 100, {0, 4, 5, 3}, 4, Wave::Triangle, 0.5},
  };
  std::vector<Event> events;
  // Each function holds its own copy of the song, because the list of songs is gone by the time
  // main calls it.
  for (const Song& song : songs)
    events.push_back({"event:/Music/" + song.name, song.manifest, [song] { return Compose(song); }, 0.45});
  return events;
}

// ---- Narration --------------------------------------------------------------------------------

// The voice of a cutscene: its words (tools/Narration.h) spoken by espeak-ng into a WAV file, read
// back as samples at the voice's own rate. Empty when espeak-ng is missing or fails.
Buffer Speak(const std::string& words, int index) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path();
  const std::string stem = "tessaryn-narration-" + std::to_string(getpid()) + "-" + std::to_string(index);
  // The process id and the index in the names keep parallel runs and different cutscenes apart.
  // The stream that writes the words is a temporary, closed at the end of its statement, so the
  // text is on disk before the command reads it.
  const fs::path text = dir / (stem + ".txt"), wave = dir / (stem + ".wav");
  std::ofstream(text) << words << "\n";
  // The words go through a file, never through the shell's command line.
  const std::string command = "espeak-ng -v en-gb -s 138 -p 42 -g 4 -f '" + text.string() + "' -w '" + wave.string() +
                              "' >/dev/null 2>&1";
  // The status is checked only after both files are read and removed, so a failed run leaves no
  // temporary files behind.
  const int status = std::system(command.c_str());
  Buffer voice(22050, 0.0);
  std::ifstream in(wave, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::error_code ignored;
  fs::remove(text, ignored);
  fs::remove(wave, ignored);
  if (status != 0 || bytes.size() < 44 || std::string(bytes.data(), 4) != "RIFF") return voice;
  // Puts the value together from single bytes, low byte first, so it does not depend on the
  // machine's byte order: 0x22 0x56 is 0x5622, or 22050. The casts to unsigned keep bytes above
  // 127 from spreading their sign.
  auto u16 = [&](size_t at) { return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8); };
  auto u32 = [&](size_t at) { return static_cast<uint32_t>(u16(at) | static_cast<uint32_t>(u16(at + 2)) << 16); };
  // The chunks after "WAVE": the format (mono 16-bit expected) and the samples.
  int channels = 1, bits = 16;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const std::string id(bytes.data() + at, 4);
    // A chunk's stated size is cut to what the file still holds, so the loops below cannot read
    // past the end. The loop's condition makes sure the subtraction does not go below zero.
    const size_t size = std::min<size_t>(u32(at + 4), bytes.size() - at - 8);
    if (id == "fmt " && size >= 16) {
      // Offsets count from the chunk's start, 8 bytes before its data. The format chunk has to
      // come before the samples, as its channels and bits decide how they are read.
      channels = u16(at + 10);
      voice.rate = static_cast<int>(u32(at + 12));
      bits = u16(at + 22);
    } else if (id == "data" && bits == 16 && channels >= 1) {
      // Steps over whole frames and takes the first channel of each, so a stereo file would give
      // its first channel alone.
      for (size_t i = 0; i + 2 * channels <= size; i += 2 * channels)
        voice.samples.push_back(static_cast<int16_t>(u16(at + 8 + i)) / 32768.0);
    }
    // Chunks are padded to an even length, and the size does not count the padding: a size of 5
    // moves on by 8 + 5 + 1 = 14.
    at += 8 + size + (size & 1);
  }
  return voice;
}

// Each cutscene's sound: its narration over a slow swell in the cutscene's key. Without espeak-ng
// there is no voice; the committed file is then kept (see main).
std::vector<Event> Cutscenes() {
  std::vector<Event> events;
  // One midi root per narration, in order. If kCount grows without a new entry here, the added
  // roots become 0, far below a usable note.
  const int roots[narration::kCount] = {57, 60, 52, 55, 50, 64};
  for (int i = 0; i < narration::kCount; ++i) {
    events.push_back({"event:/Cutscene/Cutscene" + std::to_string(i), "", [i, root = roots[i]] {
                        Buffer voice = Speak(narration::kWords[i], i);
                        // No samples at all, rather than a swell without words, tells main to keep
                        // the existing file.
                        if (voice.samples.empty()) return Buffer(voice.rate, 0.0);
                        const double lead = 0.6;  // the swell comes in first
                        // The 1.2 seconds after the last word let the swell die away.
                        const double seconds = lead + static_cast<double>(voice.samples.size()) / voice.rate + 1.2;
                        Buffer b(voice.rate, seconds);
                        // Root, fifth and octave, without a third, so the chord is neither major
                        // nor minor.
                        for (int k : {0, 7, 12}) {
                          Voice v = V(Wave::Triangle, 0.035, NoteFrequency(root + k), NoteFrequency(root + k), 1.0, 1200);
                          v.attack = 1.0;
                          v.vibratoDepth = 0.004;
                          // The hold ends a second before the buffer does. By then the tail has
                          // fallen to about 37 percent, and the short fade in Normalise closes the
                          // rest.
                          Tone(b, 0.0, seconds - 1.0, v);
                        }
                        const size_t offset = static_cast<size_t>(lead * voice.rate);
                        for (size_t s = 0; s < voice.samples.size() && offset + s < b.samples.size(); ++s)
                          b.samples[offset + s] += voice.samples[s] * 0.9;
                        return b;
                      },
                      0.7});
  }
  return events;
}

// A stable GUID-like text for a path (FNV-1a, twice).
std::string GuidOf(const std::string& path) {
  // Both hashes depend on the path alone, so an event keeps its identifier between runs and loses
  // it when renamed. The second starts from the first's result. The printed text is 38 characters,
  // which fits the 40 with its terminator.
  uint64_t a = 1469598103934665603ull, c = 1099511628211ull;
  for (unsigned char ch : path) a = (a ^ ch) * c;
  uint64_t b = a;
  for (unsigned char ch : path) b = (b ^ (ch + 1u)) * c;
  char text[40];
  std::snprintf(text, sizeof text, "{%08x-%04x-%04x-%04x-%012llx}", static_cast<unsigned>(a >> 32),
                static_cast<unsigned>((a >> 16) & 0xffff), static_cast<unsigned>(a & 0xffff),
                static_cast<unsigned>(b >> 48), static_cast<unsigned long long>(b & 0xffffffffffffull));
  return text;
}
}  // namespace

int main(int argc, char** argv) {
  const std::string folder = argc > 1 ? argv[1] : "media";
  std::vector<Event> events = Effects();
  for (Event& e : Music()) events.push_back(std::move(e));
  for (Event& e : Cutscenes()) events.push_back(std::move(e));

  // Opening a file does not create folders, so the target folder has to exist already; WriteWave
  // makes only the subfolders for the sounds.
  std::ofstream bank(folder + "/Master.bank");
  std::ofstream guids(folder + "/GUIDs.txt");
  if (!bank || !guids) {
    std::cout << "MakeSounds: cannot write into " << folder << std::endl;
    return 1;
  }
  bank << "# The game's sound bank, written by tools/MakeSounds.cpp. One event per line:\n"
       << "# <event path> [loop] [parameter <name> <min> <max> [volume <from> <to>] [pitch <from> <to>]]\n"
       << "# The event \"event:/SFX/Hit\" plays \"SFX/Hit.wav\" beside this file.\n";
  guids << GuidOf("bank:/Master") << " bank:/Master\n";
  for (const Event& e : events) {
    NoiseState = 12345u;  // each sound on its own, whatever the order
    Buffer sound = e.make();
    // Drops the 7 characters of "event:/", so "event:/SFX/Dash" becomes "SFX/Dash.wav" in the
    // folder. Every path in the list must start with that prefix.
    const std::string file = folder + "/" + e.path.substr(7) + ".wav";
    if (sound.samples.empty()) {
      // A narration without its voice (espeak-ng missing): the committed file stays as it is.
      std::cout << "MakeSounds: no voice for " << e.path << " (scripts/make-data.sh installs espeak-ng); "
                << file << " is kept" << std::endl;
      // The event is still listed, so the bank and the event list come out the same with or
      // without the voice.
      bank << e.path << (e.manifest.empty() ? "" : " " + e.manifest) << "\n";
      guids << GuidOf(e.path) << " " << e.path << "\n";
      continue;
    }
    Normalise(sound, e.peak);
    if (!WriteWave(file, sound)) {
      std::cout << "MakeSounds: cannot write " << file << std::endl;
      // Stopping here leaves the bank and the event list with only the events before this one.
      return 1;
    }
    bank << e.path << (e.manifest.empty() ? "" : " " + e.manifest) << "\n";
    guids << GuidOf(e.path) << " " << e.path << "\n";
  }
  // Reading stops at the first bus line.
  guids << GuidOf("bus:/") << " bus:/\n";
  std::cout << "MakeSounds: " << events.size() << " sounds written to " << folder << std::endl;
  return 0;
}
