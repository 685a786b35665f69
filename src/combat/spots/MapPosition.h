#pragma once

/// Where a trap spot stands; it decides which traps the spot may offer.
enum class MapPosition { None = 0, InHouse = 1, Outside = 2 };
