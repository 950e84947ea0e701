#include <functional>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Input/BoundsContainsCollision.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Template.h"
#include "Platform/Core/Time.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Physics/Collider2D.h"
#include "Platform/Physics/Rigidbody2D.h"

using Sorvel::BoundsContainsCollision;

namespace {

// A dragged piece: a kinematic unit box whose trigger reports reach its BoundsContainsCollision.
constexpr const char* kPiece = R"({"name": "Piece", "components": [
    {"type": "Rigidbody2D", "m_bodyType": "Kinematic"},
    {"type": "BoxCollider2D", "m_size": [1, 1], "m_isTrigger": true},
    {"type": "BoundsContainsCollision", "m_collider2D": {"node": "", "component": "BoxCollider2D"}}]})";

// Moves its body to where the path says on every physics step.
class PathMover final : public Platform::Component {
public:
    explicit PathMover(std::function<glm::vec2(int frame)> path) : m_path(std::move(path)) {}
    void FixedUpdate() override { GetNode()->GetComponent<Platform::Rigidbody2D>()->MovePosition(m_path(Platform::Time::frameCount())); }

private:
    std::function<glm::vec2(int)> m_path;
};

class BoundsContainsCollisionTest : public ::testing::Test {
protected:
    Platform::BoxCollider2D* Tray(const std::string& name, glm::vec2 centre, glm::vec2 size) {
        Platform::Node* node = Platform::Node::Create(name);
        node->SetPosition({centre.x, centre.y, 0});
        auto* box = node->AddComponent<Platform::BoxCollider2D>();
        box->SetSize(size);
        return box;
    }
    // The piece's reports as "Enter tray@frame" / "Exit tray@frame".
    BoundsContainsCollision* Piece(std::function<glm::vec2(int)> path) {
        Platform::Node* node = Platform::Instantiate(*Platform::Template::Parse(kPiece, "Piece"));
        node->SetPosition({path(0).x, path(0).y, 0});
        node->AddComponent<PathMover>(std::move(path));
        auto* piece = node->GetComponent<BoundsContainsCollision>();
        auto note = [this](const char* kind) {
            return [this, kind](Platform::Collider2D* other) {
                log.push_back(std::string(kind) + " " + (other ? other->GetNode()->Name() : "null") + "@" + std::to_string(Platform::Time::frameCount()));
            };
        };
        piece->OnEnter().Subscribe(note("Enter"));
        piece->OnExit().Subscribe(note("Exit"));
        return piece;
    }

    Platform::Engine engine;
    std::vector<std::string> log;
};

}  // namespace

// The tray spans x 3.4..6.6; the piece moves 0.25 a step from x 0, so it lies wholly inside from
// step 16 (x 4) to step 24 (x 6) and stops overlapping at step 29 (x 7.25).
TEST_F(BoundsContainsCollisionTest, EntersOnceWhenWhollyInsideAndExitsWhenACornerLeaves) {
    Tray("tray", {5, 0}, {3.2f, 3.2f});
    Piece([](int frame) { return glm::vec2(0.25f * static_cast<float>(frame), 0); });
    engine.Step(35);
    EXPECT_EQ(log, (std::vector<std::string>{"Enter tray@16", "Exit tray@25"}));
}

TEST_F(BoundsContainsCollisionTest, APiecePartlyInsideNeverEnters) {
    Tray("tray", {5, 0}, {3.2f, 3.2f});
    // Along the tray's top edge: half of the piece is always out.
    Piece([](int frame) { return glm::vec2(0.25f * static_cast<float>(frame), 1.6f); });
    engine.Step(35);
    EXPECT_TRUE(log.empty()) << log.front();
}

TEST_F(BoundsContainsCollisionTest, APieceTakenOutOfTheTrayInOneStepExitsFromTheEndOfTheOverlap) {
    Tray("tray", {5, 0}, {3.2f, 3.2f});
    Piece([](int frame) { return frame < 10 ? glm::vec2(5, 0) : glm::vec2(20, 0); });
    engine.Step(15);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].substr(0, 10), "Enter tray");
    EXPECT_EQ(log[1], "Exit tray@10");
}

TEST_F(BoundsContainsCollisionTest, EachTrayIsJudgedOnItsOwn) {
    // Wholly inside the big tray, and over the edge of the small one beside it.
    Tray("big", {0, 0}, {4, 4});
    Tray("small", {1.5f, 0}, {1, 1});
    Piece([](int) { return glm::vec2(1, 0); });
    engine.Step(20);
    ASSERT_EQ(log.size(), 1u) << "no enter and exit on every step";
    EXPECT_EQ(log[0].substr(0, 9), "Enter big");
}
