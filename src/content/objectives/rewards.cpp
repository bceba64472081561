/*
 * Adds the analytics, and fills the remote settings from the client's settings, the worlds' files
 * and rewards.json. The lists are parallel: entry i of levelValue and levelCost is the same world,
 * and entry i of newsString and newsUrl the same news.
 */
#include "content/objectives/rewards.h"

#include "content/objectives/course_plan.h"
#include "online/analytics_manager.h"
#include "online/update_manager.h"
#include "platform/client_settings.h"

namespace quib {

void AddRewardServices(Node& scene) {
    scene.AddChild("Analytics").AddComponent<AnalyticsManager>();
    auto& settings = scene.AddChild("RemoteSettings").AddComponent<UpdateManager>();
    // Without a server the address and pin stay as they were, and the local values below still
    // apply.
    if (const std::optional<ServerAddress> server = ClientSettings::Load().server) {
        settings.mainUpdateURL = server->Url("/settings");
        settings.serverPin = server->pin;
    }
    for (const std::string& world : Description::NamesIn("worlds")) {
        settings.levelValue.emplace_back(CoursePlan::Load(world).Rewards()).name = world;
        settings.levelCost.push_back(Description::Load("worlds/" + world + ".json").Get("cost", 0));
    }

    const Description rewards = Description::Load("rewards.json");
    settings.adMoney = rewards.Get<int>("video");
    for (const Description& item : rewards.Items("news")) {
        settings.newsString.push_back(item.Get<std::string>("text"));
        // News without a link gets an empty one, so that later links don't slip to the wrong text.
        settings.newsUrl.push_back(item.Get<std::string>("link", ""));
    }
    const Description pricing = rewards["powertrain"];
    settings.powertrainPricing = {pricing.Get<int>("steps"), pricing.Get<float>("startingMoney"),
                                  pricing.Get<float>("multiplier"), pricing.Get<float>("addition")};
    settings.powertrainPricingCurve = Curve::Smooth(pricing.List<Vector2>("curve"));
}

}  // namespace quib
