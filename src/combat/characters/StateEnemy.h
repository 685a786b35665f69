#pragma once

/// Where a thief stands between its health and its timed states. `Dead` is final.
enum class StateEnemy : int { Normal = 0, Injure = 1, Fall = 2, Stun = 3, Slow = 4, Dead = 5 };
