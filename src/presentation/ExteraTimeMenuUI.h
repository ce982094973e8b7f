// The extra-time offer of a cup match that team 1 is losing when the clock runs out.
#pragma once
#include "platform/core/Component.h"

namespace Varnel::Dorvalo::ScriptableObjects {
class Content;
class DataStorage;
}  // namespace Varnel::Dorvalo::ScriptableObjects

namespace Varnel::Dorvalo::UI {

class ExteraTimeMenuUI : public engine::Component {
public:
    const ScriptableObjects::Content* m_Contents = nullptr;
    ScriptableObjects::DataStorage* m_DataStorage = nullptr;

    // Desktop plays on at once; on touch platforms a rewarded video answers through SeenVideo.
    void Yes();
    void No();
    void SeenVideo();
};

}  // namespace Varnel::Dorvalo::UI
