/*
 * Answers review requests without a store: each request opens a numbered ticket, and a launch
 * spends it.
 */
#include "platform/review/LocalReview.h"

#include "engine/base/Log.h"
#include "engine/time/OutsideCalls.h"

void LocalReview::RequestReviewFlow(Callback<Requested> done) {
    // Ids start at 1, so a default Ticket, whose id is 0, is not an open one.
    const Ticket ticket{++lastTicket_};
    open_.insert(ticket.id);
    OutsideCalls::Post({this, [done, ticket] { done({ticket, std::nullopt}); }});
}

void LocalReview::LaunchReviewFlow(Ticket ticket, Callback<std::optional<std::string>> done) {
    // Erasing both checks and spends the ticket: a second launch with the same id finds nothing
    // and gets the error.
    const bool valid = open_.erase(ticket.id) > 0;
    if (valid) Log::Info("In-app review: the flow ran; there is no store here to rate in.");
    OutsideCalls::Post(
        {this, [done, valid] { done(valid ? std::nullopt : std::optional<std::string>("INVALID_REQUEST")); }});
}
