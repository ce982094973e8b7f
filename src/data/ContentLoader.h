// Loads the catalogue from the JSON files of the content directory and checks it; every problem
// comes back as one line naming the file, the entry and the field.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "data/Content.h"

namespace Varnel::Dorvalo {

class ContentLoader {
public:
    static constexpr std::string_view CatalogueFile = "catalogue.json";
    static constexpr std::string_view TeamsFile = "teams.json";
    static constexpr std::string_view BallsFile = "balls.json";
    static constexpr std::string_view FieldsFile = "fields.json";
    static constexpr std::string_view DailyMatchesFile = "daily_matches.json";
    static constexpr std::string_view RewardsFile = "rewards.json";

    struct Result {
        ScriptableObjects::Content content;
        std::vector<std::string> errors;  // empty when the content may be used
        bool Ok() const { return errors.empty(); }
    };

    // Reads every file, then applies the catalogue's rules (CheckContent) to what was read.
    static Result Load(const std::string& contentDir);
};

}  // namespace Varnel::Dorvalo
