// SDL input into engine::Input. Controllers publish pad buttons (GamepadMapping.h); the game's
// bindings decide what they do.
// Keyboard extras: the main-row '=' / '+' and '-' also act as keypad plus and minus (laptops).
#include "platform/window/SdlInputBackend.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/input/Input.h"
#include "platform/window/GamepadMapping.h"

namespace engine {
namespace {

// Turns SDL events into calls on Input. Key and controller events first update keyboard_ and
// pads_, and Publish then sends Input the differences from what it was last told; mouse and touch
// events go to Input directly. A controller has to be opened before its button and axis events
// count, because OnPadEvent ignores ids it does not find in pads_. Opening, closing and ReleaseAll
// change the same stored state and publish it in the same way.
int MouseButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

}  // namespace

// pads_ holds the open SDL handles, so they are closed along with the backend.
SdlInputBackend::~SdlInputBackend() { CloseControllers(); }

// Scales window units to drawable pixels, which differ on high-density displays, and flips y so
// that 0 is the bottom row. With an 800 by 600 window and a 1600 by 1200 drawable, (10, 0) becomes
// (20, 1198) and y 599 becomes 0. The minimum of 1 avoids dividing by zero when the window has no
// size.
Vector2 SdlInputBackend::WindowToPixels(float windowX, float windowY, const Metrics& m) {
    const float sx = float(m.drawableWidth) / float(std::max(m.windowWidth, 1));
    const float sy = float(m.drawableHeight) / float(std::max(m.windowHeight, 1));
    return {windowX * sx, (float(m.windowHeight) - 1.0f - windowY) * sy};
}

// SDL gives finger positions as fractions of the window from the top left, so no window size is
// needed: y 0.25 on a 1200-pixel drawable gives 900.
Vector2 SdlInputBackend::FingerToPixels(float x, float y, const Metrics& m) {
    return {x * float(m.drawableWidth), (1.0f - y) * float(m.drawableHeight)};
}

void SdlInputBackend::OnKey(int sdlKeycode, bool down, bool repeat) {
    // A repeat changes nothing, as the first press already set the key.
    if (repeat) return;
    const KeyCode key = KeyFromSdl(sdlKeycode);
    if (key == KeyCode::None) return;
    keyboard_[size_t(key)] = down;
    Publish();
}

// Points into pads_, so the result is invalid after a pad is added or erased.
SdlInputBackend::Pad* SdlInputBackend::FindPad(int id) {
    auto it = std::find_if(pads_.begin(), pads_.end(), [id](const Pad& p) { return p.id == id; });
    return it == pads_.end() ? nullptr : &*it;
}

void SdlInputBackend::OnPad(int padId, const GamepadState& state) {
    Pad* pad = FindPad(padId);
    if (!pad) {
        // A pad first seen here has no SDL handle, which is why the closing code checks for null.
        pads_.push_back({padId, nullptr, {}});
        pad = &pads_.back();
    }
    pad->state = state;
    Publish();
}

// The range cases depend on KeyCode listing letters, digits and function keys consecutively in
// SDL's order: SDLK_c becomes KeyCode::A plus 2. Keys without a counterpart give None, which OnKey
// drops.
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
        case SDL_KEYUP: OnKey(e.key.keysym.sym, e.type == SDL_KEYDOWN, e.key.repeat != 0); break;
        case SDL_MOUSEMOTION: Input::SetMousePosition(WindowToPixels(float(e.motion.x), float(e.motion.y), m)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The position goes first, so the press is seen where it happened even if no motion
            // event came before it.
            Input::SetMousePosition(WindowToPixels(float(e.button.x), float(e.button.y), m));
            Input::SetMouseButton(MouseButtonIndex(e.button.button), e.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // The mask keeps the low 31 bits of SDL's 64-bit finger id, so the int is never
            // negative.
            Input::SetTouch(int(e.tfinger.fingerId & 0x7fffffff), FingerToPixels(e.tfinger.x, e.tfinger.y, m),
                            e.type != SDL_FINGERUP);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION: OnPadEvent(e); break;
        // For an added device SDL's which is a device index; for a removed one it is the instance
        // id, hence the different parameters of the two methods.
        case SDL_CONTROLLERDEVICEADDED: OpenController(e.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: CloseController(e.cdevice.which); break;
        default: break;
    }
}

namespace {
// Takes a full snapshot when a controller is opened, so buttons already held then count without
// waiting for an event. Later events change one field at a time.
GamepadState ReadPad(SDL_GameController* pad) {
    auto button = [pad](SDL_GameControllerButton b) { return SDL_GameControllerGetButton(pad, b) != 0; };
    GamepadState s;
    s.a = button(SDL_CONTROLLER_BUTTON_A);
    s.b = button(SDL_CONTROLLER_BUTTON_B);
    s.x = button(SDL_CONTROLLER_BUTTON_X);
    s.y = button(SDL_CONTROLLER_BUTTON_Y);
    s.back = button(SDL_CONTROLLER_BUTTON_BACK);
    s.leftStick = button(SDL_CONTROLLER_BUTTON_LEFTSTICK);
    s.rightStick = button(SDL_CONTROLLER_BUTTON_RIGHTSTICK);
    s.leftShoulder = button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    s.rightShoulder = button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    s.start = button(SDL_CONTROLLER_BUTTON_START);
    s.dpadUp = button(SDL_CONTROLLER_BUTTON_DPAD_UP);
    s.dpadDown = button(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    s.dpadLeft = button(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    s.dpadRight = button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    s.leftX = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX);
    s.leftY = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY);
    s.rightX = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_RIGHTX);
    s.rightY = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_RIGHTY);
    s.leftTrigger = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT);
    s.rightTrigger = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
    return s;
}

