#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/Callback.h"

/// The store's in-app review: ask for a flow, then launch it with the ticket it gave. Both answer on a later
/// frame with an error code's name, or none.
class ReviewService {
public:
    struct Ticket {
        int id = 0;
    };
    struct Requested {
        std::optional<Ticket> ticket;
        std::optional<std::string> error;
    };

    virtual ~ReviewService() = default;

    virtual void RequestReviewFlow(Callback<Requested> done) = 0;
    virtual void LaunchReviewFlow(Ticket ticket, Callback<std::optional<std::string>> done) = 0;

    /// The run's service, the local one unless another was given.
    static ReviewService& Default();
    static void Use(std::unique_ptr<ReviewService> service);
};
