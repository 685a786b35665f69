#include "screens/win/ForceBar.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace Quenda::UI {

int ForceBar::GetValue() const {
    if (!handle || values.empty()) return 1;
    const float section = (MaxPosition - MinPosition) / static_cast<float>(values.size());
    // The handle's x counts from the bar's left edge, which the layout puts at `MinPosition` 0.
    int index = static_cast<int>(std::floor(handle->anchoredPosition.x / section));
    // The right end itself belongs to the last of five sections.
    if (index == 5) index = 4;
    return index >= 0 && index < static_cast<int>(values.size()) ? values[index] : 1;
}

}  // namespace Quenda::UI
