// The splash scene's exit: its animation calls LoadNextScene at the moment it chooses.
#pragma once
#include <string>

#include "platform/core/Component.h"

class SplashScreenControl : public engine::Component {
public:
    std::string m_NextSceneName;  // a setting of the scene

    void LoadNextScene();
};
