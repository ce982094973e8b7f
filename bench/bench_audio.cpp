// What sound costs the main thread: one frame's mix at 60 frames a second with many voices
// sounding, and the one-off synthesis of the game's clips at start-up.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioMixer.h"
#include "presentation/GameMusic.h"
#include "presentation/GameSounds.h"

namespace {

constexpr int FrameOfAudio = engine::AudioEngine::SampleRate / 60;

// Both are cached after the first call; run these first in a fresh process
// (--benchmark_filter=Synthesise) to time the recipes themselves.
void BM_SynthesiseTheBank(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(GameSounds::Bank().size());
}
BENCHMARK(BM_SynthesiseTheBank)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SynthesiseTheMusic(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(GameMusic::Tracks().size());
}
BENCHMARK(BM_SynthesiseTheMusic)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_MixOneFrame(benchmark::State& state) {
    engine::AudioMixer mixer(engine::AudioEngine::SampleRate);
    const int source = mixer.AddSource();
    mixer.SetPitch(source, 0.9f);  // resampling on every voice
    const engine::AudioClipPtr music = GameMusic::Tracks()[0];
    std::vector<float> stereo(2 * FrameOfAudio);
    for (auto _ : state) {
        state.PauseTiming();
        mixer.Stop(source);
        mixer.PlayMain(source, music, true);
        for (int i = 1; i < state.range(0); ++i) mixer.PlayOneShot(source, music, 0.5f);
        state.ResumeTiming();
        mixer.Render(stereo.data(), FrameOfAudio, 1);
        benchmark::DoNotOptimize(stereo.data());
    }
    state.SetLabel(std::to_string(state.range(0)) + " voices, 735 frames");
}
BENCHMARK(BM_MixOneFrame)->Arg(1)->Arg(8)->Arg(64)->Unit(benchmark::kMicrosecond);

}  // namespace
