// Text engine costs: a cached label per frame, a label shaped afresh, and the atlas a full set of
// English and Farsi game texts needs.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/text/TextEngine.h"

using namespace engine;

namespace {

// On failure this records the font error on the state and returns null. SkipWithError does not
// leave the benchmark function, so each caller has to test the pointer and return before using it.
std::unique_ptr<TextEngine> MakeEngine(benchmark::State& state) {
    std::string error;
    std::unique_ptr<TextEngine> text = TextEngine::CreateFromSystemFonts(error);
    if (!text) state.SkipWithError(error.c_str());
    return text;
}

TextStyle Style(int pixelSize, bool bold = false, TextDirection direction = TextDirection::Auto) {
    TextStyle style;
    style.pixelSize = pixelSize;
    style.bold = bold;
    style.direction = direction;
    return style;
}

// Distinct 20-character labels, more than the cache holds, so every layout in a cycle is fresh.
std::vector<std::string> FreshLatinLabels(size_t count) {
    std::vector<std::string> labels;
    for (size_t i = 0; i < count; ++i) {
        // Characters 12 to 15 are the four zeros before the colon, and the loop below overwrites
        // them in place. A prefix of another length needs another offset than 12.
        std::string label = "Orvanta Cup 0000:00 ";
        // Writes i in base 8, lowest digit first: i = 10 is 12 in octal, so the label reads
        // "2100:00". Four such digits give 8 * 8 * 8 * 8 = 4096 different labels; from i = 4096 on
        // they repeat.
        for (int d = 0; d < 4; ++d) label[12 + d] = static_cast<char>('0' + (i >> (3 * d)) % 8);
        labels.push_back(label);
    }
    return labels;
}

std::vector<std::string> FreshFarsiLabels(size_t count) {
    std::vector<std::string> labels;
    // A Persian digit takes more than one byte in UTF-8, so digits are appended as strings here
    // instead of being patched over single characters as in the Latin labels. Eight entries match
    // the base-8 numbering.
    const char* const digits[] = {"\u06F0", "\u06F1", "\u06F2", "\u06F3", "\u06F4", "\u06F5", "\u06F6", "\u06F7"};
    for (size_t i = 0; i < count; ++i) {
        // لیگ برتر دور
        std::string label = "\u0644\u06CC\u06AF \u0628\u0631\u062A\u0631 \u062F\u0648\u0631 ";
        for (int d = 0; d < 4; ++d) label += digits[(i >> (3 * d)) % 8];
        label += " \u06AF\u0644";  // 20 code points in all
        labels.push_back(label);
    }
    return labels;
}

}  // namespace

static void BM_TextCachedLabel(benchmark::State& state) {
    std::unique_ptr<TextEngine> text = MakeEngine(state);
    if (!text) return;
    const std::string label = "Premier League Table";  // 20 characters
    const TextStyle style = Style(32);
    const PixelRect rect{100, 40, 400, 60};
    std::vector<GlyphQuad> frameQuads;
    frameQuads.reserve(64);
    // Lays the label out once before timing starts, so that the first-time work does not count
    // towards the per-frame cost.
    text->Layout(label, style);
    for (auto _ : state) {
        // clear() keeps the capacity, so the quads go into memory already held as long as they fit
        // in the 64 reserved.
        frameQuads.clear();
        text->Layout(label, style).AppendPlaced(rect, TextAnchor::MiddleCenter, frameQuads);
        benchmark::DoNotOptimize(frameQuads.data());
    }
}
BENCHMARK(BM_TextCachedLabel);

static void BM_TextFreshLabel(benchmark::State& state) {
    std::unique_ptr<TextEngine> text = MakeEngine(state);
    if (!text) return;
    const bool farsi = state.range(0) != 0;
    // 4096 is the largest count for which the four octal digits still make every label different;
    // a larger one would bring repeats within a cycle.
    const std::vector<std::string> labels = farsi ? FreshFarsiLabels(4096) : FreshLatinLabels(4096);
    const TextStyle style = Style(32, false, farsi ? TextDirection::RightToLeft : TextDirection::Auto);
    for (const std::string& label : labels) text->Layout(label, style);  // glyphs rasterised up front
    size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&text->Layout(labels[next], style));
        next = (next + 1) % labels.size();
    }
    state.SetLabel(farsi ? "Farsi" : "English");
    // Shows whether the layouts really were fresh: a high count means the loop was timing cached
    // labels.
    state.counters["cache_hits"] = static_cast<double>(text->Cache().Hits());
}
BENCHMARK(BM_TextFreshLabel)->Arg(0)->Arg(1);

