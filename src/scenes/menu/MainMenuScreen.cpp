// The main menu's layout: the title, the match tiles in a row, the tutorial and exit buttons,
// the sound button top left and the coin counter top right.
#include <string>

#include "competitions/LeagueControl.h"
#include "data/Content.h"
#include "data/DataStorage.h"
#include "localization/CurrentLanguage.h"
#include "localization/LocalizedText.h"
#include "menus/CoinPanel.h"
#include "menus/MainMenuUI.h"
#include "menus/UIControl.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/UiBuilder.h"
#include "presentation/LanguageFlags.h"
#include "presentation/SettingsMenuUI.h"
#include "presentation/SoundGallery.h"
#include "scenes/SettingsScreenBuilder.h"
#include "scenes/menu/MenuKit.h"
#include "scenes/menu/MenuScreens.h"

namespace Varnel::Dorvalo::MenuScreens {
namespace {

using namespace MenuKit;
using engine::Color;
using engine::SpritePainter;
using engine::UiBuilder;
using UI::MainMenuUI;

// Builds the main menu and connects its controls to one MainMenuUI, whose fields receive the
// objects it handles later. BuildMainMenu makes the screen, backdrop and titles, then passes the
// same component and root to a helper for each group of controls. BuildSettingsButton also creates
// the settings screen beside this one and links the two in both directions. The callbacks hold
// bare pointers to these components, which therefore must outlive the buttons.
constexpr Vector2 TileSize{400, 320};

// A tall card button: a picture area above, the caption and a hint below.
engine::RectTransform* Tile(const std::string& handler, engine::Transform* row, std::string_view captionId,
                            std::string_view hintId, Color top, Color bottom, std::function<void()> onClick) {
    // Each tile starts at the centre of the row, on top of the others. BuildTiles gives the menu
    // the list and the spacing needed to set them apart.
    engine::RectTransform* tile = UiBuilder::Anchored(handler, row, Center, {0, 0}, TileSize);
    // Rounded in both directions: a gradient panel slices only across, which would bend tall corners.
    const Color fill((top.r + bottom.r) / 2, (top.g + bottom.g) / 2, (top.b + bottom.b) / 2, top.a);
    UiBuilder::AddImage(tile, SpritePainter::RoundedPanel(fill, 28, Color(1, 1, 1, 0.35f), 3), Color::white(),
                        engine::Image::Type::Sliced);
    FixedLabel(captionId, tile->transform(), Bottom, {0, 92}, {TileSize.x - 30, 60}, 44, engine::TextAnchor::MiddleCenter,
               engine::FontStyle::Bold);
    // The hint is optional: an empty id creates no label at all, rather than a label looking up an
    // empty id.
    if (!hintId.empty())
        FixedLabel(hintId, tile->transform(), Bottom, {0, 44}, {TileSize.x - 30, 40}, 26, engine::TextAnchor::MiddleCenter,
                   engine::FontStyle::Normal, Colors::Muted);
    UiBuilder::AddButton(tile)->onClick.AddListener(handler, std::move(onClick));
    return tile;
}

// The icon is inset by 30 on each side of the 140-unit disc, so it is 80 units across. Both images
// are left out of raycasts, so the pointer meets the tile and its button instead.
void Emblem(engine::Transform* tile, engine::IconShape icon, Color colour) {
    engine::RectTransform* disc = UiBuilder::Anchored("Emblem", tile, Top, {0, -40}, {140, 140});
    UiBuilder::AddImage(disc, SpritePainter::Circle(Color(1, 1, 1, 0.16f), 128))->raycastTarget = false;
    engine::RectTransform* glyph = UiBuilder::Stretched("Icon", disc->transform(), 30);
    UiBuilder::AddImage(glyph, SpritePainter::Icon(icon, colour, 96))->raycastTarget = false;
}

void BuildTiles(MainMenuUI& menu, engine::Transform* screen) {
    // Three tiles of 400 and two gaps of 40 make the row 1280 wide. The gap has to agree with
    // TileSpacing, set at the end of this function.
    engine::RectTransform* row = UiBuilder::Anchored("Tiles", screen, Center, {0, -10}, {3 * TileSize.x + 80, TileSize.y});
    engine::RectTransform* friendly = Tile("BtnFriendlyMatch", row->transform(), "MAINMENU_FRIENDLY", "MAINMENU_FRIENDLY_HINT",
                                           {0.2f, 0.62f, 0.4f, 0.96f}, {0.05f, 0.3f, 0.18f, 0.96f},
                                           [m = &menu] { m->BtnFriendlyMatch(); });
    Emblem(friendly->transform(), engine::IconShape::Play, Colors::Ink);

    engine::RectTransform* daily = Tile("BtnDailyMatch", row->transform(), "MAINMENU_DAILY", "",
                                        {0.85f, 0.55f, 0.15f, 0.96f}, {0.48f, 0.22f, 0.05f, 0.96f},
                                        [m = &menu] { m->BtnDailyMatch(); });
    menu.m_DailyMatchPanel = daily->gameObject();
    // The logos start without a sprite. At 130 wide and centred on -90 and 90, they leave 50 units
    // between them for the "VS".
    menu.m_DailyMatchTeamLogos[0] = Picture("DailyTeamLogo1", daily->transform(), Top, {-90, -40}, {130, 130});
    menu.m_DailyMatchTeamLogos[1] = Picture("DailyTeamLogo2", daily->transform(), Top, {90, -40}, {130, 130});
    engine::Text* versus = FixedLabel("VS", daily->transform(), Top, {0, -80}, {60, 50}, 30,
                                      engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold, Colors::Gold);
    // The Farsi word is longer than "v": smaller, it stays clear of the flags.
    versus->gameObject()->GetComponent<Localization::LocalizedText>()->languageFontSizes = {{Localization::English, 30},
                                                                                            {Localization::Farsi, 22}};

    engine::RectTransform* tournaments = Tile("BtnTournaments", row->transform(), "MAINMENU_TOURNAMENTS",
                                              "MAINMENU_TOURNAMENTS_HINT", {0.25f, 0.35f, 0.75f, 0.96f},
                                              {0.08f, 0.1f, 0.36f, 0.96f}, [m = &menu] { m->BtnTournaments(); });
    Emblem(tournaments->transform(), engine::IconShape::Star, Colors::Gold);
    menu.m_TournamentsButton = tournaments->gameObject();
    menu.m_Tiles = {friendly, daily, tournaments};
    // The order in m_Tiles sets the order of arrival: the delays come out as 0, 0.06 and 0.12.
    for (size_t i = 0; i < menu.m_Tiles.size(); ++i) Entrance(menu.m_Tiles[i], UI::AnimationTypes::SlideIn, 0.06f * float(i));
    // This is a centre-to-centre distance, 400 + 40 = 440, not the gap alone. Two such steps plus
    // one tile width give the row's 1280.
    menu.TileSpacing = TileSize.x + 40;
}

// The button carries both sound icons, one over the other. IconButton supplies the "on" glyph, and
// the "off" glyph is added here. Neither is hidden at this point; the menu gets both objects so
// that it can choose between them.
void BuildSoundButton(MainMenuUI& menu, engine::Transform* screen) {
    engine::Button* sound = IconButton("BtnMuteMusic", screen, TopLeft, {40, -40}, 96, engine::IconShape::SoundOn,
                                       [m = &menu] { m->BtnMuteMusic(); });
    engine::Transform* button = sound->transform();
    // This relies on IconButton naming its glyph "Icon". Renaming the child there would break this
    // lookup.
    menu.m_SoundOn = button->Find("Icon")->gameObject();
    // The inset repeats IconButton's 22 percent of the size, here 96 * 0.22 = 21.12, so the two
    // glyphs cover the same area. Change both together.
    engine::RectTransform* off = UiBuilder::Stretched("IconOff", button, 96 * 0.22f);
    UiBuilder::AddImage(off, SpritePainter::Icon(engine::IconShape::SoundOff, Colors::Ink, 96))->raycastTarget = false;
    menu.m_SoundOff = off->gameObject();
    menu.m_Sound = sound->gameObject();
}

// The settings open over the main menu and come back to it; the sound icon follows what they did.
void BuildSettingsButton(MainMenuUI& menu, engine::Transform* screen, Context& c) {
    // The settings screen must exist before the button below is made, because the click lambda
    // captures its pointer.
    UI::SettingsMenuUI* settings = SettingsScreenBuilder::Build(c.screens);
    settings->OnBack = [m = &menu] { UI::UIControl::Show(m->gameObject()); };
    // No MainMenuUI method stands behind this button, so the lambda plays the click sound and
    // switches screens itself.
    TextButton("BtnSettings", screen, TopLeft, {160, -48}, {240, 80}, "SETTINGS_TITLE",
               [m = &menu, settings] {
                   SoundGallery::PlaySound("Click");
                   UI::UIControl::Switch(m->gameObject(), settings->gameObject());
               },
               ButtonLook::Secondary);
}

// The card is 230 wide and 40 from the right edge, so it reaches 270 inwards. The add button at
// 280 therefore leaves a gap of 10, and widening the card means moving the button too.
void BuildCoins(MainMenuUI& menu, engine::Transform* screen) {
    engine::RectTransform* card = Card("CoinPanel", screen, TopRight, {-40, -48}, {230, 80}, Color(0, 0, 0, 0.45f));
    engine::RectTransform* coin = UiBuilder::Anchored("CoinIcon", card->transform(), Left, {14, 0}, {56, 56});
    UiBuilder::AddImage(coin, SpritePainter::Circle(Colors::Gold, 96))->raycastTarget = false;
    UiBuilder::AddImage(UiBuilder::Stretched("Star", coin->transform(), 12),
                        SpritePainter::Icon(engine::IconShape::Star, Color(0.6f, 0.4f, 0.05f, 1), 64))
        ->raycastTarget = false;
    auto* counter = card->gameObject()->AddComponent<UI::CoinPanel>();
    // The counter takes the storage from the menu as it stands now, so the menu must already have
    // it when this helper runs.
    counter->m_DataStorage = menu.m_DataStorage;
    // The coin ends at 14 + 56 = 70 and the number starts at 84. Its 130-unit box ends at 214,
    // inside the 230-unit card.
    counter->m_Text = Label("CoinText", card->transform(), Left, {84, 0}, {130, 60}, 40, engine::TextAnchor::MiddleLeft,
                            engine::FontStyle::Bold, Colors::Gold);
    engine::Button* add = IconButton("BtnAddCoin", screen, TopRight, {-280, -48}, 80, engine::IconShape::Plus,
                                     [m = &menu] { m->BtnAddCoin(); });
    menu.m_AddCoinButton = add->gameObject();
}

// The current language's flag on a round button beside the settings button, its name under it.
void BuildLanguageButton(MainMenuUI& menu, engine::Transform* screen) {
    // The settings button spans 160 to 400 from the left, so 420 leaves 20 units. The offset of 40
    // with a height of 96 puts the middle at 88, level with the settings button at 48 + 80 / 2.
    engine::RectTransform* element = UiBuilder::Anchored("BtnChangeLanguage", screen, TopLeft, {420, -40}, {96, 96});
    UiBuilder::AddImage(element, SpritePainter::Circle(Color(0.12f, 0.16f, 0.26f, 0.95f), 128));
    // Farsi comes first and English second. Code that picks from m_FlagIcons by index depends on
    // this order.
    menu.m_FlagIcons = {LanguageFlags::Flag(Localization::Farsi), LanguageFlags::Flag(Localization::English)};
    menu.m_Flag = Picture("Flag", element->transform(), Center, {0, 0}, {60, 40});
    FixedLabel("Language.Name", element->transform(), Bottom, {0, -24}, {160, 34}, 24, engine::TextAnchor::MiddleCenter,
               engine::FontStyle::Normal, Colors::Muted);
    UiBuilder::AddButton(element)->onClick.AddListener("BtnChangeLanguage", [m = &menu] { m->BtnChangeLanguage(); });
}

}  // namespace

void BuildMainMenu(Context& c) {
    auto* menu = ScreenWith<MainMenuUI>("MainMenuUI", c.screens, c.ui.m_MainMenuUI, true);
    menu->m_LeagueControl = &::LeagueControl::Main();
    engine::Transform* root = menu->transform();
    Backdrop(root);
    FixedLabel("MAINMENU_TITLE", root, Top, {0, -90}, {1000, 140}, 100, engine::TextAnchor::MiddleCenter,
               engine::FontStyle::Bold, Colors::Gold);
    FixedLabel("MAINMENU_SUBTITLE", root, Top, {0, -228}, {600, 50}, 34, engine::TextAnchor::MiddleCenter,
               engine::FontStyle::Normal, Colors::Muted);
    BuildTiles(*menu, root);
    // The two bottom buttons are 300 wide and centred on -170 and 170, which leaves 40 between
    // them. Only the tutorial button's object is kept for the menu; exit is reached through its
    // callback alone.
    menu->m_TutorialButton = TextButton("BtnTutorial", root, Bottom, {-170, 90}, {300, 84}, "MAINMENU_TUTORIAL",
                                        [menu] { menu->BtnTutorial(); }, ButtonLook::Secondary)
                                 ->gameObject();
    TextButton("BtnExit", root, Bottom, {170, 90}, {300, 84}, "EXIT", [menu] { menu->BtnExit(); },
               ButtonLook::Danger);
    BuildSoundButton(*menu, root);
    BuildSettingsButton(*menu, root, c);
    BuildLanguageButton(*menu, root);
    BuildCoins(*menu, root);
}

}  // namespace Varnel::Dorvalo::MenuScreens
