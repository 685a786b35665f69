/*
 * Hands out the run's one review service, making the local one when none was set by the first ask.
 */
#include "platform/review/ReviewService.h"

#include "engine/base/RunStatic.h"
#include "platform/review/LocalReview.h"

namespace {

RunStatic<std::unique_ptr<ReviewService>> service;

}  // namespace

ReviewService& ReviewService::Default() {
    if (!*service) *service = std::make_unique<LocalReview>();
    return **service;
}

// After a null replacement the next Default() builds a local service again.
void ReviewService::Use(std::unique_ptr<ReviewService> replacement) {
    *service = std::move(replacement);
}
