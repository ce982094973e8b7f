// One language the language chooser offers: its code, the name it shows and its flag.
#pragma once
#include <memory>
#include <string>

namespace engine {
class Sprite;
}

namespace Varnel::Dorvalo::Localization {

struct LanguageData {
    int code = 0;
    std::string name;
    std::shared_ptr<engine::Sprite> flag;
};

}  // namespace Varnel::Dorvalo::Localization
