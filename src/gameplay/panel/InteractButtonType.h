#pragma once

/// The ride buttons of the action panel.
enum class InteractButtonType : int { Slide = 0, Train = 1, Ferris = 2, Trapoline = 3 };
