// Recipes of the bank's clips.
#include "presentation/GameSounds.h"

#include <cmath>
#include <functional>
#include <string>

#include "presentation/SynthKit.h"

namespace {

using Samples = std::vector<float>;

// A pea whistle: a bright tone whose pea rattles it, wobbling pitch and loudness ~30 times a
// second, over a little breath.
Samples WhistleBlast(float seconds, uint32_t seed) {
    constexpr float Pitch = 2900, TrillHz = 29, Bend = 0.035f;
    // One generator feeds both the trill's jitter and the breath, so a seed fixes the whole blast,
    // and different seeds keep blasts from sounding identical.
    SynthKit::Noise noise(seed);
    SynthKit::Filter breath(6000, 0.7f);
    Samples out(size_t(SynthKit::SampleCount(seconds)));
    float phase = 0, trillPhase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = SynthKit::TimeOf(int(i));
        // The noise shifts the trill's speed by a few percent from sample to sample, so the rattle
        // is not perfectly even.
        trillPhase += SynthKit::TwoPi * TrillHz * (1 + 0.08f * noise.Next()) / SynthKit::SampleRate;
        // Runs from 0 to 1, and drives both pitch and loudness below: the tone moves between 2900
        // and about 3000 Hz while its level moves between 0.55 and 1.
        const float trill = 0.5f + 0.5f * std::sin(trillPhase);
        phase += SynthKit::TwoPi * Pitch * (1 + Bend * trill) / SynthKit::SampleRate;
        breath.Process(noise.Next());
        const float tone = std::sin(phase) + 0.15f * std::sin(2 * phase);
        const float env = SynthKit::AttackRelease(t, seconds, 0.015f, 0.08f);
        out[i] = env * ((0.55f + 0.45f * trill) * tone + 0.06f * breath.high);
    }
    return out;
}

// Used both by the recipes and by the deferred clips, so that a clip's announced length matches
// the samples made for it later.
constexpr float WhistleSeconds = 0.55f, FinalWhistleSeconds = 2.5f, RoarSeconds = 3.5f, PostSeconds = 0.9f;

Samples Whistle() {
    Samples s = WhistleBlast(WhistleSeconds, 11);
    SynthKit::Normalise(s, 0.8f);
    return s;
}

// The final whistle: two short blasts and a long one.
Samples FinalWhistle() {
    Samples s(size_t(SynthKit::SampleCount(FinalWhistleSeconds)), 0.0f);
    // The blasts cover 0 to 0.3 s, 0.45 to 0.75 s and 1.0 to 2.4 s, which leaves a tenth of a
    // second of silence at the end. Moving or lengthening one must keep it within
    // FinalWhistleSeconds.
    SynthKit::MixInto(s, WhistleBlast(0.3f, 21), 0, 1);
    SynthKit::MixInto(s, WhistleBlast(0.3f, 22), SynthKit::SampleCount(0.45f), 1);
    SynthKit::MixInto(s, WhistleBlast(1.4f, 23), SynthKit::SampleCount(1.0f), 1);
    // Scaled once over the finished mix, so the three blasts keep their loudness relative to each
    // other.
    SynthKit::Normalise(s, 0.8f);
    return s;
}

// A stadium rising to its feet: noise through two vowel-like bands and a rumble, the hiss
// taken off the top, swelling and fading.
Samples CrowdRoar() {
    constexpr float Seconds = RoarSeconds;
    SynthKit::Noise noise(31);
    SynthKit::Filter low(550, 0.5f), high(1300, 0.6f), rumble(160, 0.8f), warmth(2500, 1.2f);
    Samples out(size_t(SynthKit::SampleCount(Seconds)));
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = SynthKit::TimeOf(int(i));
        // The same noise sample goes to all three filters, so the bands are parts of one sound and
        // not three separate ones.
        const float n = noise.Next();
        low.Process(n);
        high.Process(n);
        rumble.Process(n);
        // Two slow waves with unrelated periods keep the level moving between 0.6 and 1 without an
        // obvious repeat.
        const float swell = 0.8f + 0.12f * std::sin(SynthKit::TwoPi * 0.7f * t) + 0.08f * std::sin(SynthKit::TwoPi * 1.9f * t);
        // Rises for 0.35 s and fades over the last 1.6 s, leaving about 1.55 s at full level.
        const float env = SynthKit::AttackRelease(t, Seconds, 0.35f, 1.6f);
        warmth.Process(low.band + 0.6f * high.band + 0.5f * rumble.low);
        out[i] = env * swell * warmth.low;
    }
    SynthKit::Normalise(out, 0.75f);
    return out;
}

// The tone glides from `fromHz` to `toHz` at the pace of `sweep`; `body` and `clickTime` are the
// decay times of tone and smack, `click` is the smack's level, and `peak` is the loudness after
// normalising. All times are in seconds.
struct Strike {
    float seconds, fromHz, toHz, sweep, body, click, clickTime;
    uint32_t seed;
    float peak;
};

// A boot on the ball: a falling low tone for the body and a short noise smack on top.
Samples BallStrike(const Strike& k) {
    SynthKit::Noise noise(k.seed);
    SynthKit::Filter leather(3000, 0.9f);
    Samples out(size_t(SynthKit::SampleCount(k.seconds)));
    float phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = SynthKit::TimeOf(int(i));
        const float hz = k.toHz + (k.fromHz - k.toHz) * SynthKit::Decay(t, k.sweep);
        // Summing the phase keeps the wave unbroken while the pitch falls; computing it from hz *
        // t would bend the pitch wrongly.
        phase += SynthKit::TwoPi * hz / SynthKit::SampleRate;
        leather.Process(noise.Next());
        // The 0.03 s release brings the clip to silence at its end even if the body is still
        // sounding.
        const float fadeOut = SynthKit::AttackRelease(t, k.seconds, 0.001f, 0.03f);
        out[i] = fadeOut * (std::sin(phase) * SynthKit::Decay(t, k.body) +
                            k.click * leather.low * SynthKit::Decay(t, k.clickTime));
    }
    SynthKit::Normalise(out, k.peak);
    return out;
}

