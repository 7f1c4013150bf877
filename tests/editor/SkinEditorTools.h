#pragma once

#include "MultiFxFrame.h"
#include "MultiFxProduct.h"
#include "SkinLoader.h"
#include "look/SkinTestTools.h"
#include "support/EditorHarness.h"

namespace skintest
{
// Harness options whose editor shows a skin made here as the product's "default", at the given scale: the
// picture skin with a threshold knob at (30, 40, 80, 80), the mid/side switch at (150, 65, 30, 30) and the
// first input meter (display only) at (250, 30, 20, 100), all bound to the element's parameters.
inline EditorHarness::Options withPictureSkin(double scale)
{
    EditorHarness::Options options;
    options.withSkins = false;
    options.beforeEditor = [scale](ZOLTFrame& frame) {
        auto* product = dynamic_cast<MultiFxFrame&>(frame).getMultiFxProduct();
        auto folder = product->getSkinsFolder().getChildFile("default");
        folder.createDirectory();
        writePictureSkin(folder, "threshold", "ms", "input1");
        product->loadSkin("default");
        finishLoading(product->getSkin());
        product->getSkin().setScale(scale, true);
    };
    return options;
}
} // namespace skintest
