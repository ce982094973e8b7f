// Team data asset: names, competition flags, squad, kits and badge of one club or country.
#pragma once
#include <string>
#include <vector>

#include "data/ColorRGBA.h"
#include "data/Kit.h"
#include "data/Player.h"
#include "data/PictureDesign.h"
#include "gameplay/GameplayTypes.h"

namespace Varnel::Dorvalo::ScriptableObjects {

struct Team {
    std::string Name;
    std::string FarsiName;
    int GroupNum = 1;  // Orvanta League group; (ID - 12) / 4 for IDs 16..47
    bool LaLiga = false;
    bool PremierLeague = false;
    std::vector<Player> Players;        // entry 0 is the goalkeeper
    std::vector<Kit> OutfitMaterial;    // entry 0 first kit, entry 1 second kit
    std::vector<ColorRGBA> KitColor;    // kit button colour per kit: the kit's shirt
    PictureDesign FlagImage;            // badge or flag
    Gameplay::TeamTypes TeamType = Gameplay::TeamTypes::Club;
};

}  // namespace Varnel::Dorvalo::ScriptableObjects
