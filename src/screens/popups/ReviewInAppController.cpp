/*
 * Asks the review service for a ticket and, once the answer comes, has Complete launch the store's
 * review with it or report the failure through onError and the log.
 */
#include "screens/popups/ReviewInAppController.h"

#include "engine/base/Log.h"

void ReviewInAppController::ShowReview(std::function<void()> onError) {
    playReviewInfoAsyncOperation.reset();
    ReviewService::Default().RequestReviewFlow({this, [this, onError](ReviewService::Requested answer) {
                                                    playReviewInfoAsyncOperation = answer;
                                                    Complete(answer, onError);
                                                }});
}

void ReviewInAppController::Complete(const ReviewService::Requested& request, std::function<void()> onError) {
    if (!request.error && request.ticket) {
        // No callback is passed, so onError covers a failed request but not a failed launch.
        ReviewService::Default().LaunchReviewFlow(*request.ticket, nullptr);
        return;
    }
    if (onError) onError();
    Log::Error("Erro Review Inapp {}", request.error.value_or("NoTicket"));
}
