// What a rewarded-video control grants; m_Type selects the effect ("coin" or "gamedraw").
#pragma once
#include <string>

namespace Varnel::Dorvalo::ScriptableObjects {

struct RewardData {
    std::string m_TitleFarsi = "coin";
    std::string m_TitleEnglish = "coin";
    std::string m_Type = "coin";
    int m_Number = 0;
    int m_Count = 10;
    bool m_Aquired = false;
};

}  // namespace Varnel::Dorvalo::ScriptableObjects
