// The colour and depth target the scene is drawn into: a multisampled texture (resolved into the
// window's back buffer by a pass at the end of the scene), a texture that a post-process pass
// reads, or none, the back buffer itself being the target.
#pragma once
#include <cstdint>

namespace engine {

class GlFramebuffer {
public:
    enum class Kind { BackBuffer, Multisampled, Texture };
    GlFramebuffer(Kind kind, int samples) : kind_(samples > 1 || kind != Kind::Multisampled ? kind : Kind::BackBuffer), samples_(samples) {}
    ~GlFramebuffer();
    GlFramebuffer(const GlFramebuffer&) = delete;
    GlFramebuffer& operator=(const GlFramebuffer&) = delete;

    // Binds the target at this size (re-made when the size changed). False if the driver
    // refused the target; the caller then draws into the back buffer.
    bool Bind(int width, int height);
    // Binds the window's back buffer, where the scene's colour is then resolved or post-processed.
    void BindBackBuffer();
    // The scene's colour, a multisampled texture or a plain one by kind (0 when drawn straight
    // into the back buffer).
    uint32_t colourTexture() const { return kind_ == Kind::BackBuffer ? 0 : colour_; }
    Kind kind() const { return kind_; }
    int samples() const { return kind_ == Kind::Multisampled ? samples_ : 0; }

private:
    void Release();
    bool Create(int width, int height);
    Kind kind_;
    int samples_;
    int width_ = 0, height_ = 0;
    uint32_t framebuffer_ = 0, colour_ = 0, depth_ = 0;
};

}  // namespace engine
