// The menu loop's score and instruments.
#include "presentation/GameMusic.h"

#include <array>
#include <cmath>

#include "presentation/SynthKit.h"

namespace {

using Samples = std::vector<float>;

// Composes the menu loop by adding every note and drum hit into one buffer, then scaling the sum
// to a fixed peak. The length follows from the constants: 4 chords of 8 beats at 0.5 s make 16 s.
// Tracks hands out a single deferred clip, and the recipe behind it runs only when the samples are
// needed. All writes wrap round the buffer's end, which is what lets the loop repeat smoothly.
constexpr float Beat = 0.5f;  // 120 beats a minute
constexpr int BeatsPerChord = 8;
constexpr int ChordCount = 4;
constexpr float LoopSeconds = Beat * BeatsPerChord * ChordCount;

struct Chord {
    int bass;                 // MIDI note
    std::array<int, 3> pad;   // MIDI notes
};
// C, A minor, F, G.
constexpr std::array<Chord, ChordCount> Progression{{{48, {60, 64, 67}}, {45, {57, 60, 64}},
                                                     {41, {53, 57, 60}}, {43, {55, 59, 62}}}};

// Note 69 is 440 Hz and every 12 notes double the pitch, so the A minor chord's bass, note 45, is
// 110 Hz.
float Hz(int midi) { return 440.0f * std::pow(2.0f, float(midi - 69) / 12.0f); }

struct Tone {
    float start, seconds, hz, gain, attack, release, decay;  // decay 0: none
    float overtone;                                         // level of the octave above
};

// Adds a note; what runs past the end of the loop comes back in at its start.
void AddTone(Samples& loop, const Tone& n) {
    const int first = SynthKit::SampleCount(n.start);
    const int count = SynthKit::SampleCount(n.seconds);
    // The upper voice lies a touch above the true octave: for 220 Hz it runs at 440.66 instead of
    // 440, so the two slowly drift against each other.
    SynthKit::Oscillator tone(n.hz), octave(2.003f * n.hz);
    // A per-sample factor that brings the level down to about 37% after `decay` seconds;
    // multiplying it in each step saves an exponential per sample.
    const float fall = n.decay > 0 ? std::exp(-1.0f / (n.decay * SynthKit::SampleRate)) : 1.0f;
    float decay = 1;
    for (int i = 0; i < count; ++i) {
        const float env = SynthKit::AttackRelease(SynthKit::TimeOf(i), n.seconds, n.attack, n.release) * decay;
        loop[size_t(first + i) % loop.size()] += n.gain * env * (tone.Next() + n.overtone * octave.Next());
        decay *= fall;
    }
}

void AddKick(Samples& loop, float start) {
    const int first = SynthKit::SampleCount(start);
    float phase = 0;
    for (int i = 0; i < SynthKit::SampleCount(0.3f); ++i) {
        const float t = SynthKit::TimeOf(i);
        // The pitch drops from about 110 Hz towards 45. The phase is summed step by step because
        // the frequency changes, which keeps the wave continuous.
        phase += SynthKit::TwoPi * (45 + 65 * SynthKit::Decay(t, 0.03f)) / SynthKit::SampleRate;
        loop[size_t(first + i) % loop.size()] += 0.45f * SynthKit::Decay(t, 0.11f) * std::sin(phase);
    }
}

// The noise source is passed in and runs on from hat to hat, so no two hats repeat the same
// samples.
void AddHat(Samples& loop, float start, SynthKit::Noise& noise) {
    const int first = SynthKit::SampleCount(start);
    SynthKit::Filter hiss(7000, 0.8f);
    for (int i = 0; i < SynthKit::SampleCount(0.08f); ++i) {
        hiss.Process(noise.Next());
        loop[size_t(first + i) % loop.size()] += 0.12f * SynthKit::Decay(SynthKit::TimeOf(i), 0.018f) * hiss.high;
    }
}

void AddChord(Samples& loop, const Chord& chord, float start) {
    const float length = Beat * BeatsPerChord;
    // Pads last 0.3 s into the next chord to blend the change. The last one starts at 12 s and
    // ends at 16.3, so its tail sounds under the first chord.
    for (int note : chord.pad) AddTone(loop, {start, length + 0.3f, Hz(note), 0.1f, 0.4f, 0.5f, 0, 0.3f});
    // Sixteen bass notes to a chord, jumping between the root and its octave: 48, 60, 48, 60 for
    // C.
    for (int eighth = 0; eighth < 2 * BeatsPerChord; ++eighth) {
        const int octave = eighth % 2 ? 12 : 0;
        AddTone(loop, {start + eighth * Beat / 2, Beat / 2, Hz(chord.bass + octave), 0.3f, 0.005f, 0.03f, 0.12f, 0.2f});
    }
    // Climbs through the chord an octave up, 72, 76, 79 for C. As 32 is not a multiple of 3, the
    // figure is cut off on its second note and starts afresh with the next chord.
    for (int sixteenth = 0; sixteenth < 4 * BeatsPerChord; ++sixteenth) {
        const int note = chord.pad[size_t(sixteenth % 3)] + 12;
        AddTone(loop, {start + sixteenth * Beat / 4, Beat / 4, Hz(note), 0.05f, 0.005f, 0.04f, 0.08f, 0});
    }
}

Samples MenuLoop() {
    Samples loop(size_t(SynthKit::SampleCount(LoopSeconds)), 0.0f);
    SynthKit::Noise noise(51);
    for (int c = 0; c < ChordCount; ++c) AddChord(loop, Progression[size_t(c)], float(c * BeatsPerChord) * Beat);
    for (int beat = 0; beat < BeatsPerChord * ChordCount; ++beat) {
        AddKick(loop, float(beat) * Beat);
        AddHat(loop, float(beat) * Beat + Beat / 2, noise);
    }
    SynthKit::Normalise(loop, 0.6f);
    return loop;
}

}  // namespace

const std::vector<engine::AudioClipPtr>& GameMusic::Tracks() {
    // The length promised here must equal the size of the buffer MenuLoop returns; both come from
    // LoopSeconds.
    static const std::vector<engine::AudioClipPtr> tracks{
        SynthKit::DeferredClip("Music1", SynthKit::SampleCount(LoopSeconds), MenuLoop)};
    return tracks;
}
