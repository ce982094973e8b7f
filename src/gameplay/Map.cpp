// Minimap dots for the footballers and the ball.
#include "gameplay/Map.h"

#include "gameplay/Ball.h"
#include "gameplay/GameControl.h"
#include "gameplay/Player.h"
#include "gameplay/TeamControl.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"

namespace Varnel::Dorvalo::Gameplay {

namespace {
constexpr int SquadSize = 11;
constexpr float PitchHalfLength = 80.0f, MapHalfWidth = 175.0f;
constexpr float PitchHalfWidth = 40.0f, MapHalfHeight = 100.0f;

// Slot i of the team drives dots[i], so dots must point at SquadSize consecutive non-null nodes,
// and the team needs a footballer in each slot.
void PlaceDots(const TeamControl& team, engine::Transform* const* dots) {
    for (int slot = 0; slot < SquadSize; ++slot) {
        engine::Vector2 at = Map::ToMapPosition(team.Players[size_t(slot)]->transform()->position());
        dots[slot]->localPosition = {at.x, at.y, 0};
    }
}
}  // namespace

engine::Vector2 Map::ToMapPosition(engine::Vector3 p) {
    // The pitch centre lands on the map's origin, and x = 40, z = -20 becomes (87.5, -50). Nothing
    // is clamped, so a position beyond the half length or half width falls outside the map's half
    // size.
    return {p.x / PitchHalfLength * MapHalfWidth, p.z / PitchHalfWidth * MapHalfHeight};
}

void Map::Update() {
    if (engine::Application::isUnwatched) return;  // a picture, nothing reads the dots back
    const GameControl* match = GameControl::GeneralGameControl;
    PlaceDots(*match->Team1, &PlayerPoints[0]);
    // Starts at dot 11, right after the eleven that team 1 fills.
    PlaceDots(*match->Team2, &PlayerPoints[SquadSize]);
    engine::Vector2 ball = ToMapPosition(Ball::MainBall->transform()->position());
    BallPoint->localPosition = {ball.x, ball.y, 0};
}

}  // namespace Varnel::Dorvalo::Gameplay
