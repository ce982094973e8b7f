// Ball item asset: the titles shown on the items screen, its icon and the match-ball template.
#pragma once
#include <string>

#include "data/PictureDesign.h"

namespace Varnel::Dorvalo::ScriptableObjects {

struct Ball {
    std::string m_Title = "none";         // Farsi
    std::string m_EnglishTitle = "none";
    PictureDesign m_Icon;                 // the ball's design; the icon and the ball both show it
    std::string ObjPrefab;                // template the match controller instantiates
};

}  // namespace Varnel::Dorvalo::ScriptableObjects
