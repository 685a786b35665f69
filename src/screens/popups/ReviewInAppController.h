#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Component.h"
#include "platform/review/ReviewService.h"

/// Starts the store's in-app review on its own, reporting a failed request to its caller.
class ReviewInAppController : public Component {
public:
    /// The pending request's answer, once it has come.
    std::optional<ReviewService::Requested> playReviewInfoAsyncOperation;

    void ShowReview(std::function<void()> onError = nullptr);
    void Complete(const ReviewService::Requested& request, std::function<void()> onError);
};
