// A UI event with handlers bound by name (as scenes bind a button to "BtnPause"): names make
// bindings readable in logs and tests, and let a binding be replaced or removed.
#pragma once
#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class UIEvent {
public:
    using Handler = std::function<void(Args...)>;

    // A second listener under a name already bound replaces the first.
    void AddListener(std::string name, Handler handler) {
        for (Listener& l : listeners_)
            if (l.name == name) {
                l.handler = std::move(handler);
                return;
            }
        listeners_.push_back({std::move(name), std::move(handler)});
    }
    bool RemoveListener(std::string_view name) {
        return std::erase_if(listeners_, [name](const Listener& l) { return l.name == name; }) > 0;
    }
    void RemoveAllListeners() { listeners_.clear(); }
    bool HasListener(std::string_view name) const {
        return std::any_of(listeners_.begin(), listeners_.end(), [name](const Listener& l) { return l.name == name; });
    }
    size_t Count() const { return listeners_.size(); }

    // In binding order. A handler may add or remove listeners: the walk re-reads the list.
    void Invoke(Args... args) const {
        for (size_t i = 0; i < listeners_.size(); ++i) {
            const Handler handler = listeners_[i].handler;  // survives the listener's removal
            if (handler) handler(args...);
        }
    }

private:
    struct Listener {
        std::string name;
        Handler handler;
    };
    std::vector<Listener> listeners_;
};

}  // namespace engine
