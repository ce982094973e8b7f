// Loads the scene the splash leads to.
#include "presentation/SplashScreenControl.h"

#include "platform/core/SceneManager.h"

void SplashScreenControl::LoadNextScene() { engine::SceneManager::LoadScene(m_NextSceneName); }
