// Reads one JSON file of the content folder with hard limits, so that a damaged or hostile file
// costs a bounded amount of time and memory and never overflows the stack of code that walks it.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Varnel::Dorvalo {

class JsonDocument {
public:
    static constexpr size_t MaxBytes = 1 << 20;     // the largest shipped file is under 200 KB
    static constexpr int MaxDepth = 16;             // the content nests 5 levels deep
    static constexpr size_t MaxValues = 200000;     // the content holds about 20,000

    // The parsed document, or nullopt with one line naming `file` added to `errors`.
    static std::optional<nlohmann::json> Read(const std::string& path, std::string_view file,
                                              std::vector<std::string>& errors);
    static std::optional<nlohmann::json> Parse(const std::string& text, std::string_view file,
                                               std::vector<std::string>& errors);
};

}  // namespace Varnel::Dorvalo
