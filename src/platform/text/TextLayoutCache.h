// Least-recently-used cache of layouts keyed by (string, style). Every slot and its index are
// made up front, with room for a label of ordinary length, so neither a hit nor a miss allocates
// unless a string outgrows the slot it lands in (the slot then keeps the larger storage).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/TextLayout.h"
#include "platform/text/TextStyle.h"

namespace engine {

class TextLayoutCache {
public:
    explicit TextLayoutCache(size_t capacity = 1024);
    TextLayoutCache(const TextLayoutCache&) = delete;
    TextLayoutCache& operator=(const TextLayoutCache&) = delete;

    // Marks the entry most recently used; null on a miss.
    const TextLayout* Find(std::string_view text, const TextStyle& style);
    // A slot for an entry Find just missed, evicting the least recently used one when full.
    // The caller fills it.
    TextLayout& Insert(std::string_view text, const TextStyle& style);

    size_t Size() const { return size_; }
    size_t Capacity() const { return entries_.size(); }
    uint64_t Hits() const { return hits_; }
    uint64_t Misses() const { return misses_; }

private:
    static constexpr uint32_t kNone = UINT32_MAX;

    struct Entry {
        std::string text;
        TextStyle style;
        size_t hash = 0;
        TextLayout layout;
        uint32_t newer = kNone;
        uint32_t older = kNone;
    };

    static size_t Hash(std::string_view text, const TextStyle& style);
    // The index position holding the entry for (text, style), or of the empty cell ending its probe.
    size_t Probe(std::string_view text, const TextStyle& style, size_t hash) const;
    void EraseFromIndex(uint32_t slot);
    void Unlink(uint32_t slot);
    void PushNewest(uint32_t slot);
    uint32_t TakeSlot();

    std::vector<Entry> entries_;
    // Open addressing with linear probing: slot numbers, kNone where empty; at most half full.
    std::vector<uint32_t> index_;
    size_t mask_ = 0;
    size_t size_ = 0;
    uint32_t newest_ = kNone;
    uint32_t oldest_ = kNone;
    uint64_t hits_ = 0;
    uint64_t misses_ = 0;
};

}  // namespace engine
