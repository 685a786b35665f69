#include <memory>
#include <optional>
#include <string>

#include "content/metascreens/MetaScreenRecipes.h"
#include "core/progress/PlayerDataManager.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "platform/review/ReviewService.h"
#include "screens/popups/PopupRateGame.h"
#include "screens/popups/ReviewInAppController.h"
#include "support/EngineTest.h"

namespace {

/// A store that answers the request at once, with a ticket or an error, and counts the launches.
class AnsweringStore final : public ReviewService {
public:
    // `launches` is not owned: it points at the test's counter, which has to be alive whenever a
    // launch may come.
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
        // Only the ticket this store handed out counts, so a launch with a different one would
        // leave the counter at 0. The callback is left uncalled, as the test looks no further than
        // the launch.
        if (ticket.id == 7) ++*launches_;
    }

private:
    std::optional<std::string> error_;
    int* launches_;
};

/// A store that answers only when the test says so.
class HeldStore final : public ReviewService {
public:
    void RequestReviewFlow(Callback<Requested> done) override { request = std::move(done); }
    void LaunchReviewFlow(Ticket /*ticket*/, Callback<std::optional<std::string>> done) override {
        launch = std::move(done);
    }

    // Both stay empty until the matching call arrives, so testing one for truth tells whether the
    // flow has got that far.
    Callback<Requested> request;
    Callback<std::optional<std::string>> launch;
};

class ReviewInAppTest : public EngineTest {
protected:
    // Takes the test's store out of the service, so that it does not stay in place for the next
    // test.
    ~ReviewInAppTest() override { ReviewService::Use(nullptr); }
};

TEST_F(ReviewInAppTest, ATicketLaunchesTheReviewAndAnErrorReachesTheCaller) {
    ReviewInAppController& review = SceneObject::Create("review").Add<ReviewInAppController>();
    struct Case {
        std::optional<std::string> error;
        int launches;
        int errors;
    };
    // With no error the review is launched once and the caller hears nothing; with an error
    // nothing is launched and the caller is told once.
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
        // The finished operation stays readable on the controller; in the first case both sides
        // are empty, which compares equal.
        EXPECT_EQ(review.playReviewInfoAsyncOperation->error, c.error);
    }
    EXPECT_EQ(Log::CountRecent("Erro Review Inapp NETWORK_ERROR"), 1);
}

TEST_F(ReviewInAppTest, FiveStarsKeepTheRatePopupUpUntilTheStoreFlowEndsWhateverItsAnswer) {
    SceneObject::Create("PlayerDataManager").Add<PlayerDataManager>();
    MetaScreenRecipes::DefineRateGame();
    const Ref<Quenda::UI::PopupRateGame> rate = Quenda::UI::PopupRateGame::Instance();
    ASSERT_TRUE(rate);
    for (const bool refused : {false, true}) {
        auto owned = std::make_unique<HeldStore>();
        // The reference is taken before the pointer is moved into the service. Moving a unique_ptr
        // passes on ownership but leaves the object where it is, so `store` stays good while the
        // service holds it.
        HeldStore& store = *owned;
        ReviewService::Use(std::move(owned));
        rate->Show();
        // Index 4 is the fifth star, the rating that leads on to the store.
        rate->listBtnStar[4]->Click();
        rate->btnConfirm->Click();
        Step(3);
        ASSERT_TRUE(store.request);
        EXPECT_TRUE(rate->Object().IsActive()) << "waiting for the store";
        ReviewService::Requested answer;
        if (refused) {
            answer.error = "REVIEW_REFUSED";
        } else {
            answer.ticket = ReviewService::Ticket{3};
        }
        store.request(answer);
        Step(3);
        // A refusal ends the flow at the first stage, so `launch` is filled only in the round with
        // a ticket. Each round has a new store, so nothing carries over from the one before.
        EXPECT_EQ(static_cast<bool>(store.launch), !refused);
        if (!refused) {
            EXPECT_TRUE(rate->Object().IsActive()) << "the store's flow is up";
            // An empty optional reports that the launch ended without an error.
            store.launch(std::nullopt);
            Step(3);
        }
        EXPECT_FALSE(rate->Object().IsActive()) << refused;
        EXPECT_FALSE(rate->playReviewInfo) << "the ticket is dropped";
    }
    // Only the second round was refused, hence a single entry in the log.
    EXPECT_EQ(Log::CountRecent("REVIEW_REFUSED"), 1);
}

}  // namespace
