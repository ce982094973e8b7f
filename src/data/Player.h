// Footballer data asset: names, shirt number, looks and power rating of one squad member.
#pragma once
#include <string>

#include "data/ColorRGBA.h"

namespace Varnel::Dorvalo::ScriptableObjects {

// The portrait is drawn from the looks below, so the record holds no picture of its own.
struct Player {
    std::string PlayerName;
    std::string FarsiName;
    int Number = 0;
    ColorRGBA HairColor{0.0f, 0.0f, 0.0f, 1.0f};
    std::string HairStyle;       // a name from Looks::HairStyles; empty draws no hair
    ColorRGBA m_SkinMaterial{};  // skin colour; the body's skin material takes it
    float DeffaultPower = 0.4f;  // 0..1, copied into the in-match footballer
};

}  // namespace Varnel::Dorvalo::ScriptableObjects
