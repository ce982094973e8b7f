// Frame hooks of the 2D layer.
#include "platform/gui/GuiLayer.h"

#include <chrono>
#include <functional>
#include <string>

#include "platform/core/FrameLoop.h"
#include "platform/gui/CanvasSystem.h"
#include "platform/gui/FocusNavigator.h"
#include "platform/gui/GUI.h"
#include "platform/gui/GlGuiRenderer.h"
#include "platform/gui/GuiText.h"
#include "platform/gui/PointerInput.h"
#include "platform/gui/Text.h"
#include "platform/input/InputScript.h"
#include "platform/render/Graphics.h"
#include "platform/render/Screen.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

float MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<float, std::milli>(Clock::now() - start).count();
}

// Chains our hook after one that was already installed.
std::function<void()> After(std::function<void()> first, void (*second)()) {
    // With nothing installed before, ours stands alone; calling an empty std::function would
    // throw.
    if (!first) return second;
    return [first = std::move(first), second] {
        first();
        second();
    };
}

}  // namespace

// The guard matters because After chains: a second install would run each frame hook twice.
void GuiLayer::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    FrameLoop::Hooks& hooks = FrameLoop::hooks();
    hooks.beginGUI = After(std::move(hooks.beginGUI), &GuiLayer::BeginFrame);
    hooks.endGUI = After(std::move(hooks.endGUI), &GuiLayer::EndFrame);
    InputScript::SetClickHandler([](const std::string& name) { return CanvasSystem::ClickButton(name); });
    InputScript::SetSlideHandler([](const std::string& name, float value) { return CanvasSystem::SetSlider(name, value); });
    InputScript::SetQueries({[](const std::string& name) { return CanvasSystem::IsPanelShown(name); },
                             [] { return CanvasSystem::ShownPanels(); },
                             [](const std::string& path) -> std::optional<std::string> {
                                 const Text* text = CanvasSystem::FindShownText(path);
                                 // No value means no such text is shown, which differs from a
                                 // shown text that is empty.
                                 if (!text) return std::nullopt;
                                 return text->text;
                             }});
}

// The order counts. Pointers are refreshed before anything reads them, the canvas is laid out
// before they are dispatched so that they meet this frame's rectangles, and the GUI pass opens
// last, ready for the OnGUI calls.
void GuiLayer::BeginFrame() {
    const auto start = Clock::now();
    stats_ = GuiStats{};
    PointerInput::Update();
    stats_.canvasElements = CanvasSystem::Layout();
    CanvasSystem::DispatchPointers();
    FocusNavigator::Update();
    GUI::BeginPass();
    stats_.beginMs = MillisecondsSince(start);
}

// The order of filling is the order of painting, as the list is drawn without a depth test:
// canvas, then focus, then the immediate-mode draws on top.
void GuiLayer::BuildDrawList(DrawList& list) {
    list.Clear();
    CanvasSystem::Populate(list);
    FocusNavigator::Populate(list);
    GUI::Tessellate(list);
}

void GuiLayer::EndFrame() {
    const auto start = Clock::now();
    GUI::EndPass();
    // Laid out again, since pointer handlers and OnGUI code may have changed elements after the
    // first layout. The count adds up both layouts.
    stats_.canvasElements += CanvasSystem::Layout();
    stats_.guiCommands = int(GUI::Commands().size());
    // Headless runs skip the drawing but still close the pass and count its commands.
    if (!Graphics::isHeadless()) {
        // Must come before Draw, which uploads the atlas: placing the text here is what decides
        // the glyphs needed.
        BuildDrawList(list_);
        TextEngine* text = GuiText::Engine();
        GlyphAtlas* atlas = text ? &text->Atlas() : nullptr;
        GlGuiRenderer::Draw(list_, atlas, Screen::width, Screen::height, stats_);
        if (atlas)
            for (size_t i = 0; i < atlas->PageCount(); ++i) {
                const GlyphAtlas::Page& page = atlas->GetPage(i);
                // One byte per texel, as pages are single-channel: 512 by 512 adds 262144.
                stats_.atlasBytes += size_t(page.width) * size_t(page.height);
                ++stats_.atlasPages;
            }
    }
    stats_.endMs = MillisecondsSince(start);
}

}  // namespace engine
