// Component conveniences that reach the world.
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace engine {

// Links a component to World: delayed calls are passed straight on, and the default frame
// callbacks take the component off that phase's list. An override that also calls the base version
// would thus drop itself from the phase.
void Component::Update() { World::LeavePhase(this, World::Phase::Update); }
void Component::LateUpdate() { World::LeavePhase(this, World::Phase::LateUpdate); }
void Component::FixedUpdate() { World::LeavePhase(this, World::Phase::FixedUpdate); }
void Component::OnGUI() { World::LeavePhase(this, World::Phase::GUI); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && !gameObject_->isDestroyed() && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Off a live, active object only the flag changes, and no callback is due yet.
    if (!gameObject_ || !gameObject_->live_ || !gameObject_->activeInHierarchy()) return;
    // Waking comes before the enable notice, so OnEnable can rely on what Awake set up.
    if (enabled && !awoken_) World::Awaken(this);
    World::NotifyEnabled(this, enabled);
}

void Component::Invoke(std::string_view name, float delaySeconds, std::function<void()> call) {
    World::Invoke(this, name, delaySeconds, std::move(call));
}

void Component::CancelInvoke(std::string_view name) { World::CancelInvoke(this, &name); }
void Component::CancelInvoke() { World::CancelInvoke(this, nullptr); }
bool Component::IsInvoking(std::string_view name) const { return World::IsInvoking(this, name); }

}  // namespace engine
