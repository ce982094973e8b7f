// A no-argument event that footballer listeners can join and leave.
#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace Varnel::Dorvalo::Gameplay {

class PlayerEvent {
public:
    using Handler = std::function<void()>;

    // Returns the handle that Remove takes.
    int Add(Handler handler) {
        handlers_.push_back({nextId_, std::move(handler)});
        return nextId_++;
    }
    void Remove(int handle) {
        std::erase_if(handlers_, [handle](const Entry& e) { return e.id == handle; });
    }
    void Raise() const {
        for (const Entry& e : handlers_) e.handler();
    }
    int Count() const { return int(handlers_.size()); }

private:
    struct Entry {
        int id;
        Handler handler;
    };
    std::vector<Entry> handlers_;
    int nextId_ = 1;
};

}  // namespace Varnel::Dorvalo::Gameplay
