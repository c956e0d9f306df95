// Background music: a cheerful 32-bar tune in C major at 116 bpm (about 66 s)
// for electric piano lead, marimba arpeggios, offbeat nylon plucks, a round
// bass, soft kick, light claps and a shaker, in a small room. The form is
// A (theme) - B (lift) - A' (theme up high) - C (gentle bridge ending on G),
// so the last bar leads back into the first. Everything is rendered four
// seconds past the end and the overhang is folded onto the start, so the
// loop point carries the ringing notes and the room across.
#include <array>
#include <cctype>
#include <sstream>
#include <stdexcept>
#include <string>

#include "Instruments.hpp"
#include "Sounds.hpp"

namespace saund {

namespace {

constexpr float kBpm = 116.0f;
constexpr float kEighth = 30.0f / kBpm;
constexpr float kBar = 8 * kEighth;
constexpr int kBars = 32;

// Melody, one bar a line: note/eighths ("r" is a rest).
constexpr std::array<const char*, kBars> kMelody = {
    // A
    "C5/1 E5/1 G5/2 E5/1 G5/1 C6/2", "A5/3 G5/1 E5/2 C5/2", "F5/1 A5/1 C6/2 A5/1 F5/1 A5/2",
    "G5/3 F5/1 E5/2 D5/2", "C5/1 E5/1 G5/2 E5/1 G5/1 C6/2", "D6/2 C6/1 B5/1 A5/2 E5/2",
    "F5/1 E5/1 D5/2 G5/2 B5/2", "C6/6 r/2",
    // B
    "A5/2 A5/1 C6/1 A5/2 F5/2", "G5/2 G5/1 B5/1 D6/2 B5/2", "G5/2 E5/1 G5/1 B5/2 G5/2",
    "A5/3 B5/1 C6/2 E6/2", "F6/2 E6/1 D6/1 A5/2 F5/2", "G5/1 A5/1 B5/1 D6/1 G6/2 F6/2",
    "E6/3 D6/1 C6/2 G5/2", "C6/4 r/2 G5/1 B5/1",
    // A'
    "E5/1 G5/1 C6/1 E6/1 D6/2 C6/2", "C6/1 B5/1 A5/2 E5/2 A5/2", "A5/1 C6/1 F6/2 E6/1 D6/1 C6/2",
    "B5/3 A5/1 G5/2 D5/2", "E5/1 G5/1 C6/1 E6/1 G6/2 E6/2", "E6/2 D6/1 C6/1 A5/2 C6/2",
    "D6/2 F6/2 D6/2 B5/2", "C6/6 r/2",
    // C
    "E5/4 A5/2 C6/2", "C6/4 A5/2 F5/2", "G5/4 E5/2 G5/2", "D6/4 B5/2 G5/2", "A5/2 C6/2 E6/2 C6/2",
    "F6/2 E6/2 C6/2 A5/2", "D6/2 C6/2 A5/2 F5/2", "G5/2 B5/2 D6/2 r/2",
};

// Chords, one bar a line; two names split the bar in halves.
constexpr std::array<const char*, kBars> kChords = {
    "C", "Am", "F", "G", "C", "Am", "Dm G", "C",     //
    "F", "G", "Em", "Am", "Dm", "G7", "C", "C",      //
    "C", "Am", "F", "G", "C", "Am", "Dm G", "C",     //
    "Am", "F", "C", "G", "Am", "F", "Dm", "G7",      //
};

int pitch_class(char letter) {
  switch (letter) {
    case 'C': return 0;
    case 'D': return 2;
    case 'E': return 4;
    case 'F': return 5;
    case 'G': return 7;
    case 'A': return 9;
    case 'B': return 11;
    default: throw std::runtime_error(std::string("bad note letter ") + letter);
  }
}

// "F#4" -> MIDI number.
int parse_note(const std::string& s) {
  int pc = pitch_class(s.at(0));
  std::size_t i = 1;
  if (s.at(i) == '#') ++pc, ++i;
  else if (s.at(i) == 'b') --pc, ++i;
  return 12 * (std::stoi(s.substr(i)) + 1) + pc;
}

struct Chord {
  int root;  // pitch class
  std::vector<int> intervals;
};

Chord parse_chord(const std::string& s) {
  Chord c{pitch_class(s.at(0)), {0, 4, 7}};
  if (s.find('m') != std::string::npos) c.intervals[1] = 3;
  if (s.find('7') != std::string::npos) c.intervals.push_back(10);
  return c;
}

std::vector<std::string> split(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Chord tones placed in [lo, lo + 12), sorted.
std::vector<int> voicing(const Chord& c, int lo) {
  std::vector<int> v;
  for (int iv : c.intervals) {
    int n = c.root + iv;
    while (n < lo) n += 12;
    while (n >= lo + 12) n -= 12;
    v.push_back(n);
  }
  std::sort(v.begin(), v.end());
  return v;
}

}  // namespace

Buffer make_music() {
  const float length = kBars * kBar;
  const int period = to_samples(length);
  const std::size_t total = static_cast<std::size_t>(period + to_samples(4.0));
  Buffer dry(total, 0.0f), send(total, 0.0f);
  Rng rng(0xB6);
  auto humanise = [&rng](float t) { return t + rng.range(0.0f, 0.006f); };

  for (int bar = 0; bar < kBars; ++bar) {
    const float t_bar = static_cast<float>(bar) * kBar;
    const int section = bar / 8;  // 0 A, 1 B, 2 A', 3 C
    const bool bridge = section == 3;

    // Lead melody.
    float pos = 0;
    for (const std::string& tok : split(kMelody[static_cast<std::size_t>(bar)])) {
      const auto slash = tok.find('/');
      const float len = std::stof(tok.substr(slash + 1));
      const std::string name = tok.substr(0, slash);
      if (name != "r") {
        const float hz = midi_hz(static_cast<float>(parse_note(name)));
        const float t = humanise(t_bar + pos * kEighth);
        const float vel = (static_cast<int>(pos) % 4 == 0 ? 1.0f : 0.85f) * rng.range(0.92f, 1.0f);
        add_epiano(dry, t, hz, 0.30f * vel, len * kEighth * 0.92f);
        add_epiano(send, t, hz, 0.30f * vel, len * kEighth * 0.92f);
        if (bridge) add_bell(send, t, hz * 2.0f, 0.05f * vel, 0.5f);
      }
      pos += len;
    }

    // Harmony per half bar.
    const auto names = split(kChords[static_cast<std::size_t>(bar)]);
    for (int half = 0; half < 2; ++half) {
      const Chord chord = parse_chord(names[names.size() == 2 ? static_cast<std::size_t>(half) : 0]);
      const float t_half = t_bar + static_cast<float>(half) * 4 * kEighth;
      const bool split_bar = names.size() == 2;

      // Bass: root, then fifth (or root again) with a pick-up.
      int root = 36 + chord.root;
      if (root < 40) root += 12;
      const float bass_root = midi_hz(static_cast<float>(root));
      const float bass_fifth = midi_hz(static_cast<float>(root + (half == 0 && !split_bar ? 7 : 0)));
      add_bass(dry, humanise(t_half), half == 0 ? bass_root : bass_fifth, 0.34f, 1.6f * kEighth);
      add_bass(dry, humanise(t_half + 3 * kEighth), bass_root * (half == 1 ? 2.0f : 1.0f), 0.22f, 0.6f * kEighth);
      if (split_bar) add_bass(dry, humanise(t_half + 2 * kEighth), midi_hz(static_cast<float>(root + 7)), 0.26f, 0.8f * kEighth);

      // Offbeat nylon strums; downbeat strum too outside the first theme.
      const auto chord_notes = voicing(chord, 57);
      for (int e = 0; e < 4; ++e) {
        const bool offbeat = e % 2 == 1;
        if (!offbeat && section == 0) continue;
        const float vel = offbeat ? 0.11f : 0.07f;
        const float t = humanise(t_half + static_cast<float>(e) * kEighth);
        for (std::size_t n = 0; n < chord_notes.size(); ++n) {
          const float hz = midi_hz(static_cast<float>(chord_notes[n]));
          add_pluck(dry, t + 0.007f * static_cast<float>(n), hz, vel, offbeat ? 0.35f : 0.6f);
          add_pluck(send, t + 0.007f * static_cast<float>(n), hz, vel * 0.6f, 0.35f);
        }
      }

      // Marimba arpeggio from the lift onwards.
      if (section >= 1) {
        const auto arp = voicing(chord, 64);
        const int order[4] = {0, 1, 2, 1};
        for (int e = 0; e < 4; ++e) {
          const int idx = order[e] % static_cast<int>(arp.size());
          const int note = arp[static_cast<std::size_t>(idx)] + (e == 2 ? 12 : 0);
          const float t = humanise(t_half + static_cast<float>(e) * kEighth);
          const float vel = (bridge ? 0.16f : 0.12f) * rng.range(0.85f, 1.0f);
          add_marimba(dry, t, midi_hz(static_cast<float>(note)), vel);
          add_marimba(send, t, midi_hz(static_cast<float>(note)), vel * 0.8f);
        }
      }
    }

    // Drums.
    add_kick(dry, t_bar, 0.55f);
    if (!bridge || bar % 2 == 1) add_kick(dry, t_bar + 4 * kEighth, 0.5f);
    if (section == 1 && bar % 2 == 1) add_kick(dry, t_bar + 7 * kEighth, 0.3f);
    if (!bridge || bar == kBars - 1) {
      for (int e : {2, 6}) {
        const float t = humanise(t_bar + static_cast<float>(e) * kEighth);
        add_clap(dry, rng, t, 0.11f);
        add_clap(send, rng, t, 0.09f);
      }
    }
    for (int e = 0; e < 8; ++e) {
      const float accent = e % 2 == 1 ? 1.0f : 0.55f;
      add_shaker(dry, rng, humanise(t_bar + static_cast<float>(e) * kEighth), 0.07f * accent * rng.range(0.8f, 1.0f));
    }
  }

  Reverb room(0.82f, 0.4f);
  const Buffer wet = room.run(send);
  Buffer mix(total);
  for (std::size_t i = 0; i < total; ++i) mix[i] = dry[i] + 0.9f * wet[i];
  remove_dc(mix);
  fold_tail(mix, period);
  normalize(mix, -4.0f);
  return mix;
}

}  // namespace saund
