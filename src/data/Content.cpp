// Holds the process-wide catalogue.
#include "data/Content.h"

#include <utility>

namespace Varnel::Dorvalo::ScriptableObjects {
namespace {
// Keeps one Content, built on first use; Main lends it by reference and SetMain replaces its
// contents in place, so references to the catalogue itself see the new data.
Content& Instance() {
    static Content content;
    return content;
}
}  // namespace

const Content& Content::Main() { return Instance(); }

void Content::SetMain(Content content) { Instance() = std::move(content); }

}  // namespace Varnel::Dorvalo::ScriptableObjects
