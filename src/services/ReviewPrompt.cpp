// The review dialog on the service card.
#include "services/ReviewPrompt.h"

#include "platform/services/NetworkReachability.h"
#include "services/ServiceCard.h"

namespace Varnel::Dorvalo::Services {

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
        if (done) done();
    };
    ServiceCard::Spec spec;
    spec.name = "ReviewDialog";
    spec.titleId = "REVIEW_TITLE";
    spec.bodyId = "REVIEW_BODY";
    spec.buttons = {{"BtnRateNow", "REVIEW_RATE", close}, {"BtnRateLater", "REVIEW_LATER", close}};
    dialog_ = ServiceCard::Open(spec);
    dialog_->onDestroyed = [this, card = dialog_] {
        if (dialog_ == card) dialog_ = nullptr;
    };
}

}  // namespace Varnel::Dorvalo::Services
