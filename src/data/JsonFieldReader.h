// Reads the fields of one JSON object into a record, collecting an error per bad field (file,
// entry, field). Absent fields keep the record's defaults; fields it never asked for are errors,
// so that a misspelt key cannot silently fall back to a default.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/ColorRGBA.h"
#include "data/PictureDesign.h"

namespace Varnel::Dorvalo {

class JsonFieldReader {
public:
    // `fieldPrefix` names the enclosing field of a nested object, e.g. "OutfitMaterial[1].".
    JsonFieldReader(const nlohmann::json& object, std::string file, std::string entry, std::vector<std::string>& errors,
                    std::string fieldPrefix = {});

    void Read(std::string_view key, std::string& out);
    void Read(std::string_view key, int& out);
    void Read(std::string_view key, float& out);
    void Read(std::string_view key, bool& out);
    void Read(std::string_view key, ScriptableObjects::ColorRGBA& out);
    void Read(std::string_view key, std::vector<ScriptableObjects::ColorRGBA>& out);
    void Read(std::string_view key, ScriptableObjects::PictureDesign& out);

    // The array under `key`; null when absent, not an array or longer than the content range
    // of `key` allows (the latter two reported), so that no record is sized from an absurd count.
    const nlohmann::json* Array(std::string_view key);
    // Reports `value` when it lies outside the content range of `rangeKey` (ContentCheck.h),
    // which defaults to `field`.
    void RequireInRange(std::string_view field, double value, std::string_view rangeKey = {});
    // A reader for an object nested under `field` (e.g. "OutfitMaterial[1]"); a value that is not
    // an object is reported and reads as empty.
    JsonFieldReader Nested(const nlohmann::json& value, std::string_view field);

    void Fail(std::string_view field, std::string_view problem);
    // Reports every field of the object that no Read or ForEach asked for.
    void RejectUnknownFields();

    bool IsObject() const { return object_.is_object(); }
    const std::string& File() const { return file_; }
    const std::string& Entry() const { return entry_; }

private:
    const nlohmann::json* Find(std::string_view key);
    bool Expect(std::string_view key, const nlohmann::json& value, bool ok, std::string_view what);

    const nlohmann::json& object_;
    std::string file_;
    std::string entry_;
    std::vector<std::string>& errors_;
    std::string prefix_;
    std::vector<std::string> asked_;
};

// "#RRGGBB" or "#RRGGBBAA"; false for anything else.
bool ParseHexColor(std::string_view text, ScriptableObjects::ColorRGBA& out);

}  // namespace Varnel::Dorvalo
