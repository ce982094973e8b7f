// SDL input into engine::Input.
//
// Game controller mapping (SDL's standard layout; any pad SDL knows, plugged in at any time):
//   left stick, d-pad   -> arrow keys (move)
//   A                   -> Z (pass / switch footballer)
//   B                   -> X (shot / tackle)
//   X or RB             -> C (sprint)
//   Y                   -> S (cross)
//   LB or RT            -> D (power shot)
//   Start               -> Escape (pause)
// Keyboard extras: the main-row '=' / '+' and '-' also act as keypad plus and minus (laptops).
#include "platform/window/SdlInputBackend.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/input/Input.h"

namespace engine {
namespace {

constexpr Sint16 kStickDeadZone = 11500;    // about 35 % of full tilt
constexpr Sint16 kTriggerThreshold = 16000;  // about half pressed

struct ButtonKey {
    SDL_GameControllerButton button;
    KeyCode key;
};
constexpr ButtonKey kButtonKeys[] = {
    {SDL_CONTROLLER_BUTTON_A, KeyCode::Z},
    {SDL_CONTROLLER_BUTTON_B, KeyCode::X},
    {SDL_CONTROLLER_BUTTON_X, KeyCode::C},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, KeyCode::C},
    {SDL_CONTROLLER_BUTTON_Y, KeyCode::S},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, KeyCode::D},
    {SDL_CONTROLLER_BUTTON_START, KeyCode::Escape},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, KeyCode::UpArrow},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, KeyCode::DownArrow},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, KeyCode::LeftArrow},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, KeyCode::RightArrow},
};

Vector2 ToPixels(float windowX, float windowY, const SdlInputBackend::Metrics& m) {
    const float sx = float(m.drawableWidth) / float(std::max(m.windowWidth, 1));
    const float sy = float(m.drawableHeight) / float(std::max(m.windowHeight, 1));
    return {windowX * sx, (float(m.windowHeight) - 1.0f - windowY) * sy};
}

int MouseButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

}  // namespace

SdlInputBackend::~SdlInputBackend() { CloseControllers(); }

KeyCode SdlInputBackend::KeyFromSdl(int k) {
    if (k >= SDLK_a && k <= SDLK_z) return KeyCode(int(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return KeyCode(int(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return KeyCode(int(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_KP_PLUS:
        case SDLK_PLUS:
        case SDLK_EQUALS: return KeyCode::KeypadPlus;
        case SDLK_KP_MINUS:
        case SDLK_MINUS: return KeyCode::KeypadMinus;
        case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        default: return KeyCode::None;
    }
}

void SdlInputBackend::HandleEvent(const SDL_Event& e, const Metrics& m) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (e.key.repeat) break;
            const KeyCode key = KeyFromSdl(e.key.keysym.sym);
            if (key != KeyCode::None) keyboard_[size_t(key)] = e.type == SDL_KEYDOWN;
            break;
        }
        case SDL_MOUSEMOTION: Input::SetMousePosition(ToPixels(float(e.motion.x), float(e.motion.y), m)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            Input::SetMousePosition(ToPixels(float(e.button.x), float(e.button.y), m));
            Input::SetMouseButton(MouseButtonIndex(e.button.button), e.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger coordinates are 0..1 across the window, y down.
            const Vector2 p(e.tfinger.x * float(m.drawableWidth), (1.0f - e.tfinger.y) * float(m.drawableHeight));
            Input::SetTouch(int(e.tfinger.fingerId & 0x7fffffff), p, e.type != SDL_FINGERUP);
            break;
        }
        case SDL_CONTROLLERDEVICEADDED: OpenController(e.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: CloseController(e.cdevice.which); break;
        default: break;
    }
}

void SdlInputBackend::OpenController(int deviceIndex) {
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
        Debug::Log(std::string("Game controller not opened: ") + SDL_GetError());
        return;
    }
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    for (SDL_GameController* open : controllers_)
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(open)) == id) {
            SDL_GameControllerClose(pad);  // already open (added at start-up and by event)
            return;
        }
    controllers_.push_back(pad);
    const char* name = SDL_GameControllerName(pad);
    Debug::Log(std::string("Game controller connected: ") + (name ? name : "unnamed"));
}

void SdlInputBackend::CloseController(int instanceId) {
    auto it = std::find_if(controllers_.begin(), controllers_.end(), [&](SDL_GameController* pad) {
        return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == instanceId;
    });
    if (it == controllers_.end()) return;
    SDL_GameControllerClose(*it);
    controllers_.erase(it);
    Debug::Log("Game controller disconnected");
}

void SdlInputBackend::CloseControllers() {
    for (SDL_GameController* pad : controllers_) SDL_GameControllerClose(pad);
    controllers_.clear();
}

void SdlInputBackend::PollControllers(std::array<bool, size_t(KeyCode::Count)>& held) const {
    for (SDL_GameController* pad : controllers_) {
        for (const ButtonKey& bk : kButtonKeys)
            if (SDL_GameControllerGetButton(pad, bk.button)) held[size_t(bk.key)] = true;
        const Sint16 x = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX);
        const Sint16 y = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY);  // down is positive
        if (x < -kStickDeadZone) held[size_t(KeyCode::LeftArrow)] = true;
        if (x > kStickDeadZone) held[size_t(KeyCode::RightArrow)] = true;
        if (y < -kStickDeadZone) held[size_t(KeyCode::UpArrow)] = true;
        if (y > kStickDeadZone) held[size_t(KeyCode::DownArrow)] = true;
        if (SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > kTriggerThreshold)
            held[size_t(KeyCode::D)] = true;
    }
}

void SdlInputBackend::Publish() {
    std::array<bool, size_t(KeyCode::Count)> held = keyboard_;
    PollControllers(held);
    // Only changes are written, so presses injected by scripts between pumps survive.
    for (size_t k = 1; k < held.size(); ++k)
        if (held[k] != published_[k]) {
            Input::SetKey(KeyCode(k), held[k]);
            published_[k] = held[k];
        }
}

void SdlInputBackend::ReleaseAll() {
    keyboard_.fill(false);
    for (int b = 0; b < 3; ++b) Input::SetMouseButton(b, false);
}

}  // namespace engine
