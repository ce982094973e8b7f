// A text engine on the system fonts for layout tests; tests skip with the reason when fonts are missing.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/text/FontLocator.h"
#include "platform/text/TextEngine.h"

namespace engine::test {

class TextEngineFixture : public ::testing::Test {
protected:
    void SetUp() override { CreateEngine(TextEngine::Options{}); }

    void CreateEngine(const TextEngine::Options& options) {
        const FontLocator::Result located = FontLocator::Locate(FontLocator::DefaultSearchDirs());
        if (!located.Ok()) GTEST_SKIP() << "text fonts missing: " << located.error;
        std::string error;
        text = TextEngine::Create(located.files, options, error);
        ASSERT_TRUE(text) << error;
    }

    static TextStyle Style(int pixelSize, TextDirection direction = TextDirection::Auto, bool bold = false) {
        TextStyle style;
        style.pixelSize = pixelSize;
        style.direction = direction;
        style.bold = bold;
        return style;
    }

    static float CenterX(const GlyphQuad& quad) { return 0.5f * (quad.x0 + quad.x1); }

    // Source code point indices of the drawn glyphs, as they appear from left to right.
    static std::vector<uint32_t> VisualClusters(const std::vector<GlyphQuad>& quads) {
        std::vector<GlyphQuad> sorted = quads;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const GlyphQuad& a, const GlyphQuad& b) { return CenterX(a) < CenterX(b); });
        std::vector<uint32_t> clusters;
        for (const GlyphQuad& quad : sorted) clusters.push_back(quad.cluster);
        return clusters;
    }

    std::unique_ptr<TextEngine> text;
};

}  // namespace engine::test
