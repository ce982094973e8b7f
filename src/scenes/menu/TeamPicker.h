// A team picker card (a TeamSelectPanel with its flag, name, counter and arrows), for the
// friendly chooser and the competitions' team pickers. Its index ranges agree with the
// competitions: Persian league clubs 0-15, Orvanta League clubs 16-39, friendlies 0-56.
#pragma once
#include <string>
#include <string_view>

#include "platform/math/Vector2.h"

namespace engine {
class Transform;
}
namespace Varnel::Dorvalo::UI {
class TeamSelectPanel;
}

namespace Varnel::Dorvalo::TeamPicker {

inline constexpr int LastPersianClub = 15;
inline constexpr int FirstOrvantaClub = 16;
inline constexpr int LastOrvantaClub = 39;

// The card centred at `position` on `parent`, named `name`, headed by the text `headingId`.
UI::TeamSelectPanel* Build(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                           std::string_view headingId);

}  // namespace Varnel::Dorvalo::TeamPicker
