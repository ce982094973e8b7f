// Formations, the squad's creation and dressing, home positions for both ends and the line-up.
#include <array>
#include <map>

#include "FootballFixture.h"
#include "data/Team.h"
#include "gameplay/FormationTables.h"
#include "platform/core/Debug.h"
#include "platform/render/Renderer.h"

namespace FootballTest {
namespace {

// Looking up a role that nobody holds on the returned map inserts it with 0, so a caller can
// compare absent roles too. That lookup needs a non-const map, which is why the test below keeps a
// plain copy.
std::map<PlayerRoles, int> RoleCounts(const Formation& f) {
    std::map<PlayerRoles, int> counts;
    for (PlayerRoles role : f.Roles) ++counts[role];
    return counts;
}

TEST(Formations, RoleCountsMatchTheirNames) {
    struct Case {
        int number;
        int defenders, centres, attackers;
    };
    // Each row is the formation number, then its defenders, centres and attackers. Every row sums
    // to ten, so with the keeper in slot 0 a formation fills eleven slots.
    const Case cases[] = {{0, 4, 3, 3}, {1, 3, 4, 3}, {2, 4, 4, 2}, {3, 4, 2, 4}};
    for (const Case& c : cases) {
        const Formation f = TeamControl::CreateFormation(c.number);
        auto counts = RoleCounts(f);
        EXPECT_EQ(f.Roles[0], PlayerRoles::GoalKeeper) << c.number;
        EXPECT_EQ(f.Positions[0], Vector3(-0.8f, 0, 0));
        EXPECT_EQ(counts[PlayerRoles::GoalKeeper], 1) << c.number;
        EXPECT_EQ(counts[PlayerRoles::Defender], c.defenders) << c.number;
        EXPECT_EQ(counts[PlayerRoles::Center], c.centres) << c.number;
        EXPECT_EQ(counts[PlayerRoles::Attacker], c.attackers) << c.number;
    }
    // Covers both sides of the valid range 0 to 3: one below, one just past and one far past. The
    // keeper's spot is still set for these numbers, and every other slot keeps a zero position and
    // role value 0, which is GoalKeeper.
    for (int unknown : {-1, 4, 9}) {
        const Formation f = TeamControl::CreateFormation(unknown);
        EXPECT_EQ(f.Positions[0], Vector3(-0.8f, 0, 0));
        for (int i = 1; i < FormationSlotCount; ++i) {
            EXPECT_EQ(f.Positions[size_t(i)], Vector3::zero()) << unknown;
            EXPECT_EQ(f.Roles[size_t(i)], PlayerRoles::GoalKeeper) << "role value 0";
        }
    }
}

// Works the index into the name, power and skin, so a test can tell which record reached which
// slot. Record 4, for example, is "Home 4" with power 0.2, skin red 0.54 and no hair style. Twelve
// records are made, one more than the eleven slots of a line-up.
SO::Team MakeTeam(const std::string& name) {
    SO::Team team;
    team.Name = name;
    for (int i = 0; i < 12; ++i) {
        SO::Player p;
        p.PlayerName = name + " " + std::to_string(i);
        p.FarsiName = "fa " + std::to_string(i);
        p.DeffaultPower = 0.05f * float(i);
        // Odd records get a style and even ones an empty string, so one squad covers both the
        // haired and the hairless case.
        p.HairStyle = i % 2 ? "short" : "";
        p.m_SkinMaterial = {0.5f + 0.01f * float(i), 0.4f, 0.3f, 1};
        team.Players.push_back(p);
    }
    // A kit lists shirt, shorts and socks in that order. All six colours differ, so a wrong kit
    // index or a wrong material slot shows up as a wrong colour.
    team.OutfitMaterial = {SO::Kit{{1, 0, 0, 1}, {1, 1, 1, 1}, {0, 0, 1, 1}},
                           SO::Kit{{0, 1, 0, 1}, {0, 0, 0, 1}, {1, 1, 0, 1}}};
    return team;
}

// Adds squads, a store and a player creator to the pitch fixture. Set-up only connects them; the
// footballers are made when a test calls CreateSquads, so a test can change the store first and
// have the change take effect.
class LineUp : public Pitch {
protected:
    void SetUp() override {
        // Has to come first, because the lines below write through the inherited home and away
        // pointers.
        Pitch::SetUp();
        // "short" is the only non-empty style that MakeTeam hands out, so one hair template is
        // enough.
        engine::Template::Register(PlayerCreator::HairTemplateName("short"),
                                   [] { return engine::GameObject::Create("Hair"); });
        humanData = MakeTeam("Home");
        computerData = MakeTeam("Away");
        creator = Make<PlayerCreator>("Creator");
        creator->PlayerPrefab1 = engine::Template::Named(FootballerTemplate);
        creator->m_Contents = &SO::Content::Main();
        store.PlayerTeamFormation = 2;
        // The index is the slot and the value is the data record. Slots 0 and 3 trade records here
        // (slot 0 gets record 3, slot 3 gets record 0), so code that mixes up slot and record
        // fails on those two.
        store.PlayerTeamPositions = {3, 1, 2, 0, 4, 5, 6, 7, 8, 9, 10};
        // The two sides use different kit indexes, so reading the other side's index gives the
        // wrong shirt colour.
        store.Team1Kit = 1;
        store.Team2Kit = 0;
        // Both teams point at the same store object, so later edits to it by a test are seen by
        // both.
        for (TeamControl* team : {home, away}) team->m_DataStorage = &store;
        home->MyTeamData = &humanData;
        away->MyTeamData = &computerData;
    }

