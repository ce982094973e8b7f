// The HUD's layout, in canvas units of a 900-high canvas, described left to right: the score bar
// sits top left, the card and the pause button top right, clear of the touch joystick at the
// bottom corners. In Farsi the canvas mirrors the whole layout (team 1 reads first, on the right).
#include "scenes/MatchHudBuilder.h"

#include <memory>
#include <string>

#include "data/DataStorage.h"
#include "data/Content.h"
#include "gameplay/Court.h"
#include "gameplay/GameControl.h"
#include "gameplay/Map.h"
#include "localization/LocalizedLabels.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/SpritePainter.h"
#include "platform/gui/Text.h"
#include "platform/gui/UiBuilder.h"
#include "presentation/GeneralHelper.h"
#include "presentation/MatchUI.h"

namespace Varnel::Dorvalo {
namespace {

using engine::Color;
using engine::Image;
using engine::RectTransform;
using engine::SpritePainter;
using engine::TextAnchor;
using engine::UiBuilder;
using engine::Vector2;

constexpr Vector2 TopLeft{0, 1};
constexpr Vector2 TopRight{1, 1};
constexpr Vector2 MiddleLeft{0, 0.5f};
constexpr Vector2 MiddleRight{1, 0.5f};
constexpr float Margin = 22;
constexpr float BarHeight = 84;
constexpr float MinimapScale = 0.72f;  // canvas units per map unit
constexpr float MinimapDot = 20;       // in map units

const Color Ink(1, 1, 1, 1);
const Color Gold(0.95f, 0.78f, 0.3f, 1);

}  // namespace

// Friendly and daily, Orvanta League, Persian league, Premier League, LaLiga.
std::vector<std::shared_ptr<engine::Sprite>> MatchHudBuilder::ScoreBarThemes() {
    struct Theme {
        Color top, bottom, border;
    };
    const Theme themes[] = {
        {{0.2f, 0.25f, 0.34f, 0.94f}, {0.07f, 0.09f, 0.14f, 0.94f}, {1, 1, 1, 0.35f}},
        {{0.22f, 0.14f, 0.5f, 0.94f}, {0.08f, 0.05f, 0.22f, 0.94f}, Gold},
        {{0.06f, 0.45f, 0.27f, 0.94f}, {0.02f, 0.2f, 0.12f, 0.94f}, {0.9f, 0.95f, 0.9f, 0.7f}},
        {{0.36f, 0.06f, 0.42f, 0.94f}, {0.16f, 0.02f, 0.2f, 0.94f}, {0.2f, 0.95f, 0.65f, 0.9f}},
        {{0.78f, 0.24f, 0.1f, 0.94f}, {0.4f, 0.08f, 0.05f, 0.94f}, {1, 0.82f, 0.25f, 0.9f}},
    };
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    for (const Theme& t : themes) sprites.push_back(SpritePainter::GradientPanel(t.top, t.bottom, 18, t.border, 2));
    return sprites;
}

namespace {

engine::Text* ShadowedText(RectTransform* element, int size, TextAnchor alignment, engine::FontStyle style) {
    engine::Text* text = UiBuilder::AddText(element, "", size, alignment, Ink, style);
    text->shadow = true;
    text->wordWrap = false;
    return text;
}

void BuildScoreBar(UI::MatchUI& ui, engine::Transform* screen) {
    RectTransform* bar = UiBuilder::Anchored("ScoreBar", screen, TopLeft, {Margin, -Margin}, {452, BarHeight});
    ui.m_ScoreBars = MatchHudBuilder::ScoreBarThemes();
    ui.m_ScoreBar = UiBuilder::AddImage(bar, ui.m_ScoreBars[0], Color::white(), Image::Type::Sliced);

    const auto flag = [&](const char* name, float x) {
        Image* image = UiBuilder::AddImage(UiBuilder::Anchored(name, bar->transform(), MiddleLeft, {x, 0}, {66, 66}), nullptr);
        image->preserveAspect = true;
        return image;
    };
    const auto score = [&](const char* name, float x) {
        return ShadowedText(UiBuilder::Anchored(name, bar->transform(), MiddleLeft, {x, 0}, {58, 70}), 46,
                            TextAnchor::MiddleCenter, engine::FontStyle::Bold);
    };
    ui.TeamLogo1 = flag("TeamLogo1", 10);
    ui.TeamScores[0] = score("TeamScore1", 78);
    ShadowedText(UiBuilder::Anchored("ScoreDash", bar->transform(), MiddleLeft, {136, 0}, {20, 70}), 40,
                 TextAnchor::MiddleCenter, engine::FontStyle::Bold)->text = "-";
    ui.TeamScores[1] = score("TeamScore2", 156);
    ui.TeamLogo2 = flag("TeamLogo2", 218);

    RectTransform* clockBack = UiBuilder::Anchored("ClockBack", bar->transform(), MiddleRight, {-10, 0}, {150, 62});
    UiBuilder::AddImage(clockBack, SpritePainter::RoundedPanel(Color(0, 0, 0, 0.42f), 12), Color::white(), Image::Type::Sliced);
    ui.MatchTime = ShadowedText(UiBuilder::Stretched("MatchTime", clockBack->transform()), 34, TextAnchor::MiddleCenter,
                                engine::FontStyle::Bold);
    ui.MatchTime->text = "00 : 00";
}

// The picture starts the card and the name is aligned to it; both follow the reading side.
void BuildPlayerCard(UI::MatchUI& ui, engine::Transform* screen) {
    RectTransform* card = UiBuilder::Anchored("PlayerPanel", screen, TopRight, {-(Margin + 84 + 14), -Margin}, {372, BarHeight});
    ui.PlayerPanel = UiBuilder::AddImage(card, SpritePainter::RoundedPanel(Color(0.04f, 0.06f, 0.1f, 0.78f), 18,
                                                                           Color(1, 1, 1, 0.25f), 2),
                                         Color::white(), Image::Type::Sliced);
    RectTransform* back = UiBuilder::Anchored("PlayerImageBack", card->transform(), MiddleLeft, {8, 0}, {70, 70});
    UiBuilder::AddImage(back, SpritePainter::Circle(Color(1, 1, 1, 0.85f), 128));
    RectTransform* picture = UiBuilder::Stretched("PlayerImage", back->transform(), 3);
    ui.PlayerImage = UiBuilder::AddImage(picture, nullptr);
    ui.PlayerImage->preserveAspect = true;

    RectTransform* name = UiBuilder::Anchored("PlayerName", card->transform(), MiddleLeft, {90, 12}, {270, 40});
    ui.PlayerName = ShadowedText(name, 28, TextAnchor::MiddleLeft, engine::FontStyle::Bold);
    Localization::LocalizedLabels::Follow(ui.PlayerName);

    RectTransform* track = UiBuilder::Anchored("PowerBarBack", card->transform(), MiddleLeft, {90, -20}, {262, 16});
    UiBuilder::AddImage(track, SpritePainter::RoundedPanel(Color(0, 0, 0, 0.55f), 8), Color::white(), Image::Type::Sliced);
    RectTransform* fill = UiBuilder::Stretched("PlayerPowerBar", track->transform(), 2);
    ui.PlayerPowerBar = UiBuilder::AddImage(fill, SpritePainter::GradientPanel(Color(0.55f, 1, 0.35f, 1), Color(0.1f, 0.7f, 0.2f, 1), 6),
                                            Color::white(), Image::Type::Filled);
    ui.PlayerPowerBar->fillMethod = engine::FillMethod::Horizontal;
    ui.PlayerPowerBar->fillOrigin = 0;  // from the reading side
}

engine::Button* RoundButton(const char* name, engine::Transform* parent, Vector2 anchor, Vector2 position, float size,
                            engine::IconShape icon) {
    RectTransform* element = UiBuilder::Anchored(name, parent, anchor, position, {size, size});
    UiBuilder::AddImage(element, SpritePainter::Circle(Color(0.04f, 0.06f, 0.1f, 0.78f), 128));
    RectTransform* glyph = UiBuilder::Stretched("Icon", element->transform(), size * 0.18f);
    UiBuilder::AddImage(glyph, SpritePainter::Icon(icon, Ink, 96))->raycastTarget = false;
    engine::Button* button = UiBuilder::AddButton(element);
    button->navigable = false;  // in play the arrows move the footballer
    return button;
}

void BuildPauseButton(UI::MatchUI& ui, engine::Transform* screen) {
    engine::Button* pause = RoundButton("BtnPause", screen, TopRight, {-Margin, -Margin}, 84, engine::IconShape::Pause);
    pause->onClick.AddListener("BtnPause", [ui = &ui] { ui->BtnPause(); });
}

// The shirt colour of a side's chosen kit, white when the catalogue has none.
Color ShirtColour(int teamId, int kit) {
    const auto& teams = ScriptableObjects::Content::Main().m_Teams;
    if (teamId < 0 || size_t(teamId) >= teams.size()) return Color::white();
    const auto& kits = teams[size_t(teamId)].OutfitMaterial;
    return kit >= 0 && size_t(kit) < kits.size() ? GeneralHelper::ToColor(kits[size_t(kit)].Shirt) : Color::white();
}

// The minimap at the top centre, between the score bar and the card, clear of the play: the pitch drawn to the map's own scale (pitch metres
// to map units as Map maps them), a dot per footballer in his shirt colour and one for the ball.
void BuildMinimap(const ScriptableObjects::DataStorage& store, engine::Transform* screen, Vector2 pitchHalf) {
    const Vector2 half = Gameplay::Map::ToMapPosition({pitchHalf.x, 0, pitchHalf.y});
    RectTransform* map = UiBuilder::Anchored("Map", screen, {0.5f, 1}, {0, -Margin}, 2 * half * MinimapScale);
    map->keepLeftToRight = true;  // the pitch runs as the camera sees it in either language
    UiBuilder::AddImage(map, SpritePainter::RoundedPanel(Color(0.08f, 0.3f, 0.12f, 0.7f), 6, Color(1, 1, 1, 0.6f), 2),
                        Color::white(), Image::Type::Sliced);
    RectTransform* halfway = UiBuilder::Anchored("HalfwayLine", map->transform(), {0.5f, 0.5f}, {0, 0}, {2, 2 * half.y * MinimapScale});
    UiBuilder::AddImage(halfway, SpritePainter::White(), Color(1, 1, 1, 0.5f));
    // Dots sit on a centre node scaled to the map, so Map can place them in its own units.
    RectTransform* pitch = UiBuilder::Anchored("MapPitch", map->transform(), {0.5f, 0.5f}, {0, 0}, {0, 0});
    pitch->transform()->localScale = {MinimapScale, MinimapScale, 1};
    auto* component = map->gameObject()->AddComponent<Gameplay::Map>();
    const Color sides[2] = {ShirtColour(store.Team1ID, store.Team1Kit), ShirtColour(store.Team2ID, store.Team2Kit)};
    const auto dot = [&](const std::string& name, Color colour, float size) {
        RectTransform* d = UiBuilder::Anchored(name, pitch->transform(), {0.5f, 0.5f}, {0, 0}, {size, size});
        UiBuilder::AddImage(d, SpritePainter::Circle(Color(0.05f, 0.05f, 0.08f, 1), 64));
        UiBuilder::AddImage(UiBuilder::Stretched("Fill", d->transform(), size * 0.18f), SpritePainter::Circle(colour, 64));
        return d->transform();
    };
    for (int i = 0; i < Gameplay::Map::PointCount; ++i)
        component->PlayerPoints[size_t(i)] = dot("PlayerPoint" + std::to_string(i), sides[i < 11 ? 0 : 1], MinimapDot);
    component->BallPoint = dot("BallPoint", Color::white(), MinimapDot * 0.8f);
}

// Shown only by builds that want them; hidden in the game.
void BuildTestButtons(UI::MatchUI& ui, engine::Transform* screen) {
    RectTransform* panel = UiBuilder::Anchored("TestButtons", screen, {0.5f, 1}, {0, -Margin}, {520, 56});
    panel->gameObject()->SetActive(false);
    struct Action {
        const char* name;
        const char* textId;
        void (UI::MatchUI::*handler)();
    };
    const Action actions[] = {{"BtnTestWin", "Match.Win", &UI::MatchUI::BtnTestWin},
                              {"BtnTestLose", "Match.Lose", &UI::MatchUI::BtnTestLose},
                              {"BtnTestTie", "Match.Tie", &UI::MatchUI::BtnTestTie},
                              {"BtnTestEnd", "Match.End", &UI::MatchUI::BtnTestEnd}};
    float x = 0;
    for (const Action& a : actions) {
        RectTransform* element = UiBuilder::Anchored(a.name, panel->transform(), MiddleLeft, {x, 0}, {122, 56});
        UiBuilder::AddImage(element, SpritePainter::RoundedPanel(Color(0.12f, 0.32f, 0.62f, 0.95f), 12), Color::white(),
                            Image::Type::Sliced);
        Localization::LocalizedLabels::Add(UiBuilder::Stretched("Label", element->transform()), a.textId, 26)->raycastTarget = false;
        engine::Button* button = UiBuilder::AddButton(element);
        button->navigable = false;
        button->onClick.AddListener(a.name, [ui = &ui, handler = a.handler] { (ui->*handler)(); });
        x += 132;
    }
}

}  // namespace

void MatchHudBuilder::BuildMatchHud(Gameplay::GameControl& match) {
    engine::GameObject* screen = match.m_MatchUI;
    auto* ui = screen->GetComponent<UI::MatchUI>();
    ui->m_DataStorage = match.m_DataStorage;
    ui->canv = screen->transform()->parent()->gameObject()->GetComponent<engine::Canvas>();
    BuildScoreBar(*ui, screen->transform());
    BuildPlayerCard(*ui, screen->transform());
    BuildPauseButton(*ui, screen->transform());
    BuildTestButtons(*ui, screen->transform());
    // The pitch is built first; its component wakes with the scene, so it is looked up by name.
    const engine::GameObject* pitch = engine::GameObject::Find("Court");
    if (const auto* court = pitch ? pitch->GetComponent<Gameplay::Court>() : nullptr)
        BuildMinimap(*match.m_DataStorage, screen->transform(), {court->FieldSize.x, court->FieldSize.z});
}

}  // namespace Varnel::Dorvalo
