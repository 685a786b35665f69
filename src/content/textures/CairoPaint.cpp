/*
 * Draws pictures with cairo and hands them over as images. Paint opens a surface, lets the
 * caller's function draw on it and converts the pixels; Circle and RoundRect only add to the path,
 * which shows once FillAndRim or the caller paints it.
 */
#include "content/textures/CairoPaint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

namespace CairoPaint {

namespace {

constexpr double kTurn = 2 * std::numbers::pi;

}  // namespace

void Source(cairo_t* cr, Color color) {
    cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a);
}

// The fill keeps the path so that the stroke can follow it; the stroke then clears it. The rim is
// centred on the outline, so a width of 4 reaches 2 units outside the shape.
void FillAndRim(cairo_t* cr, Color fill, Color rim, double width) {
    Source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Source(cr, rim);
    cairo_stroke(cr);
}

void Circle(cairo_t* cr, double x, double y, double r) {
    // Without a new sub-path, cairo would draw a line from the current point to the arc's start.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, kTurn);
}

// Cairo joins the four corner arcs with the straight sides. `r` should be at most half the shorter
// side, or the corners overlap.
void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kTurn / 4, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kTurn / 4);
    cairo_arc(cr, x + r, y + h - r, r, kTurn / 4, kTurn / 2);
    cairo_arc(cr, x + r, y + r, r, kTurn / 2, 3 * kTurn / 4);
    cairo_close_path(cr);
}

Image Paint(int width, int height, const std::function<void(cairo_t*)>& paint, double scale, bool bestAntialias) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    if (bestAntialias) cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
    cairo_scale(cr, scale, scale);
    paint(cr);
    cairo_destroy(cr);
    // Cairo must finish any pending drawing before the pixels are read directly.
    cairo_surface_flush(surface);

    // Cairo keeps premultiplied native-endian ARGB words; images are straight RGBA bytes.
    Image image(width, height);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Rows may be padded, so they are stepped by the stride and not by width * 4.
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint32_t argb;
            std::memcpy(&argb, data + y * stride + x * 4, 4);
            const uint32_t a = argb >> 24;
            // Undoes the premultiplying: a channel of 64 under alpha 128 becomes 64 * 255 / 128 =
            // 127. Zero alpha gives 0 and avoids dividing by zero.
            const auto straight = [a](uint32_t channel) -> uint8_t {
                return a ? static_cast<uint8_t>(std::min(255u, channel * 255 / a)) : 0;
            };
            image.Set(x, y,
                      {straight((argb >> 16) & 0xFF), straight((argb >> 8) & 0xFF), straight(argb & 0xFF),
                       static_cast<uint8_t>(a)});
        }
    }
    cairo_surface_destroy(surface);
    return image;
}

}  // namespace CairoPaint
