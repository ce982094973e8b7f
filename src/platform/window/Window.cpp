// SDL2 window and OpenGL 3.3 core context (loaded through libepoxy, which picks GLX or EGL at run
// time). With no DISPLAY and no SDL_VIDEODRIVER, SDL chooses its offscreen EGL driver.
#include "platform/window/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include "platform/core/Debug.h"
#include "platform/core/StartupTimes.h"
#include "platform/render/Graphics.h"
#include "platform/render/Screen.h"
#include "platform/render/gl/GlString.h"
#include "platform/window/SdlInputBackend.h"

namespace engine {

struct Window::Impl {
    struct Extent {
        int w = 0, h = 0;
    };
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool videoInitialised = false;  // each is undone by Close, also after a failed Open
    bool controllersInitialised = false;
    SdlInputBackend input;

    SdlInputBackend::Metrics Metrics() const {
        const Extent w = Size(false), d = Size(true);
        return {w.w, w.h, d.w, d.h};
    }
    // Screen coordinates, or the drawable's pixels (they differ on HiDPI); zero when closed.
    Extent Size(bool drawable) const {
        Extent e;
        if (window && drawable) SDL_GL_GetDrawableSize(window, &e.w, &e.h);
        if (window && !drawable) SDL_GetWindowSize(window, &e.w, &e.h);
        return e;
    }
    void UpdateScreen() const {
        const Extent e = Size(true);
        if (e.w > 0 && e.h > 0) {
            Screen::width = e.w;
            Screen::height = e.h;
        }
    }
};

namespace {
std::string Driver() {
    const char* d = SDL_GetCurrentVideoDriver();
    return d ? d : "none";
}

// The video driver, with the GL interface where X11 offers two.
std::string DriverAndInterface() {
    const std::string driver = Driver();
    if (driver != "x11") return driver;
    return driver + (SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE) ? " (EGL)" : " (GLX)");
}
}  // namespace

Window::Window() : impl_(std::make_unique<Impl>()) {}
Window::~Window() { Close(); }

bool Window::isOpen() const { return impl_->window != nullptr; }

// Under X11 the context comes through GLX, SDL's default: Mesa's EGL there presents each frame
// through the X connection rather than shared memory, which costs the software rasteriser's
// cores about 2 ms a frame at 1280x720, for some 10 ms saved once at start.
bool Window::Open(const WindowOptions& options) {
    Close();
    error_.clear();
    quit_ = false;
    auto fail = [&](const std::string& line) {
        error_ = line;
        Debug::LogError(line);
        Close();
        return false;
    };
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return fail(std::string("The window needs SDL video; no video driver starts: ") + SDL_GetError());
    impl_->videoInitialised = true;
    StartupTimes::Mark("video started");
    impl_->controllersInitialised = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!impl_->controllersInitialised) Debug::Log(std::string("Game controllers unavailable: ") + SDL_GetError());
    StartupTimes::Mark("controllers started");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    // Multisampling happens in the renderer's own target, not in the window's buffer.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);

    Uint32 flags = SDL_WINDOW_OPENGL;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    impl_->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     options.width, options.height, flags);
    if (!impl_->window)
        return fail("The window needs an OpenGL 3.3 core context; SDL's '" + Driver() +
                    "' video driver opens no OpenGL window: " + SDL_GetError());
    StartupTimes::Mark("window created");
    impl_->context = SDL_GL_CreateContext(impl_->window);
    if (!impl_->context)
        return fail("The window needs an OpenGL 3.3 core context; SDL's '" + Driver() + "' video driver offers none: " +
                    SDL_GetError());
    SDL_GL_MakeCurrent(impl_->window, impl_->context);
    if (!epoxy_is_desktop_gl() || epoxy_gl_version() < 33)
        return fail("The window needs an OpenGL 3.3 core context; found OpenGL " + GlString(GL_VERSION) + " on " +
                    GlString(GL_RENDERER));
    // Xvfb and the offscreen driver refuse a swap interval; that only means no vsync.
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    impl_->UpdateScreen();
    Debug::Log("Window " + std::to_string(width()) + "x" + std::to_string(height()) + " (drawable " +
               std::to_string(Screen::width) + "x" + std::to_string(Screen::height) + "), video driver " + DriverAndInterface() +
               ", OpenGL " + GlString(GL_VERSION) + ", " + GlString(GL_RENDERER) +
               (options.vsync ? ", vsync" : ", no vsync"));
    return true;
}

void Window::Close() {
    if (impl_->context) {
        Graphics::Shutdown();  // its GL objects die with the context
        SDL_GL_DeleteContext(impl_->context);
    }
    impl_->input.CloseControllers();
    if (impl_->window) SDL_DestroyWindow(impl_->window);
    impl_->context = nullptr;
    impl_->window = nullptr;
    if (impl_->controllersInitialised) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (impl_->videoInitialised) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    impl_->controllersInitialised = impl_->videoInitialised = false;
}

void Window::PumpEvents() {
    if (!impl_->window) return;
    const SdlInputBackend::Metrics metrics = impl_->Metrics();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: quit_ = true; continue;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) impl_->UpdateScreen();
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) impl_->input.ReleaseAll();
                continue;
            case SDL_KEYDOWN: {
                const SDL_Keycode k = e.key.keysym.sym;
                const bool altEnter = (k == SDLK_RETURN || k == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT);
                if (k == SDLK_F11 || altEnter) {
                    if (!e.key.repeat) SetFullscreen(!isFullscreen());
                    continue;  // the toggle is the window's, not a game key
                }
                break;
            }
            default: break;
        }
        impl_->input.HandleEvent(e, metrics);
    }
    impl_->input.Publish();
}

void Window::Swap() {
    if (impl_->window) SDL_GL_SwapWindow(impl_->window);
}

void Window::SetFullscreen(bool fullscreen) {
    if (!impl_->window) return;
    if (SDL_SetWindowFullscreen(impl_->window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Debug::Log(std::string("Fullscreen toggle refused: ") + SDL_GetError());
    impl_->UpdateScreen();
}

void Window::SetVsync(bool vsync) {
    if (impl_->window && SDL_GL_SetSwapInterval(vsync ? 1 : 0) != 0)
        Debug::Log(std::string("Vsync change refused: ") + SDL_GetError());
}

bool Window::isFullscreen() const {
    return impl_->window && (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

int Window::width() const { return impl_->Size(false).w; }
int Window::height() const { return impl_->Size(false).h; }
int Window::drawableWidth() const { return impl_->Size(true).w; }
int Window::drawableHeight() const { return impl_->Size(true).h; }

std::string Window::videoDriver() const { return Driver(); }

}  // namespace engine
