// Menu scene assembly.
#include "scenes/MainMenuScene.h"

#include "competitions/LeagueControl.h"
#include "data/DataStorage.h"
#include "gameplay/GameplayTypes.h"
#include "menus/UIControl.h"
#include "platform/core/GameObject.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/RectTransform.h"
#include "platform/audio/AudioSource.h"
#include "platform/gui/UiBuilder.h"
#include "platform/render/Camera.h"
#include "presentation/MusicPlayer.h"
#include "presentation/SoundGallery.h"
#include "scenes/menu/MenuScreens.h"

namespace Varnel::Dorvalo {
namespace {

// Assembles the menu scene from nothing: camera, sound bank, music, then the menu controller with
// its screens. The controller owns two canvases, one for the screens at order 0 and one for
// dialogs at order 10, so dialogs lie on top. Both reach the screen builders through one context.
constexpr int DialogSortingOrder = 10;

engine::Transform* CanvasUnder(const char* name, engine::Transform* parent, int sortingOrder) {
    engine::Canvas* canvas = engine::UiBuilder::CreateCanvas(name, sortingOrder);
    canvas->transform()->SetParent(parent, false);
    return canvas->transform();
}

// The menu's music loops from the scene's start; the player gives it the game's own track.
void AddMusic() {
    // The source is added and set up before MusicPlayer, so the player finds it on the same
    // object.
    engine::GameObject* music = engine::GameObject::Create("MusicPlayer");
    auto* source = music->AddComponent<engine::AudioSource>();
    source->loop = true;
    source->playOnAwake = true;
    music->AddComponent<MusicPlayer>();
}

}  // namespace

void MainMenuScene::Build() {
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->tag = std::string(Gameplay::Tags::MainCamera);
    auto* lens = camera->AddComponent<engine::Camera>();
    lens->backgroundColor = {0.02f, 0.07f, 0.1f, 1};
    lens->clearFlags = engine::Camera::ClearFlags::SolidColor;
    engine::GameObject::Create("SoundGallery")->AddComponent<SoundGallery>();
    AddMusic();

    auto* ui = engine::GameObject::Create("UIControl")->AddComponent<UI::UIControl>();
    // Set before BuildAll, since the builders receive this same controller through the context and
    // may read its data store.
    ui->m_DataStorage = &ScriptableObjects::DataStorage::Main();
    // The context refers to the controller itself, so what the builders store in it stays after
    // this local is gone.
    MenuScreens::Context context{*ui, CanvasUnder("MenuCanvas", ui->transform(), 0),
                                 CanvasUnder("DialogCanvas", ui->transform(), DialogSortingOrder)};
    MenuScreens::BuildAll(context);
}

}  // namespace Varnel::Dorvalo
