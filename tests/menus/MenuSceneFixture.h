// The real "MainMenu" scene, headless, on a fresh preference store: screens are reached by
// clicking their buttons by name, as a player (or a script) would.
#pragma once
#include <string_view>

#include "menus/UIControl.h"
#include "platform/core/SceneManager.h"
#include "platform/gui/CanvasSystem.h"
#include "platform/gui/Button.h"
#include "platform/gui/GuiLayer.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/services/DeviceClock.h"
#include "scenes/StadiumFixture.h"
#include "support/TempPrefsDir.h"

namespace MenuTest {

using namespace StadiumTest;
using Varnel::Dorvalo::UI::UIControl;

class MenuScene : public StadiumTest::StadiumMatch {
protected:
    void SetUp() override {
        StadiumMatch::SetUp();
        engine::GuiLayer::Install();
        SO::DataStorage::Main().m_FirstTimeInGame = 1;  // past the first start's tutorial
        SO::DataStorage::Main().SaveData();
    }
    void TearDown() override {
        engine::DeviceClock::ClearOverride();
        StadiumMatch::TearDown();
    }

    void OpenMenu() {
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("MainMenu"));
        Step(2);
        ui = UIControl::Current();
        ASSERT_NE(ui, nullptr);
    }
    // Clicks a showing button and lets a frame run.
    void Click(std::string_view path) {
        ASSERT_TRUE(engine::CanvasSystem::ClickButton(path)) << path << " is not showing";
        Step(1);
    }
    std::string TextOf(std::string_view path) const {
        const engine::Text* text = engine::CanvasSystem::FindShownText(path);
        return text ? text->text : "(not showing)";
    }
    static bool Shown(const engine::GameObject* panel) { return panel && panel->activeInHierarchy(); }

    // Main menu -> friendly chooser -> items.
    void OpenItems() {
        OpenMenu();
        Click("BtnFriendlyMatch");
        Click("BtnNext");
        ASSERT_TRUE(Shown(ui->m_MatchItemsMenuUI));
    }

    SO::DataStorage& store = SO::DataStorage::Main();
    UIControl* ui = nullptr;
    TempPrefsDir prefs;
};

}  // namespace MenuTest
