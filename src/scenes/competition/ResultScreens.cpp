// The competition reward screen and the elimination screen.
#include "competitions/CupRewardMenuUI.h"
#include "competitions/LeagueControl.h"
#include "competitions/OrvantaLeagueEliminateMenuUI.h"
#include "data/Content.h"
#include "data/DataStorage.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/SpritePainter.h"
#include "platform/gui/UiBuilder.h"
#include "presentation/ScreenTexts.h"
#include "scenes/ResultScreenKit.h"
#include "scenes/competition/CompetitionScreens.h"

namespace Varnel::Dorvalo::CompetitionScreens {
namespace {
using engine::Color;
using engine::SpritePainter;
using engine::TextAnchor;
using engine::UiBuilder;
namespace Kit = ResultScreenKit;
namespace Texts = UI::ScreenTexts;

// The backdrops by competition: Orvanta, Persian, Premier, LaLiga.
constexpr Color BackdropTops[4] = {{0.25f, 0.15f, 0.55f, 1}, {0.06f, 0.45f, 0.27f, 1}, {0.4f, 0.08f, 0.45f, 1},
                                   {0.75f, 0.24f, 0.1f, 1}};

// Has the same place and size as Cup, so the two would overlap if shown together. BuildReward
// hands both to the reward component and hides neither.
engine::GameObject* OrvantaTrophy(engine::Transform* parent) {
    engine::RectTransform* trophy = UiBuilder::Anchored("OrvantaTrophy", parent, Kit::Middle, {0, 110}, {220, 220});
    UiBuilder::AddImage(trophy, SpritePainter::Icon(engine::IconShape::Star, Kit::Gold, 128));
    return trophy->gameObject();
}

// The domestic cup: bowl, stem and foot.
engine::GameObject* Cup(engine::Transform* parent) {
    // The root has no image of its own; it groups the three parts so that the cup can be shown,
    // hidden or moved through one object.
    engine::RectTransform* cup = UiBuilder::Anchored("Cup", parent, Kit::Middle, {0, 110}, {220, 220});
    const auto part = [&](const char* name, engine::Vector2 at, engine::Vector2 size, std::shared_ptr<engine::Sprite> sprite) {
        UiBuilder::AddImage(UiBuilder::Anchored(name, cup->transform(), Kit::Middle, at, size), std::move(sprite),
                            Color::white(), engine::Image::Type::Sliced);
    };
    // The parts overlap so that no gap shows: the bowl reaches down to -40 and the stem starts at
    // -25, then the stem ends at -95 where the foot already began at -81. Changing one size means
    // checking its neighbour.
    part("Bowl", {0, 35}, {150, 150}, SpritePainter::Circle(Kit::Gold, 128));
    part("Stem", {0, -60}, {34, 70}, SpritePainter::RoundedPanel(Kit::Gold, 6));
    part("Foot", {0, -95}, {120, 28}, SpritePainter::RoundedPanel(Kit::Gold, 10));
    return cup->gameObject();
}
}  // namespace

// The page's children are drawn in the order they are made, so the background has to come first
// and the title, trophies and coins after it.
void BuildReward(engine::Transform* screens, Panels& p) {
    engine::GameObject* page = Kit::Screen(screens, "CupRewardMenuUI");
    p.m_CupRewardMenuUI = page;
    auto* reward = page->AddComponent<UI::CupRewardMenuUI>();
    reward->m_Contents = &ScriptableObjects::Content::Main();
    reward->m_DataStorage = &ScriptableObjects::DataStorage::Main();
    reward->m_LeagueControl = &LeagueControl::Main();
    // All four backdrops are painted up front, each fading from its own top colour into the same
    // near-black. An index means the same competition here as in BackdropTops.
    for (int i = 0; i < 4; ++i)
        reward->m_Backgrounds[size_t(i)] = SpritePainter::GradientPanel(BackdropTops[i], {0.02f, 0.03f, 0.06f, 1}, 0);
    // Starts on backdrop 0; the image pointer is kept so that the component can swap in another.
    reward->m_BackgroundField = UiBuilder::AddImage(UiBuilder::Stretched("BackgroundField", page->transform()),
                                                    reward->m_Backgrounds[0], Color::white(), engine::Image::Type::Sliced);
    Kit::Title(page->transform(), "REWARD_TITLE");
    reward->m_OrvantaLeague = OrvantaTrophy(page->transform());
    reward->m_Cup = Cup(page->transform());
    Texts::Label(page->transform(), "REWARD_BODY", Kit::Middle, {0, -70}, {900, 60}, 38);
    engine::Transform* coins = Kit::Card(page->transform(), "RewardCoins", {0, -170}, {320, 100}, {0, 0, 0, 0.35f});
    // The coin spans -112 to -48 and the amount's box starts at -40, so a larger coin would run
    // into the figure.
    Kit::Coin(coins, {-80, 0}, 64);
    // The figure comes from the screen texts and not from the reward data, so it does not follow a
    // change in the coins granted.
    Texts::Label(coins, "REWARD_AMOUNT", Kit::Middle, {40, 0}, {160, 90}, 52, TextAnchor::MiddleCenter, Kit::Gold,
                 engine::FontStyle::Bold);
    Kit::TextButton(page->transform(), "BtnContinue", "REWARD_TAKE", {0, -300}, [reward] { reward->BtnContinue(); });
}

// Returns the screen instead of recording it in Panels, because its callers keep it in different
// places.
engine::GameObject* BuildElimination(engine::Transform* parent) {
    engine::GameObject* screen = Kit::Screen(parent, "OrvantaLeagueEliminateMenuUI");
    // Made before the card so that it dims what lies behind and not the card.
    Kit::Veil(screen->transform());
    engine::Transform* card = Kit::Card(screen->transform(), "EliminatedCard", {0, 0}, {1000, 520});
    Kit::Title(card, "ELIMINATED_TITLE");
    Texts::Label(card, "ELIMINATED_BODY", Kit::Middle, {0, 20}, {860, 160}, 36);
    // Sits on the full screen and not on the card, although the exit button that calls it is
    // inside the card.
    auto* eliminated = screen->AddComponent<UI::OrvantaLeagueEliminateMenuUI>();
    eliminated->m_Contents = &ScriptableObjects::Content::Main();
    eliminated->m_DataStorage = &ScriptableObjects::DataStorage::Main();
    eliminated->m_LeagueControl = &LeagueControl::Main();
    Kit::TextButton(card, "BtnExit", "EXIT", {0, -180}, [eliminated] { eliminated->BtnExit(); });
    return screen;
}

}  // namespace Varnel::Dorvalo::CompetitionScreens
