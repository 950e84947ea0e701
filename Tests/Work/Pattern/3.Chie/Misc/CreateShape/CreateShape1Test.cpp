// The enclosing-shape screen on its shipped template and row: the stacked start, the title, a release
// that holds nothing, the answer once the handles hold the picture; and the shipped content: every
// named picture has one outline that is the thing, and every task's placements leave room for a shape
// of handles around the picture.
#include <algorithm>
#include <map>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/common.hpp>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/Node.h"
#include "Platform/Physics/PolygonCollider2D.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Render/Sprite.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Tests/Work/Pattern/3.Chie/Misc/CreateShape/CreateShapeFinders.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/CreateShape/Master/Generated/Scripts/Runtime/WorkCreateShape1Master.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/CreateShape/Scripts/Common/ShapeVertex.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/CreateShape/Scripts/CreateShape1/CreateShape1Controller.h"

namespace MyProject {
namespace {

using CreateShape::CreateShape1::CreateShape1Controller;

struct ShapeScreen : KanaCoreTest::KanaCoreBoard {
    // taskY: where the host sets the task (below the screen's centre in the work scene).
    CreateShape1Controller* Open(int taskId, bool isLeftHanded, float taskY) {
        shipped = std::make_unique<TestSupport::ShippedWorkRow>("create_shape_1");
        auto* work = Place<CreateShape1Controller>(shipped->Row().Kind().templatePath);
        work->GetNode()->SetPosition({0.0f, taskY, 0.0f});
        WorkMixPatternSetupData data(host.get(), WorkId("create_shape_1"), MissionNumber(1), taskId, 1, isLeftHanded, true);
        Await(work->SetupAsync(shipped->Attach(data)));
        engine.Step(2);
        return work;
    }
    static glm::vec2 Spot(const CreateShape::ShapeVertex* v) {
        const glm::vec3 p = v->GetNode()->Position();
        return {p.x, p.y};
    }
    std::unique_ptr<TestSupport::ShippedWorkRow> shipped;
};

TEST(CreateShape1, StartsStackedAndAnswersOnlyOnceTheHandlesHoldTheWholePicture) {
    struct Case {
        int taskId;
        bool isLeftHanded;
        size_t handles;
        const char* titleCase;
        float taskY;
    };
    // Task 1 builds a triangle, task 2 a quadrilateral; the second set where the work scene sets a task,
    // so the handles' places and the picture's outline differ from their world places.
    for (const Case& c : {Case{1, false, 3, "triangle", 0.0f}, Case{2, true, 4, "square", -0.9f}}) {
        SCOPED_TRACE(c.titleCase);
        ShapeScreen screen;
        CreateShape1Controller* work = screen.Open(c.taskId, c.isLeftHanded, c.taskY);
        const auto& handles = work->Vertices();
        ASSERT_EQ(handles.size(), c.handles);
        const glm::vec2 start(c.isLeftHanded ? -6.5f : 6.5f, -2.5f + c.taskY);
        for (const auto* v : handles) EXPECT_NEAR(glm::distance(ShapeScreen::Spot(v), start), 0.0f, 1e-4f);
        EXPECT_EQ(screen.host->title.voiceFileNames, screen.shipped->Row().Title(c.titleCase).voices);
        EXPECT_NE(screen.host->title.text.find(c.titleCase == std::string("triangle") ? "さんかく" : "しかく"), std::string::npos);
        EXPECT_EQ(screen.host->title.text.find("{name}"), std::string::npos) << screen.host->title.text;
        // The outline where the child sees it: the picture's collider in world units.
        Platform::Node* picture = work->GetNode()->Find("Shape/Sprite");
        ASSERT_TRUE(picture);
        std::vector<glm::vec2> outline;
        for (glm::vec2 p : picture->GetComponent<Platform::PolygonCollider2D>()->points()) outline.emplace_back(picture->TransformPoint({p, 0.0f}));
        ASSERT_GE(outline.size(), 3u);

        // Released while still stacked: nothing, not even a miss.
        screen.DragTo(start, start);
        screen.engine.Step(30);
        EXPECT_TRUE(screen.host->answers.empty());

        // All but the last handle placed: still open.
        const std::vector<glm::vec2> corners = CreateShapeFinders::EnclosingCorners(outline, static_cast<int>(c.handles));
        ASSERT_EQ(corners.size(), c.handles);
        const glm::vec2 step(c.isLeftHanded ? 0.9f : -0.9f, 0.0f);
        for (size_t k = 1; k < c.handles; ++k) screen.DragTo(start, start + step * static_cast<float>(k));
        ASSERT_TRUE(screen.UntilFree());
        EXPECT_TRUE(screen.host->answers.empty());
        for (size_t i = 0; i + 1 < c.handles; ++i) {
            screen.DragTo(ShapeScreen::Spot(handles[i]), corners[i]);
            ASSERT_TRUE(screen.UntilFree());
        }
        EXPECT_TRUE(screen.host->answers.empty()) << "answered before the last corner";
        // The lines join the handles in their order, round to the first (in the task's own places).
        const glm::vec2 task(0.0f, c.taskY);
        const auto lines = work->GetNode()->GetComponentsInChildren<Platform::LineRenderer>(false);
        ASSERT_EQ(lines.size(), c.handles);
        EXPECT_NEAR(glm::distance(glm::vec2(lines[0]->GetPosition(0)), corners[0] - task), 0.0f, 1e-3f);
        EXPECT_NEAR(glm::distance(glm::vec2(lines[0]->GetPosition(1)), corners[1] - task), 0.0f, 1e-3f);

        screen.DragTo(ShapeScreen::Spot(handles.back()), corners.back());
        ASSERT_TRUE(screen.UntilAnswers(1));
        EXPECT_EQ(screen.host->answers, std::vector<bool>{true});
        EXPECT_TRUE(work->IsEnclosed());
    }
}


// Box of points (low, high corners).
std::pair<glm::vec2, glm::vec2> Box(const std::vector<glm::vec2>& points) {
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (glm::vec2 p : points) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo, hi};
}
float Area(const std::pair<glm::vec2, glm::vec2>& box) { return (box.second.x - box.first.x) * (box.second.y - box.first.y); }

TEST(CreateShape1Content, EveryNamedPictureIsOneOutlineOfTheWholeThing) {
    ShapeScreen screen;
    std::map<ShapeType, std::set<std::string>> names;
    for (const ShapeSpriteMaster& picture : ShapeSpriteMasterTable::All()) {
        if (!picture.HasName()) continue;
        SCOPED_TRACE(picture.SpritePath());
        names[picture.GetShapeType()].insert(picture.Name());
        auto load = ILoadableSpriteExtensionMethods::LoadSpriteAsync(picture, screen.owner);
        ASSERT_TRUE(screen.Finish(load));
        const std::shared_ptr<Platform::Sprite> sprite = load.GetResult();
        ASSERT_TRUE(sprite);
        // The screen tests the first outline alone: a thing of several pieces (a boat's sails apart from
        // its hull) would be held by a shape round one piece.
        ASSERT_GE(sprite->GetPhysicsShapeCount(), 1);
        std::vector<glm::vec2> first, all, path;
        sprite->GetPhysicsShape(0, first);
        for (int i = 0; i < sprite->GetPhysicsShapeCount(); ++i) {
            sprite->GetPhysicsShape(i, path);
            all.insert(all.end(), path.begin(), path.end());
        }
        ASSERT_GE(first.size(), 3u);
        EXPECT_GE(Area(Box(first)), 0.9f * Area(Box(all)));
    }
    // A mission asks at most three of one shape, each picture once.
    EXPECT_GE(names[ShapeType::TRIANGLE].size(), 3u);
    EXPECT_GE(names[ShapeType::SQUARE].size(), 3u);
}

TEST(CreateShape1Content, EveryPlacementOfEveryTaskLeavesRoomForHandlesAroundThePicture) {
    const TestSupport::ShippedWorkRow shipped("create_shape_1");
    WorkRowTables tables(shipped.Row());
    const auto& tasks = tables.Get<WorkCreateShape1Master>("tasks").All();
    ASSERT_EQ(tasks.size(), 50u);
    // The whole picture square (2.56 units at scale 1) stands for any outline drawn in it.
    constexpr float kHalf = 1.28f;
    // The host sets each task this far below the screen's centre (WorkMixScene), and the handles are
    // held on the screen in world units.
    constexpr float kTaskY = -0.9f;
    for (const WorkCreateShape1Master& task : tasks) {
        const auto data = CreateShape1Controller::DataOf(task.GetShapeType());
        for (float x : task.X())
            for (float y : task.Y())
                for (float angle : task.Angles())
                    for (float scale : task.Scales()) {
                        const float a = angle * 3.14159265f / 180.0f;
                        std::vector<glm::vec2> square;
                        for (glm::vec2 c : {glm::vec2(-kHalf, -kHalf), glm::vec2(kHalf, -kHalf), glm::vec2(kHalf, kHalf), glm::vec2(-kHalf, kHalf)}) {
                            const glm::vec2 p = (c + glm::vec2(0.0f, data.OffsetY)) * scale;
                            square.emplace_back(x + p.x * std::cos(a) - p.y * std::sin(a), kTaskY + y + p.x * std::sin(a) + p.y * std::cos(a));
                        }
                        EXPECT_FALSE(CreateShapeFinders::EnclosingCorners(square, data.VertexCount).empty())
                            << "task " << task.TaskId() << " at (" << x << ", " << y << ") turned " << angle << " scaled " << scale;
                    }
    }
}

}  // namespace
}  // namespace MyProject
