// The multisampled colour and depth target the scene is drawn into, resolved into the window's
// back buffer at the end of the scene pass. With no multisampling the back buffer is the target.
#pragma once
#include <cstdint>

namespace engine {

class GlFramebuffer {
public:
    explicit GlFramebuffer(int samples) : samples_(samples) {}
    ~GlFramebuffer();
    GlFramebuffer(const GlFramebuffer&) = delete;
    GlFramebuffer& operator=(const GlFramebuffer&) = delete;

    // Binds the target at this size (re-made when the size changed). False if the driver
    // refused the multisampled target; the caller then draws into the back buffer.
    bool Bind(int width, int height);
    // Copies the resolved image into the back buffer and leaves the back buffer bound.
    void ResolveToBackBuffer();
    int samples() const { return samples_; }

private:
    void Release();
    int samples_;
    int width_ = 0, height_ = 0;
    uint32_t framebuffer_ = 0, colour_ = 0, depth_ = 0;
};

}  // namespace engine
