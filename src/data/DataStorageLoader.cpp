// First-frame load of both stores.
#include "data/DataStorageLoader.h"

#include "competitions/LeagueControl.h"
#include "data/DataStorage.h"

namespace Varnel::Dorvalo {

void DataStorageLoader::Start() {
    if (m_DataStorage) m_DataStorage->LoadData();
    if (m_LeagueControl) m_LeagueControl->LoadData();
}

}  // namespace Varnel::Dorvalo
