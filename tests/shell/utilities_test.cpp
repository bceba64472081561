#include "online/update_manager.h"
#include "platform/device.h"
#include "platform/ui.h"
#include "shell/links/link_buttons.h"
#include "shell/utilities/extension_methods.h"
#include "shell/utilities/fade_transitions.h"
#include "shell/utilities/layer_mask_builder.h"
#include "support/runtime_test.h"

namespace quib {
namespace {

TEST(LayerMaskBuilderTest, ListsBecomeMasks) {
    using Builder = LayerMaskBuilder;
    using Numbers = Builder::Numbers;
    EXPECT_EQ(Builder::LayerMaskFromAllowed(Numbers{8, 9, 40}), 768u);
    EXPECT_EQ(Builder::LayerMaskFromAllowed(Numbers{3, -1, 5}), kAllLayers);
    EXPECT_EQ(Builder::LayerMaskFromIgnored(Numbers{0}), ~1u);
    EXPECT_EQ(Builder::LayerMaskFromIgnored(Builder::Names{"NoSuchLayer"}), 0u);

    Builder builder(0b1100);
    builder.IgnoreSameLayerAs(0b0110);
    builder.Allow(Builder::NumbersToNames({Layer::UI}));
    EXPECT_EQ(builder.BinaryFormat(), "100100");
}

TEST(ExtensionMethodsTest, VectorsSurviveAsText) {
    EXPECT_EQ(ExtensionMethods::MyToString(Vector3(1.5f, 2, -3)), "1.5,2,-3");
    EXPECT_EQ(ExtensionMethods::MyToVector3("1.5,2,-3"), Vector3(1.5f, 2, -3));
    EXPECT_ANY_THROW(ExtensionMethods::MyToVector3("1,2"));
    EXPECT_ANY_THROW(ExtensionMethods::MyToVector2("1,two"));
}

using ShellUtilitiesTest = RuntimeTest;

TEST_F(ShellUtilitiesTest, OnlyWebLinksAreOpened) {
    std::vector<std::string> opened;
    Device::browser = [&](const std::string& url) { opened.push_back(url); };
    auto& button = Scenes::CreateNode("Link").AddComponent<SocialButton>();
    for (const char* url :
         {"", "file:///etc/passwd", "javascript:go()", "--help", "https://a.example/ x",
          "https://a.example/?q=$(x);y", "HTTP://b.example"}) {
        button.socialUrl = url;
        button.PressedButton();
    }
    EXPECT_THAT(opened, testing::ElementsAre("https://a.example/?q=$(x);y", "HTTP://b.example"));
}

TEST_F(ShellUtilitiesTest, TheStoreSaysSoonAndOpensNothingUntilItIsLive) {
    std::vector<std::string> opened;
    Device::browser = [&](const std::string& url) { opened.push_back(url); };
    UpdateManager& settings = Scenes::CreateNode("Settings").AddComponent<UpdateManager>();
    Node& node = Scenes::CreateNode("Store");
    node.SetActive(false);
    auto& store = node.AddComponent<StoreButton>();
    store.url = "https://store.example/";
    store.comingSoon = node.AddChild("Soon");
    store.nowOpen = node.AddChild("Open");
    for (const bool isLive : {false, true}) {
        settings.rlPatch.isStoreLive = isLive;
        node.SetActive(true);
        EXPECT_EQ(store.nowOpen->IsActive(), isLive);
        EXPECT_EQ(store.comingSoon->IsActive(), !isLive);
        store.PressedButton();
        EXPECT_EQ(opened.size(), isLive ? 1u : 0u);
        node.SetActive(false);
    }
}

TEST_F(ShellUtilitiesTest, ATransitionLoadsItsSceneBehindTheCurtain) {
    Scenes::Register("Next", [](Node&) {});
    const auto fade = std::make_shared<HalvornFadeTransition>();
    fade->nextScene = "Next";
    fade->isStillLoading = true;
    HalvornFadeTransition::Play(fade);
    const Handle<UISprite> curtain = Scenes::Find<UISprite>();

    ASSERT_TRUE(RunUntil([] { return Scenes::IsLoaded("Next"); }));
    EXPECT_EQ(curtain->alpha, 1);
    RunSeconds(2);
    EXPECT_TRUE(curtain);
    fade->isStillLoading = false;
    RunSeconds(0.6f);
    EXPECT_FALSE(curtain);
}

}  // namespace
}  // namespace quib
