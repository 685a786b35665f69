#pragma once

#include <cairo.h>

#include <functional>

#include "engine/math/Color.h"
#include "engine/render/Image.h"

/// The little that every cairo painter of sprites and icons needs: colours, round shapes, the ink rim, and the
/// finished picture as an image.
namespace CairoPaint {

void Source(cairo_t* cr, Color color);
/// Fills the path in `fill` and strokes it, line joins round, in `rim` (the screens' ink) `width` wide.
void FillAndRim(cairo_t* cr, Color fill, Color rim, double width);
void Circle(cairo_t* cr, double x, double y, double r);
void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r);

/// Paints `width` x `height` pixels, with the drawing's units scaled by `scale`, best antialiasing when asked, into
/// an image of straight (not premultiplied) colour.
Image Paint(int width, int height, const std::function<void(cairo_t*)>& paint, double scale = 1,
            bool bestAntialias = false);

}  // namespace CairoPaint
