// The review dialog on the service card.
#include "services/ReviewPrompt.h"

#include "platform/services/NetworkReachability.h"
#include "services/ServiceCard.h"

namespace Varnel::Dorvalo::Services {

// Answers the review request from the network state, through the callback and before returning,
// then runs the dialog as a service card. Both buttons share one closing handler, and the dialog
// pointer, held by the single shared instance, keeps a second dialog from opening over the first.
ReviewPrompt& ReviewPrompt::Main() {
    static ReviewPrompt prompt;
    return prompt;
}

void ReviewPrompt::RequestReviewFlow(const std::function<void(bool ok)>& done) {
    done(engine::NetworkReachability::IsReachable());
}

void ReviewPrompt::LaunchReviewFlow(std::function<void()> done) {
    if (dialog_) return;
    auto close = [this, done] {
        if (dialog_) dialog_->Close();
        dialog_ = nullptr;
        // Runs last, when the pointer is already cleared, so the callback may launch the dialog
        // again.
        if (done) done();
    };
    ServiceCard::Design design;
    design.name = "ReviewDialog";
    design.titleId = "REVIEW_TITLE";
    design.bodyId = "REVIEW_BODY";
    design.buttons = {{"BtnRateNow", "REVIEW_RATE", close}, {"BtnRateLater", "REVIEW_LATER", close}};
    dialog_ = ServiceCard::Open(design);
    dialog_->onDestroyed = [this, card = dialog_] {
        if (dialog_ == card) dialog_ = nullptr;
    };
}

}  // namespace Varnel::Dorvalo::Services
