// Named animation parameters.
#include "platform/anim/Animator.h"

namespace engine {

Animator::Parameter& Animator::Slot(std::string_view name) {
    for (Parameter& p : parameters_)
        if (p.name == name) return p;
    parameters_.push_back({std::string(name), 0, false});
    return parameters_.back();
}

const Animator::Parameter* Animator::Find(std::string_view name) const {
    for (const Parameter& p : parameters_)
        if (p.name == name) return &p;
    return nullptr;
}

void Animator::SetBool(std::string_view name, bool value) { Slot(name).value = value ? 1.0f : 0.0f; }
bool Animator::GetBool(std::string_view name) const {
    const Parameter* p = Find(name);
    return p && p->value != 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) { Slot(name).value = float(value); }
int Animator::GetInteger(std::string_view name) const {
    const Parameter* p = Find(name);
    return p ? int(p->value) : 0;
}
void Animator::SetFloat(std::string_view name, float value) { Slot(name).value = value; }
float Animator::GetFloat(std::string_view name) const {
    const Parameter* p = Find(name);
    return p ? p->value : 0.0f;
}

void Animator::SetTrigger(std::string_view name) {
    Slot(name).trigger = true;
    if (triggerHistory_.size() < 256) triggerHistory_.emplace_back(name);
}
void Animator::ResetTrigger(std::string_view name) { Slot(name).trigger = false; }
bool Animator::IsTriggerSet(std::string_view name) const {
    const Parameter* p = Find(name);
    return p && p->trigger;
}
bool Animator::ConsumeTrigger(std::string_view name) {
    Parameter& p = Slot(name);
    bool was = p.trigger;
    p.trigger = false;
    return was;
}

}  // namespace engine
