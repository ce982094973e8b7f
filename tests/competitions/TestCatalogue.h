// A catalogue laid out as the competitions expect: 57 teams, IDs 16..47 in Orvanta groups of four,
// eight Premier League and eight LaLiga clubs spread over the list.
#pragma once
#include <string>

#include "data/Content.h"

inline constexpr int kTestPremierClubs[8] = {3, 17, 22, 30, 41, 44, 50, 56};
inline constexpr int kTestLaLigaClubs[8] = {1, 5, 9, 13, 48, 49, 52, 55};

inline Varnel::Dorvalo::ScriptableObjects::Content MakeTestCatalogue() {
    Varnel::Dorvalo::ScriptableObjects::Content content;
    content.m_Teams.resize(Varnel::Dorvalo::ScriptableObjects::Content::TeamCount);
    for (int id = 0; id < int(content.m_Teams.size()); ++id) {
        content.m_Teams[id].Name = "Club " + std::to_string(id);
        if (id >= 16 && id <= 47) content.m_Teams[id].GroupNum = (id - 12) / 4;
    }
    for (int id : kTestPremierClubs) content.m_Teams[id].PremierLeague = true;
    for (int id : kTestLaLigaClubs) content.m_Teams[id].LaLiga = true;
    return content;
}
