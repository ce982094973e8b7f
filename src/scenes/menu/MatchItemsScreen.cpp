// The match items screen's layout: the two teams with their kit buttons across the top, then
// three item cards (ball, pitch, match length) with their arrows, Back and Next below.
#include <string>

#include "data/Content.h"
#include "data/DataStorage.h"
#include "menus/MatchItemsMenuUI.h"
#include "menus/UIControl.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/UiBuilder.h"
#include "scenes/menu/MenuKit.h"
#include "scenes/menu/MenuScreens.h"

namespace Varnel::Dorvalo::MenuScreens {
namespace {

using namespace MenuKit;
using engine::Color;
using engine::SpritePainter;
using engine::UiBuilder;
using UI::MatchItemsMenuUI;

constexpr Vector2 ItemCard{400, 310};

// Rounded both ways (a gradient panel slices only across, which would bend these tall corners).
std::shared_ptr<engine::Sprite> Panel(Color top, Color bottom) {
    const Color fill((top.r + bottom.r) / 2, (top.g + bottom.g) / 2, (top.b + bottom.b) / 2, top.a);
    return SpritePainter::RoundedPanel(fill, 22, Color(1, 1, 1, 0.2f), 2);
}

// Team-logos backgrounds: friendly, Orvanta League, Persian league, daily match.
std::vector<std::shared_ptr<engine::Sprite>> TeamBackgrounds() {
    return {Panel({0.12f, 0.3f, 0.22f, 0.92f}, {0.04f, 0.12f, 0.1f, 0.92f}),
            Panel({0.26f, 0.16f, 0.52f, 0.92f}, {0.08f, 0.05f, 0.22f, 0.92f}),
            Panel({0.08f, 0.42f, 0.28f, 0.92f}, {0.02f, 0.18f, 0.12f, 0.92f}),
            Panel({0.6f, 0.36f, 0.08f, 0.92f}, {0.26f, 0.12f, 0.03f, 0.92f})};
}

// Item-card backgrounds: friendly and daily, Orvanta League, Persian league, Premier League, LaLiga.
std::vector<std::shared_ptr<engine::Sprite>> FieldBackgrounds() {
    return {Panel({0.1f, 0.16f, 0.26f, 0.92f}, {0.05f, 0.08f, 0.14f, 0.92f}),
            Panel({0.2f, 0.13f, 0.4f, 0.92f}, {0.07f, 0.04f, 0.17f, 0.92f}),
            Panel({0.07f, 0.32f, 0.22f, 0.92f}, {0.02f, 0.14f, 0.1f, 0.92f}),
            Panel({0.32f, 0.07f, 0.38f, 0.92f}, {0.14f, 0.02f, 0.18f, 0.92f}),
            Panel({0.62f, 0.2f, 0.1f, 0.92f}, {0.3f, 0.07f, 0.04f, 0.92f})};
}

// A disc in the kit's colour, ringed in white; the screen colours it.
engine::Button* KitButton(const char* handler, engine::Transform* parent, Vector2 position, std::function<void()> onClick) {
    engine::RectTransform* kit = UiBuilder::Anchored(handler, parent, Center, position, {72, 72});
    UiBuilder::AddImage(kit, SpritePainter::Circle(Color::white(), 128));
    UiBuilder::AddImage(UiBuilder::Stretched("Ring", kit->transform()), SpritePainter::Ring(Colors::Ink, 128, 8))
        ->raycastTarget = false;
    engine::Button* button = UiBuilder::AddButton(kit);
    button->onClick.AddListener(handler, std::move(onClick));
    FixedLabel("ITEMS_KIT", kit->transform(), Bottom, {0, -34}, {160, 34}, 24, engine::TextAnchor::MiddleCenter,
               engine::FontStyle::Normal, Colors::Muted);
    return button;
}

void BuildTeams(MatchItemsMenuUI& items, engine::Transform* root) {
    engine::RectTransform* band = UiBuilder::Anchored("TeamLogosBackground", root, Top, {0, -175}, {1180, 190});
    items.m_Backgrounds = TeamBackgrounds();
    items.m_TeamLogosBackground = UiBuilder::AddImage(band, items.m_Backgrounds[0], Color::white(), engine::Image::Type::Sliced);
    // The band's contents sit beside it, so hiding the band (the national leagues) keeps them.
    engine::RectTransform* teams = UiBuilder::Anchored("Teams", root, Top, {0, -175}, {1180, 190});
    engine::Transform* t = teams->transform();
    items.TeamLogos[0] = Picture("TeamLogo1", t, Center, {-440, 0}, {140, 140});
    items.TeamLogos[1] = Picture("TeamLogo2", t, Center, {440, 0}, {140, 140});
    // Long club names ("Eintracht Kaltenborn") take two lines rather than running over the badge.
    items.PlayerTeamTitle = Label("PlayerTeamTitle", t, Center, {-210, 48}, {300, 84}, 32, engine::TextAnchor::MiddleCenter,
                                  engine::FontStyle::Bold);
    items.OpponentTeamTitle = Label("OpponentTeamTitle", t, Center, {210, 48}, {300, 84}, 32,
                                    engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
    items.PlayerTeamTitle->wordWrap = items.OpponentTeamTitle->wordWrap = true;
    FixedLabel("VS", t, Center, {0, 30}, {100, 60}, 44, engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold,
               Colors::Gold);
    items.m_FirstTeamKit = KitButton("BtnFirstTeamKit", t, {-200, -30}, [i = &items] { i->BtnFirstTeamKit(); });
    items.m_SecondTeamKit = KitButton("BtnSecondTeamKit", t, {200, -30}, [i = &items] { i->BtnSecondTeamKit(); });
    engine::RectTransform* cup = UiBuilder::Anchored("m_Cup", t, TopLeft, {20, -16}, {56, 56});
    UiBuilder::AddImage(cup, SpritePainter::Icon(engine::IconShape::Star, Colors::Gold, 96))->raycastTarget = false;
    items.m_Cup = cup->gameObject();
    engine::RectTransform* orvanta = UiBuilder::Anchored("m_OrvantaLeague", t, TopRight, {-20, -16}, {56, 56});
    UiBuilder::AddImage(orvanta, SpritePainter::Icon(engine::IconShape::Star, Color(0.75f, 0.6f, 1, 1), 96))->raycastTarget = false;
    items.m_OrvantaLeague = orvanta->gameObject();
    // Above the band: inside it the words would sit on the club names and the "v".
    items.m_DailyMatchTitle = FixedLabel("MAINMENU_DAILY", t, Top, {0, 38}, {400, 44}, 32, engine::TextAnchor::MiddleCenter,
                                         engine::FontStyle::Bold, Colors::Gold)
                                  ->gameObject();
}

// An item card with its heading and the two arrows that step its value.
engine::Transform* ItemCardWithArrows(MatchItemsMenuUI& items, const char* name, std::string_view headingId, float x,
                                      const char* previous, const char* next, engine::Button*& previousButton,
                                      engine::Button*& nextButton) {
    engine::RectTransform* card = UiBuilder::Anchored(name, items.m_BackgroundField->transform(), Center, {x, 0}, ItemCard);
    UiBuilder::AddImage(card, SpritePainter::RoundedPanel(Color(0, 0, 0, 0.28f), 22, Color(1, 1, 1, 0.16f), 2),
                        Color::white(), engine::Image::Type::Sliced);
    FixedLabel(headingId, card->transform(), Top, {0, -36}, {360, 50}, 34, engine::TextAnchor::MiddleCenter,
               engine::FontStyle::Bold, Colors::Muted);
    // The arrows' handlers are attached by the screen on its first frame.
    const auto arrow = [&](const char* handler, Vector2 anchor, float dx, engine::IconShape icon) {
        return IconButton(handler, card->transform(), anchor, {dx, -20}, 76, icon, nullptr);
    };
    previousButton = arrow(previous, Left, 14, engine::IconShape::ArrowLeft);
    nextButton = arrow(next, Right, -14, engine::IconShape::ArrowRight);
    return card->transform();
}

void BuildItems(MatchItemsMenuUI& items, engine::Transform* root) {
    engine::RectTransform* field = UiBuilder::Anchored("BackgroundField", root, Center, {0, -95}, {1320, 360});
    items.m_FieldBackgrounds = FieldBackgrounds();
    items.m_BackgroundField = UiBuilder::AddImage(field, items.m_FieldBackgrounds[0], Color::white(), engine::Image::Type::Sliced);
    engine::Transform* ball = ItemCardWithArrows(items, "BallCard", "ITEMS_BALL", -430, "PreBall", "NextBall",
                                                 items.m_PreBall, items.m_NextBall);
    items.m_Ball = Picture("m_Ball", ball, Center, {0, -20}, {170, 170});
    engine::Transform* pitch = ItemCardWithArrows(items, "PitchCard", "ITEMS_PITCH", 0, "PreField", "NextField",
                                                  items.m_PreField, items.m_NextField);
    items.m_Field = Picture("m_Field", pitch, Center, {0, -20}, {210, 140});
    engine::Transform* length = ItemCardWithArrows(items, "LengthCard", "ITEMS_LENGTH", 430, "DecTime", "IncTime",
                                                   items.m_DecTime, items.m_IncTime);
    items.m_MatchTime = Label("m_MatchTime", length, Center, {0, -20}, {200, 80}, 50, engine::TextAnchor::MiddleCenter,
                              engine::FontStyle::Bold, Colors::Gold);
}

}  // namespace

void BuildMatchItems(Context& c) {
    auto* items = ScreenWith<MatchItemsMenuUI>("MatchItemsMenuUI", c.screens, c.ui.m_MatchItemsMenuUI);
    engine::Transform* root = items->transform();
    Backdrop(root);
    Title(root, "ITEMS_TITLE");
    BuildTeams(*items, root);
    BuildItems(*items, root);
    BackAndNext(root, [items] { items->BtnBack(); }, [items] { items->BtnNext(); });
}

}  // namespace Varnel::Dorvalo::MenuScreens
