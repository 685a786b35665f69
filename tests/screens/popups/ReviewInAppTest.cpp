#include <memory>
#include <optional>
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "platform/review/ReviewService.h"
#include "screens/popups/ReviewInAppController.h"
#include "support/EngineTest.h"

namespace {

/// A store that answers the request at once, with a ticket or an error, and counts the launches.
class AnsweringStore final : public ReviewService {
public:
    AnsweringStore(std::optional<std::string> error, int* launches) : error_(std::move(error)), launches_(launches) {}

    void RequestReviewFlow(Callback<Requested> done) override {
        Requested answer;
        if (error_) {
            answer.error = error_;
        } else {
            answer.ticket = Ticket{7};
        }
        done(answer);
    }
    void LaunchReviewFlow(Ticket ticket, Callback<std::optional<std::string>> /*done*/) override {
        if (ticket.id == 7) ++*launches_;
    }

private:
    std::optional<std::string> error_;
    int* launches_;
};

class ReviewInAppTest : public EngineTest {
protected:
    ~ReviewInAppTest() override { ReviewService::Use(nullptr); }
};

TEST_F(ReviewInAppTest, ATicketLaunchesTheReviewAndAnErrorReachesTheCaller) {
    ReviewInAppController& review = SceneObject::Create("review").Add<ReviewInAppController>();
    struct Case {
        std::optional<std::string> error;
        int launches;
        int errors;
    };
    const Case cases[] = {{std::nullopt, 1, 0}, {"NETWORK_ERROR", 0, 1}};
    for (const Case& c : cases) {
        int launches = 0;
        int errors = 0;
        ReviewService::Use(std::make_unique<AnsweringStore>(c.error, &launches));
        review.ShowReview([&errors] { ++errors; });
        Step();
        EXPECT_EQ(launches, c.launches);
        EXPECT_EQ(errors, c.errors);
        ASSERT_TRUE(review.playReviewInfoAsyncOperation);
        EXPECT_EQ(review.playReviewInfoAsyncOperation->error, c.error);
    }
    EXPECT_EQ(Log::CountRecent("Erro Review Inapp NETWORK_ERROR"), 1);
}

}  // namespace
