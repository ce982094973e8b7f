// The cache's recency list is intrusive (indices in the entries), so moving an entry to the
// front is a few stores.
#include "platform/text/TextLayoutCache.h"

#include <algorithm>
#include <functional>

namespace engine {

size_t TextLayoutCache::KeyHash::operator()(const Key& key) const {
    size_t hash = std::hash<std::string_view>{}(key.text);
    const size_t style = static_cast<size_t>(key.style.pixelSize) * 31 + (key.style.bold ? 17 : 0) +
                         static_cast<size_t>(key.style.direction) * 7 +
                         static_cast<size_t>(static_cast<uint32_t>(key.style.wrapWidth)) * 131071;
    return hash ^ (style + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2));
}

TextLayoutCache::TextLayoutCache(size_t capacity) : capacity_(std::max<size_t>(1, capacity)) {
    entries_.reserve(capacity_);
    index_.reserve(capacity_);
}

const TextLayout* TextLayoutCache::Find(std::string_view text, const TextStyle& style) {
    const auto it = index_.find(Key{text, style});
    if (it == index_.end()) {
        ++misses_;
        return nullptr;
    }
    ++hits_;
    Unlink(it->second);
    PushNewest(it->second);
    return &entries_[it->second].layout;
}

TextLayout& TextLayoutCache::Insert(std::string_view text, const TextStyle& style) {
    const uint32_t slot = TakeSlot();
    Entry& entry = entries_[slot];
    entry.text.assign(text);
    entry.style = style;
    index_[Key{entry.text, style}] = slot;
    PushNewest(slot);
    return entry.layout;
}

uint32_t TextLayoutCache::TakeSlot() {
    if (entries_.size() < capacity_) {
        entries_.emplace_back();
        return static_cast<uint32_t>(entries_.size() - 1);
    }
    const uint32_t slot = oldest_;
    index_.erase(Key{entries_[slot].text, entries_[slot].style});
    Unlink(slot);
    return slot;
}

void TextLayoutCache::Unlink(uint32_t slot) {
    Entry& entry = entries_[slot];
    if (entry.newer != kNone) entries_[entry.newer].older = entry.older;
    else newest_ = entry.older;
    if (entry.older != kNone) entries_[entry.older].newer = entry.newer;
    else oldest_ = entry.newer;
    entry.newer = entry.older = kNone;
}

void TextLayoutCache::PushNewest(uint32_t slot) {
    Entry& entry = entries_[slot];
    entry.older = newest_;
    entry.newer = kNone;
    if (newest_ != kNone) entries_[newest_].newer = slot;
    newest_ = slot;
    if (oldest_ == kNone) oldest_ = slot;
}

}  // namespace engine
