/*
 * Lays places out in a grid in the segment's own space, filling a row before starting the next one
 * behind it.
 */
#include "gameplay/map/PositionSeekerStartGame.h"

std::vector<CharacterPosition> PositionSeekerStartGame::GetPositions(int quantity, float spacing) const {
    std::vector<CharacterPosition> positions;
    const int perRow = spacing > 0 ? static_cast<int>(Size / spacing) : 0;
    if (perRow <= 0 || quantity <= 0) return positions;
    // Rounded up: size 10 and spacing 3 give 3 to a row, so 7 seekers need 3 rows, the last
    // holding one.
    const int rows = quantity / perRow + (quantity % perRow != 0 ? 1 : 0);
    const Vec3 euler = Object().Euler();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < perRow; ++column) {
            if (static_cast<int>(positions.size()) == quantity) return positions;
            const Vec3 local(static_cast<float>(column) * spacing, 0, -static_cast<float>(row) * spacing);
            positions.push_back({Object().PointToWorld(local), euler});
        }
    }
    return positions;
}
