// The visible referee: the same rig and body as the footballers in black with dark shorts and
// socks (his shirt takes his cloth colour on his first frame), a blob shadow and his graph.
#pragma once

namespace Varnel::Dorvalo::Gameplay {
class Refery;
}

namespace Varnel::Dorvalo {

class RefereeFigure {
public:
    static void Build(Gameplay::Refery& referee);
};

}  // namespace Varnel::Dorvalo
