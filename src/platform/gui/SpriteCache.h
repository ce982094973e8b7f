// Generated sprites by request key, painted once per run. Keys are built only when art is
// requested (scene set-up), never per frame.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/gui/Sprite.h"
#include "platform/render/Color.h"

namespace engine {

class SpriteCache {
public:
    static std::shared_ptr<Sprite> Get(const std::string& key, const std::function<std::shared_ptr<Sprite>()>& paint);
    static size_t Size() { return sprites().size(); }
    // The one-texel stand-in that unwatched runs get instead of painted art.
    static const std::shared_ptr<Sprite>& Blank();
    // Appends a colour to a key.
    static void AddColor(std::string& key, Color c);

private:
    static std::unordered_map<std::string, std::shared_ptr<Sprite>>& sprites();
};

}  // namespace engine
