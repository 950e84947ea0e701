#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/EngineRandom.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroup.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupRenderer.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/Texture2D.h"
#include "Platform/Text/Text.h"
#include "Platform/Text/TextBase.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/PlayableWorks.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Common/Component/ListenButton/ListenButton.h"

namespace MyProject {
namespace {

// What a child sees of a task as it starts, and where its right answer stands when it is a tap.
struct SeenTask {
    // The title, the texts and the pictures shown, each kind sorted: the same question with its choices
    // shuffled reads the same.
    std::string shown;
    // The right target's place on screen, for a work answered by tapping one of several choices.
    bool isChoice = false;
    // One place per node the right answer touches, in order.
    std::vector<glm::ivec2> rightPlace;
};

// Positions closer than this are one place: a choice's bounce or a sub-pixel layout is no move.
constexpr float kSamePlacePixels = 12.0f;

std::string PictureName(const Platform::Sprite* sprite) {
    if (!sprite) return {};
    if (!sprite->Name().empty()) return sprite->Name();
    // A sprite cut at run time from a loaded texture: its texture and its cut.
    const Platform::Texture2D* texture = sprite->texture();
    char cut[96];
    std::snprintf(cut, sizeof cut, "%p:%g,%g,%g,%g", static_cast<const void*>(texture), sprite->rect().x, sprite->rect().y, sprite->rect().width,
                  sprite->rect().height);
    return cut;
}

std::string ColourName(const Platform::Color& c) {
    char text[48];
    std::snprintf(text, sizeof text, "#%.2f,%.2f,%.2f", c.r, c.g, c.b);
    return text;
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& part : parts) out += part + "|";
    return out;
}

// The texts and pictures (with their tint: a coloured cell of a grid is what it shows) shown under a
// node, and what its listen buttons say, in node order.
std::vector<std::string> ShownUnder(Platform::Node* node) {
    std::vector<std::string> shown;
    for (Platform::TextBase* text : node->GetComponentsInChildren<Platform::TextBase>(false))
        if (std::string label = WorkPlayerSupport::ShownText(text->text()); !label.empty()) shown.push_back(std::move(label));
    for (Platform::UI::Image* image : node->GetComponentsInChildren<Platform::UI::Image>(false))
        if (image->Enabled() && image->color().a > 0.0f && image->sprite()) shown.push_back(PictureName(image->sprite().get()) + ColourName(image->color()));
    for (Platform::SpriteRenderer* renderer : node->GetComponentsInChildren<Platform::SpriteRenderer>(false))
        if (renderer->Enabled() && renderer->color().a > 0.0f && renderer->sprite())
            shown.push_back(PictureName(renderer->sprite().get()) + ColourName(renderer->color()));
    // A character to trace or copy is drawn from its strokes, not a text: the strokes' points name it.
    for (SplineGroup::SplineGroupRenderer* field : node->GetComponentsInChildren<SplineGroup::SplineGroupRenderer>(false))
        if (const SplineGroup::SplineGroup* group = field->GetSplineGroup()) {
            std::string strokes = "strokes:";
            for (const std::vector<glm::vec3>& stroke : group->PointsList())
                for (const glm::vec3& p : stroke) strokes += std::to_string(std::lround(p.x * 100)) + "," + std::to_string(std::lround(p.y * 100)) + " ";
            shown.push_back(std::move(strokes));
        }
    // A question asked aloud is what its listen button says, in the order it says it.
    for (ListenButton* listen : node->GetComponentsInChildren<ListenButton>(false)) shown.push_back("heard:" + Joined(listen->VoiceFileNames()));
    return shown;
}

// What the task shows at its start with the header title, sorted: the same question with its choices
// shuffled reads the same. The right answer is read in its own order, since which of two rows of the
// same numbers is in order is the question.
std::string ShownOf(Platform::Node* task, const std::string& title, const std::vector<Platform::Node*>& right) {
    std::vector<std::string> shown = ShownUnder(task);
    std::sort(shown.begin(), shown.end());
    std::string out = "title:" + WorkPlayerSupport::ShownText(title) + "\nshown:" + Joined(shown);
    if (!right.empty()) out += "\nright answer:";
    for (Platform::Node* node : right) out += Joined(ShownUnder(node)) + ";";
    return out;
}

// Screen places, in units of kSamePlacePixels.
std::vector<glm::ivec2> PlacesOf(const std::vector<Platform::Node*>& nodes) {
    std::vector<glm::ivec2> places;
    for (Platform::Node* node : nodes) {
        const glm::vec2 at = Platform::UITestInput::ScreenPosition(node);
        places.emplace_back(static_cast<int>(std::lround(at.x / kSamePlacePixels)), static_cast<int>(std::lround(at.y / kSamePlacePixels)));
    }
    return places;
}

// An answer is a choice among places when a wrong answer touches other places than the right one (a
// tapped choice, a card dragged into a box). A drawing or a stepped value has no place to learn.
SeenTask See(Platform::Node* task, const std::string& title, const WorkPlayerSupport::AnswerFinder& finder) {
    std::vector<Platform::Node*> right, wrong;
    if (finder.answer && finder.picks) {
        right = finder.picks(task, true);
        wrong = finder.picks(task, false);
    } else if (!finder.answer && finder.right && finder.wrong) {
        right = {finder.right(task)};
        wrong = {finder.wrong(task)};
    }
    const auto missing = [](const std::vector<Platform::Node*>& nodes) { return nodes.empty() || std::count(nodes.begin(), nodes.end(), nullptr) > 0; };
    SeenTask seen;
    if (missing(right) || missing(wrong)) {
        seen.shown = ShownOf(task, title, {});
        return seen;
    }
    seen.shown = ShownOf(task, title, right);
    seen.rightPlace = PlacesOf(right);
    seen.isChoice = seen.rightPlace != PlacesOf(wrong);
    return seen;
}

// A mission's fault in where its right answers stand: every task a choice, and all five right at one place.
std::string SamePlaceFault(const std::vector<SeenTask>& tasks) {
    if (tasks.size() < 2) return {};
    for (const SeenTask& task : tasks)
        if (!task.isChoice || task.rightPlace != tasks.front().rightPlace) return {};
    std::string places;
    for (const glm::ivec2& place : tasks.front().rightPlace)
        places += " (" + std::to_string(place.x * static_cast<int>(kSamePlacePixels)) + ", " + std::to_string(place.y * static_cast<int>(kSamePlacePixels)) + ")";
    return "the right answer stands at the same place in every task:" + places;
}

// A mission's fault in what it asks: two tasks that show the same.
std::string AlikeFault(const std::vector<SeenTask>& tasks) {
    std::string fault;
    for (size_t a = 0; a < tasks.size(); ++a)
        for (size_t b = a + 1; b < tasks.size(); ++b)
            if (tasks[a].shown == tasks[b].shown) fault += "tasks " + std::to_string(a + 1) + " and " + std::to_string(b + 1) + " show the same:\n" + tasks[a].shown + "\n";
    return fault;
}

// The draws a mission makes are replayed from these seeds, so a fault found here is found again. A fair
// draw between two places puts all five right answers at one of them once in sixteen missions, so a
// place is a fault only when a second seed's mission does the same.
constexpr uint64_t kSeeds[] = {20240601, 7};

// Plays mission 1 of a work with no misses and records each task as it starts.
std::vector<SeenTask> SeenMissionOne(const PlayableWork& work, uint64_t seed, std::string& failure) {
    Sorvel::EngineRandom::InitState(static_cast<int>(seed));
    Sorvel::EnumerableExtensionMethods::Random().SetSeed(seed);
    WorkPlayerSupport::WorkPlayer player(TestWork::AllContents());
    WorkPlayerSupport::PlayOptions options;
    options.sceneName = work.sceneName;
    const WorkPlayerSupport::AnswerFinder finder = work.finder();
    std::vector<SeenTask> seen;
    if (player.Open(WorkId(work.workId), MissionNumber(1), options))
        for (int task = 1; task <= 5; ++task) {
            seen.push_back(See(player.TaskRoot(), WorkPlayerSupport::HeaderTitleText(), finder));
            if (!player.PlayTask(finder, 0)) break;
        }
    failure = player.Finish().failure;
    return seen;
}

const std::vector<std::string>& MenuWorkIds() {
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> out;
        for (const ShippedWork& work : ShippedWorks()) out.push_back(work.workId);
        return out;
    }();
    return ids;
}

