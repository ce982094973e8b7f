// The match items screen: its ranges, the kit toggle, and a choice kept across a restart.
#include "data/Content.h"
#include "menus/MatchItemsMenuUI.h"
#include "menus/MenuSceneFixture.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/text/GlyphQuad.h"
#include "presentation/GeneralHelper.h"

namespace MenuTest {
namespace {

bool ButtonShown(const char* name) {
    for (engine::Selectable* s : engine::Selectable::All())
        if (s->gameObject()->name == name && s->gameObject()->activeInHierarchy()) return true;
    return false;
}

TEST_F(MenuScene, ItemsNeverOfferBall13Pitch7OrALengthOutside3To6) {
    OpenItems();
    EXPECT_FALSE(ButtonShown("PreBall"));
    EXPECT_FALSE(ButtonShown("DecTime"));
    for (int i = 0; i < 20 && ButtonShown("NextBall"); ++i) Click("NextBall");
    for (int i = 0; i < 20 && ButtonShown("NextField"); ++i) Click("NextField");
    for (int i = 0; i < 20 && ButtonShown("IncTime"); ++i) Click("IncTime");
    EXPECT_EQ(store.Ball, 12);
    EXPECT_EQ(store.Field, 6);
    EXPECT_EQ(store.MatchMaxTime, 6);
    EXPECT_EQ(TextOf("m_MatchTime"), "6 Mins");
    auto* items = ui->m_MatchItemsMenuUI->GetComponent<UI::MatchItemsMenuUI>();
    items->NextBall();  // a hidden arrow pressed by code still cannot pass the end
    items->NextField();
    EXPECT_EQ(store.Ball, 12);
    EXPECT_EQ(store.Field, 6);
    for (int i = 0; i < 20 && ButtonShown("DecTime"); ++i) Click("DecTime");
    EXPECT_EQ(store.MatchMaxTime, 3);
}

TEST_F(MenuScene, KitToggledTwiceIsTheFirstKitAgainInItsColour) {
    OpenItems();
    auto* items = ui->m_MatchItemsMenuUI->GetComponent<UI::MatchItemsMenuUI>();
    const SO::Team& team = SO::Content::Main().m_Teams[size_t(store.Team1ID)];
    const auto colour = [&] { return items->m_FirstTeamKit->gameObject()->GetComponent<engine::Image>()->color; };
    Click("BtnFirstTeamKit");
    EXPECT_EQ(store.Team1Kit, 1);
    EXPECT_EQ(colour(), GeneralHelper::ToColor(team.KitColor[1]));
    Click("BtnFirstTeamKit");
    EXPECT_EQ(store.Team1Kit, 0);
    EXPECT_EQ(colour(), GeneralHelper::ToColor(team.KitColor[0]));
}

// Every club's name stays inside its title on the items screen, clear of the badges and the "v".
TEST_F(MenuScene, EveryClubNameFitsItsTitleOnTheItemsScreen) {
    OpenItems();
    auto* items = ui->m_MatchItemsMenuUI->GetComponent<UI::MatchItemsMenuUI>();
    std::vector<engine::GlyphQuad> glyphs;
    engine::Affine2D toScreen;
    for (const SO::Team& team : SO::Content::Main().m_Teams)
        for (engine::Text* title : {items->PlayerTeamTitle, items->OpponentTeamTitle}) {
            title->SetText(team.Name);
            const auto* rect = title->gameObject()->GetComponent<engine::RectTransform>();
            glyphs.clear();
            title->PlaceGlyphs(*rect, glyphs, toScreen);
            const float width = rect->rect().width * rect->canvasScale();
            const float height = rect->rect().height * rect->canvasScale();
            for (const engine::GlyphQuad& g : glyphs) {
                EXPECT_GE(g.x0, -1.0f) << team.Name;
                EXPECT_LE(g.x1, width + 1) << team.Name;
                EXPECT_LE(g.y1, height + 4) << team.Name;
            }
        }
}

// The daily match's title sits clear of the club names and the "v" beneath it.
TEST_F(MenuScene, DailyMatchTitleKeepsClearOfTheClubNames) {
    OpenMenu();
    Click("BtnDailyMatch");
    auto* items = ui->m_MatchItemsMenuUI->GetComponent<UI::MatchItemsMenuUI>();
    ASSERT_TRUE(Shown(items->m_DailyMatchTitle));
    // Screen y of an element's bottom and top edges (y grows downward on the screen).
    const auto edges = [](const engine::GameObject* object) {
        const auto* rect = object->GetComponent<engine::RectTransform>();
        const engine::Rect& r = rect->rect();
        return std::pair{rect->localToScreen().Apply({r.xMin(), r.yMin()}).y,
                         rect->localToScreen().Apply({r.xMin(), r.yMax()}).y};
    };
    const float titleBottom = edges(items->m_DailyMatchTitle).first;
    for (const engine::Text* name : {items->PlayerTeamTitle, items->OpponentTeamTitle})
        EXPECT_LE(titleBottom, edges(name->gameObject()).second + 1) << name->text;
}

// The squad screen's Next saves; the next start's items screen shows the same ball and pitch.
TEST_F(MenuScene, ChosenBallAndPitchSurviveARestart) {
    OpenItems();
    for (int i = 0; i < 5; ++i) Click("NextBall");
    for (int i = 0; i < 3; ++i) Click("NextField");
    Click("BtnNext");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Ball"), 0);  // nothing saved before the squad screen's Next
    Click("BtnNext");
    prefs.Reopen();
    store = SO::DataStorage{};
    store.LoadData();
    OpenItems();
    EXPECT_EQ(store.Ball, 5);
    EXPECT_EQ(store.Field, 3);
}

}  // namespace
}  // namespace MenuTest
