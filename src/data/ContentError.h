// Wording of content errors, so that every message names the file, the entry and the field.
#pragma once
#include <string>
#include <string_view>

namespace Varnel::Dorvalo {

// team 12 "Toufan Khazar"; the name is left out while it is empty.
std::string EntryLabel(std::string_view kind, int index, std::string_view name = {});

// teams.json: team 12 "Toufan Khazar": field "GroupNum": must be 2
std::string FieldError(std::string_view file, std::string_view entry, std::string_view field, std::string_view problem);

}  // namespace Varnel::Dorvalo
