// The line-up card of the stadium intro: both teams' flags and names and the human team's
// eleven, numbered on the reading-start side.
#pragma once
#include <array>

#include "platform/core/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
namespace Varnel::Dorvalo::ScriptableObjects {
class Content;
class DataStorage;
}  // namespace Varnel::Dorvalo::ScriptableObjects

namespace Varnel::Dorvalo::UI {

class MatchStartMenuUI : public engine::Component {
public:
    std::array<engine::Text*, 2> TeamNames{};
    std::array<engine::Text*, 11> PlayerNames_1{};  // the human team's footballers in roster order
    std::array<engine::Image*, 2> TeamLogos{};
    const ScriptableObjects::Content* m_Contents = nullptr;
    ScriptableObjects::DataStorage* m_DataStorage = nullptr;

    void Start() override;
};

}  // namespace Varnel::Dorvalo::UI
