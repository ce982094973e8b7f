// The older holder of effect templates for a scene: dust, footballer markers, the goal
// overlay effect and ball particles.
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Template.h"

class GlobalContent : public engine::Component {
public:
    engine::Template DustParticlePrefab1;
    engine::Template SlideDustParticlePrefab1;
    engine::Template PlayerIndPrefab;
    engine::Template PlayerIndStarPrefab;
    engine::Template PlayerIndArrowPrefab;
    engine::Template GoalGUIEffect1;
    engine::Template BallKickParticle;
    engine::Template BallHitParticle;
    engine::Template BallGoalParticle;
    engine::Template SprintParticle;
    static inline GlobalContent* MainGlobalContent = nullptr;

    static constexpr float GUIEffectLifetime = 5;

    // 0: the goal overlay effect, removed after 5 s; other numbers do nothing.
    void CreateGUIEffect(int num);
    // The device can reach a network (carrier data or a local network).
    static bool CheckInternet();

    void Awake() override;
    void OnDestroy() override;
};
