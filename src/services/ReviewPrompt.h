// The store-review prompt, local: the request needs a network (as a store's does); the launched
// flow is a dialog with "Rate now" and "Not now". The game never learns which was pressed.
#pragma once
#include <functional>

namespace Varnel::Dorvalo::Services {

class ServiceCard;

class ReviewPrompt {
public:
    // Answers on the spot: false when offline.
    void RequestReviewFlow(const std::function<void(bool ok)>& done);
    // Shows the dialog; `done` runs when it closes.
    void LaunchReviewFlow(std::function<void()> done);
    bool DialogShowing() const { return dialog_ != nullptr; }

    static ReviewPrompt& Main();

private:
    ServiceCard* dialog_ = nullptr;
};

}  // namespace Varnel::Dorvalo::Services
