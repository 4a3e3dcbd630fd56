#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/AspectRatioFitter.h"

namespace gw::test {
namespace {

// A 16:9 picture on screens of other shapes: covering, it fills the screen and is cut at two
// edges; fitting, it shows whole with bars at two edges. Both stay centred.
TEST(AspectRatioFitterTest, APictureCoversOrFitsItsParentKeepingItsShape) {
    struct Case {
        int width, height;
        AspectRatioFitter::Mode mode;
        Rect expected;
    };
    using M = AspectRatioFitter::Mode;
    const Case cases[] = {
        {1920, 1080, M::EnvelopeParent, {0, 0, 1920, 1080}},
        {1440, 1080, M::EnvelopeParent, {-240, 0, 1920, 1080}},
        {2520, 1080, M::EnvelopeParent, {0, -168.75f, 2520, 1417.5f}},
        {1440, 1080, M::FitInParent, {0, 135, 1440, 810}},
        {2520, 1080, M::FitInParent, {300, 0, 1920, 1080}},
    };
    for (const Case& c : cases) {
        UiWorld world;
        world.ui().setScreenSize(c.width, c.height);
        world.canvas->getComponent<Canvas>()->referenceResolution = {float(c.width),
                                                                     float(c.height)};
        GameObject* picture = world.box("picture", nullptr, 10, 20, 30, 40);
        auto* fitter = picture->addComponent<AspectRatioFitter>();
        fitter->aspectMode = c.mode;
        world.engine.tick(kFrame);
        expectRectNear(picture->getComponent<RectTransform>()->screenRect(), c.expected,
                       std::to_string(c.width) + "x" + std::to_string(c.height));
    }
}

}  // namespace
}  // namespace gw::test
