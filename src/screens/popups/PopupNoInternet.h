#pragma once

#include "engine/scene/Component.h"

namespace Quenda::UI {

/// Covers the screen and stops the game's time while the device has no network, when the remote switch is on.
/// The services' own connectivity checker freezes the game as well; whichever of the two notices a drop first, the
/// time scale found before the drop is the one both give back.
class PopupNoInternet : public Component {
public:
    /// Real seconds between checks while connected.
    float interval = 10;
    float timeCheckInternet = 0;
    float timeToCheckInternet = 0;
    /// The time scale before the drop.
    float timeScale = 1;

    static constexpr float kOfflineInterval = 1;

    void CheckInternet();
    bool IsCovered() const;

protected:
    void OnCreated() override;
    void OnFrame() override { CheckInternet(); }

private:
    void Cover(bool covered);
};

}  // namespace Quenda::UI
