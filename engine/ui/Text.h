#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Field.h"
#include "engine/ui/Graphic.h"

namespace gw {

// A line or block of text in a UI rectangle. Labels do not catch pointers unless a file says
// so, so a label over a button or a touch area leaves the press to what lies beneath.
class Text final : public Graphic {
    GW_COMPONENT_DECL(Text)

public:
    enum class Alignment : int32_t {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight,
    };

    std::string text;
    int32_t fontSize = 14;
    Alignment alignment = Alignment::UpperLeft;
    AssetRef font;

    Text() { raycastTarget = false; }
    void fields(Fields& f) override;
};

}  // namespace gw
