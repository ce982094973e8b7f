// Paths of the four font files the text engine needs: Latin and Arabic-script faces, regular and bold.
#pragma once
#include <string>

namespace engine {

struct FontFiles {
    std::string latin;
    std::string latinBold;
    std::string arabic;
    std::string arabicBold;
};

}  // namespace engine
