/*
 * Checks four small runtime pieces against a live engine: a panel that hides itself on waking and
 * is shown through handles, a record of a node's first placement, layers looked up by name, and
 * the request to quit. The components do their set-up when their node wakes, so the tests vary
 * whether the node is active when the component is added. Panel handles belong to one opening, and
 * a handle from an earlier opening must not close a later one. Layer names are shared by the whole
 * process, so the test that defines them puts the old ones back.
 */
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <nlohmann/json.hpp>

#include "Packages/Sorvel.Library/Runtime/Components/DefaultTransform.h"
#include "Packages/Sorvel.Library/Runtime/Components/Layer.h"
#include "Packages/Sorvel.Library/Runtime/Components/OpenableComponent.h"
#include "Packages/Sorvel.Library/Runtime/Components/QuitApplication.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/LayerNames.h"
#include "Platform/Device/AppControl.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Core/TypeRegistry.h"

using Platform::Node;

namespace {

class SmallComponentsTest : public ::testing::Test {
protected:
    // A member of the fixture, so it exists before a test body creates its first node and each
    // test gets a new one.
    Platform::Engine engine;
};

}  // namespace

TEST_F(SmallComponentsTest, OpenablePanelStartsHiddenAndShowsWhileTheHandleLives) {
    Node* panel = Node::Create("panel");
    auto* openable = panel->AddComponent<Sorvel::OpenableComponent>();
    EXPECT_TRUE(openable->IsInitialized());
    EXPECT_FALSE(panel->ActiveSelf());

    auto handle = openable->Open();
    EXPECT_TRUE(panel->ActiveSelf());
    handle->Dispose();
    EXPECT_FALSE(panel->ActiveSelf());
    // Disposing the same handle again is harmless and leaves the panel hidden.
    handle->Dispose();
    EXPECT_FALSE(panel->ActiveSelf());

    // Close without an Open on a panel that never woke.
    Node* asleep = Node::Create("asleep");
    asleep->SetActive(false);
    auto* other = asleep->AddComponent<Sorvel::OpenableComponent>();
    // The component was added to an inactive node, so it wakes only now and hides the panel within
    // this very call; ActiveSelf is therefore false right after being set to true.
    asleep->SetActive(true);
    EXPECT_FALSE(asleep->ActiveSelf());
    EXPECT_TRUE(other->IsInitialized());
    other->Close();
    EXPECT_FALSE(asleep->ActiveSelf());
}

TEST_F(SmallComponentsTest, AnOldOpenHandleDoesNotHideAPanelOpenedAgain) {
    Node* panel = Node::Create("panel");
    auto* openable = panel->AddComponent<Sorvel::OpenableComponent>();
    auto first = openable->Open();
    auto second = openable->Open();
    // The second Open made this handle stale, so disposing it must not hide the panel; only the
    // latest handle does.
    first->Dispose();
    EXPECT_TRUE(panel->ActiveSelf());
    second->Dispose();
    EXPECT_FALSE(panel->ActiveSelf());

    auto third = openable->Open();
    openable->Close();
    auto fourth = openable->Open();
    // Close ended the third opening and a fourth has begun, so the third handle has nothing left
    // to close.
    third->Dispose();
    EXPECT_TRUE(panel->ActiveSelf());

    // A handle outliving its panel does nothing.
    Platform::DestroyImmediate(panel);
    EXPECT_NO_THROW(fourth->Dispose());
}

TEST_F(SmallComponentsTest, OpenablePanelInASceneIsHiddenWhenTheSceneStarts) {
    // Built by type name, as a scene file would.
    engine.Scenes().Register("OpenablePanels", [](Platform::Scene&) {
        Node* dialog = Node::Create("dialog");
        // A failed ASSERT returns from this lambda only; the test body goes on, and the root
        // checks below catch a missing panel.
        ASSERT_NE(dialog->AddComponent("OpenableComponent"), nullptr);
    });
    engine.Scenes().LoadScene("OpenablePanels");
    engine.Step();
    const auto roots = engine.Scenes().GetActiveScene()->GetRootNodes();
    ASSERT_EQ(roots.size(), 1u);
    Node* panel = roots[0];
    EXPECT_FALSE(panel->ActiveSelf());
    auto handle = panel->GetComponent<Sorvel::OpenableComponent>()->Open();
    EXPECT_TRUE(panel->ActiveSelf());
}

