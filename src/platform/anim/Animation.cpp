// Legacy clip bookkeeping: which clip plays, since when, and the fade from the previous one.
#include "platform/anim/Animation.h"

#include "platform/core/Time.h"

namespace engine {

void Animation::Play(std::string_view clip) {
    previous_.clear();
    playing_ = clip;
    clipTime_ = 0;
    fadeSeconds_ = 0;
}

void Animation::CrossFade(std::string_view clip, float fadeSeconds) {
    if (playing_ == clip) return;
    previous_ = playing_;
    playing_ = clip;
    clipTime_ = 0;
    fadeSeconds_ = fadeSeconds;
}

void Animation::Update() { clipTime_ += Time::deltaTime * speed; }

}  // namespace engine
