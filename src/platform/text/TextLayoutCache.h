// Least-recently-used cache of layouts keyed by (string, style). A hit neither allocates nor
// re-shapes; an evicted slot is reused with its storage, so even misses rarely allocate.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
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

    size_t Size() const { return index_.size(); }
    size_t Capacity() const { return capacity_; }
    uint64_t Hits() const { return hits_; }
    uint64_t Misses() const { return misses_; }

private:
    static constexpr uint32_t kNone = UINT32_MAX;

    struct Key {
        std::string_view text;  // views the entry's own string once stored
        TextStyle style;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    struct Entry {
        std::string text;
        TextStyle style;
        TextLayout layout;
        uint32_t newer = kNone;
        uint32_t older = kNone;
    };

    void Unlink(uint32_t slot);
    void PushNewest(uint32_t slot);
    uint32_t TakeSlot();

    size_t capacity_;
    std::vector<Entry> entries_;  // reserved up front and never reallocated: keys view into it
    std::unordered_map<Key, uint32_t, KeyHash> index_;
    uint32_t newest_ = kNone;
    uint32_t oldest_ = kNone;
    uint64_t hits_ = 0;
    uint64_t misses_ = 0;
};

}  // namespace engine
