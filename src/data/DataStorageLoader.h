// Loads the progress store and then the competition store on its first frame, before any
// screen reads them.
#pragma once
#include "platform/core/Component.h"

class LeagueControl;

namespace Varnel::Dorvalo::ScriptableObjects {
class DataStorage;
}

namespace Varnel::Dorvalo {

class DataStorageLoader : public engine::Component {
public:
    ScriptableObjects::DataStorage* m_DataStorage = nullptr;
    ::LeagueControl* m_LeagueControl = nullptr;

    void Start() override;
    // Both stores, in that order; start-up calls it before the first scene is built.
    static void Load(ScriptableObjects::DataStorage* storage, ::LeagueControl* leagues);
};

}  // namespace Varnel::Dorvalo
