#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/Texture.h"
#include "platform/review/ReviewService.h"
#include "services/utilities/Singleton.h"

class Button;
class UiImage;

namespace Quenda::UI {

/// The five-star rate-us popup. Any confirmed rating stops the offers; five stars open the store's review flow.
class PopupRateGame : public Singleton<PopupRateGame> {
public:
    static constexpr SingletonAttribute kSingleton{"Popup/PopupRateGame", true};
    static constexpr int kStars = 5;
    static constexpr float kWaitingSeconds = 15;

    Ref<Button> btnConfirm;
    Ref<Button> btnNoThanks;
    std::vector<Ref<Button>> listBtnStar;
    /// Index 0 lit, 1 unlit.
    std::array<Sprite, 2> listSprStar;
    std::vector<Ref<UiImage>> listImgStar;
    /// 0 for none yet.
    int star = 0;
    /// The ticket of the running review request.
    std::optional<ReviewService::Ticket> playReviewInfo;

    bool isShow() const { return isShow_; }
    void SetIsShow(bool show) { isShow_ = show; }

    void Show();
    void Hide();
    void OnClickStar(int stars);
    void Confirm();
    Sequence RequestForReview();

protected:
    void OnCreated() override;

private:
    bool isShow_ = false;
    /// What the review service answered, once it has.
    std::optional<ReviewService::Requested> requested_;
    std::optional<std::optional<std::string>> launched_;
};

}  // namespace Quenda::UI
