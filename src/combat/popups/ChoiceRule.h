#pragma once

#include <cstddef>
#include <vector>

/// The choice popups' rule for what to offer: three items at most, the player's own stock first but always with
/// one missing item among them when something is missing.
template <class T>
std::vector<T> PickChoices(const std::vector<T>& have, const std::vector<T>& dontHave) {
    constexpr size_t kShown = 3;
    std::vector<T> shown;
    if (have.size() >= kShown) {
        shown.assign(have.begin(), have.begin() + 2);
        shown.push_back(dontHave.empty() ? have[2] : dontHave.front());
        return shown;
    }
    shown = have;
    for (size_t i = 0; i < dontHave.size() && shown.size() < kShown; ++i) shown.push_back(dontHave[i]);
    return shown;
}
