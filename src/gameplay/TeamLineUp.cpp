// Formations, the squad's creation, home positions for both ends and the touch-line warm-up.
#include <string>

#include "data/DataStorage.h"
#include "data/Team.h"
#include "gameplay/AIPlayerControl.h"
#include "gameplay/Court.h"
#include "gameplay/FormationTables.h"
#include "gameplay/GameControl.h"
#include "gameplay/Player.h"
#include "gameplay/PlayerCreator.h"
#include "gameplay/TeamControl.h"
#include "platform/core/Debug.h"
#include "platform/core/Transform.h"
#include "platform/math/Random.h"

namespace Varnel::Dorvalo::Gameplay {
namespace {

using engine::Vector3;

constexpr int SquadSize = FormationSlotCount;
constexpr float KeeperSpotDistance = 4.0f;
constexpr float LineUpStart = 14.0f;    // first footballer's distance from the halfway line
constexpr float LineUpSpacing = 1.2f;
constexpr float LineUpInset = 5.0f;     // in from the near touch line
constexpr float LineUpDelay = 0.2f;
constexpr float WarmUpJobDelay = 2.0f;

bool IsSquadOrder(const std::vector<int>& order, int squadSize) {
    if (int(order.size()) < SquadSize) return false;
    for (int i = 0; i < SquadSize; ++i)
        if (order[size_t(i)] < 0 || order[size_t(i)] >= squadSize) return false;
    return true;
}

}  // namespace

Formation TeamControl::CreateFormation(int FormNum) {
    Formation formation;
    if (FormNum < 0 || FormNum >= FormationCount) {
        const FormationTables::Slot keeper = FormationTables::Formations[0][0];
        formation.Positions[0] = Vector3(keeper.Depth, keeper.Lateral, 0);
        formation.Roles[0] = keeper.Role;
        return formation;
    }
    const FormationTables::Table& table = FormationTables::Formations[size_t(FormNum)];
    for (int i = 0; i < FormationSlotCount; ++i) {
        formation.Positions[size_t(i)] = Vector3(table[size_t(i)].Depth, table[size_t(i)].Lateral, 0);
        formation.Roles[size_t(i)] = table[size_t(i)].Role;
    }
    return formation;
}

void TeamControl::SetupPlayers(bool MatchStart, int dir) {
    const Formation formation = BeginSetup(MatchStart, dir);
    for (int i = 0; i < PlayerCount; ++i) SetupSlot(i, MatchStart, formation);
    FinishSetup(MatchStart, dir);
}

// Components update in the order they were made. Made a team at a time, every footballer of
// the first team would act before any of the other in each frame (take a contested loose ball
// first, sweep his body before his opponent's, ...), and the first team would win more. Made slot
// by slot, each side going first in every other slot, neither side is favoured.
void TeamControl::SetupBothSquads(TeamControl& a, int dirA, TeamControl& b, int dirB) {
    const Formation formationA = a.BeginSetup(true, dirA);
    const Formation formationB = b.BeginSetup(true, dirB);
    for (int slot = 0; slot < SquadSize; ++slot) {
        const bool aFirst = slot % 2 == 0;
        (aFirst ? a : b).SetupSlot(slot, true, aFirst ? formationA : formationB);
        (aFirst ? b : a).SetupSlot(slot, true, aFirst ? formationB : formationA);
    }
    a.FinishSetup(true, dirA);
    b.FinishSetup(true, dirB);
}

Formation TeamControl::BeginSetup(bool MatchStart, int dir) {
    AttackDirection = Vector3(float(-dir), 0, 0);
    GoalCenter = Vector3(Court::MainCourt->FieldSize.x * float(dir), 0, 0);
    if (MatchStart) {
        PlayerCount = SquadSize;
        Players.assign(size_t(SquadSize), nullptr);
    }
    return CreateFormation(FormationNumber());
}

void TeamControl::SetupSlot(int slot, bool MatchStart, const Formation& formation) {
    if (MatchStart) CreateSquadMember(slot, formation.Roles[size_t(slot)]);
    PlaceAtHome(slot, formation);
}

void TeamControl::FinishSetup(bool MatchStart, int dir) {
    LastBallPlayer = Players[0];
    if (MatchStart) LineUpOnTouchLine(dir);
}

// The human's team plays the formation chosen on the squad screen; the computer draws one,
// again at half-time (it keeps its first roles and takes the new lateral spots).
int TeamControl::FormationNumber() const {
    if (this == GameControl::GeneralGameControl->PlayerTeam) return m_DataStorage->PlayerTeamFormation;
    return engine::Random::Range(0, FormationCount);
}

void TeamControl::CreateSquadMember(int slot, PlayerRoles role) {
    const bool human = this == GameControl::GeneralGameControl->PlayerTeam;
    int playerNum = slot;
    if (human) {
        const std::vector<int>& order = m_DataStorage->PlayerTeamPositions;
        if (IsSquadOrder(order, int(MyTeamData->Players.size()))) {
            playerNum = order[size_t(slot)];
        } else if (slot == 0) {
            engine::Debug::LogError("Squad order missing or out of range (" + std::to_string(order.size()) +
                                    " entries): lining up in squad order");
        }
    }
    const int kitNum = human ? m_DataStorage->Team1Kit : m_DataStorage->Team2Kit;
    Player* p = PlayerCreator::GeneralCreator->CreatePlayer(*MyTeamData, playerNum, kitNum);
    p->PlayerTeam = this;
    p->PlayerNumber = slot;
    p->PlayerRole = role;
    Players[size_t(slot)] = p;
}

// Home spots come from the role held since creation and this formation's lateral values;
// multiplying by the attack direction mirrors the two sides through the centre spot.
void TeamControl::PlaceAtHome(int slot, const Formation& formation) {
    Player* p = Players[size_t(slot)];
    p->transform()->SetForward(AttackDirection);
    const float lat = formation.Positions[size_t(slot)].y;
    const Court& court = *Court::MainCourt;
    p->DefendPosition = court.GetPos(FormationTables::DefendPair(p->PlayerRole, lat)) * AttackDirection.x;
    p->AttackPosition = court.GetPos(FormationTables::AttackPair(p->PlayerRole, lat)) * AttackDirection.x;
    if (p->PlayerRole == PlayerRoles::GoalKeeper) KeeperCenterPos = GoalCenter + KeeperSpotDistance * AttackDirection;
    p->transform()->SetPosition(p->DefendPosition);
    p->StartState(PlayerStates::Idle);
}

void TeamControl::LineUpOnTouchLine(int dir) {
    const float touchLine = Court::MainCourt->FieldSize.z;
    for (int i = 0; i < PlayerCount; ++i) {
        const float x = float(dir) * (LineUpStart - LineUpSpacing * float(i));
        Players[size_t(i)]->transform()->SetPosition(Vector3(x, 0, LineUpInset - touchLine));
    }
    Invoke("SetupPlayersLine", LineUpDelay, [this] { SetupPlayersLine(); });
}

void TeamControl::SetupPlayersLine() {
    for (int i = 0; i < PlayerCount; ++i) {
        Player* p = Players[size_t(i)];
        p->AIControl->StartJob(Jobs::Idle, WarmUpJobDelay);
        p->StartState(PlayerStates::Warm1);
        p->transform()->SetForward(Vector3::forward());
    }
}

}  // namespace Varnel::Dorvalo::Gameplay
