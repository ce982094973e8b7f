// A full-screen card over everything (the house advert, the review dialog): its own canvas on
// top, kept across scene loads like a provider's own window, timed on the unscaled clock so it
// runs while a match is frozen. Closed by its buttons; destroyed when closed.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Varnel::Dorvalo::Services {

class ServiceCard : public engine::Component {
public:
    struct ButtonDesign {
        std::string name;    // object name: scripts click it
        std::string textId;  // its label
        std::function<void()> onClick;
    };
    struct Design {
        std::string name;  // the card's object name
        std::string titleId, bodyId, statusId;
        std::vector<ButtonDesign> buttons;
    };

    static constexpr int SortingOrder = 1000;  // above every screen of the game

    // Builds and shows a card; it stays until Close.
    static ServiceCard* Open(const Design& design);

    // Runs every frame with the unscaled seconds since the card opened.
    std::function<void(ServiceCard&, float elapsed)> onTick;
    engine::Text* Status() const { return status_; }
    engine::Button* FindButton(std::string_view name) const;
    void SetButtonText(std::string_view name, std::string_view textId);
    // Runs when the card's object goes, closed or swept away with the world.
    std::function<void()> onDestroyed;
    float Elapsed() const { return elapsed_; }
    void Close();
    bool IsClosed() const { return closed_; }

    void Update() override;
    void OnDestroy() override;

private:
    engine::Text* status_ = nullptr;
    std::vector<engine::Button*> buttons_;
    std::vector<engine::Text*> buttonLabels_;
    float elapsed_ = 0;
    bool closed_ = false;
};

}  // namespace Varnel::Dorvalo::Services
