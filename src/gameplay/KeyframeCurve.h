// An authored curve: values at increasing times, read with linear interpolation and held flat
// before the first and after the last key.
#pragma once
#include <cstddef>
#include <utility>
#include <vector>

namespace Varnel::Dorvalo::Gameplay {

class KeyframeCurve {
public:
    struct Key {
        float time = 0;
        float value = 0;
    };

    KeyframeCurve() = default;
    explicit KeyframeCurve(std::vector<Key> keys) : keys_(std::move(keys)) {}

    float Evaluate(float time) const {
        if (keys_.empty()) return 0;
        if (time <= keys_.front().time) return keys_.front().value;
        for (std::size_t i = 1; i < keys_.size(); ++i) {
            const Key& a = keys_[i - 1];
            const Key& b = keys_[i];
            if (time <= b.time) {
                float span = b.time - a.time;
                return span > 0 ? a.value + (b.value - a.value) * (time - a.time) / span : b.value;
            }
        }
        return keys_.back().value;
    }

private:
    std::vector<Key> keys_;
};

}  // namespace Varnel::Dorvalo::Gameplay
