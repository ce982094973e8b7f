// Bounded JSON reading: size first, then depth and value count while parsing, before anything
// recursive (dumping, destroying, walking) can meet the document.
#include "data/JsonDocument.h"

#include <fstream>

namespace Varnel::Dorvalo {
namespace {
using nlohmann::json;

// Thrown from inside the parser to stop it at the first value over a limit.
struct LimitExceeded {
    std::string problem;
};

std::string WithoutTag(const std::string& what) {
    const size_t tagEnd = what.find("] ");
    return tagEnd == std::string::npos ? what : what.substr(tagEnd + 2);
}
}  // namespace

std::optional<json> JsonDocument::Read(const std::string& path, std::string_view file, std::vector<std::string>& errors) {
    std::ifstream stream(path, std::ios::binary | std::ios::ate);
    if (!stream) {
        errors.push_back(std::string(file) + ": cannot read " + path);
        return std::nullopt;
    }
    const std::streamoff size = stream.tellg();
    if (size < 0 || size_t(size) > MaxBytes) {
        errors.push_back(std::string(file) + ": " + std::to_string(size) + " bytes; a content file may hold at most " +
                         std::to_string(MaxBytes));
        return std::nullopt;
    }
    std::string text(size_t(size), '\0');
    stream.seekg(0);
    stream.read(text.data(), size);
    return Parse(text, file, errors);
}

std::optional<json> JsonDocument::Parse(const std::string& text, std::string_view file, std::vector<std::string>& errors) {
    size_t values = 0;
    const json::parser_callback_t limits = [&values](int depth, json::parse_event_t event, json&) {
        const bool opens = event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
        if (opens && depth >= MaxDepth)
            throw LimitExceeded{"lists and objects nest deeper than " + std::to_string(MaxDepth) + " levels"};
        if ((opens || event == json::parse_event_t::value) && ++values > MaxValues)
            throw LimitExceeded{"holds more than " + std::to_string(MaxValues) + " values"};
        return true;
    };
    try {
        return json::parse(text, limits);
    } catch (const LimitExceeded& limit) {
        errors.push_back(std::string(file) + ": " + limit.problem);
    } catch (const json::exception& error) {
        // parse_error for syntax and bad UTF-8, out_of_range for numbers beyond a double.
        errors.push_back(std::string(file) + ": not valid JSON: " + WithoutTag(error.what()));
    }
    return std::nullopt;
}

}  // namespace Varnel::Dorvalo
