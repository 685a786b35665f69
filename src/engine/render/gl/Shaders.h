#pragma once

/// The engine's shader sources. Each is built in variants by the defines put before it.
namespace Shaders {

/// The lit and unlit surfaces. Defines: UNLIT, VERTEX_LIT (the low look), SHADOWS, ALPHA_TEST, PREMULTIPLY.
extern const char* const kSurfaceVertex;
extern const char* const kSurfaceFragment;
/// The inverted hull of an outline, pushed out in pixels.
extern const char* const kOutlineVertex;
/// A flat colour: outlines, see-through bodies, blob shadows.
extern const char* const kFlatFragment;
/// Depth alone, for the shadow map.
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
/// The sky's gradient on a triangle that covers the view.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
/// The screens' quads, in pixels.
extern const char* const kOverlayVertex;
extern const char* const kOverlayFragment;

}  // namespace Shaders
