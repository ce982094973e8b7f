// Asks the store's review prompt to appear, once per call, stopping silently if the request fails.
#pragma once
#include "platform/core/Component.h"

namespace Varnel::Dorvalo::Services {

class RvManger : public engine::Component {
public:
    static inline RvManger* m_Current = nullptr;

    void StartReviewProcess();
    bool Running() const { return running_; }

    void Awake() override { m_Current = this; }
    void OnDestroy() override;

private:
    bool running_ = false;
    bool reviewInfo_ = false;  // the pending review information between request and launch
};

}  // namespace Varnel::Dorvalo::Services
