#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"

class SceneObject;

/// How the local ad services answer, as the scripted driver sets it: ads fill, do not fill, or load and then fail
/// to show.
enum class AdFill { Fill, NoFill, Fail };

/// What a full-screen card is.
enum class AdCard { AppOpen, Interstitial, Rewarded };

/// The local ad services' one screen: the game's own placeholder cards, plainly marked as ads, and the slim banner
/// strip. A card covers the whole screen and suspends the game as a phone would; a finger closes it with the big
/// button "Ad.close" once it may be closed. Main thread only.
class AdScreen final : public Tracked {
public:
    /// Real seconds before an app-open or interstitial card may be closed.
    static constexpr double kClosableAfter = 1;
    /// Real seconds a rewarded card runs before it pays.
    static constexpr double kRewardAfter = 3;
    /// Real seconds before a load that does not fill says so.
    static constexpr double kNoFillAfter = 1.5;
    /// Reference pixels: the banner strip's height, below every control the screens place.
    static constexpr float kBannerHeight = 56;

    /// What one card tells the service that showed it, each on a later frame than the cause.
    struct Watch {
        Callback<> opened;
        Callback<> rewarded;
        Callback<> closed;
    };

    static AdScreen& ForRun();
    ~AdScreen() override;

    AdFill Fill() const { return fill_; }
    void SetFill(AdFill fill) { fill_ = fill; }
    /// "fill", "nofill" or "fail"; false for any other word.
    bool SetFill(std::string_view word);

    /// The card on screen, if any.
    std::optional<AdCard> Showing() const { return showing_; }
    /// Puts the card up and suspends the game; false, with nothing shown, while another card is up.
    bool Show(AdCard card, std::string placement, Watch watch);
    /// Whether the close button works now.
    bool CanClose() const;
    /// Whether the rewarded card on screen has run its seconds and paid.
    bool Paid() const { return showing_ && paid_; }
    /// What the close button does: takes the card down and lets the game go on. Nothing when it may not close yet.
    void Close();

    void ShowBanner();
    void HideBanner();
    bool BannerShown() const { return bannerShown_; }

    /// "appOpen", "interstitial" or "rewarded".
    static std::string_view CardName(AdCard card);

private:
    void BuildCard();
    void BuildBanner();
    void Refresh();

    AdFill fill_ = AdFill::Fill;
    std::optional<AdCard> showing_;
    /// Counts the cards, so that a timed step of a card that has gone does nothing.
    int cardNumber_ = 0;
    double shownAt_ = 0;
    bool paid_ = false;
    /// App-open cards put up in this run.
    int appOpensShown_ = 0;
    std::string headline_;
    Watch watch_;
    bool bannerShown_ = false;
    Ref<SceneObject> card_;
    Ref<SceneObject> banner_;
};