class TaskVarietyTest : public ::testing::TestWithParam<size_t> {};

// Off while 72 shipped works still fail it (their content or core repeats a task, or the right answer
// keeps one place); run it with --gtest_also_run_disabled_tests --gtest_filter='EveryMenuWork/*'.
TEST_P(TaskVarietyTest, DISABLED_MissionOneMovesItsRightAnswerAndAsksNothingTwice) {
    // Row 0 of the playable works is the tests' own work.
    const PlayableWork work = PlayableWorkAt(GetParam() + 1);
    ASSERT_EQ(work.workId, MenuWorkIds()[GetParam()]);
    ASSERT_NE(work.finder, nullptr) << work.unanswered;
    Platform::Log::SetEcho(false);
    std::string failure;
    const std::vector<SeenTask> tasks = SeenMissionOne(work, kSeeds[0], failure);
    std::string samePlace = failure.empty() && tasks.size() == 5 ? SamePlaceFault(tasks) : "";
    if (!samePlace.empty()) {
        std::string again;
        const std::vector<SeenTask> replay = SeenMissionOne(work, kSeeds[1], again);
        if (again.empty() && SamePlaceFault(replay).empty()) samePlace.clear();
    }
    Platform::Log::SetEcho(true);
    ASSERT_EQ(failure, "") << work.workId;
    ASSERT_EQ(tasks.size(), 5u) << work.workId;
    EXPECT_EQ(samePlace, "") << work.workId << ", with both seeds";
    EXPECT_EQ(AlikeFault(tasks), "") << work.workId;
}

INSTANTIATE_TEST_SUITE_P(EveryMenuWork, TaskVarietyTest, ::testing::Range<size_t>(0, MenuWorkIds().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) { return MenuWorkIds()[info.param]; });

