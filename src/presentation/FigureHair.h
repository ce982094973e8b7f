// Hair models of the figures, one per style of the catalogue, made on the head bone.
#pragma once
#include "presentation/FigureLook.h"
#include "presentation/FigureMeshBuilder.h"

namespace Varnel::Dorvalo {

class FigureHair {
public:
    // The head's centre and radii in figure space, shared with the head model.
    static engine::Vector3 HeadCentre();
    static engine::Vector3 HeadRadii();
    // Adds the look's hair to the builder's detail slot on the head bone.
    static void Add(FigureMeshBuilder& builder, const FigureLook& look);
};

}  // namespace Varnel::Dorvalo
