// The cache's recency list is intrusive (indices in the entries), so moving an entry to the
// front is a few stores; the index removes entries by shifting their probe run back, so it
// needs no tombstones and never fills up with them.
#include "platform/text/TextLayoutCache.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace engine {
namespace {

// Room each slot starts with: a clock, a score, a name or a short message fits.
constexpr size_t kReservedBytes = 48;
constexpr size_t kReservedQuads = 24;

}  // namespace

size_t TextLayoutCache::Hash(std::string_view text, const TextStyle& style) {
    const size_t hash = std::hash<std::string_view>{}(text);
    const size_t mix = static_cast<size_t>(style.pixelSize) * 31 + (style.bold ? 17 : 0) +
                       static_cast<size_t>(style.direction) * 7 + (style.arabicFirst ? 5 : 0) +
                       static_cast<size_t>(static_cast<uint32_t>(style.wrapWidth)) * 131071;
    return hash ^ (mix + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2));
}

TextLayoutCache::TextLayoutCache(size_t capacity) : entries_(std::max<size_t>(1, capacity)) {
    for (Entry& entry : entries_) {
        entry.text.reserve(kReservedBytes);
        entry.layout.Reserve(kReservedQuads, 1);
    }
    index_.assign(std::bit_ceil(entries_.size() * 2), kNone);
    mask_ = index_.size() - 1;
}

size_t TextLayoutCache::Probe(std::string_view text, const TextStyle& style, size_t hash) const {
    for (size_t at = hash & mask_;; at = (at + 1) & mask_) {
        const uint32_t slot = index_[at];
        if (slot == kNone) return at;
        const Entry& entry = entries_[slot];
        if (entry.hash == hash && entry.style == style && entry.text == text) return at;
    }
}

const TextLayout* TextLayoutCache::Find(std::string_view text, const TextStyle& style) {
    const uint32_t slot = index_[Probe(text, style, Hash(text, style))];
    if (slot == kNone) {
        ++misses_;
        return nullptr;
    }
    ++hits_;
    Unlink(slot);
    PushNewest(slot);
    return &entries_[slot].layout;
}

TextLayout& TextLayoutCache::Insert(std::string_view text, const TextStyle& style) {
    const uint32_t slot = TakeSlot();
    Entry& entry = entries_[slot];
    entry.text.assign(text);
    entry.style = style;
    entry.hash = Hash(text, style);
    index_[Probe(text, style, entry.hash)] = slot;
    ++size_;
    PushNewest(slot);
    return entry.layout;
}

uint32_t TextLayoutCache::TakeSlot() {
    if (size_ < entries_.size()) return static_cast<uint32_t>(size_);  // slots fill in order
    const uint32_t slot = oldest_;
    EraseFromIndex(slot);
    Unlink(slot);
    return slot;
}

void TextLayoutCache::EraseFromIndex(uint32_t slot) {
    const Entry& gone = entries_[slot];
    size_t hole = Probe(gone.text, gone.style, gone.hash);
    // Later members of the run move back into the hole unless their home lies after it.
    for (size_t at = (hole + 1) & mask_; index_[at] != kNone; at = (at + 1) & mask_) {
        const size_t home = entries_[index_[at]].hash & mask_;
        const bool homeBetween = hole <= at ? (hole < home && home <= at) : (hole < home || home <= at);
        if (homeBetween) continue;
        index_[hole] = index_[at];
        hole = at;
    }
    index_[hole] = kNone;
    --size_;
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
