/*
 * Checks the shorthand setters, adders and resets that components inherit from the cacheable
 * bases, for position, rotation, scale and rectangle values. Most tests put a node into a known
 * state, call helpers on its component and compare the result within a small tolerance, so that an
 * axis the helper should leave alone is checked along with the one it changes. The rest cover
 * copying from another component, applying a helper to a whole list, and a rectangle that is
 * missing at first and added later.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>
#include <glm/gtc/quaternion.hpp>
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviourExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableUIBehaviour.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"

using namespace Sorvel;

namespace {

struct Probe final : CacheableBehaviour {};
struct UIProbe final : CacheableUIBehaviour {};
// Derives straight from the platform's component and has none of the helpers, so using it as a
// source shows that the copy forms accept an ordinary component.
struct Plain final : Platform::Component {};

// The tolerance absorbs rounding from conversions between world and local space and between angles
// and quaternions. The text names the failing case, which matters where many cases run in one
// loop.
void ExpectVec(const glm::vec3& actual, const glm::vec3& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}
void ExpectVec(const glm::vec2& actual, const glm::vec2& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}
// Same rotation (q and -q are one rotation).
void ExpectSameRotation(const glm::quat& a, const glm::quat& b) { EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5f); }

// Members are built in the order they are declared, and each needs the one before it: the engine,
// then a node, then the component on that node. Every test gets a fresh set.
class CacheableBehaviourTest : public ::testing::Test {
protected:
    Platform::Engine engine;
    Platform::Node* node = Platform::Node::Create("probe");
    Probe* probe = node->AddComponent<Probe>();
};

}  // namespace

TEST_F(CacheableBehaviourTest, LocalChannelsReadModifyWrite) {
    // One helper call with the complete position and scale expected afterwards. Both are compared
    // in every case, so a position helper that disturbs the scale fails too.
    struct Case {
        const char* name;
        std::function<void(Probe&)> act;
        glm::vec3 position;
        glm::vec3 scale;
    };
    // The position differs on each axis, so swapped axes show. The z scale of 3 stands apart from
    // the other two, so a helper that overwrites z with its x or y value, or with 1, is noticed.
    const glm::vec3 p0(1, 2, 3), s0(1, 1, 3);
    const std::vector<Case> cases = {
        {"SetLocalPositionX", [](Probe& p) { p.SetLocalPositionX(5); }, {5, 2, 3}, s0},
        {"SetLocalPositionY", [](Probe& p) { p.SetLocalPositionY(5); }, {1, 5, 3}, s0},
        {"SetLocalPositionZ", [](Probe& p) { p.SetLocalPositionZ(5); }, {1, 2, 5}, s0},
        {"SetLocalPosition 2D keeps z", [](Probe& p) { p.SetLocalPosition(glm::vec2(7, 8)); }, {7, 8, 3}, s0},
        {"SetLocalPosition x y keeps z", [](Probe& p) { p.SetLocalPosition(7, 8); }, {7, 8, 3}, s0},
        {"SetLocalPosition x y z", [](Probe& p) { p.SetLocalPosition(7, 8, 9); }, {7, 8, 9}, s0},
        {"AddLocalPositionY", [](Probe& p) { p.AddLocalPositionY(1); }, {1, 3, 3}, s0},
        {"AddLocalPosition 2D leaves z", [](Probe& p) { p.AddLocalPosition(glm::vec2(1, 1)); }, {2, 3, 3}, s0},
        {"AddLocalPosition 3D", [](Probe& p) { p.AddLocalPosition(1, 1, 1); }, {2, 3, 4}, s0},
        {"ResetLocalPosition", [](Probe& p) { p.ResetLocalPosition(); }, {0, 0, 0}, s0},
        {"SetLocalScale one float keeps z", [](Probe& p) { p.SetLocalScale(2); }, p0, {2, 2, 3}},
        {"SetLocalScaleY", [](Probe& p) { p.SetLocalScaleY(4); }, p0, {1, 4, 3}},
        {"SetLocalScale 2D keeps z", [](Probe& p) { p.SetLocalScale(glm::vec2(2, 4)); }, p0, {2, 4, 3}},
        {"AddLocalScale x y", [](Probe& p) { p.AddLocalScale(1, 2); }, p0, {2, 3, 3}},
        {"AddLocalScaleZ", [](Probe& p) { p.AddLocalScaleZ(1); }, p0, {1, 1, 4}},
        {"ResetLocalScale", [](Probe& p) { p.ResetLocalScale(); }, p0, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        // Both channels are put back before each case, which keeps the cases independent of their
        // order.
        node->SetLocalPosition(p0);
        node->SetLocalScale(s0);
        c.act(*probe);
        ExpectVec(node->LocalPosition(), c.position, c.name);
        ExpectVec(node->LocalScale(), c.scale, c.name);
    }
}

TEST_F(CacheableBehaviourTest, WorldPositionSettersKeepOrReplaceTheWorldZ) {
    Platform::Node* parent = Platform::Node::Create("parent");
    // The parent is both moved and scaled, so world and local values differ and a helper that
    // writes to the wrong space cannot pass by chance.
    parent->SetLocalPosition({10, 20, 30});
    parent->SetLocalScale({2, 2, 2});
    node->SetParent(parent, false);
    node->SetLocalPosition({1, 1, 1});  // world (12, 22, 32)

    // Only x and y are given, so the world z of 32 has to be read and written back. Keeping the
    // local z of 1 instead would give the wrong depth.
    probe->SetPosition(4, 5);
    ExpectVec(probe->position(), {4, 5, 32}, "SetPosition(x, y)");
    probe->SetPositionZ(0);
    ExpectVec(probe->position(), {4, 5, 0}, "SetPositionZ");
    probe->SetPosition(glm::vec3(6, 7, 8));
    ExpectVec(probe->position(), {6, 7, 8}, "SetPosition(v)");
    probe->AddPosition(glm::vec2(1, 1));
    ExpectVec(probe->position(), {7, 8, 8}, "AddPosition(2D)");
    // World (7, 8, 8) minus the parent's (10, 20, 30) is (-3, -12, -22), and dividing by the
    // parent's scale of 2 gives these values.
    ExpectVec(node->LocalPosition(), {-1.5f, -6, -11}, "local follows the parent");
    probe->ResetPosition();
    ExpectVec(probe->position(), {0, 0, 0}, "ResetPosition");
}

TEST_F(CacheableBehaviourTest, LocalPositionXYDropsZ) {
    node->SetLocalPosition({4, 5, 6});
    ExpectVec(probe->localPositionXY(), glm::vec2(4, 5), "localPositionXY");
}

TEST_F(CacheableBehaviourTest, AddTurnsWhereSetReplaces) {
    probe->AddLocalEulerAngleZ(90);
    probe->AddLocalEulerAngleZ(90);
    // Adding accumulates, 90 + 90 = 180, while the repeated set below stays at 90.
    EXPECT_NEAR(probe->localEulerAngles().z, 180.0f, 1e-3f);
    probe->SetLocalEulerAngleZ(90);
    probe->SetLocalEulerAngleZ(90);
    EXPECT_NEAR(probe->localEulerAngles().z, 90.0f, 1e-3f);
    probe->ResetLocalEulerAngles();
    ExpectVec(probe->localEulerAngles(), {0, 0, 0}, "ResetLocalEulerAngles");
}

TEST_F(CacheableBehaviourTest, EulerAddsTurnAboutTheWorldOrTheOwnAxis) {
    const glm::quat turnedY = Platform::EulerToQuat({0, 90, 0});
    const glm::quat aboutX = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
    Platform::Node* parent = Platform::Node::Create("parent");
    // With the parent tilted by 30 degrees, local and world rotation differ, so an add applied in
    // the wrong space gives a different result.
    parent->SetLocalRotation(Platform::EulerToQuat({0, 0, 30}));
    node->SetParent(parent, false);

    probe->SetLocalRotation(turnedY);
    probe->AddLocalEulerAngleX(90);
    // Multiplying the turn on the right applies it about the node's own X axis, as it stands after
    // the turn about Y.
    ExpectSameRotation(probe->localRotation(), turnedY * aboutX);

    probe->SetRotation(turnedY);
    probe->AddEulerAngleX(90);
    // Multiplying on the left turns about the world's X axis instead. The two orders give
    // different rotations because quaternion products do not commute.
    ExpectSameRotation(probe->rotation(), aboutX * turnedY);
}

TEST_F(CacheableBehaviourTest, OneAxisEulerSettersKeepTheOtherAngles) {
    probe->SetLocalEulerAngles(10, 20, 30);
    // The setter reads all three angles, replaces one and writes them back: (10, 20, 30) becomes
    // (10, 50, 30). The world form below does the same with x.
    probe->SetLocalEulerAngleY(50);
    ExpectVec(probe->localEulerAngles(), {10, 50, 30}, "SetLocalEulerAngleY");
    probe->SetEulerAngles(glm::vec3(5, 15, 25));
    probe->SetEulerAngleX(40);
    ExpectVec(probe->eulerAngles(), {40, 15, 25}, "SetEulerAngleX");
}

TEST_F(CacheableBehaviourTest, CopyFormsReadTheOtherComponentNow) {
    Platform::Node* other = Platform::Node::Create("other");
    auto* plain = other->AddComponent<Plain>();
    other->SetLocalPosition({9, 8, 7});
    node->SetLocalPosition({1, 2, 3});
    probe->SetLocalPositionX(plain);
    ExpectVec(node->LocalPosition(), {9, 2, 3}, "SetLocalPositionX(component)");
    // The source moves between the two copies, so a position remembered from the first call would
    // give (9, 8, 7) here instead of (6, 5, 4).
    other->SetLocalPosition({6, 5, 4});
    probe->SetLocalPosition(plain);
    ExpectVec(node->LocalPosition(), {6, 5, 4}, "SetLocalPosition(component)");
    // The cast gives the null pointer a component type, so this call reaches the copy form. A
    // missing source throws.
    EXPECT_THROW(probe->SetLocalPosition(static_cast<Plain*>(nullptr)), Platform::NullReferenceException);
}

TEST(CacheableBehaviourExtensionMethods, SetLocalPositionXFailsAtTheFirstMissingIndexAfterMovingTheEarlierOnes) {
    Platform::Engine engine;
    std::vector<Probe*> self;
    std::vector<Plain*> sources;
    // Builds three targets but only two sources, placed at x = 10 and x = 20.
    for (int i = 0; i < 3; ++i) {
        self.push_back(Platform::Node::Create("self")->AddComponent<Probe>());
        if (i < 2) {
            sources.push_back(Platform::Node::Create("source")->AddComponent<Plain>());
            sources.back()->transform()->SetLocalPosition({10.0f * (i + 1), 0, 0});
        }
    }
    // Targets and sources are paired by index, and the lengths are not compared up front. Targets
    // 0 and 1 are already moved when index 2 finds no source, and the exception does not undo
    // them.
    EXPECT_THROW(CacheableBehaviourExtensionMethods::SetLocalPositionX(self, sources), Platform::IndexOutOfRangeException);
    EXPECT_FLOAT_EQ(self[0]->localPosition().x, 10);
    EXPECT_FLOAT_EQ(self[1]->localPosition().x, 20);
    EXPECT_FLOAT_EQ(self[2]->localPosition().x, 0);
}

TEST(CacheableBehaviourExtensionMethods, SetLocalScaleKeepsEachZ) {
    Platform::Engine engine;
    std::vector<Probe*> self;
    for (float z : {3.0f, 5.0f}) {
        self.push_back(Platform::Node::Create("self")->AddComponent<Probe>());
        self.back()->SetLocalScale(1, 1, z);
    }
    // The one factor goes to x and y, and each target keeps its own z: (1, 1, 3) becomes (2, 2, 3)
    // and (1, 1, 5) becomes (2, 2, 5).
    CacheableBehaviourExtensionMethods::SetLocalScale(self, 2);
    ExpectVec(self[0]->localScale(), {2, 2, 3}, "first");
    ExpectVec(self[1]->localScale(), {2, 2, 5}, "second");
}

TEST(CacheableUIBehaviour, RectangleHelpersReadModifyWrite) {
    Platform::Engine engine;
    Platform::Node* node = Platform::Node::Create("ui");
    node->AddComponent<Platform::RectTransform>();
    auto* ui = node->AddComponent<UIProbe>();
    ui->SetAnchoredPosition(1, 2);
    ui->SetAnchoredPositionY(5);
    ui->AddAnchoredPositionX(3);
    // (1, 2) becomes (1, 5) when y is set, then (4, 5) when 3 is added to x.
    ExpectVec(ui->anchoredPosition(), glm::vec2(4, 5), "anchored position");
    ui->ResetAnchoredPosition();
    ExpectVec(ui->anchoredPosition(), glm::vec2(0, 0), "ResetAnchoredPosition");

    ui->SetSizeDelta(100, 50);
    ui->SetSizeDeltaX(80);
    ui->AddSizeDelta(glm::vec2(1, 2));
    // (100, 50) becomes (80, 50) when x is set, then (81, 52) after the add.
    ExpectVec(ui->sizeDelta(), glm::vec2(81, 52), "size delta");

    ui->SetAnchorMin(0, 0);
    ui->SetAnchorMaxY(1);
    ExpectVec(ui->anchorMin(), glm::vec2(0, 0), "anchor min");
    // The x of 0.5 was never set here; it is the new rectangle's starting value, as is the pivot's
    // y below.
    ExpectVec(ui->anchorMax(), glm::vec2(0.5f, 1), "anchor max keeps x");
    ui->SetPivotX(0);
    ExpectVec(ui->pivot(), glm::vec2(0, 0.5f), "pivot keeps y");

    ui->SetOffsetMin(glm::vec2(-10, -10));
    ui->SetOffsetMaxX(20);
    // Read after the maximum offset has changed, so this also shows that moving one corner leaves
    // the other in place.
    ExpectVec(ui->offsetMin(), glm::vec2(-10, -10), "offset min");
    EXPECT_NEAR(ui->offsetMax().x, 20, 1e-4f);
}

TEST(CacheableUIBehaviour, ANodeWithoutARectangleIsAskedAgainLater) {
    Platform::Engine engine;
    Platform::Node* node = Platform::Node::Create("ui");
    auto* ui = node->AddComponent<UIProbe>();
    EXPECT_EQ(ui->rectTransform(), nullptr);
    // Without a rectangle the setter throws rather than ignoring the call.
    EXPECT_THROW(ui->SetAnchoredPositionX(1), Platform::NullReferenceException);
    auto* rect = node->AddComponent<Platform::RectTransform>();
    // The earlier null was not remembered, so the same component finds a rectangle added after it
    // was first asked.
    EXPECT_EQ(ui->rectTransform(), rect);
    ui->SetAnchoredPositionX(1);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 1);
}
