// Small physics scenes for the physics tests: a pitch, a ball, goal posts, footballers.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Collision.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace physics_test {

using namespace engine;

// Run divides its time by this step, so 0.5 s is 25 steps.
constexpr float kStep = 0.02f;

// Remembers every contact-enter its object receives.
struct ContactLog : Component {
    // The tag is stored as a copy of the string, so an entry keeps the tag the other object had at
    // the moment of contact. The object itself is only a plain pointer.
    struct Entry {
        std::string tag;
        GameObject* other;
        Vector3 relativeVelocity;
        Vector3 point;
        Vector3 normal;
    };
    std::vector<Entry> entries;
    void OnCollisionEnter(const Collision& c) override {
        entries.push_back({*c.tag, c.gameObject, c.relativeVelocity, c.point, c.normal});
    }
    int CountTag(const std::string& tag) const {
        int n = 0;
        // The comparison yields 0 or 1, so the sum is the number of matching entries.
        for (const Entry& e : entries) n += e.tag == tag;
        return n;
    }
};

class PhysicsScene : public ::testing::Test {
protected:
    void SetUp() override { World::Reset(); }
    void TearDown() override { World::Reset(); }

    // Ground: top face at y = 0.
    GameObject* Ground(float bounciness = 0.0f) {
        GameObject* g = GameObject::Create("Ground");
        g->tag = "Ground";
        // The box is 1 m high, so its centre lies half a metre below its top face.
        g->transform()->SetPosition({0, -0.5f, 0});
        auto* box = g->AddComponent<BoxCollider>();
        box->SetSize({200, 1, 200});
        box->SetBounciness(bounciness);
        return g;
    }

    // Each call points log_ at the new ball's log, so with two balls CountTag through log_ sees
    // only the later one. Before the first call log_ is null.
    Rigidbody* Ball(Vector3 position, float radius = 0.11f, float bounciness = 0.8f) {
        GameObject* b = GameObject::Create("Ball");
        b->tag = "Ball";
        b->transform()->SetPosition(position);
        auto* sphere = b->AddComponent<SphereCollider>();
        sphere->SetRadius(radius);
        sphere->SetBounciness(bounciness);
        auto* body = b->AddComponent<Rigidbody>();
        body->SetMass(0.43f);
        log_ = b->AddComponent<ContactLog>();
        return body;
    }

    // An upright post of the given diameter, tagged "Pole".
    GameObject* Post(Vector3 base, float diameter, bool box = false) {
        GameObject* p = GameObject::Create("Post");
        p->tag = "Pole";
        // The position is the middle of the 2.4 m post, half its height above base, so base is the
        // foot.
        p->transform()->SetPosition(base + Vector3(0, 1.2f, 0));
        if (box) {
            p->AddComponent<BoxCollider>()->SetSize({diameter, 2.4f, diameter});
        } else {
            auto* c = p->AddComponent<CapsuleCollider>();
            c->SetRadius(diameter * 0.5f);
            c->SetHeight(2.4f);
        }
        return p;
    }

    // A footballer standing on the ground at (x, z): capsule 1.8 m high, feet at the origin.
    CharacterController* Footballer(float x, float z, float radius = 0.35f) {
        GameObject* f = GameObject::Create("Footballer");
        f->tag = "Player";
        f->transform()->SetPosition({x, 0.02f, z});
        auto* mover = f->AddComponent<CharacterController>();
        mover->SetRadius(radius);
        mover->SetHeight(1.8f);
        // The centre is half of the 1.8 m height, which puts the capsule's lowest point at the
        // object's origin, 0.02 m above y = 0.
        mover->SetCenter({0, 0.9f, 0});
        return mover;
    }

    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest whole step, so a quotient such as 14.9999 still gives
        // 15 steps. Less than half a step, under 0.01 s, runs nothing.
        for (int i = 0, n = int(seconds / kStep + 0.5f); i < n; ++i) {
            Physics::Step(kStep);
            // Dispatching after each step, not once at the end, gives the contact handlers their
            // turn between steps.
            Physics::DispatchContacts();
        }
    }

    ContactLog* log_ = nullptr;  // the last ball's log
};

}  // namespace physics_test