// The goal frame: inharmonic partials of a struck metal tube, ringing on after the knock.
Samples PostRing() {
    constexpr float Seconds = PostSeconds;
    struct Partial {
        float hz, level, decay;
    };
    // Higher partials start weaker and die sooner, so the ring is bright at the knock and settles
    // on the 612 Hz tone.
    constexpr Partial partials[] = {{612, 1.0f, 0.35f}, {1687, 0.6f, 0.22f}, {3290, 0.35f, 0.12f}, {5410, 0.2f, 0.06f}};
    // The knock supplies the buffer, so it has to be made with the ring's full length. It arrives
    // with a peak of 1, which sets its balance against the ring in the mix below.
    Samples out = BallStrike({Seconds, 220, 90, 0.03f, 0.05f, 0.8f, 0.004f, 43, 1.0f});
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = SynthKit::TimeOf(int(i));
        float ring = 0;
        for (const Partial& p : partials) ring += p.level * std::sin(SynthKit::TwoPi * p.hz * t) * SynthKit::Decay(t, p.decay);
        out[i] = 0.5f * out[i] + 0.5f * ring * SynthKit::AttackRelease(t, Seconds, 0.001f, 0.1f);
    }
    SynthKit::Normalise(out, 0.8f);
    return out;
}

// `overtone` is the level of the third harmonic, and `decay` is how fast the note dies within its
// `seconds`.
struct Blip {
    float hz, seconds, decay, overtone;
};

// Menu clicks and button blips: short sine notes played one after the other.
Samples Blips(const std::vector<Blip>& notes, float peak) {
    Samples out;
    for (const Blip& b : notes) {
        const int count = SynthKit::SampleCount(b.seconds);
        for (int i = 0; i < count; ++i) {
            // Time starts again at 0 for each note, so each gets its own attack and its sine
            // starts from zero.
            const float t = SynthKit::TimeOf(i);
            const float w = SynthKit::TwoPi * b.hz * t;
            // The short attack and release take each note to silence at both ends, so joining them
            // back to back makes no click.
            const float env = SynthKit::AttackRelease(t, b.seconds, 0.001f, 0.005f) * SynthKit::Decay(t, b.decay);
            out.push_back(env * (std::sin(w) + b.overtone * std::sin(3 * w)));
        }
    }
    SynthKit::Normalise(out, peak);
    return out;
}

// Each clip is synthesised the first time it is heard; its length is known at once.
engine::AudioClipPtr Deferred(std::string name, float seconds, std::function<Samples()> make) {
    return SynthKit::DeferredClip(std::move(name), SynthKit::SampleCount(seconds), std::move(make));
}

engine::AudioClipPtr StrikeClip(std::string name, const Strike& k) {
    // The strike is captured by value, because the recipe runs long after the caller's temporary
    // is gone.
    return Deferred(std::move(name), k.seconds, [k] { return BallStrike(k); });
}

engine::AudioClipPtr BlipsClip(std::string name, std::vector<Blip> notes, float peak) {
    int count = 0;
    // Rounds each note to samples separately, just as Blips does, so the total matches exactly;
    // rounding the summed seconds could differ by a sample. It must also come before the notes are
    // moved into the recipe.
    for (const Blip& b : notes) count += SynthKit::SampleCount(b.seconds);
    return SynthKit::DeferredClip(std::move(name), count, [notes = std::move(notes), peak] { return Blips(notes, peak); });
}

// Building the bank only sets up names, lengths and recipes; no sound is computed here.
std::vector<engine::AudioClipPtr> MakeBank() {
    return {
        BlipsClip("Click", {{1800, 0.035f, 0.006f, 0.1f}}, 0.5f),
        BlipsClip("Click1", {{1200, 0.05f, 0.01f, 0.3f}}, 0.5f),
        BlipsClip("Button1", {{660, 0.05f, 0.03f, 0.2f}, {990, 0.07f, 0.03f, 0.2f}}, 0.5f),
        Deferred("Vesel1", WhistleSeconds, Whistle),
        Deferred("Goal1", RoarSeconds, CrowdRoar),
        Deferred("EndGame", FinalWhistleSeconds, FinalWhistle),
        StrikeClip("BallBounce1", {0.2f, 260, 110, 0.03f, 0.045f, 0.4f, 0.004f, 41, 0.7f}),
        StrikeClip("BallHit2", {0.3f, 180, 55, 0.04f, 0.07f, 0.6f, 0.006f, 42, 0.9f}),
    };
}

}  // namespace

const GameSounds::BallContacts& GameSounds::Ball() {
    // Filled by position, so the order must stay bounce, touch, post as in the struct.
    static const BallContacts clips{
        StrikeClip("BallBounce", {0.18f, 150, 70, 0.03f, 0.05f, 0.25f, 0.003f, 44, 0.6f}),
        StrikeClip("BallTouch", {0.12f, 300, 160, 0.02f, 0.03f, 0.5f, 0.003f, 45, 0.5f}),
        Deferred("BallPost", PostSeconds, PostRing),
    };
    return clips;
}

const std::vector<engine::AudioClipPtr>& GameSounds::Bank() {
    // Built on the first call and kept for the rest of the run, so every caller shares the same
    // clips.
    static const std::vector<engine::AudioClipPtr> bank = MakeBank();
    return bank;
}
