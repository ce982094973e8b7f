// For each character mover, the others that stood near it when the lists were last made. A
// mover goes a few centimetres a frame, so the lists hold for several frames, and a move reads
// its short list instead of every mover. Internal to the physics module.
#pragma once
#include <LinearMath/btScalar.h>

#include <span>
#include <vector>

namespace engine::bullet {

// Where a mover stands in the ground plane.
struct MoverSpot {
    btScalar x, z, radius;
};

class MoverNeighbours {
public:
    // The movers joined or left, or one changed size: the lists are made again when next asked.
    void Forget(size_t moverCount);
    // Mover `slot` now stands at `spot`.
    void Moved(int slot, const MoverSpot& spot);
    // Every mover other than `slot` that may stand with its box within `reach` of `slot`'s
    // along both ground axes (each box the mover's radius around its centre), in slot order.
    // Some in the list may stand further off; none nearer is left out.
    std::span<const int> Around(int slot, btScalar reach, const std::vector<MoverSpot>& spots);

private:
    void Make(const std::vector<MoverSpot>& spots);

    size_t count_ = 0;
    bool made_ = false;
    std::vector<int> lists_;   // count_ rows of count_ slots: row i lists mover i's neighbours
    std::vector<int> lengths_;
    std::vector<int> everyone_;          // 0 .. count_ - 1, for a reach beyond the lists' margin
    std::vector<MoverSpot> madeAt_;      // where each stood when the lists were made
    btScalar drift_ = 0;                 // the furthest any has gone along an axis since
};

}  // namespace engine::bullet