static void BM_TextAtlasForGameTexts(benchmark::State& state) {
    const std::vector<std::string> english = {
        "Play", "Friendly", "Daily Match", "Premier League", "LaLiga", "Orvanta League", "Settings", "Coins",
        "Continue", "Back", "Exit", "Choose Team", "Formation", "Ball", "Pitch", "Match Length", "Table", "GOAL!",
        "Extra Time", "Pause", "Rematch", "You Win", "You Lose", "Draw", "Group Stage", "Round of 16",
        "Semi Final", "Final", "Reward", "Watch Video", "Touch to Skip", "Pass", "Shot", "Player", "Tackle",
        "45 : 00", "2 - 1", "+30", "State : Play", "Job : Pass"};
    // The score 2-1 sits between U+2066 and U+2069, which isolate it as left-to-right text inside
    // the Farsi sentence. The last four entries are spelled with Arabic presentation forms instead
    // of ordinary letters.
    const std::vector<std::string> farsi = {
        "\u0634\u0631\u0648\u0639 \u0628\u0627\u0632\u06CC", "\u0644\u06CC\u06AF \u0628\u0631\u062A\u0631",
        "\u0628\u0627\u0632\u06CC \u062F\u0648\u0633\u062A\u0627\u0646\u0647",
        "\u0645\u0633\u0627\u0628\u0642\u0647 \u0631\u0648\u0632\u0627\u0646\u0647",
        "\u062A\u0646\u0638\u06CC\u0645\u0627\u062A", "\u0633\u06A9\u0647", "\u0627\u062F\u0627\u0645\u0647",
        "\u0628\u0627\u0632\u06AF\u0634\u062A", "\u062E\u0631\u0648\u062C",
        "\u0627\u0646\u062A\u062E\u0627\u0628 \u062A\u06CC\u0645", "\u062A\u0631\u06A9\u06CC\u0628",
        "\u062A\u0648\u067E", "\u0632\u0645\u06CC\u0646", "\u0645\u062F\u062A \u0628\u0627\u0632\u06CC",
        "\u062C\u062F\u0648\u0644", "\u06AF\u0644!", "\u0648\u0642\u062A \u0627\u0636\u0627\u0641\u0647",
        "\u0645\u06A9\u062B", "\u0628\u0627\u0632\u06CC \u0645\u062C\u062F\u062F",
        "\u0628\u0631\u0646\u062F\u0647 \u0634\u062F\u06CC\u062F", "\u0628\u0627\u062E\u062A\u06CC\u062F",
        "\u0645\u0633\u0627\u0648\u06CC", "\u0644\u06CC\u06AF \u0627\u0631\u0648\u0627\u0646\u062A\u0627",
        "\u0645\u0631\u062D\u0644\u0647 \u06AF\u0631\u0648\u0647\u06CC",
        "\u0646\u06CC\u0645\u0647 \u0646\u0647\u0627\u06CC\u06CC", "\u0641\u06CC\u0646\u0627\u0644",
        "\u062C\u0627\u06CC\u0632\u0647", "\u062A\u0645\u0627\u0634\u0627\u06CC \u0648\u06CC\u062F\u06CC\u0648",
        "\u06AF\u0644 \u0632\u062F\u06CC\u062F \u2066\u06F2-\u06F1\u2069",
        "\uFEB1\uFE8E\uFB57", "\uFE95\uFEEE\uFEB7", "\uFEE6\uFEDC\uFBFE\uFEAF\uFE8E\uFE91", "\uFEDE\uFEDC\uFE97"};
    // The sizes the screens use on a 1280-pixel-wide window: buttons, HUD, headings, the bold debug label.
    const TextStyle sizes[] = {Style(25), Style(32), Style(44), Style(19, true)};
    for (auto _ : state) {
        // A new engine per iteration starts from its own atlas, so the counters below describe
        // these texts alone. Its creation is part of the measured time.
        std::unique_ptr<TextEngine> text = MakeEngine(state);
        if (!text) return;
        size_t n = 0;
        // Each label is laid out at one size only, taken in turn: "Play" at 25, "Friendly" at 32,
        // "Daily Match" at 44, "Premier League" at bold 19, then 25 again. The Farsi loop carries
        // the same count on.
        for (const std::string& label : english) text->Layout(label, sizes[n++ % 4]);
        for (const std::string& label : farsi) {
            TextStyle style = sizes[n++ % 4];
            style.direction = TextDirection::RightToLeft;
            text->Layout(label, style);
        }
        const GlyphAtlas& atlas = text->Atlas();
        // The counters are assigned, not added up, so the report holds the values of the last
        // iteration.
        state.counters["labels"] = static_cast<double>(english.size() + farsi.size());
        state.counters["glyphs"] = static_cast<double>(atlas.GlyphCount());
        state.counters["pages"] = static_cast<double>(atlas.PageCount());
        state.counters["page_side"] = static_cast<double>(atlas.GetPage(atlas.PageCount() - 1).width);
        size_t bytes = 0;
        // Adds up the element counts of the pages' pixel buffers, which equals bytes as long as
        // one element is one byte.
        for (size_t p = 0; p < atlas.PageCount(); ++p) bytes += atlas.GetPage(p).pixels.size();
        state.counters["atlas_KiB"] = static_cast<double>(bytes) / 1024.0;
    }
}
// The iteration count is fixed because every pass builds a whole engine and lays out the same
// texts.
BENCHMARK(BM_TextAtlasForGameTexts)->Iterations(3)->Unit(benchmark::kMillisecond);
