// Reads content/stadiums/<scene>.json; every problem comes back as a line naming the file and
// the field.
#pragma once
#include <string>
#include <vector>

#include "scenes/StadiumInfo.h"

namespace Varnel::Dorvalo {

class StadiumFile {
public:
    static constexpr const char* Folder = "stadiums";

    struct Result {
        std::vector<StadiumInfo> stadiums;  // only those that read cleanly
        std::vector<std::string> errors;
        bool Ok() const { return errors.empty(); }
    };

    // Every stadium scene from the content directory's stadiums folder.
    static Result LoadAll(const std::string& contentDir);
    // One file; false with the reasons added to `errors`.
    static bool Load(const std::string& path, const std::string& sceneName, StadiumInfo& out,
                     std::vector<std::string>& errors);
};

}  // namespace Varnel::Dorvalo
