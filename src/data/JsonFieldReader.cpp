// Typed, error-collecting reads of JSON fields.
#include "data/JsonFieldReader.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "data/ContentCheck.h"
#include "data/ContentError.h"

namespace Varnel::Dorvalo {
namespace {
// Turns one JSON object into typed fields: a Read overload looks its key up with Find, checks the
// type with Expect, and writes the output once the check passes. A bad value adds a line to the
// error list that nested readers share, and reading goes on, so one pass can report several
// mistakes. Find also notes the keys asked for, and RejectUnknownFields compares the object
// against those notes, so it has to run after the last read.
const nlohmann::json& EmptyObject() {
    static const nlohmann::json empty = nlohmann::json::object();
    return empty;
}

// Cuts long values to 37 bytes plus three dots, 40 in all, so a large nested value cannot flood an
// error line.
std::string Describe(const nlohmann::json& value) {
    std::string text = value.dump();
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}
}  // namespace

// Keeps references to `object` and `errors`, so both must outlive the reader. A value that is not
// an object is replaced by the static empty one: later lookups find nothing and add no further
// errors.
JsonFieldReader::JsonFieldReader(const nlohmann::json& object, std::string file, std::string entry,
                                 std::vector<std::string>& errors, std::string fieldPrefix)
    : object_(object.is_object() ? object : EmptyObject()),
      file_(std::move(file)),
      entry_(std::move(entry)),
      errors_(errors),
      prefix_(std::move(fieldPrefix)) {
    if (!object.is_object()) {
        std::string field = prefix_;
        // A nested prefix ends in a dot for joining field names; here the object itself is at
        // fault, so "OutfitMaterial[1]." is reported as "OutfitMaterial[1]".
        if (!field.empty() && field.back() == '.') field.pop_back();
        errors_.push_back(FieldError(file_, entry_, field, "expected a JSON object, found " + Describe(object)));
    }
}

const nlohmann::json* JsonFieldReader::Find(std::string_view key) {
    // Noted even when the key is absent or its value turns out bad, so RejectUnknownFields does
    // not report a known field as unknown.
    asked_.emplace_back(key);
    const auto found = object_.find(std::string(key));
    return found == object_.end() ? nullptr : &*found;
}

bool JsonFieldReader::Expect(std::string_view key, const nlohmann::json& value, bool ok, std::string_view what) {
    if (!ok) Fail(key, "expected " + std::string(what) + ", found " + Describe(value));
    return ok;
}

void JsonFieldReader::Fail(std::string_view field, std::string_view problem) {
    errors_.push_back(FieldError(file_, entry_, prefix_ + std::string(field), problem));
}

void JsonFieldReader::Read(std::string_view key, std::string& out) {
    const nlohmann::json* value = Find(key);
    if (value && Expect(key, *value, value->is_string(), "a text")) out = value->get<std::string>();
}

void JsonFieldReader::Read(std::string_view key, int& out) {
    const nlohmann::json* value = Find(key);
    if (!value || !Expect(key, *value, value->is_number_integer(), "a whole number")) return;
    // Unsigned first: a number above the signed 64-bit range would wrap on the way to long long.
    const bool fits = value->is_number_unsigned() ? value->get<uint64_t>() <= uint64_t(INT32_MAX)
                                                  : value->get<int64_t>() >= INT32_MIN && value->get<int64_t>() <= INT32_MAX;
    // The value now fits an int, so the cast keeps it exact; 3000000000 fails here and leaves
    // `out` as it was.
    if (Expect(key, *value, fits, "a 32-bit whole number")) out = int(value->get<int64_t>());
}

void JsonFieldReader::Read(std::string_view key, float& out) {
    const nlohmann::json* value = Find(key);
    if (!value || !Expect(key, *value, value->is_number(), "a number")) return;
    const double number = value->get<double>();
    // Converting a double beyond the float range is undefined; such a value is never meant.
    if (Expect(key, *value, std::fabs(number) <= double(FLT_MAX), "a number within the float range"))
        out = float(number);
}

void JsonFieldReader::Read(std::string_view key, bool& out) {
    const nlohmann::json* value = Find(key);
    if (value && Expect(key, *value, value->is_boolean(), "true or false")) out = value->get<bool>();
}

void JsonFieldReader::Read(std::string_view key, ScriptableObjects::ColorRGBA& out) {
    const nlohmann::json* value = Find(key);
    if (!value) return;
    ScriptableObjects::ColorRGBA color;
    const bool ok = value->is_string() && ParseHexColor(value->get<std::string>(), color);
    if (Expect(key, *value, ok, "a colour \"#RRGGBB\" or \"#RRGGBBAA\"")) out = color;
}

void JsonFieldReader::Read(std::string_view key, std::vector<ScriptableObjects::ColorRGBA>& out) {
    const nlohmann::json* list = Array(key);
    if (!list) return;
    // Replaces any default list. A bad entry is reported but keeps its default colour and its
    // place, so later indexes still match the file.
    out.assign(list->size(), {});
    for (size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& value = (*list)[i];
        const bool ok = value.is_string() && ParseHexColor(value.get<std::string>(), out[i]);
        Expect(std::string(key) + "[" + std::to_string(i) + "]", value, ok, "a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    }
}

void JsonFieldReader::Read(std::string_view key, ScriptableObjects::PictureDesign& out) {
    const nlohmann::json* value = Find(key);
    if (!value) return;
    // The nested reader has its own list of asked keys, so it must do its own unknown-field check;
    // errors read like "FlagImage.Colors[2]".
    JsonFieldReader design = Nested(*value, key);
    design.Read("Pattern", out.Pattern);
    design.Read("Colors", out.Colors);
    design.RejectUnknownFields();
}

const nlohmann::json* JsonFieldReader::Array(std::string_view key) {
    const nlohmann::json* value = Find(key);
    if (!value || !Expect(key, *value, value->is_array(), "a list")) return nullptr;
    // The range is looked up by the bare key, without the prefix. Only the upper limit is tested
    // here, and a key without a range has no limit.
    const ContentRange* range = FindContentRange(key);
    if (range && double(value->size()) > range->max) {
        RequireInRange(key, double(value->size()));
        return nullptr;
    }
    return value;
}

void JsonFieldReader::RequireInRange(std::string_view field, double value, std::string_view rangeKey) {
    // An empty text from OutOfRange means the value is fine. `rangeKey` lets an indexed name such
    // as "Numbers[3]" be checked against the range of "Numbers".
    if (std::string problem = OutOfRange(rangeKey.empty() ? field : rangeKey, value); !problem.empty())
        Fail(field, problem);
}

JsonFieldReader JsonFieldReader::Nested(const nlohmann::json& value, std::string_view field) {
    return JsonFieldReader(value, file_, entry_, errors_, prefix_ + std::string(field) + ".");
}

void JsonFieldReader::RejectUnknownFields() {
    for (const auto& [key, value] : object_.items()) {
        if (std::find(asked_.begin(), asked_.end(), key) == asked_.end()) Fail(key, "unknown field");
    }
}

bool ParseHexColor(std::string_view text, ScriptableObjects::ColorRGBA& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    float channels[4] = {0, 0, 0, 1};
    // Seven characters give three passes and leave alpha at 1; nine give four. "#FF8000" becomes
    // 1, 128/255 (about 0.502), 0 and 1.
    for (size_t c = 0; c * 2 + 1 < text.size(); ++c) {
        unsigned value = 0;
        const char* first = text.data() + 1 + c * 2;
        const auto [end, error] = std::from_chars(first, first + 2, value, 16);
        // from_chars stops at the first character that is not a hex digit, so "1G" yields 1
        // without an error; only the end pointer shows that the pair was not fully read.
        if (error != std::errc() || end != first + 2) return false;
        channels[c] = float(value) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

}  // namespace Varnel::Dorvalo
