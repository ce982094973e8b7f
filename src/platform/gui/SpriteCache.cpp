// The run-wide cache of generated sprites.
#include "platform/gui/SpriteCache.h"

#include <cmath>

#include "platform/core/Application.h"

namespace engine {

// Maps request keys to shared sprites, so that the paint callback runs on a miss and later
// requests get the same object.
std::unordered_map<std::string, std::shared_ptr<Sprite>>& SpriteCache::sprites() {
    static auto* cache = new std::unordered_map<std::string, std::shared_ptr<Sprite>>();  // lives to exit
    return *cache;
}

std::shared_ptr<Sprite> SpriteCache::Get(const std::string& key, const std::function<std::shared_ptr<Sprite>()>& paint) {
    auto& cache = sprites();
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    // The blank isn't stored under the key, so it never stands in for painted art in the cache.
    if (Application::isUnwatched) return Blank();
    std::shared_ptr<Sprite> sprite = paint();
    cache.emplace(key, sprite);
    return sprite;
}

const std::shared_ptr<Sprite>& SpriteCache::Blank() {
    static const std::shared_ptr<Sprite> blank = Sprite::Create(std::make_shared<Texture2D>(1, 1));
    return blank;
}

void SpriteCache::AddColor(std::string& key, Color c) {
    for (float v : {c.r, c.g, c.b, c.a}) {
        // The separator keeps 1, 23 apart from 12, 3.
        key += ':';
        // Colours that round to the same 255ths share a key.
        key += std::to_string(std::lround(v * 255.0f));
    }
}

}  // namespace engine
