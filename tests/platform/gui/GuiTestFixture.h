// A clean headless world with the 2D layer around the GUI pass, a 1280x720 screen and helpers
// to drive the mouse and touches in GUI coordinates (origin top left).
#pragma once
#include <gtest/gtest.h>

#include "platform/core/FrameLoop.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/gui/CanvasSystem.h"
#include "platform/gui/GuiLayer.h"
#include "platform/gui/PointerInput.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"

namespace engine::test {

class GuiTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Input::Reset();
        PointerInput::Reset();
        CanvasSystem::Reset();
        Screen::Reset();
        Time::timeScale = 1;
        GuiLayer::Install();
        FrameLoop::hooks().inputSnapshot = [] { Input::Snapshot(); };
    }
    void TearDown() override {
        World::Reset();
        Input::Reset();
        PointerInput::Reset();
        Screen::Reset();
    }

    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) FrameLoop::RunFrame(1.0f / 60.0f);
    }
    // Input counts from the bottom left; the GUI from the top left.
    static void MouseAt(float x, float y) { Input::SetMousePosition({x, float(Screen::height) - y}); }
    static void MouseButton(bool down) { Input::SetMouseButton(0, down); }
    // Press at one point, step, move, release, step.
    static void Drag(Vector2 from, Vector2 to) {
        MouseAt(from.x, from.y);
        MouseButton(true);
        Step();
        MouseAt(to.x, to.y);
        MouseButton(false);
        Step();
    }
    static void Click(Vector2 at) { Drag(at, at); }
};

}  // namespace engine::test
