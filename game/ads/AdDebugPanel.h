#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/services/AdTypes.h"

namespace gw {
class AdNetwork;
class Text;
}  // namespace gw
class AdMediation;
class TavreloSDK;

// The ad layer's on-screen debug panel in a debug build: the facade's panel (TavreloSDK's
// DebugPanel) with its status strip showing the last lines of the debug text, and a list of
// each ad format's state (loaded, loading, showing, failed with its back-off) and of the
// consent the requests carry. A debug build starts with the facade's debugger on, so the
// start-up lines are kept; Toggle (the panel's button, which F9 presses) switches it off and on
// again.
//
// The facade keeps the whole debug text itself (its DebugText is left unset): a strip shows
// only its last `shownLines` lines, where the whole text would run off the screen.
class AdDebugPanel final : public gw::Component {
    GW_COMPONENT_DECL(AdDebugPanel)

public:
    gw::Ref<gw::Text> strip;    // the strip's text
    gw::Ref<gw::Text> formats;  // the formats' and the consent's states
    int32_t shownLines = 6;

    void fields(gw::Fields& f) override;
    void methods(gw::Methods& m) override;
    void validate(gw::ValidationContext& v) const override;
    void awake() override;
    void update() override;

    void Toggle();

    // The last `count` lines of a debug text (each ends in "\n"), without the final "\n".
    static std::string lastLines(const std::string& text, int count);
    // "rewarded: loading, failed 2 times in a row, back-off 18 s"; "banner: showing at top-left".
    static std::string formatLine(gw::AdFormat format, const AdMediation& m,
                                  const gw::AdNetwork& network);
    // The network's start and the consent value the requests carry.
    static std::string consentLine(const AdMediation& m, const gw::AdNetwork& network);
    static std::string statusText(const AdMediation& m, const gw::AdNetwork& network);

private:
    static TavreloSDK* facade();
};
