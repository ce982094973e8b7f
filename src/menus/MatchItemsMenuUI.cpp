// Match items: choices, their ranges, and what the screen shows for them.
#include "menus/MatchItemsMenuUI.h"

#include <algorithm>
#include <string>

#include "data/Content.h"
#include "data/DataStorage.h"
#include "data/MatchTypes.h"
#include "localization/CurrentLanguage.h"
#include "menus/UIControl.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "presentation/GeneralHelper.h"
#include "presentation/ItemIcons.h"
#include "presentation/SoundGallery.h"

namespace Varnel::Dorvalo::UI {
namespace {

using ScriptableObjects::DataStorage;
using ScriptableObjects::Team;

// Lets the player choose ball, pitch, match length and kits, and keeps the screen in step with the
// progress store. Handlers change the store, and Update compares a snapshot of it with the one
// last drawn and calls Refresh when they differ. That way changes made elsewhere, including a
// language switch, are redrawn too. Start has to load the store and attach the arrows before the
// first refresh. Team, ball and pitch numbers are used directly as indices, so they must be valid
// in the content lists.
void SetShown(engine::GameObject* object, bool shown) {
    // An object already in the wanted state is left alone, so a refresh does not activate it
    // again.
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

void SetShown(engine::Button* button, bool shown) {
    if (button) SetShown(button->gameObject(), shown);
}

// Steps `value` by `delta`, kept within [lo, hi] even when a hidden arrow is pressed by code.
void StepWithin(int& value, int delta, int lo, int hi) {
    SoundGallery::PlaySound("Click1");
    value = std::clamp(value + delta, lo, hi);
}

void ColourKitButton(engine::Button* button, const Team& team, int kit) {
    // A team may have fewer kit colours than the index asks for; the button then keeps its colour.
    if (!button || kit < 0 || kit >= int(team.KitColor.size())) return;
    if (auto* image = button->gameObject()->GetComponent<engine::Image>()) image->color = GeneralHelper::ToColor(team.KitColor[size_t(kit)]);
}

void SetSprite(engine::Image* image, const std::vector<std::shared_ptr<engine::Sprite>>& sprites, int index) {
    if (!image) return;
    // An index outside the list hides the image, which is how -1 works as "no picture"; a later
    // valid index shows it again.
    const bool shown = index >= 0 && index < int(sprites.size());
    image->gameObject()->SetActive(shown);
    if (shown) image->sprite = sprites[size_t(index)];
}

}  // namespace

void MatchItemsMenuUI::Start() {
    ColourKitButton(m_FirstTeamKit, m_Contents->m_Teams[size_t(m_DataStorage->Team1ID)], 0);
    ColourKitButton(m_SecondTeamKit, m_Contents->m_Teams[size_t(m_DataStorage->Team2ID)], 0);
    // The stored ball and pitch are shown as the player left them (the load clamps them into
    // range), so the last choice is still there after a restart; the length starts at 3.
    m_DataStorage->LoadData();
    AttachArrows();
    m_DataStorage->MatchMaxTime = MinMatchTime;
    // Also records the snapshot, so the first Update redraws only if something has changed since.
    Refresh();
}

void MatchItemsMenuUI::AttachArrows() {
    // Each listener keeps a plain pointer to this component, which must therefore live as long as
    // the buttons can be pressed. An absent button is skipped.
    const auto bind = [this](engine::Button* button, const char* name, void (MatchItemsMenuUI::*handler)()) {
        if (button) button->onClick.AddListener(name, [this, handler] { (this->*handler)(); });
    };
    bind(m_NextBall, "NextBall", &MatchItemsMenuUI::NextBall);
    bind(m_PreBall, "PreBall", &MatchItemsMenuUI::PreBall);
    bind(m_NextField, "NextField", &MatchItemsMenuUI::NextField);
    bind(m_PreField, "PreField", &MatchItemsMenuUI::PreField);
    bind(m_IncTime, "IncTime", &MatchItemsMenuUI::IncTime);
    bind(m_DecTime, "DecTime", &MatchItemsMenuUI::DecTime);
}

// The steppers only change the store; the picture and arrows follow at the next Update. At MaxBall
// a further step is clamped back to MaxBall.
void MatchItemsMenuUI::NextBall() { StepWithin(m_DataStorage->Ball, +1, 0, DataStorage::MaxBall); }
void MatchItemsMenuUI::PreBall() { StepWithin(m_DataStorage->Ball, -1, 0, DataStorage::MaxBall); }
void MatchItemsMenuUI::NextField() { StepWithin(m_DataStorage->Field, +1, 0, DataStorage::MaxField); }
void MatchItemsMenuUI::PreField() { StepWithin(m_DataStorage->Field, -1, 0, DataStorage::MaxField); }
void MatchItemsMenuUI::IncTime() { StepWithin(m_DataStorage->MatchMaxTime, +1, MinMatchTime, MaxMatchTime); }
// At the shortest length of 3 a step down gives 2, which is clamped back to 3.
void MatchItemsMenuUI::DecTime() { StepWithin(m_DataStorage->MatchMaxTime, -1, MinMatchTime, MaxMatchTime); }

void MatchItemsMenuUI::BtnFirstTeamKit() {
    // Flips between kits 0 and 1, which works only while the stored value is one of those two.
    m_DataStorage->Team1Kit = 1 - m_DataStorage->Team1Kit;
    ColourKitButton(m_FirstTeamKit, m_Contents->m_Teams[size_t(m_DataStorage->Team1ID)], m_DataStorage->Team1Kit);
}

void MatchItemsMenuUI::BtnSecondTeamKit() {
    m_DataStorage->Team2Kit = 1 - m_DataStorage->Team2Kit;
    ColourKitButton(m_SecondTeamKit, m_Contents->m_Teams[size_t(m_DataStorage->Team2ID)], m_DataStorage->Team2Kit);
}

void MatchItemsMenuUI::BtnNext() {
    SoundGallery::PlaySound("Click");
    UIControl::Switch(gameObject(), UIControl::Current()->m_SquadMenuUI);
}

// Back to where the teams were chosen; a screen the game lacks falls back to the main menu.
void MatchItemsMenuUI::BtnBack() {
    const UIControl& ui = *UIControl::Current();
    UIControl::Panel back = nullptr;
    switch (m_DataStorage->MatchType) {
        case MatchTypes::Friendly: back = ui.m_FriendlyTeamMenuUI; break;
        case MatchTypes::OrvantaLeague: back = ui.m_OrvantaLeagueGraphMenuUI; break;
        case MatchTypes::PersianLeague: back = ui.m_PersianLeagueTableMenuUI; break;
        case MatchTypes::Daily: back = ui.m_MainMenuUI; break;
        case MatchTypes::PremierLeague: back = ui.m_PremierLeagueTableMenuUI; break;
        case MatchTypes::LaLiga: back = ui.m_LaLigaTableMenuUI; break;
        // An unknown match type leaves the player on this screen, without a click sound.
        default: return;
    }
    SoundGallery::PlaySound("Click");
    UIControl::Switch(gameObject(), back ? back : ui.m_MainMenuUI);
}

void MatchItemsMenuUI::BtnAddCoin() { UIControl::Show(UIControl::Current()->m_CoinMenuUI); }

// Must hold every stored value that Refresh draws. A value drawn but left out here would stay
// stale on screen until one of the others changed.
MatchItemsMenuUI::Shown MatchItemsMenuUI::Snapshot() const {
    const DataStorage& s = *m_DataStorage;
    return {s.Ball,     s.Field,   s.MatchMaxTime, s.Team1Kit, s.Team2Kit,
            s.MatchType, s.Team1ID, s.Team2ID,      Localization::CurrentLanguage()};
}

void MatchItemsMenuUI::Update() {
    if (Snapshot() != shown_) Refresh();
}

void MatchItemsMenuUI::Refresh() {
    shown_ = Snapshot();
    ColourKits();
    ShowBackgrounds(m_DataStorage->MatchType);
    ShowTitles();
    const int minutes = m_DataStorage->MatchMaxTime;
    if (m_MatchTime) {
        std::string length = Localization::Text("MATCHITEMS_MINUTES");
        // The placeholder is three characters long and may stand anywhere, so each language can
        // order its words freely: "{n} min" with 5 becomes "5 min". A text without it is shown
        // unchanged.
        if (const size_t at = length.find("{n}"); at != std::string::npos) length.replace(at, 3, std::to_string(minutes));
        m_MatchTime->SetText(length);
    }
    // The index has no check here; it relies on the load and the steppers keeping it in range.
    if (m_Ball) m_Ball->sprite = ItemIcons::Ball(m_Contents->m_Balls[size_t(m_DataStorage->Ball)].m_Icon);
    if (m_Field) m_Field->sprite = ItemIcons::Pitch(m_Contents->m_Fields[size_t(m_DataStorage->Field)].Icon);
    ShowArrows();
    SetShown(m_DailyMatchTitle, m_DataStorage->MatchType == MatchTypes::Daily);
}

void MatchItemsMenuUI::ColourKits() {
    ColourKitButton(m_FirstTeamKit, m_Contents->m_Teams[size_t(m_DataStorage->Team1ID)], m_DataStorage->Team1Kit);
    ColourKitButton(m_SecondTeamKit, m_Contents->m_Teams[size_t(m_DataStorage->Team2ID)], m_DataStorage->Team2Kit);
}

void MatchItemsMenuUI::ShowBackgrounds(int matchType) {
    struct Look {
        int logos, field;
        bool cup, orvanta;
    };
    // By kind of match; -1 hides the team-logos background.
    static constexpr Look looks[] = {{0, 0, false, false}, {1, 1, false, true}, {2, 2, true, false},
                                     {3, 0, false, false}, {-1, 3, false, false}, {-1, 4, false, false}};
    // An unlisted kind leaves the backgrounds and emblems as they were.
    if (matchType < 0 || matchType >= int(std::size(looks))) return;
    const Look& look = looks[matchType];
    // Kind 4, for example, has logos -1 and field 3: the logos image is hidden and the field image
    // takes sprite 3.
    SetSprite(m_TeamLogosBackground, m_Backgrounds, look.logos);
    SetSprite(m_BackgroundField, m_FieldBackgrounds, look.field);
    SetShown(m_Cup, look.cup);
    SetShown(m_OrvantaLeague, look.orvanta);
}

void MatchItemsMenuUI::ShowTitles() {
    const Team& team1 = m_Contents->m_Teams[size_t(m_DataStorage->Team1ID)];
    const Team& team2 = m_Contents->m_Teams[size_t(m_DataStorage->Team2ID)];
    // Names are chosen for the current language at each refresh, which is why the snapshot
    // includes the language.
    if (PlayerTeamTitle) PlayerTeamTitle->SetText(Localization::LocalName(team1.Name, team1.FarsiName));
    if (OpponentTeamTitle) OpponentTeamTitle->SetText(Localization::LocalName(team2.Name, team2.FarsiName));
    if (TeamLogos[0]) TeamLogos[0]->sprite = GeneralHelper::TeamFlag(team1);
    if (TeamLogos[1]) TeamLogos[1]->sprite = GeneralHelper::TeamFlag(team2);
}

void MatchItemsMenuUI::ShowArrows() {
    const DataStorage& s = *m_DataStorage;
    // Each arrow disappears at its end of the range: with ball 0 the back arrow is hidden, and the
    // forward one stays unless MaxBall is also 0.
    SetShown(m_PreBall, s.Ball != 0);
    SetShown(m_NextBall, s.Ball != DataStorage::MaxBall);
    SetShown(m_PreField, s.Field != 0);
    SetShown(m_NextField, s.Field != DataStorage::MaxField);
    SetShown(m_DecTime, s.MatchMaxTime != MinMatchTime);
    SetShown(m_IncTime, s.MatchMaxTime != MaxMatchTime);
}

}  // namespace Varnel::Dorvalo::UI
