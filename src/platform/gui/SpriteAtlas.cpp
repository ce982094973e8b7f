// Shelf packing into the shared pages; rows count from the bottom as in every Texture2D.
#include "platform/gui/SpriteAtlas.h"

#include <algorithm>

namespace engine {

std::vector<SpriteAtlas::Page>& SpriteAtlas::pages() {
    static auto* all = new std::vector<Page>();  // lives to exit, like the sprite cache
    return *all;
}

bool SpriteAtlas::Reserve(Page& page, int width, int height, int& x, int& y) {
    if (page.nextX + width > PageSize) {  // next shelf
        page.shelfY += page.shelfHeight;
        page.shelfHeight = 0;
        page.nextX = 0;
    }
    if (page.shelfY + height > PageSize) return false;
    x = page.nextX;
    y = page.shelfY;
    page.nextX += width;
    page.shelfHeight = std::max(page.shelfHeight, height);
    return true;
}

void SpriteAtlas::Copy(const Texture2D& from, Texture2D& to, int x0, int y0) {
    const int w = from.width(), h = from.height();
    // The margin repeats the nearest edge texel.
    for (int y = -Margin; y < h + Margin; ++y)
        for (int x = -Margin; x < w + Margin; ++x)
            to.SetPixel(x0 + Margin + x, y0 + Margin + y, from.GetPixel(std::clamp(x, 0, w - 1), std::clamp(y, 0, h - 1)));
}

std::shared_ptr<Sprite> SpriteAtlas::Add(const std::shared_ptr<Texture2D>& painted, SpriteBorder border) {
    const int w = painted->width() + 2 * Margin, h = painted->height() + 2 * Margin;
    if (w > PageSize || h > PageSize) return Sprite::Create(painted, border);
    auto& all = pages();
    int x = 0, y = 0;
    if (all.empty() || !Reserve(all.back(), w, h, x, y)) {
        Page page;
        page.texture = std::make_shared<Texture2D>(PageSize, PageSize, Color::clear());
        page.texture->wrapMode = TextureWrapMode::Clamp;
        page.texture->filterMode = FilterMode::Bilinear;
        page.texture->name = "sprite atlas " + std::to_string(all.size());
        all.push_back(std::move(page));
        Reserve(all.back(), w, h, x, y);
    }
    Texture2D& target = *all.back().texture;
    // Copied in when the page is next used, so that art on pages no screen has shown yet, and
    // art still being painted on the worker, costs the start nothing.
    target.PaintLater([painted, x, y](Texture2D& page) { Copy(*painted, page, x, y); });
    target.Apply();
    const Rect texels(float(x + Margin), float(y + Margin), float(painted->width()), float(painted->height()));
    return Sprite::Create(all.back().texture, texels, border);
}

}  // namespace engine
