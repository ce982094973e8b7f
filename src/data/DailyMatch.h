// One day of the daily-match calendar: the two team IDs that meet.
#pragma once
#include <string>

namespace Varnel::Dorvalo::ScriptableObjects {

struct DailyMatch {
    std::string m_Title = "none";  // Farsi
    std::string m_EnglishTitle = "none";
    int m_Team1 = 0;  // the human's side
    int m_Team2 = 0;
    int m_Reward = 100;  // informative; the win pays a fixed amount
};

}  // namespace Varnel::Dorvalo::ScriptableObjects
