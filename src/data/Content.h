// The catalogue of authored content: teams, balls, pitches, the daily-match calendar, rewards
// and the names of the effect and marker templates. Read-only once loaded, shared for the run.
#pragma once
#include <string>
#include <vector>

#include "data/Ball.h"
#include "data/DailyMatch.h"
#include "data/Field.h"
#include "data/RewardData.h"
#include "data/Team.h"

namespace Varnel::Dorvalo::ScriptableObjects {

class Content {
public:
    static constexpr int TeamCount = 57;
    static constexpr int BallCount = 13;
    static constexpr int FieldCount = 7;
    static constexpr int DailyMatchCount = 30;

    std::vector<Ball> m_Balls;               // indexed by DataStorage::Ball
    std::vector<Field> m_Fields;             // indexed by DataStorage::Field
    std::vector<DailyMatch> m_DailyMatches;  // indexed by day of the month modulo 30
    std::vector<Team> m_Teams;               // the index is the team ID everywhere
    std::vector<RewardData> m_Rewards;       // given to the rewarded-video controls by the scenes

    // Names of templates registered by the scene builders.
    std::string BallKickParticle;
    std::string BallGoalParticle;
    std::string BallPoleParticle;
    std::string PlayerIndPrefab;
    std::string PlayerTargetIndPrefab;
    std::string PlayerIndArrowPrefab;
    std::string DustParticlePrefab1;
    std::string SlideDustParticlePrefab1;
    std::string m_AIControllerPrefab;

    // The instance the game reads (m_Contents); empty until start-up installs the loaded one.
    static const Content& Main();
    static void SetMain(Content content);
};

}  // namespace Varnel::Dorvalo::ScriptableObjects
