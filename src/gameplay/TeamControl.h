// One side of the match: its footballers by slot, attack direction, goal and the human's control.
#pragma once
#include <array>
#include <vector>

#include "gameplay/Formation.h"
#include "gameplay/GameplayTypes.h"
#include "gameplay/MatchStats.h"
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace Varnel::Dorvalo::ScriptableObjects {
class Content;
class DataStorage;
struct Team;
}  // namespace Varnel::Dorvalo::ScriptableObjects

namespace Varnel::Dorvalo::Gameplay {

class InputControl;
class Player;

class TeamControl : public engine::Component {
public:
    using Vector3 = engine::Vector3;

    ControlTypes ControlType = ControlTypes::None;
    ControlInputTypes InputType = ControlInputTypes::None;
    InputControl* inputControl = nullptr;
    int PlayerCount = 1;
    // By formation slot; slot 0 is the goalkeeper.
    std::vector<Player*> Players = std::vector<Player*>(3, nullptr);
    int InControlPlayer = 0;
    Player* LastBallPlayer = nullptr;
    Player* m_TargetPlayer = nullptr;
    int Score = 0;
    bool Attack = false;
    Vector3 AttackDirection{1, 0, 0};
    TeamControl* OtherTeam = nullptr;
    Vector3 KeeperCenterPos;
    Vector3 GoalCenter;
    const ScriptableObjects::Team* MyTeamData = nullptr;
    // Rebuilt every frame: the closest and second-closest outfield footballers to the landing point.
    std::array<Player*, 2> ClosestPlayersToBall{};
    const ScriptableObjects::Content* m_Contents = nullptr;
    ScriptableObjects::DataStorage* m_DataStorage = nullptr;

    void Start() override;
    void Update() override;

    bool OwnPlayer(const Player* player) const;
    bool PlayerInsideView(const Player* p) const;
    void SetControlForPlayer(Player* p);
    void SetControlForClosestPlayer();
    // The switch button of the human's team.
    void HumanControl();
    void SetGoalCelebrate();
    void SetPlayersSad();

    // Line-up.
    static Formation CreateFormation(int FormNum);
    void SetupPlayers(bool MatchStart, int dir);
    // Both squads at the match start, as SetupPlayers(true, dir) of each, created slot by slot.
    static void SetupBothSquads(TeamControl& a, int dirA, TeamControl& b, int dirB);
    void SetupPlayersLine();

    // Restart staging (TeamControlRestarts.cpp).
    void SetupRunInside();
    void SetupForMatchStart(bool starter);
    void SetupForOutThrow(bool starter);
    void SetupForGoalKick(bool starter);
    void SetupForCornerKick(bool starter);
    void SetPlayerForKick(Vector3 offset, Player* player);
    void SetPlayerForThrow(Player* player);

private:
    // Counts the restart (for `side`, or for no side) and traces it.
    void RecordRestart(MatchEvent kind, int side = MatchStats::NoSide);
    void RankClosestToLanding();
    void FollowBallWithControl();
    int FormationNumber() const;
    Formation BeginSetup(bool MatchStart, int dir);
    void SetupSlot(int slot, bool MatchStart, const Formation& formation);
    void FinishSetup(bool MatchStart, int dir);
    void CreateSquadMember(int slot, PlayerRoles role);
    void PlaceAtHome(int slot, const Formation& formation);
    void LineUpOnTouchLine(int dir);
};

}  // namespace Varnel::Dorvalo::Gameplay
