#pragma once

#include <set>

#include "engine/base/Ref.h"
#include "platform/review/ReviewService.h"

/// A review flow with nothing to show: each request gives a ticket on the next frame, and a launch with a ticket
/// that was given and not yet used completes on the next frame. Any other ticket answers "INVALID_REQUEST".
class LocalReview final : public ReviewService, public Tracked {
public:
    void RequestReviewFlow(Callback<Requested> done) override;
    void LaunchReviewFlow(Ticket ticket, Callback<std::optional<std::string>> done) override;

private:
    int lastTicket_ = 0;
    std::set<int> open_;
};
