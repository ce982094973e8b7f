// Animation controller of an articulated figure, driven by named bool, int and float parameters
// and triggers. Parameters are kept in headless runs too, so tests can read what the game set.
// Clip selection and cross-fading are done by the controller graph the scene attaches.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"

namespace engine {

class Animator : public Component {
public:
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    // Consumes a set trigger: true once after SetTrigger (the controller graph calls this).
    bool ConsumeTrigger(std::string_view name);

    float speed = 1.0f;

    // Every trigger set so far, in order, for tests and the debug overlay.
    const std::vector<std::string>& TriggerHistory() const { return triggerHistory_; }

private:
    struct Parameter {
        std::string name;
        float value = 0;  // bools are 0/1, ints are whole numbers
        bool trigger = false;
    };
    Parameter& Slot(std::string_view name);
    const Parameter* Find(std::string_view name) const;
    std::vector<Parameter> parameters_;
    std::vector<std::string> triggerHistory_;
};

}  // namespace engine