// The checks on made-up missions: each fault is found, and a mission without it passes.
TEST(TaskVariety, TheChecksFindARightAnswerThatNeverMovesAndATaskAskedTwice) {
    auto task = [](const char* shown, bool isChoice, std::vector<glm::ivec2> place) { return SeenTask{shown, isChoice, std::move(place)}; };
    const std::vector<glm::ivec2> left{{20, 40}}, right{{80, 40}}, leftThenRight{{20, 40}, {80, 40}}, rightThenLeft{{80, 40}, {20, 40}};
    const struct {
        const char* what;
        std::vector<SeenTask> tasks;
        bool samePlace;
        std::string alike;
    } cases[] = {
        {"right always on the left",
         {task("1", true, left), task("2", true, left), task("3", true, left), task("4", true, left), task("5", true, left)},
         true, ""},
        {"right once on the right",
         {task("1", true, left), task("2", true, left), task("3", true, right), task("4", true, left), task("5", true, left)},
         false, ""},
        {"a gesture among the taps has no place",
         {task("1", true, left), task("2", false, left), task("3", true, left), task("4", true, left), task("5", true, left)},
         false, ""},
        {"the same question twice",
         {task("1", true, left), task("2", true, right), task("3", true, left), task("2", true, left), task("5", true, right)},
         false, "tasks 2 and 4"},
        {"two cards always dragged the same way",
         {task("1", true, leftThenRight), task("2", true, leftThenRight), task("3", true, leftThenRight), task("4", true, leftThenRight),
          task("5", true, leftThenRight)},
         true, ""},
        {"two cards dragged the other way once",
         {task("1", true, leftThenRight), task("2", true, leftThenRight), task("3", true, rightThenLeft), task("4", true, leftThenRight),
          task("5", true, leftThenRight)},
         false, ""},
        {"a drawing asked five times",
         {task("d", false, {}), task("d", false, {}), task("d", false, {}), task("d", false, {}), task("d", false, {})},
         false, "tasks 4 and 5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SamePlaceFault(c.tasks).empty(), !c.samePlace) << c.what;
        const std::string alike = AlikeFault(c.tasks);
        if (c.alike.empty()) EXPECT_EQ(alike, "") << c.what;
        else EXPECT_NE(alike.find(c.alike), std::string::npos) << c.what << ": " << alike;
    }
}

// What a task shows is read off its nodes: the same texts and pictures in another order are the same
// question; another number, another tint, one picture more or the right answer's labels in another
// order are not.
TEST(TaskVariety, ATaskIsReadFromWhatItsNodesShow) {
    Platform::Engine engine;
    const std::shared_ptr<Platform::Sprite> apple = Platform::Sprite::Create(Platform::Texture2D::Create(2, 2));
    apple->SetName("apple");
    struct Shown {
        std::vector<std::string> texts;
        std::vector<Platform::Color> apples;
        bool hiddenSeven = false;
        // The labels of the right answer, left to right.
        std::vector<std::string> right = {"1", "2", "3"};
    };
    auto read = [&](const Shown& shown) {
        Platform::Node* root = Platform::Node::Create("Task");
        for (const std::string& text : shown.texts) Platform::Node::Create("Label", root)->AddComponent<Platform::Text>()->SetText(text);
        for (const Platform::Color& tint : shown.apples) {
            auto* renderer = Platform::Node::Create("Apple", root)->AddComponent<Platform::SpriteRenderer>();
            renderer->SetSprite(apple);
            renderer->SetColor(tint);
        }
        if (shown.hiddenSeven) {
            Platform::Node* hidden = Platform::Node::Create("Hidden", root);
            hidden->AddComponent<Platform::Text>()->SetText("7");
            hidden->SetActive(false);
        }
        Platform::Node* right = Platform::Node::Create("Right", root);
        for (const std::string& text : shown.right) Platform::Node::Create("Label", right)->AddComponent<Platform::Text>()->SetText(text);
        const std::string out = ShownOf(root, "<style=em>いくつ</style>かな", {right});
        Platform::DestroyImmediate(root);
        return out;
    };
    const Platform::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    const Shown asked{{"3", "+", "4"}, {red, blue}};
    const struct {
        const char* what;
        Shown other;
        bool alike;
    } cases[] = {
        {"the same, shuffled", {{"4", "3", "+"}, {blue, red}}, true},
        {"a hidden label is not shown", {{"3", "+", "4"}, {red, blue}, true}, true},
        {"the right row in another order", {{"3", "+", "4"}, {red, blue}, false, {"2", "1", "3"}}, false},
        {"another number", {{"3", "+", "5"}, {red, blue}}, false},
        {"another tint", {{"3", "+", "4"}, {red, red}}, false},
        {"one apple more", {{"3", "+", "4"}, {red, blue, blue}}, false},
    };
    const std::string first = read(asked);
    EXPECT_NE(first.find("いくつかな"), std::string::npos) << "the title is read without its markup: " << first;
    for (const auto& c : cases) EXPECT_EQ(read(c.other) == first, c.alike) << c.what;
}

}  // namespace
}  // namespace MyProject
