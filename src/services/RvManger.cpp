// The review sequence: request, launch with the review information, drop it.
#include "services/RvManger.h"

#include "services/ReviewPrompt.h"

namespace Varnel::Dorvalo::Services {

void RvManger::StartReviewProcess() {
    if (running_) return;
    running_ = true;
    ReviewPrompt::Main().RequestReviewFlow([this](bool ok) {
        if (!ok) {
            running_ = false;
            return;
        }
        reviewInfo_ = true;
        ReviewPrompt::Main().LaunchReviewFlow([this] {
            if (m_Current != this) return;  // the scene has gone
            reviewInfo_ = false;
            running_ = false;
        });
    });
}

void RvManger::OnDestroy() {
    if (m_Current == this) m_Current = nullptr;
}

}  // namespace Varnel::Dorvalo::Services
