// After every frame update: the footballer's shadow, control rings, pass arrow and spine lean;
// and his debug labels in the GUI pass.
#include <string>

#include "gameplay/AIPlayerControl.h"
#include "gameplay/CameraControl.h"
#include "gameplay/GameplayNames.h"
#include "gameplay/Player.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/gui/GUI.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace Varnel::Dorvalo::Gameplay {
namespace {

using engine::Vector3;

constexpr float ShadowHeight = 0.05f;
constexpr float MarkerHeight = 0.02f;
constexpr float ArrowDistance = 2.5f;
constexpr float MaxSpineLean = 20.0f;
constexpr int GuiDepth = 25;
constexpr float LabelSizePerScreenWidth = 0.015f;
constexpr float LabelWidth = 300, LabelHeight = 50;
constexpr float LabelHeadHeight = 3;         // the labels hang over this point above the footballer
constexpr float StateLabelRise = 80, JobLabelRise = 60;

void PlaceFlat(engine::GameObject* marker, Vector3 at, float height) {
    marker->transform()->SetPosition({at.x, height, at.z});
}

}  // namespace

void Player::LateUpdate() {
    if (engine::Application::isUnwatched) return;  // the markers, shadow and lean only serve the eye
    const Vector3 at = transform()->position();
    if (PlayerShadow) {
        PlaceFlat(PlayerShadow, at, ShadowHeight);
        PlayerShadow->transform()->SetRotation(engine::Quaternion::identity());
    }
    if (PlayerIndicator && PlayerIndicator->activeSelf()) {
        PlaceFlat(PlayerIndicator, at, MarkerHeight);
        if (PlayerIndicatorArrow) PlaceArrow(at);
    }
    if (TargetPlayerIndicator && TargetPlayerIndicator->activeSelf()) PlaceFlat(TargetPlayerIndicator, at, MarkerHeight);
    LeanSpine();
}

// Toward the pass target when there is one, else along the facing.
void Player::PlaceArrow(Vector3 at) {
    engine::Transform* arrow = PlayerIndicatorArrow->transform();
    if (TargetPlayer) {
        const Vector3 u = Horizontal(TargetPlayer->transform()->position() - at).normalized();
        arrow->SetPosition({at.x + ArrowDistance * u.x, MarkerHeight, at.z + ArrowDistance * u.z});
        if (u != Vector3::zero()) arrow->SetForward(u);
        return;
    }
    const Vector3 forward = Forward();
    Vector3 tip = at + ArrowDistance * forward;
    tip.y = MarkerHeight + ArrowDistance * forward.y;
    arrow->SetPosition(tip);
    arrow->SetForward(forward);
}

// The lean sits on top of the animated pose. When nothing re-posed the spine since the last
// lean (headless runs, a held clip), that lean is taken off first so leans never pile up.
void Player::LeanSpine() {
    if (!Spine) return;
    if (spineLeaned_ && Spine->localRotation == spineAfterLean_) Spine->localRotation = spineBeforeLean_;
    spineLeaned_ = false;
    const Vector3 movement = Horizontal(TotalMovement);
    if (PlayerState != PlayerStates::Run || movement == Vector3::zero()) return;
    const float lean = engine::Mathf::Clamp(Vector3::SignedAngle(Forward(), movement, Vector3::up()), -MaxSpineLean,
                                            MaxSpineLean);
    spineBeforeLean_ = Spine->localRotation;
    Spine->localRotation = Spine->localRotation * engine::Quaternion::AngleAxis(lean, Vector3::up());
    spineAfterLean_ = Spine->localRotation;
    spineLeaned_ = true;
}

}  // namespace Varnel::Dorvalo::Gameplay

namespace Varnel::Dorvalo::Gameplay {

void Player::OnGUI() {
    // Frames run without a GUI layer (headless tools) call this outside any pass: nothing to do.
    if (ControlType == ControlTypes::None || !engine::GUI::skin) return;
    engine::GUI::depth = GuiDepth;
    engine::GUIStyle& label = engine::GUI::skin->label;
    label.fontSize = int(float(engine::Screen::width) * LabelSizePerScreenWidth);
    label.fontStyle = engine::FontStyle::Bold;
    label.alignment = engine::TextAnchor::MiddleCenter;
    if (ShowJobDebug) DrawDebugLabels();
}

void Player::DrawDebugLabels() const {
    const engine::Camera* camera = CameraControl::MainCameraControl->MyCamera;
    const Vector3 at = camera->WorldToScreenPoint(transform()->position() + Vector3(0, LabelHeadHeight, 0));
    const float left = at.x - LabelWidth / 2;
    const float top = float(engine::Screen::height) - at.y;  // the GUI counts from the top
    engine::GUI::color = engine::Color::red();
    engine::GUI::Label({left, top - StateLabelRise, LabelWidth, LabelHeight},
                       "State : " + std::string(PlayerStateName(PlayerState)));
    engine::GUI::Label({left, top - JobLabelRise, LabelWidth, LabelHeight}, "Job : " + std::string(JobName(AIControl->Job)));
}

}  // namespace Varnel::Dorvalo::Gameplay
