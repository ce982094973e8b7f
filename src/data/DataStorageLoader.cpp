// First-frame load of both stores.
#include "data/DataStorageLoader.h"

#include "competitions/LeagueControl.h"
#include "data/DataStorage.h"

namespace Varnel::Dorvalo {

// Passes the component's two pointers to the static Load, which skips a null one, so either store
// can be loaded alone.
void DataStorageLoader::Start() { Load(m_DataStorage, m_LeagueControl); }

void DataStorageLoader::Load(ScriptableObjects::DataStorage* storage, ::LeagueControl* leagues) {
    if (storage) storage->LoadData();
    if (leagues) leagues->LoadData();
}

}  // namespace Varnel::Dorvalo