TEST_F(SmallComponentsTest, DefaultTransformKeepsThePlacementOfItsWakeUp) {
    Node* parent = Node::Create("parent");
    parent->SetPosition({10, 0, 0});
    Node* node = Node::Create("node", parent);
    node->SetLocalPosition({3, 0, 0});
    node->SetLocalEulerAngles({0, 0, 90});
    node->SetLocalScale({2, 2, 1});

    Node* sleeping = Node::Create("sleeping");
    sleeping->SetActive(false);
    // On an inactive node the component has not woken, so nothing is recorded yet and the scale
    // reads as zero rather than one.
    auto* notYet = sleeping->AddComponent<Sorvel::DefaultTransform>();
    EXPECT_EQ(notYet->DefaultLocalScale(), glm::vec3(0.0f));
    EXPECT_FALSE(notYet->IsInitialized());

    auto* defaults = node->AddComponent<Sorvel::DefaultTransform>();
    node->SetLocalPosition({-5, 1, 0});
    node->SetLocalEulerAngles({0, 0, 0});
    node->SetLocalScale({1, 1, 1});
    // The placement was captured when the component was added. Initializing again after the node
    // has moved must not overwrite it, so the old values are expected below: world x is the
    // parent's 10 plus the local 3, which is 13.
    defaults->Initialize();

    EXPECT_EQ(defaults->DefaultLocalPosition(), glm::vec3(3, 0, 0));
    EXPECT_NEAR(defaults->DefaultPosition().x, 13.0f, 1e-4f);
    EXPECT_NEAR(defaults->DefaultLocalEulerAngles().z, 90.0f, 1e-3f);
    EXPECT_NEAR(defaults->DefaultEulerAngles().z, 90.0f, 1e-3f);
    // A turn of 90 degrees about z has the quaternion parts z = sin 45 and w = cos 45, both
    // sqrt(0.5). The absolute value is taken because a quaternion and its negative are the same
    // rotation.
    EXPECT_NEAR(std::abs(defaults->DefaultLocalRotation().z), std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(std::abs(defaults->DefaultRotation().w), std::sqrt(0.5f), 1e-4f);
    EXPECT_EQ(defaults->DefaultLocalScale(), glm::vec3(2, 2, 1));
}

TEST_F(SmallComponentsTest, LayersResolveByNameOnce) {
    // The names in use are kept so that the last two lines can restore them; otherwise the
    // definitions would leak into other tests in the process.
    const std::string before9 = Sorvel::LayerNames::LayerToName(9);
    const std::string before31 = Sorvel::LayerNames::LayerToName(31);
    Sorvel::LayerNames::Define(9, "Cards");
    Sorvel::LayerNames::Define(31, "Top");
    const Sorvel::Layer cards("Cards");
    EXPECT_EQ(cards.Index(), 9);
    EXPECT_EQ(cards.Mask(), 1 << 9);
    EXPECT_EQ(static_cast<int>(cards), 9);
    // Bit 31 is the sign bit of an int mask, so the value is compared as unsigned.
    EXPECT_EQ(static_cast<uint32_t>(Sorvel::Layer("Top").Mask()), 0x80000000u);

    const Sorvel::Layer missing("NoSuchLayer");
    EXPECT_EQ(missing.Index(), -1);
    EXPECT_EQ(missing.Mask(), 0);
    EXPECT_EQ(static_cast<int>(missing), -1);

    const std::string text = cards.ToString();
    // A line break in the text shows that the JSON is written in indented form.
    EXPECT_NE(text.find('\n'), std::string::npos);
    const auto j = nlohmann::json::parse(text);
    EXPECT_EQ(j["m_name"], "Cards");
    EXPECT_EQ(j["m_index"], 9);
    EXPECT_EQ(j["m_mask"], 512);

    // Renaming later does not change a layer already made.
    Sorvel::LayerNames::Define(9, "");
    EXPECT_EQ(cards.Index(), 9);
    EXPECT_EQ(Sorvel::Layer("Cards").Index(), -1);
    Sorvel::LayerNames::Define(9, before9);
    Sorvel::LayerNames::Define(31, before31);
}

TEST_F(SmallComponentsTest, QuitAsksTheRunningEngineToEndAndTheFirstReasonStands) {
    EXPECT_FALSE(engine.QuitRequested());
    Sorvel::QuitApplication::Quit("Back on the title");
    EXPECT_TRUE(engine.QuitRequested());
    Sorvel::QuitApplication::Quit("the parent logged out");
    EXPECT_EQ(Platform::AppControl::QuitReason(), "Back on the title");
}
