/*
 * Leads the player to web pages. Most handlers pass a link and a label to one helper, which
 * reports the press before opening the page. The social button reports through another analytics
 * call and so repeats those steps itself, while the store button also depends on a remote flag.
 */
#include "shell/links/link_buttons.h"

#include <array>

#include "online/analytics_manager.h"
#include "online/update_manager.h"
#include "platform/device.h"
#include "platform/scene/node.h"

namespace quib {
namespace {

// Indexed by the value of `Sponsor`, so both lists must keep the same order: Clayhorn is 2 and
// finds the third name. A missing name would leave a null pointer at the end.
constexpr std::array<const char*, SponsorButton::kSponsorCount> kSponsorNames = {
    "Axlewick",  "Boggart",    "Clayhorn",  "Dunefin",     "Emberlug",   "Fenwright",
    "Gritmoor",  "Hollowpine", "Ironnewt",  "Juniperjack", "Knollworks", "Loamrunner",
    "Mirewinch", "Nettlebolt", "Ochreline", "Pebblejaw",
};

void Follow(const std::string& url, const std::string& label) {
    if (url.empty()) return;
    AnalyticsManager::ReportSponsorClicked(label);
    Device::OpenLink(url);
}

}  // namespace

std::string SponsorButton::NameOf(Sponsor sponsor) {
    // A value outside 0..15 makes `at` throw instead of reading past the table.
    return kSponsorNames.at(static_cast<size_t>(sponsor));
}

void SponsorButton::PressedButton() {
    Follow(sponsorUrl, NameOf(sponsor));
}

void FeaturedGameButton::PressedButton() {
    // Every system other than the iPhone gets the Google Play link.
    Follow(Device::GetSystem() == Device::System::IPhone ? appleUrl : googlePlayUrl,
           "Featured Game");
}

void FindUsOnFacebookButton::PressedButton() {
    Follow(url, "Halvorn Games");
}

void TutorialButton::PressedButton() {
    Follow(url, "Tutorial");
}

void SocialButton::PressedButton() {
    if (socialUrl.empty()) return;
    AnalyticsManager::ReportNewsClicked(socialUrl);
    Device::OpenLink(socialUrl);
}

void StoreButton::OnEnable() {
    // Read once, so exactly one of the two signs shows. The signs change only on enabling, whereas
    // a press asks again.
    const bool isLive = UpdateManager::GetIsStoreLive();
    nowOpen->SetActive(isLive);
    comingSoon->SetActive(!isLive);
}

void StoreButton::PressedButton() {
    if (UpdateManager::GetIsStoreLive()) Follow(url, "Store - Halvorn Games");
}

}  // namespace quib
