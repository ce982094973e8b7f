// The scene is held back until the screen has been up for its minimum time.
#include "presentation/LoadingScreen.h"

#include <cstdio>

#include "platform/core/Debug.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/gui/GUI.h"
#include "platform/math/Random.h"
#include "platform/render/Screen.h"

using engine::Color;
using engine::GUI;
using engine::Rect;

// Start begins the load with activation held back and notes the time, Update copies the load's
// progress into Loading and lifts the hold, and OnGUI draws the bar from Loading. Update uses AsOp
// unconditionally, so Start has to run first.
void LoadingScreen::Start() {
    // ImageNum indexes Images, so this range has to follow that array's size.
    ImageNum = engine::Random::Range(0, 4);
    AsOp = engine::SceneManager::LoadSceneAsync("Gameplay");
    AsOp->allowSceneActivation = false;
    StartTime = engine::Time::time;
}

void LoadingScreen::Update() {
    char line[32];
    std::snprintf(line, sizeof line, "%g", double(AsOp->progress()));
    engine::Debug::Log(line);
    Loading = AsOp->progress();
    if (engine::Time::time > StartTime + MinimumSeconds) AsOp->allowSceneActivation = true;
}

void LoadingScreen::OnGUI() {
    const float w = float(engine::Screen::width), h = float(engine::Screen::height);
    GUI::DrawTexture(Rect(0, 0, w, h), Back);
    GUI::DrawTexture(Rect(0, 0, 0.55f * w, h), Images[size_t(ImageNum)]);
    GUI::DrawTexture(Rect(0.55f * w, 0.05f * h, 0.4f * w, 0.9f * h), ControlHint);
    GUI::color = Color::black();
    GUI::DrawTexture(Rect(0.3f * w, 0.91f * h, 0.4f * w, 0.02f * h), Square);
    GUI::color = Color::white();
    // Drawn after the black track so that it covers it from the left: at Loading 0.5 it fills half
    // the track's width.
    GUI::DrawTexture(Rect(0.3f * w, 0.91f * h, Loading * 0.4f * w, 0.02f * h), Square);
}
