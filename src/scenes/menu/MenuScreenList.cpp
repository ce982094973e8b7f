// The screens of the menu scene. A new screen adds its builder here.
#include "scenes/menu/MenuScreens.h"

namespace Varnel::Dorvalo::MenuScreens {

void BuildAll(Context& c) {
    static constexpr Builder builders[] = {
        BuildMainMenu, BuildLeagueSelect, BuildFriendlyTeamMenu, BuildMatchItems,
        BuildSquad,    BuildMatchLoading, BuildTutorial,         BuildNotices,
        BuildCompetitions,
    };
    for (Builder build : builders) build(c);
}

}  // namespace Varnel::Dorvalo::MenuScreens
