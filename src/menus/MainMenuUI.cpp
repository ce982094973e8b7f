// Main menu: first-frame steps and button handlers.
#include "menus/MainMenuUI.h"

#include <string>

#include "data/Content.h"
#include "data/DataStorage.h"
#include "data/MatchTypes.h"
#include "localization/CurrentLanguage.h"
#include "menus/LeagueSelectPanel.h"
#include "menus/UIControl.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/services/DeviceClock.h"
#include "presentation/GeneralHelper.h"
#include "presentation/SoundGallery.h"

namespace Varnel::Dorvalo::UI {
namespace {

using engine::Debug;

// Prepares the main menu when its scene starts and then handles its buttons. Start may hand over
// at once to a competition screen or the tutorial; otherwise it fills in the daily match and lays
// out the tiles that remain. Handlers that begin a match write its type, and for a daily match its
// teams, to the shared progress store before they switch screens. Optional widgets may be null,
// and the show and hide helper skips them.
void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void MainMenuUI::Start() {
    ShowSoundIcons();
    // Hiding the menu here also matters further down: the tutorial opens only while the menu is
    // still active.
    if (ReturnToCompetition()) UIControl::Hide(gameObject());
    // The language the player chose last (English on the very first start); switching to
    // English here would undo a Farsi player's choice on every visit.
    Localization::RestoreRememberedLanguage();
    ShowLanguageFlag();
    // A player's very first start opens on the tutorial's pages.
    UIControl::Panel tutorial = UIControl::Current()->m_TutorialUI;
    // SwitchTutorialMode stands first in the condition because it also updates the store; placed
    // after the other tests, it could be skipped when there is no tutorial screen or the menu is
    // hidden.
    if (SwitchTutorialMode() && tutorial && gameObject()->activeSelf()) UIControl::Switch(gameObject(), tutorial);
    PickDailyMatch();
    // Runs after PickDailyMatch, which may hide the daily tile, since the tiles are spaced by what
    // is visible at that point.
    HideDeadEnds();
}

void MainMenuUI::ShowSoundIcons() {
    const bool audible = engine::AudioListener::volume != 0;
    SetShown(m_SoundOff, !audible);
    SetShown(m_SoundOn, audible);
}

// After a competition match its table or bracket opens instead of the main menu, once.
bool MainMenuUI::ReturnToCompetition() {
    if (!m_DataStorage->PlayedCupMatch) return false;
    // The flag is cleared and saved before the screen is looked up, so the return is used up even
    // when that competition has no screen.
    m_DataStorage->PlayedCupMatch = false;
    m_DataStorage->SaveData();
    const UIControl& ui = *UIControl::Current();
    UIControl::Panel screen = nullptr;
    switch (m_DataStorage->MatchType) {
        case MatchTypes::OrvantaLeague: screen = ui.m_OrvantaLeagueGraphMenuUI; break;
        case MatchTypes::PersianLeague: screen = ui.m_PersianLeagueTableMenuUI; break;
        case MatchTypes::PremierLeague: screen = ui.m_PremierLeagueTableMenuUI; break;
        case MatchTypes::LaLiga: screen = ui.m_LaLigaTableMenuUI; break;
        default: break;
    }
    if (!screen) return false;  // no such screen: the main menu stays
    UIControl::Show(screen);
    return true;
}

// The first match ever is played in tutorial mode. True on that very first start.
bool MainMenuUI::SwitchTutorialMode() {
    // On every later start tutorial mode is turned off again; only the first start sets the
    // marker, turns the mode on and saves.
    if (m_DataStorage->m_FirstTimeInGame) {
        m_DataStorage->TutModeEnabled = false;
        return false;
    }
    m_DataStorage->m_FirstTimeInGame = 1;
    m_DataStorage->TutModeEnabled = true;
    m_DataStorage->SaveData();
    return true;
}

void MainMenuUI::PickDailyMatch() {
    const engine::DeviceClock::Time now = engine::DeviceClock::Now();
    // The remainder keeps the index within 0 to DailyMatchCount - 1; with a count of 7, for
    // example, day 17 would give 3.
    const int index = now.dayOfMonth % ScriptableObjects::Content::DailyMatchCount;
    Debug::Log("now.day =  " + std::to_string(now.dayOfYear));
    Debug::Log("matchDay =  " + std::to_string(index));
    m_DataStorage->DailyMatch = index;
    m_DataStorage->DailyMatch_Year = now.dayOfYear;
    // Both _Year fields are compared as days of the year, since that is what DailyMatch_Year was
    // just given.
    const bool playedToday = m_DataStorage->LastDailyMatch_Year == m_DataStorage->DailyMatch_Year;
    SetShown(m_DailyMatchPanel, !playedToday);
    // The index is already stored by now; only the logos of the hidden tile are left alone.
    if (playedToday) return;
    Debug::Log("m_DataStorage.DailyMatch =  " + std::to_string(index));
    const ScriptableObjects::DailyMatch& daily = m_Contents->m_DailyMatches[size_t(index)];
    if (m_DailyMatchTeamLogos[0]) m_DailyMatchTeamLogos[0]->sprite = GeneralHelper::TeamFlag(m_Contents->m_Teams[size_t(daily.m_Team1)]);
    if (m_DailyMatchTeamLogos[1]) m_DailyMatchTeamLogos[1]->sprite = GeneralHelper::TeamFlag(m_Contents->m_Teams[size_t(daily.m_Team2)]);
}

void MainMenuUI::HideDeadEnds() {
    const UIControl& ui = *UIControl::Current();
    // The chooser needs its own screen and at least one competition that can be entered.
    SetShown(m_TournamentsButton, ui.m_LeagueSelectUI && LeagueSelectPanel::AnyCompetitionReachable());
    SetShown(m_AddCoinButton, ui.m_CoinMenuUI != nullptr);
    // Free coins come from a rewarded video on the coin screen; offline it explains why not.
    SetShown(m_FreeCoinButton, ui.m_CoinMenuUI != nullptr);
    SetShown(m_TutorialButton, ui.m_TutorialUI != nullptr);
    ArrangeTiles();
}

void MainMenuUI::ArrangeTiles() {
    std::vector<engine::RectTransform*> shown;
    for (engine::RectTransform* tile : m_Tiles)
        if (tile->gameObject()->activeSelf()) shown.push_back(tile);
    // Half the total width lies left of the centre: three tiles at a spacing of 440 start at -0.5
    // * 440 * 2 = -440 and land at -440, 0 and 440. The count is made an int before 1 is
    // subtracted, because an unsigned zero would wrap to a huge number.
    const float first = -0.5f * TileSpacing * float(int(shown.size()) - 1);
    for (size_t i = 0; i < shown.size(); ++i) shown[i]->anchoredPosition = {first + TileSpacing * float(i), 0};
}

void MainMenuUI::BtnTutorial() {
    SoundGallery::PlaySound("Click");
    UIControl::Switch(gameObject(), UIControl::Current()->m_TutorialUI);
}

void MainMenuUI::BtnFriendlyMatch() {
    SoundGallery::PlaySound("Click");
    m_DataStorage->MatchType = MatchTypes::Friendly;
    UIControl::Switch(gameObject(), UIControl::Current()->m_FriendlyTeamMenuUI);
}

void MainMenuUI::BtnDailyMatch() {
    SoundGallery::PlaySound("Click");
    // Relies on PickDailyMatch having stored the index during Start.
    const ScriptableObjects::DailyMatch& daily = m_Contents->m_DailyMatches[size_t(m_DataStorage->DailyMatch)];
    m_DataStorage->MatchType = MatchTypes::Daily;
    m_DataStorage->Team1ID = daily.m_Team1;
    m_DataStorage->Team2ID = daily.m_Team2;
    UIControl::Switch(gameObject(), UIControl::Current()->m_MatchItemsMenuUI);
}

void MainMenuUI::BtnTournaments() {
    SoundGallery::PlaySound("Click");
    UIControl::Switch(gameObject(), UIControl::Current()->m_LeagueSelectUI);
}

void MainMenuUI::BtnAddCoin() { UIControl::Show(UIControl::Current()->m_CoinMenuUI); }

void MainMenuUI::BtnFreeCoin() {
    if (!ScriptableObjects::DataStorage::CheckInternet())
        UIControl::Show(UIControl::Current()->m_NoInternetConnectionMenuUI);
}

void MainMenuUI::BtnExit() {
    SoundGallery::PlaySound("Click");
    // A player who has commented leaves at once; anyone else is shown the rating question first.
    if (m_DataStorage->m_PlayerCommented)
        engine::Application::Quit(0);
    else
        UIControl::Show(UIControl::Current()->m_RateQuestionMenuUI);
}

// The switch relabels and mirrors every open screen at once and is remembered for the next start;
// hidden screens catch up when they are shown.
void MainMenuUI::BtnChangeLanguage() {
    // The language is read once, before the switch, so the second test cannot see the new value
    // and switch straight back.
    const int language = Localization::CurrentLanguage();
    if (language == Localization::English)
        Localization::SetCurrentLanguage(Localization::Farsi);
    else if (language == Localization::Farsi)
        Localization::SetCurrentLanguage(Localization::English);
    else
        return;
    ShowLanguageFlag();
}

void MainMenuUI::ShowLanguageFlag() {
    if (!m_Flag) return;
    // A language other than these two leaves the current picture in place.
    if (Localization::IsFarsi()) m_Flag->sprite = m_FlagIcons[0];
    if (Localization::CurrentLanguage() == Localization::English) m_Flag->sprite = m_FlagIcons[1];
}

void MainMenuUI::BtnMuteMusic() {
    const bool audible = engine::AudioListener::volume != 0;
    // Every non-zero volume counts as audible: 0.4 goes to 0, and the next press gives 1, not 0.4.
    engine::AudioListener::volume = audible ? 0.0f : 1.0f;
    // `audible` still describes the state before the press, so the icons are set the other way
    // round from ShowSoundIcons.
    SetShown(m_SoundOff, audible);
    SetShown(m_SoundOn, !audible);
    Debug::Log(audible ? "2" : "1");
}

}  // namespace Varnel::Dorvalo::UI
