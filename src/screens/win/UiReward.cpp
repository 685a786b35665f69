/*
 * Fills the tooltip with the text and picture of one index, then hides it once its time is up or a
 * touch begins.
 */
#include "screens/win/UiReward.h"

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

void UiReward::Show(int index) {
    Object().SetActive(true);
    Log::Error("show");
    time = 0;
    // An index outside a list leaves that label or image as it was.
    if (txtDescription && index >= 0 && index < static_cast<int>(descriptionPrefabs.size()))
        txtDescription->text = descriptionPrefabs[index];
    if (image && index >= 0 && index < static_cast<int>(imagePrefabs.size())) image->sprite = imagePrefabs[index];
}

void UiReward::OnFrame() {
    time += Time::Delta();
    if (time > timeShowRole) {
        Close();
    } else if (Input::AnyTouchBegan()) {
        Log::Error("close");
        Close();
    }
}
