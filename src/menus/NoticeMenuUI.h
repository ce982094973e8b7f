// The small notices of the menus: no internet connection, and not enough coins.
#pragma once
#include "platform/core/Component.h"

namespace Varnel::Dorvalo::UI {

class NoInternetConnectionMenuUI : public engine::Component {
public:
    void Yes();  // hides the notice
};

class NoCoinMenuUI : public engine::Component {
public:
    void Yes();      // on to the coin screen
    void BtnBack();  // hides the notice
};

}  // namespace Varnel::Dorvalo::UI
