#pragma once

/// How finely a model is meshed: fine near the camera, coarse for far off and for many at once.
enum class ModelDetail { Fine, Coarse };

/// The cell scale of the modelling kit for that detail.
inline float CellScaleOf(ModelDetail detail) {
    return detail == ModelDetail::Fine ? 1.0f : 2.0f;
}
