// Shared RGBA pages for the small generated art of the interface (panels, discs, icons), so
// that a screen's chrome samples one texture and draws in few batches. Each sprite is copied
// in with its edge texels repeated into a 2-texel margin, so filtering never reaches a
// neighbour. Pictures that other systems may use whole (badges, portraits) stay standalone.
#pragma once
#include <memory>
#include <vector>

#include "platform/gui/Sprite.h"

namespace engine {

class SpriteAtlas {
public:
    static constexpr int PageSize = 512;
    static constexpr int Margin = 2;

    // A sprite showing `painted` from an atlas page; art larger than a page keeps its own texture.
    static std::shared_ptr<Sprite> Add(const std::shared_ptr<Texture2D>& painted, SpriteBorder border);
    static size_t PageCount() { return pages().size(); }

private:
    struct Page {
        std::shared_ptr<Texture2D> texture;
        int shelfY = 0, shelfHeight = 0, nextX = 0;
    };
    static std::vector<Page>& pages();
    static bool Reserve(Page& page, int width, int height, int& x, int& y);
    static void Copy(const Texture2D& from, Texture2D& to, int x, int y);
};

}  // namespace engine