// The field of the state an SDL button or axis event writes; null for ones no button reads.
bool* ButtonField(GamepadState& s, int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return &s.a;
        case SDL_CONTROLLER_BUTTON_B: return &s.b;
        case SDL_CONTROLLER_BUTTON_X: return &s.x;
        case SDL_CONTROLLER_BUTTON_Y: return &s.y;
        case SDL_CONTROLLER_BUTTON_BACK: return &s.back;
        case SDL_CONTROLLER_BUTTON_START: return &s.start;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return &s.leftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return &s.rightStick;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return &s.leftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return &s.rightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return &s.dpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return &s.dpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return &s.dpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return &s.dpadRight;
        default: return nullptr;
    }
}

// The result points into the caller's state; null for an unknown axis leaves that state as it was.
int16_t* AxisField(GamepadState& s, int axis) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: return &s.leftX;
        case SDL_CONTROLLER_AXIS_LEFTY: return &s.leftY;
        case SDL_CONTROLLER_AXIS_RIGHTX: return &s.rightX;
        case SDL_CONTROLLER_AXIS_RIGHTY: return &s.rightY;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return &s.leftTrigger;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return &s.rightTrigger;
        default: return nullptr;
    }
}

}  // namespace

void SdlInputBackend::OnPadEvent(const SDL_Event& e) {
    const bool axis = e.type == SDL_CONTROLLERAXISMOTION;
    // The event is a union, so the id must be read from the member that matches its type.
    const Pad* pad = FindPad(axis ? e.caxis.which : e.cbutton.which);
    if (!pad) return;
    // Edits a copy of the last state, so the fields this event does not mention keep their values;
    // OnPad then stores and publishes it.
    GamepadState state = pad->state;
    if (axis) {
        if (int16_t* field = AxisField(state, e.caxis.axis)) *field = e.caxis.value;
    } else if (bool* field = ButtonField(state, e.cbutton.button)) {
        *field = e.type == SDL_CONTROLLERBUTTONDOWN;
    }
    OnPad(pad->id, state);
}

void SdlInputBackend::OpenController(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Debug::Log(std::string("Game controller not opened: ") + SDL_GetError());
        return;
    }
    // Device indices shift as controllers come and go; the instance id stays with this connection
    // and is what later events carry.
    const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    // SDL counts opens of the same device, so the close here undoes only the one just made and the
    // stored handle stays usable.
    if (FindPad(id)) {
        SDL_GameControllerClose(controller);  // already open (added at start-up and by event)
        return;
    }
    pads_.push_back({id, controller, ReadPad(controller)});
    Publish();
    // SDL may return null for the name, and a std::string cannot be built from null.
    const char* name = SDL_GameControllerName(controller);
    Debug::Log(std::string("Game controller connected: ") + (name ? name : "unnamed"));
}

void SdlInputBackend::CloseController(int instanceId) {
    Pad* pad = FindPad(instanceId);
    if (!pad) return;
    if (pad->controller) SDL_GameControllerClose(pad->controller);
    // The pointer's distance from the start of the vector is the index; pad must not be used after
    // this.
    pads_.erase(pads_.begin() + (pad - pads_.data()));
    Publish();  // what the pad held is let go
    Debug::Log("Game controller disconnected");
}

void SdlInputBackend::CloseControllers() {
    for (const Pad& pad : pads_)
        if (pad.controller) SDL_GameControllerClose(pad.controller);
    // Drops the closed handles, so a second call finds nothing to close.
    pads_.clear();
}

void SdlInputBackend::Publish() {
    // Only changes are written, so presses injected by scripts between pumps survive.
    for (size_t k = 1; k < keyboard_.size(); ++k)
        if (keyboard_[k] != published_[k]) {
            Input::SetKey(KeyCode(k), keyboard_[k]);
            // Remembers what Input was last told, which the next comparison depends on.
            published_[k] = keyboard_[k];
        }
    // Rebuilt from every pad each time, so a button held on two controllers is released only when
    // both have let go.
    GamepadMapping::ButtonSet held{};
    for (const Pad& pad : pads_) GamepadMapping::AddHeldButtons(pad.state, held);
    for (size_t b = 1; b < held.size(); ++b)
        if (held[b] != publishedPad_[b]) {
            Input::SetPadButton(GamepadButton(b), held[b]);
            publishedPad_[b] = held[b];
        }
    Input::SetPadsConnected(int(pads_.size()));
}

// Clears the source state but leaves the published copies alone, so Publish sees the difference
// and sends a release for each key and button that was down.
void SdlInputBackend::ReleaseAll() {
    keyboard_.fill(false);
    for (Pad& pad : pads_) pad.state = {};  // the next button event brings the pad back
    Publish();
    // Mouse buttons are not kept in the compared state, so they are released directly; 0 to 2 are
    // the indices MouseButtonIndex hands out.
    for (int b = 0; b < 3; ++b) Input::SetMouseButton(b, false);
}

}  // namespace engine
