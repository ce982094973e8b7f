// The tutorial's pages: each a card with the keys it teaches drawn as key caps, a line of
// text, and the page number; Back and the "click to go on" hint below.
#include <string>
#include <vector>

#include "competitions/LeagueControl.h"
#include "data/Content.h"
#include "data/DataStorage.h"
#include "menus/UIControl.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/UiBuilder.h"
#include "presentation/TutorialUI.h"
#include "scenes/menu/MenuKit.h"
#include "scenes/menu/MenuScreens.h"

namespace Varnel::Dorvalo::MenuScreens {
namespace {

using namespace MenuKit;
using engine::Color;
using engine::UiBuilder;

// One tutorial page as data; a new page needs only a new entry in BuildTutorial's table and a text
// for its id.
struct Page {
    const char* textId;
    std::vector<const char*> keys;  // the keys shown, as their labels
};

// `x` is measured from the middle of the row to the middle of the cap, so the caller does the
// spacing. The label also goes into the object's name, which keeps the caps of one row apart as
// long as no key is repeated.
void KeyCap(engine::Transform* row, const char* label, float x) {
    engine::RectTransform* cap = UiBuilder::Anchored(std::string("Key") + label, row, Center, {x, 0}, {120, 120});
    // Sliced drawing stretches the middle of the panel and keeps its corners, so the rounding is
    // not distorted at the cap's size.
    UiBuilder::AddImage(cap, engine::SpritePainter::RoundedPanel(Color(0.9f, 0.93f, 0.97f, 1), 18, Color(0.5f, 0.55f, 0.65f, 1), 4),
                        Color::white(), engine::Image::Type::Sliced);
    engine::Text* text = Label("Label", cap->transform(), Center, {0, 4}, {110, 110}, 56, engine::TextAnchor::MiddleCenter,
                               engine::FontStyle::Bold, Colors::Dark);
    text->text = label;
    text->shadow = false;
}

engine::GameObject* BuildPage(engine::Transform* root, const Page& page, int index, int count) {
    engine::RectTransform* card = Card("TutorialPage" + std::to_string(index + 1), root, Center, {0, 30}, {1100, 540});
    engine::RectTransform* row = UiBuilder::Anchored("Keys", card->transform(), Top, {0, -130}, {1000, 130});
    const float spacing = 150;
    // Centres the row whatever the number of keys. Four keys start at -0.5 * 150 * 3 = -225 and
    // stand at -225, -75, 75 and 225; three stand at -150, 0 and 150; a single key stands at 0.
    // With 120 wide caps, six keys take 870 of the 1000 wide row and a seventh would overrun it.
    const float first = -0.5f * spacing * float(page.keys.size() - 1);
    for (size_t k = 0; k < page.keys.size(); ++k) KeyCap(row->transform(), page.keys[k], first + spacing * float(k));
    engine::Text* text = FixedLabel(page.textId, card->transform(), Center, {0, -60}, {960, 160}, 38);
    text->wordWrap = true;
    // `index` counts from 0 and players see pages from 1, so index 0 of 4 reads "1 / 4". The
    // card's name uses the same shifted number.
    Label("PageNumber", card->transform(), Bottom, {0, 40}, {200, 40}, 28, engine::TextAnchor::MiddleCenter,
          engine::FontStyle::Normal, Colors::Muted)
        ->text = std::to_string(index + 1) + " / " + std::to_string(count);
    // All the pages lie at the same spot, so each is built switched off; with several active they
    // would cover one another.
    card->gameObject()->SetActive(false);
    return card->gameObject();
}

}  // namespace

void BuildTutorial(Context& c) {
    auto* tutorial = ScreenWith<UI::TutorialUI>("TutorialUI", c.screens, c.ui.m_TutorialUI);
    // ScreenWith fills in only the contents and the data storage, so the league control is set
    // separately.
    tutorial->m_LeagueControl = &::LeagueControl::Main();
    engine::Transform* root = tutorial->transform();
    Backdrop(root);
    Title(root, "MAINMENU_TUTORIAL");
    // The order of this table is the order of m_Tutorials and of the printed page numbers. Arrow
    // keys are written as escapes for their Unicode signs, left, up, down and right.
    const Page pages[] = {{"TUTORIAL_PAGE1", {"\u2190", "\u2191", "\u2193", "\u2192"}},
                          {"TUTORIAL_PAGE2", {"Z"}},
                          {"TUTORIAL_PAGE3", {"X", "D", "S"}},
                          {"TUTORIAL_PAGE4", {"C"}}};
    // The total comes from the table itself, so the "of how many" part of each page number follows
    // when a page is added or removed.
    for (int i = 0; i < int(std::size(pages)); ++i)
        tutorial->m_Tutorials.push_back(BuildPage(root, pages[i], i, int(std::size(pages))));
    // The hint between the card and the button, clear of both in either script's line height.
    FixedLabel("TUTORIAL_HINT", root, Bottom, {0, 164}, {900, 40}, 28, engine::TextAnchor::MiddleCenter,
               engine::FontStyle::Normal, Colors::Muted);
    // The handler captures the component's pointer by value, because the local variable is gone by
    // the time the button is clicked.
    TextButton("BtnBack", root, Bottom, {0, 60}, {320, 84}, "BACK", [tutorial] { tutorial->BtnBack(); },
               ButtonLook::Secondary);
}

}  // namespace Varnel::Dorvalo::MenuScreens
