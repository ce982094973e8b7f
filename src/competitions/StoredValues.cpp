// Preference-store readers and writers for the ordered walks of the competition stores.
#include "competitions/StoredValues.h"

#include "platform/prefs/PlayerPrefs.h"

namespace Varnel::Dorvalo {

// Supplies the two visitors that turn one walk over keys and values into a save or a load. Bool
// and Array adapt flags and lists to the visitor's int reference, so the walking code need not
// know the direction.
StoredValues::Visitor StoredValues::Writer() {
    return [](const std::string& key, int& value) { engine::PlayerPrefs::SetInt(key, value); };
}

StoredValues::Visitor StoredValues::Reader() {
    return [](const std::string& key, int& value) { value = engine::PlayerPrefs::GetInt(key, 0); };
}

// Passes the flag through a local int and reads it back: a writer leaves it as it was, a reader
// replaces it, and a stored 2 gives false.
void StoredValues::Bool(const Visitor& visit, const std::string& key, bool& value) {
    int stored = value ? 1 : 0;
    visit(key, stored);
    value = stored == 1;
}

// Prefix "T" with three values visits T0, T1 and T2. The length is not stored, so the caller must
// size the span before loading.
void StoredValues::Array(const Visitor& visit, const std::string& prefix, std::span<int> values) {
    for (size_t i = 0; i < values.size(); ++i) visit(prefix + std::to_string(i), values[i]);
}

}  // namespace Varnel::Dorvalo
