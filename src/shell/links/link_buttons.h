/// The buttons that lead out of the game. Each reports its press and opens a web page; one without
/// a link does nothing.
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace quib {

class SponsorButton : public Component {
public:
    // clang-format off
    enum class Sponsor {
        Axlewick, Boggart, Clayhorn, Dunefin, Emberlug, Fenwright, Gritmoor, Hollowpine,
        Ironnewt, Juniperjack, Knollworks, Loamrunner, Mirewinch, Nettlebolt, Ochreline, Pebblejaw,
    };
    // clang-format on
    static constexpr int kSponsorCount = 16;

    std::string sponsorUrl;
    Sponsor sponsor = Sponsor::Axlewick;

    static std::string NameOf(Sponsor sponsor);

    void PressedButton();
};

class FeaturedGameButton : public Component {
public:
    std::string googlePlayUrl;
    std::string appleUrl;

    void PressedButton();
};

class FindUsOnFacebookButton : public Component {
public:
    std::string url;

    void PressedButton();
};

class TutorialButton : public Component {
public:
    std::string url;

    void PressedButton();
};

class SocialButton : public Component {
public:
    std::string socialUrl;

    void PressedButton();
};

/// Works only while the remote settings say that the store is open.
class StoreButton : public Component {
public:
    std::string url;
    Handle<Node> comingSoon;
    Handle<Node> nowOpen;

    void PressedButton();

    void OnEnable() override;
};

}  // namespace quib
