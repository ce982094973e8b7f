// The flags the language button shows: Iran's tricolour for Farsi, St George's cross for
// English, as rounded cards painted once per run.
#pragma once
#include <memory>

namespace engine {
class Sprite;
}

namespace Varnel::Dorvalo::LanguageFlags {

// The flag of language 25 or 30; English's for any other code.
std::shared_ptr<engine::Sprite> Flag(int languageCode);

}  // namespace Varnel::Dorvalo::LanguageFlags
