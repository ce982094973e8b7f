// One ordered walk over a store's values serves both saving and loading, so the two can never
// disagree on a key or its order.
#pragma once
#include <functional>
#include <span>
#include <string>

namespace Varnel::Dorvalo {

class StoredValues {
public:
    using Visitor = std::function<void(const std::string& key, int& value)>;

    static Visitor Writer();  // into the preference store
    static Visitor Reader();  // from the preference store; an absent key reads as 0

    // Stored as 1/0; only a stored 1 reads back as true.
    static void Bool(const Visitor& visit, const std::string& key, bool& value);
    // Indexed keys: prefix + index in plain decimal, for every entry in order.
    static void Array(const Visitor& visit, const std::string& prefix, std::span<int> values);
};

}  // namespace Varnel::Dorvalo
