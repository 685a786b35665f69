/*
 * Hooks the optional background button to the popup's own hide request.
 */
#include "screens/base/UICanvasPopup.h"

#include "engine/ui/Button.h"

void UICanvasPopup::OnCreated() {
    UICanvas::OnCreated();
    if (btnBG) btnBG->onClick.Subscribe(this, &UICanvasPopup::OnClickBG);
}