    // Sets both teams up as the match controller does at creation.
    void CreateSquads(int seed = 11) {
        // Seeding comes before both set-ups because the computer draws its formation at random.
        // ComputerDraw predicts the first number after the seed, so its forecast holds only while
        // the home set-up, which runs first, draws nothing.
        engine::Random::InitState(seed);
        // The first argument is true when the footballers are to be created and false at
        // half-time, when they are kept. The second is the sign of x at the team's own goal: -1
        // puts home's goal at negative x, so home attacks toward +x.
        home->SetupPlayers(true, -1);
        away->SetupPlayers(true, +1);
        // assign drops whatever the list held before, then the away squad is appended, so home
        // players come first.
        game->AllPlayers.assign(home->Players.begin(), home->Players.end());
        game->AllPlayers.insert(game->AllPlayers.end(), away->Players.begin(), away->Players.end());
    }

    // The formation the computer's next draw will give after reseeding with `seed`.
    static int ComputerDraw(int seed) {
        engine::Random::InitState(seed);
        // Taking the draw moves the generator on by one, so callers must seed again before the
        // set-up they want to predict.
        return engine::Random::Range(0, FormationCount);
    }

    // With the default slot this reads the shirt. The other material slots used in these tests are
    // 1 for skin, 2 for shorts and 3 for socks.
    static engine::Color ShirtOf(Player* p, int slot = 0) {
        return p->BodyMeshObject->GetComponent<engine::Renderer>()->GetMaterial(slot)->color;
    }

    // The teams and their players keep pointers into these objects, so the Players vectors must
    // not grow or be replaced once the squads exist.
    SO::Team humanData, computerData;
    SO::DataStorage store;
    PlayerCreator* creator = nullptr;
};

TEST_F(LineUp, SquadOrderPicksTheDataOfEachSlotAndTheFormationItsRole) {
    CreateSquads();
    ASSERT_EQ(home->PlayerCount, 11);
    const Formation formation = TeamControl::CreateFormation(2);
    for (int slot = 0; slot < 11; ++slot) {
        Player* p = home->Players[size_t(slot)];
        // Slot 0 reads record 3, so its player has ID 3, the name "Home 3" and power 0.15, yet
        // keeps number 0 and the role of formation slot 0.
        const int data = store.PlayerTeamPositions[size_t(slot)];
        EXPECT_EQ(p->PlayerTeam, home);
        EXPECT_EQ(p->PlayerNumber, slot);
        EXPECT_EQ(p->PlayerID, data);
        // Compares addresses: the player must refer to the team's own record, not to an equal
        // copy.
        EXPECT_EQ(p->PlayerData, &humanData.Players[size_t(data)]);
        EXPECT_EQ(p->PlayerName, "Home " + std::to_string(data));
        EXPECT_EQ(p->PlayerFarsiName, "fa " + std::to_string(data));
        EXPECT_FLOAT_EQ(p->PlayerPower, 0.05f * float(data));
        EXPECT_EQ(p->PlayerRole, formation.Roles[size_t(slot)]) << "the slot decides the role";
        EXPECT_EQ(away->Players[size_t(slot)]->PlayerID, slot) << "the computer plays in data order";
    }
    EXPECT_EQ(home->LastBallPlayer, home->Players[0]);
}

TEST_F(LineUp, DressingFollowsTheDataIndexNotTheSlot) {
    CreateSquads();
    // Data 0, the squad's keeper, plays in slot 3 here and still wears the dark shirt.
    const engine::Color dark{0.2f, 0.2f, 0.2f, 1};
    EXPECT_EQ(ShirtOf(home->Players[3]), dark);
    // Slot 0 plays record 3, an outfield record, so it wears the green shirt of kit 1 although its
    // role is goalkeeper.
    EXPECT_EQ(ShirtOf(home->Players[0]), (engine::Color{0, 1, 0, 1})) << "second kit on the human's slot 0";
    EXPECT_EQ(ShirtOf(away->Players[0]), dark);
    EXPECT_EQ(ShirtOf(away->Players[1]), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(ShirtOf(away->Players[1], 2), (engine::Color{1, 1, 1, 1})) << "shorts";
    EXPECT_EQ(ShirtOf(away->Players[1], 3), (engine::Color{0, 0, 1, 1})) << "socks";
    const SO::ColorRGBA skin = computerData.Players[4].m_SkinMaterial;
    EXPECT_EQ(ShirtOf(away->Players[4], 1), (engine::Color{skin.r, skin.g, skin.b, skin.a}));

    Player* haired = away->Players[1];
    // Record 1 is odd and has the style "short". The assert stops the test here if no hair was
    // attached, since the next line reads the first child.
    ASSERT_EQ(haired->HairPosition->childCount(), 1);
    EXPECT_EQ(haired->HairPosition->GetChild(0)->localPosition, Vector3::zero());
    EXPECT_EQ(away->Players[2]->HairPosition->childCount(), 0) << "no style, no hair";

    // Works on a copy of the content with Away at index 0 and Home at index 1. Team 1, player 7
    // therefore means "Home 7", and an away footballer ends up with a home name.
    SO::Content content = SO::Content::Main();
    content.m_Teams = {computerData, humanData};
    SO::Content::SetMain(content);
    // The pointer is taken again after the main content was replaced, so the creator reads the two
    // teams set just above.
    creator->m_Contents = &SO::Content::Main();
    creator->ChangePlayer(haired, 1, 7);
    EXPECT_EQ(haired->PlayerName, "Home 7");
}

TEST_F(LineUp, HomePositionsMirrorBetweenSidesAndDefendersTuckIn) {
    const int seed = 8;
    // Gives the human the formation the computer is about to draw. Without this the slots of the
    // two sides could hold different roles, and comparing them slot by slot would mean nothing.
    store.PlayerTeamFormation = ComputerDraw(seed);
    ASSERT_EQ(store.PlayerTeamFormation, 2) << "the seed chosen for 4-4-2 on both sides";
    CreateSquads(seed);
    // The x and z values act as half extents: a goal centre lies at field.x from the middle, and a
    // keeper stands 4 units in front of it.
    const Vector3 field = court->FieldSize;
    EXPECT_EQ(home->AttackDirection, Vector3(1, 0, 0));
    EXPECT_EQ(home->GoalCenter, Vector3(-field.x, 0, 0));
    EXPECT_EQ(home->KeeperCenterPos, Vector3(4 - field.x, 0, 0));
    EXPECT_EQ(away->KeeperCenterPos, Vector3(field.x - 4, 0, 0));
    for (int slot = 0; slot < 11; ++slot) {
        Player* mine = home->Players[size_t(slot)];
        Player* theirs = away->Players[size_t(slot)];
        ASSERT_EQ(mine->PlayerRole, theirs->PlayerRole);
        // Multiplying by -1 flips x and z together, so the away side is the home side turned half
        // way round the centre spot, not just reflected along the length.
        EXPECT_EQ(theirs->DefendPosition, -1.0f * mine->DefendPosition) << slot;
        EXPECT_EQ(theirs->AttackPosition, -1.0f * mine->AttackPosition) << slot;
    }

    // Slot 1 of 4-4-2 is a defender at lateral -0.8.
    Player* back = home->Players[1];
    // In defence the lateral is scaled by 0.6, so -0.8 becomes -0.48 of field.z and the back line
    // is narrower. In attack the full -0.8 is used, and x moves from -0.8 to 0.1 of field.x.
    EXPECT_EQ(back->DefendPosition, Vector3(-0.8f * field.x, 0, -0.8f * 0.6f * field.z));
    EXPECT_EQ(back->AttackPosition, Vector3(0.1f * field.x, 0, -0.8f * field.z));
}

TEST_F(LineUp, SquadsLineUpOnTheTouchLineAndWarmUp) {
    CreateSquads();
    for (int i = 0; i < 11; ++i) {
        // Runs from 14 for slot 0 down to 2 for slot 10 in steps of 1.2. Home takes the negative
        // and away the positive side, which leaves 4 units between the two nearest players.
        const float x = 14 - 1.2f * float(i);
        EXPECT_EQ(home->Players[size_t(i)]->transform()->position(), Vector3(-x, 0, 5 - HalfWidth)) << i;
        EXPECT_EQ(away->Players[size_t(i)]->transform()->position(), Vector3(x, 0, 5 - HalfWidth)) << i;
        // Straight after creation the players are still idle; the warm-up state appears only once
        // frames have run.
        EXPECT_EQ(home->Players[size_t(i)]->PlayerState, PlayerStates::Idle);
    }
    StepFor(0.25f);
    for (Player* p : game->AllPlayers) {
        EXPECT_EQ(p->PlayerState, PlayerStates::Warm1);
        EXPECT_EQ(p->AIControl->Job, Jobs::Idle);
        // The delay still reads its full 2 after a quarter of a second of play.
        EXPECT_FLOAT_EQ(p->AIControl->JobDelay, 2);
        EXPECT_LT(Vector3::Angle(p->transform()->forward(), Vector3::forward()), 0.01f);
    }
}

TEST_F(LineUp, HalfTimeMirrorsBothEndsAndTheComputerRedrawsOnlyItsLaterals) {
    CreateSquads();
    StepFor(0.25f);
    // The second set-up overwrites these positions in place, so the first-half values are copied
    // out beforehand.
    std::array<Vector3, 11> defend, attack;
    std::array<PlayerRoles, 11> computerRoles;
    for (int i = 0; i < 11; ++i) {
        defend[size_t(i)] = home->Players[size_t(i)]->DefendPosition;
        attack[size_t(i)] = home->Players[size_t(i)]->AttackPosition;
        computerRoles[size_t(i)] = away->Players[size_t(i)]->PlayerRole;
    }
    const std::vector<Player*> squad = home->Players;
    const Vector3 computerKeeperSpot = away->KeeperCenterPos;

    const int seed = 5;
    const int redraw = ComputerDraw(seed);
    // Seeds again because ComputerDraw has already used up the number that the away set-up must
    // now receive.
    engine::Random::InitState(seed);
    // Same calls as at creation, but with the create flag off and the two sides exchanged.
    home->SetupPlayers(false, +1);
    away->SetupPlayers(false, -1);

    EXPECT_EQ(home->Players, squad) << "the same footballers";
    EXPECT_EQ(home->AttackDirection, Vector3(-1, 0, 0));
    EXPECT_EQ(home->GoalCenter, Vector3(HalfLength, 0, 0));
    // Holds only after both teams have been set up, since each keeper spot depends on its own
    // team's side.
    EXPECT_EQ(home->KeeperCenterPos, -1.0f * away->KeeperCenterPos);
    EXPECT_EQ(away->KeeperCenterPos, -1.0f * computerKeeperSpot);
    // Only the laterals of this formation are expected to reach the players, which is why the
    // check below reads just Positions[i].y from it.
    const Formation redrawn = TeamControl::CreateFormation(redraw);
    for (int i = 0; i < 11; ++i) {
        Player* p = home->Players[size_t(i)];
        // An exact mirror is expected because the human's formation comes from the store, which
        // has not changed since the first half.
        EXPECT_EQ(p->DefendPosition, -1.0f * defend[size_t(i)]) << i;
        EXPECT_EQ(p->AttackPosition, -1.0f * attack[size_t(i)]) << i;
        // Unlike at creation, nobody lines up on the touch line: each player is put directly on
        // the defend position.
        EXPECT_EQ(p->transform()->position(), p->DefendPosition) << "moved to the new spot";
        EXPECT_EQ(p->PlayerState, PlayerStates::Idle);

        Player* c = away->Players[size_t(i)];
        EXPECT_EQ(c->PlayerRole, computerRoles[size_t(i)]) << "roles stay from the first half";
        // Combines the role kept from the first half with the lateral of the new draw, so the
        // result may match neither formation as a whole.
        const engine::Vector2 pair = FormationTables::DefendPair(c->PlayerRole, redrawn.Positions[size_t(i)].y);
        EXPECT_EQ(c->DefendPosition, court->GetPos(pair)) << i << ": now attacking toward +x";
    }
}

TEST_F(LineUp, MissingSquadOrderLinesUpInDataOrderWithALogLine) {
    // Three entries cannot fill eleven slots, so the stored order is given up and slot n plays
    // record n.
    store.PlayerTeamPositions = {0, 1, 2};
    // Has to exist before the squads are created, as the message is logged during their set-up.
    engine::Debug::Capture log;
    CreateSquads();
    EXPECT_TRUE(log.Contains("Squad order"));
    for (int slot = 0; slot < 11; ++slot) EXPECT_EQ(home->Players[size_t(slot)]->PlayerID, slot);
}

}  // namespace
}  // namespace FootballTest
