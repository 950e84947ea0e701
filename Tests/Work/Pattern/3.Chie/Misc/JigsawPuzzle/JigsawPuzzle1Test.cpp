// The generated jigsaw on its shipped template and rows: pieces scattered around their outlined slots,
// a piece snapping only onto its own slot when that is the nearest one under it, the touched piece in
// front, drags kept in range, the finish button once every piece is in, and the rows' load check.
#include <algorithm>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/common.hpp>
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Render/Texture.h"
#include "Platform/UI/PointerEventData.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/1.Moji/0.Core/KanaCore/KanaCoreBoard.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/JigsawPuzzle/Master/Generated/Scripts/Runtime/WorkJigsawPuzzle2Masters.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/JigsawPuzzle/Scripts/JigsawPuzzle1/JigsawPuzzle1Controller.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/JigsawPuzzle/Scripts/JigsawPuzzle1/JigsawPuzzleRows.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/JigsawPuzzle/Scripts/JigsawPuzzle1/Scripts/JigsawGenerateUtil.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/JigsawPuzzle/Scripts/JigsawPuzzle1/Scripts/JigsawScatter.h"

namespace MyProject {
namespace {

using JigsawPuzzle::JigsawPuzzle1Controller;
using JigsawPuzzle::PieceComponent;

struct Jigsaw : KanaCoreTest::KanaCoreBoard {
    JigsawPuzzle1Controller* Open(int taskId) {
        shipped = std::make_unique<TestSupport::ShippedWorkRow>("jigsaw_puzzle_1");
        auto* work = Place<JigsawPuzzle1Controller>(shipped->Row().Kind().templatePath);
        Await(work->SetupAsync(shipped->Attach(SetupData(taskId))));
        return work;
    }
    const WorkJigsawPuzzle2Master& TaskRow(int taskId) const {
        const WorkMixPatternSetupData data = shipped->Attach(SetupData(taskId));
        for (const auto& t : data.Tables().Get<WorkJigsawPuzzle2Master>("tasks").All())
            if (t.TaskId() == taskId) return t;
        throw std::runtime_error("no task row");
    }
    // The finger on the piece's middle, moved to `world` and lifted, as the event system sends it.
    void Drop(PieceComponent* piece, glm::vec2 world) {
        Platform::PointerEventData data;
        data.position = Screen(At(piece->GetNode()));
        piece->OnPointerDown(data);
        data.position = Screen(world);
        piece->OnDrag(data);
        piece->OnPointerUp(data);
        engine.Step(DragTest::FramesOf(PieceComponent::kSnapSeconds));
    }
    static bool IsPlaced(PieceComponent* piece) { return !piece->PolygonCollider2D()->Enabled(); }
    static glm::vec2 LocalXY(const Platform::Node* node) { return glm::vec2(const_cast<Platform::Node*>(node)->LocalPosition()); }
    std::unique_ptr<TestSupport::ShippedWorkRow> shipped;
};

TEST(JigsawPuzzleRows, AGridWithoutCellsOrWithMeetingTabsOrAMissingPictureFailsTheLoadNamingItsRow) {
    const std::vector<WorkJigsawPuzzle2PatternMaster> patterns{WorkJigsawPuzzle2PatternMaster(1, "Work/Jigsaw/Pictures", "jigsaw_001_whole", true)};
    struct Case {
        WorkJigsawPuzzle2Master task;
        const char* why;
    };
    for (const Case& c : {Case{WorkJigsawPuzzle2Master(2, 1, 0, 2), "no column"}, Case{WorkJigsawPuzzle2Master(2, 1, 3, 0), "no row"},
                          Case{WorkJigsawPuzzle2Master(2, 1, -1, 2), "a column below 0"}, Case{WorkJigsawPuzzle2Master(2, 5, 2, 2), "a picture not there"},
                          Case{WorkJigsawPuzzle2Master(2, 1, 3, 1), "tabs meeting across a long cell"},
                          Case{WorkJigsawPuzzle2Master(2, 1, 2, 5), "tabs meeting across a tall cell"}}) {
        SCOPED_TRACE(c.why);
        const std::vector<WorkJigsawPuzzle2Master> tasks{WorkJigsawPuzzle2Master(1, 1, 2, 2), c.task};
        try {
            JigsawPuzzleRows::Check("Master/t", tasks, "Master/p", patterns);
            ADD_FAILURE() << "accepted";
        } catch (const MasterDataException& e) {
            EXPECT_NE(std::string(e.what()).find("Master/t: row 1 (task id 2)"), std::string::npos) << e.what();
        }
    }
    for (const auto& [column, row] : {std::pair{1, 1}, std::pair{2, 1}, std::pair{1, 2}, std::pair{4, 2}, std::pair{4, 4}})
        EXPECT_NO_THROW(JigsawPuzzleRows::Check("Master/t", {WorkJigsawPuzzle2Master(1, 1, column, row)}, "Master/p", patterns)) << column << " x " << row;
    EXPECT_EQ(patterns[0].SpritePath(), "Work/Jigsaw/Pictures/jigsaw_001_whole.png");
}

TEST(JigsawPuzzleRows, TheShippedTasksPassTheirCheckWithAPictureEachAndNoFewerPiecesLater) {
    Jigsaw board;
    board.shipped = std::make_unique<TestSupport::ShippedWorkRow>("jigsaw_puzzle_1");
    const WorkMixPatternSetupData data = board.shipped->Attach(board.SetupData(1));
    const auto& tasks = data.Tables().Get<WorkJigsawPuzzle2Master>("tasks").All();
    const auto& patterns = data.Tables().Get<WorkJigsawPuzzle2PatternMaster>("patterns").All();
    EXPECT_NO_THROW(JigsawPuzzleRows::Check(data.Row().TablePath("tasks"), tasks, data.Row().TablePath("patterns"), patterns));
    ASSERT_EQ(tasks.size(), 50u);
    int pieces = 0;
    for (int mission = 1; mission <= 10; ++mission) {
        std::set<int> pictures;
        for (int task = 1; task <= 5; ++task) {
            const int id = (mission - 1) * 5 + task;
            const auto& row = board.TaskRow(id);
            pictures.insert(row.PatternId());
            EXPECT_GE(row.Column() * row.Row(), pieces) << "task " << id;
            pieces = row.Column() * row.Row();
        }
        EXPECT_EQ(pictures.size(), 5u) << "mission " << mission << " shows a picture twice";
    }
    for (const auto& p : patterns)
        EXPECT_NE(Platform::Resources::Load<Platform::Sprite>(p.SpritePath().substr(0, p.SpritePath().size() - 4)), nullptr) << p.SpritePath();
}

TEST(JigsawPuzzle1, PiecesLieScatteredOverOutlinedSlotsAtTheirPlacesInThePicture) {
    Jigsaw board;
    auto* work = board.Open(1);
    const auto& task = board.TaskRow(1);
    const int count = task.Column() * task.Row();
    ASSERT_EQ(static_cast<int>(work->Pieces().size()), count);
    ASSERT_EQ(static_cast<int>(work->Slots().size()), count);
    const glm::vec2 layout = work->LayoutSize();
    std::vector<float> depths;
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(testing::Message() << "piece " << i);
        PieceComponent* piece = work->Pieces()[i];
        const glm::vec3 at = piece->GetNode()->LocalPosition();
        EXPECT_LE(glm::abs(at.x), layout.x / 2);
        EXPECT_LE(glm::abs(at.y), layout.y / 2);
        depths.push_back(at.z);
        EXPECT_EQ(piece->GetNode()->Parent(), work->Root());
        EXPECT_EQ(work->Slots()[i]->GetNode()->Parent(), work->Root());
        // Two outline lines on the piece and two on its slot, each all round the piece.
        const auto lines = piece->GetNode()->GetComponentsInChildren<Platform::LineRenderer>(false);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0]->positionCount(), lines[1]->positionCount());
        EXPECT_GE(lines[0]->positionCount(), static_cast<int>(piece->PolygonCollider2D()->GetPath(0).size()));
        EXPECT_EQ(work->Slots()[i]->GetNode()->GetComponentsInChildren<Platform::LineRenderer>(false).size(), 2u);
        EXPECT_TRUE(work->Slots()[i]->CanDrop());
    }
    // The slots form the picture: each where its piece sits in the solved picture.
    const glm::vec2 texture(work->Pieces()[0]->MeshRenderer()->DrawnTexture()->width(), work->Pieces()[0]->MeshRenderer()->DrawnTexture()->height());
    for (int i = 0; i < count; ++i)
        EXPECT_LT(glm::distance(Jigsaw::LocalXY(work->Slots()[i]->GetNode()),
                                JigsawPuzzle::JigsawGenerateUtil::GetLayoutPosition({task.Column(), task.Row()}, texture, i)),
                  1e-3f);
    // One depth each, a step apart: a stack with no ties.
    std::sort(depths.begin(), depths.end());
    for (int k = 0; k < count; ++k) EXPECT_NEAR(depths[k], -(count - 1 - k) * work->SortingOrderSpacing(), 1e-5f);
    EXPECT_FALSE(work->ClearButton()->GetNode()->ActiveSelf());
}

// Every shipped task: each loose piece's outline lies inside the scatter area, off the picture (which
// would hide the slots' outlines) and off every other piece.
TEST(JigsawPuzzle1, EveryTasksPiecesLieAroundThePictureInsideTheAreaAndApart) {
    for (int taskId = 1; taskId <= 50; ++taskId) {
        SCOPED_TRACE(testing::Message() << "task " << taskId);
        Jigsaw board;
        auto* work = board.Open(taskId);
        const glm::vec2 half = work->LayoutSize() * 0.5f;
        const Platform::Texture* texture = work->Pieces()[0]->MeshRenderer()->DrawnTexture();
        const JigsawPuzzle::ScatterBox picture{-glm::vec2(texture->width(), texture->height()) * 0.5f,
                                               glm::vec2(texture->width(), texture->height()) * 0.5f};
        std::vector<JigsawPuzzle::ScatterBox> boxes;
        for (PieceComponent* piece : work->Pieces()) {
            JigsawPuzzle::ScatterBox box{glm::vec2(std::numeric_limits<float>::max()), glm::vec2(std::numeric_limits<float>::lowest())};
            const glm::vec2 at = Jigsaw::LocalXY(piece->GetNode());
            for (glm::vec2 p : piece->PolygonCollider2D()->GetPath(0)) {
                box.min = glm::min(box.min, at + p);
                box.max = glm::max(box.max, at + p);
            }
            EXPECT_TRUE(box.min.x >= -half.x && box.min.y >= -half.y && box.max.x <= half.x && box.max.y <= half.y)
                << "piece " << boxes.size() << " leaves the area";
            EXPECT_FALSE(box.Overlaps(picture)) << "piece " << boxes.size() << " lies over the picture";
            for (size_t k = 0; k < boxes.size(); ++k) EXPECT_FALSE(box.Overlaps(boxes[k])) << "piece " << boxes.size() << " over piece " << k;
            boxes.push_back(box);
        }
    }
}

TEST(JigsawPuzzle1, APieceSnapsOnlyOntoItsOwnSlotAndOnlyWhenThatIsTheNearestOneUnderIt) {
    Jigsaw board;
    auto* work = board.Open(1);
    PieceComponent* piece = work->Pieces()[0];
    const glm::vec2 own = Jigsaw::At(work->Slots()[0]->GetNode()), next = Jigsaw::At(work->Slots()[1]->GetNode());

    // On another piece's slot: nothing happens, the piece stays where it was let go, no miss.
    board.Drop(piece, next);
    EXPECT_FALSE(Jigsaw::IsPlaced(piece));
    EXPECT_LT(glm::distance(Jigsaw::At(piece->GetNode()), next), 0.01f);
    // Over both slots, nearer the other one: still nothing.
    board.Drop(piece, own + (next - own) * 0.6f);
    ASSERT_EQ(piece->NearestSlot(), work->Slots()[1]) << "the piece covers both slots";
    EXPECT_FALSE(Jigsaw::IsPlaced(piece));
    // Over both, nearer its own: it eases onto its slot and stays there.
    board.Drop(piece, own + (next - own) * 0.4f);
    EXPECT_TRUE(Jigsaw::IsPlaced(piece));
    EXPECT_LT(glm::distance(Jigsaw::At(piece->GetNode()), own), 0.01f);
    EXPECT_FALSE(work->Slots()[0]->CanDrop());
    EXPECT_NEAR(piece->GetNode()->LocalPosition().z, work->SortingOrderSpacing() * work->Pieces().size(), 1e-5f) << "behind every loose piece";

    // The taken slot drops out: a piece let go nearer it than its own snaps into its own.
    PieceComponent* second = work->Pieces()[1];
    board.Drop(second, own + (next - own) * 0.4f);
    EXPECT_TRUE(Jigsaw::IsPlaced(second));
    EXPECT_LT(glm::distance(Jigsaw::At(second->GetNode()), next), 0.01f);
    EXPECT_LT(second->GetNode()->LocalPosition().z, piece->GetNode()->LocalPosition().z) << "the latest placed in front of the earlier";
    EXPECT_TRUE(std::none_of(board.host->answers.begin(), board.host->answers.end(), [](bool a) { return !a; })) << "no miss";
    EXPECT_FALSE(work->ClearButton()->GetNode()->ActiveSelf());
}

// A wrong piece left lying on a slot must not hide the right one put in after it: placed pieces lie
// behind loose ones, so the wrong one goes back to where it lay at the start; one left beside the slot
// stays where it was let go.
TEST(JigsawPuzzle1, AWrongPieceLeftOnASlotMakesWayForTheRightOne) {
    struct Case {
        const char* where;
        glm::vec2 offCells;  // from the slot's middle, in grid cells
        bool goesHome;
    };
    for (const Case& c : {Case{"on the slot's middle", {0, 0}, true}, Case{"off its middle, inside its cell", {0.3f, 0.3f}, true},
                          Case{"below the picture, beside the slot", {0, -0.9f}, false}}) {
        SCOPED_TRACE(c.where);
        Jigsaw board;
        auto* work = board.Open(1);
        ASSERT_EQ(work->Pieces().size(), 4u) << "task 1 is cut 2 x 2";
        // Pieces run up each column: slot 0 is the bottom left, piece 3's own slot the top right.
        PieceComponent* right = work->Pieces()[0];
        PieceComponent* wrong = work->Pieces()[3];
        PieceComponent* aside = work->Pieces()[1];
        const Platform::Texture* texture = right->MeshRenderer()->DrawnTexture();
        const glm::vec2 cell = glm::vec2(texture->width(), texture->height()) / 2.0f;
        const glm::vec2 slot = Jigsaw::LocalXY(work->Slots()[0]->GetNode());
        const glm::vec2 home = Jigsaw::LocalXY(wrong->GetNode()), asideAt = Jigsaw::LocalXY(aside->GetNode());
        const auto world = [&](glm::vec2 local) { return glm::vec2(work->Root()->TransformPoint(glm::vec3(local, 0))); };

        const glm::vec2 letGo = slot + c.offCells * cell;
        board.Drop(wrong, world(letGo));
        ASSERT_FALSE(Jigsaw::IsPlaced(wrong));
        ASSERT_LT(glm::distance(Jigsaw::LocalXY(wrong->GetNode()), letGo), 0.5f) << "a wrong drop leaves the piece where it was let go";
        board.Drop(right, world(slot));
        ASSERT_TRUE(Jigsaw::IsPlaced(right));

        // No loose piece lies in front of the placed one over its middle.
        for (PieceComponent* piece : work->Pieces()) {
            if (Jigsaw::IsPlaced(piece)) continue;
            const glm::vec3 at = piece->GetNode()->LocalPosition();
            JigsawPuzzle::ScatterBox box{glm::vec2(std::numeric_limits<float>::max()), glm::vec2(std::numeric_limits<float>::lowest())};
            for (glm::vec2 p : piece->PolygonCollider2D()->GetPath(0)) {
                box.min = glm::min(box.min, glm::vec2(at) + p);
                box.max = glm::max(box.max, glm::vec2(at) + p);
            }
            const bool overMiddle = slot.x > box.min.x && slot.x < box.max.x && slot.y > box.min.y && slot.y < box.max.y;
            EXPECT_FALSE(overMiddle && at.z < right->GetNode()->LocalPosition().z) << "a loose piece hides the placed one";
        }
        EXPECT_LT(glm::distance(Jigsaw::LocalXY(wrong->GetNode()), c.goesHome ? home : letGo), 0.5f);
        EXPECT_LT(glm::distance(Jigsaw::LocalXY(aside->GetNode()), asideAt), 1e-3f) << "a piece elsewhere stays";
        // The wrong piece is still loose and goes into its own slot.
        board.Drop(wrong, Jigsaw::At(work->Slots()[3]->GetNode()));
        EXPECT_TRUE(Jigsaw::IsPlaced(wrong));
    }
}

TEST(JigsawPuzzle1, TheTouchedPieceComesToTheFrontAndADragStaysInRange) {
    Jigsaw board;
    auto* work = board.Open(1);
    std::vector<PieceComponent*> loose = work->Pieces();
    std::sort(loose.begin(), loose.end(), [](PieceComponent* a, PieceComponent* b) { return a->localPosition().z < b->localPosition().z; });
    PieceComponent* back = loose.back();
    std::vector<float> before;
    for (PieceComponent* p : loose) before.push_back(p->localPosition().z);
    Platform::PointerEventData data;
    data.position = Jigsaw::Screen(Jigsaw::At(back->GetNode()));
    back->OnPointerDown(data);
    // In front of all; the others keep their order, each a step further back to make room.
    const float step = work->SortingOrderSpacing();
    EXPECT_NEAR(back->localPosition().z, -(static_cast<float>(loose.size()) - 1) * step, 1e-5f);
    for (size_t k = 0; k + 1 < loose.size(); ++k) EXPECT_NEAR(loose[k]->localPosition().z, before[k] + step, 1e-5f) << k;
    // Far off to the bottom right: the piece stops on the corner of its range.
    data.position = Jigsaw::Screen({40, -40});
    back->OnDrag(data);
    EXPECT_LT(glm::distance(Jigsaw::LocalXY(back->GetNode()), glm::vec2(back->Range().x, -back->Range().y)), 1e-3f);
}

TEST(JigsawPuzzle1, WithEveryPieceInTheFinishButtonPopsInAndEndsTheTaskOnce) {
    Jigsaw board;
    auto* work = board.Open(1);
    const size_t count = work->Pieces().size();
    for (size_t i = 0; i < count; ++i) {
        EXPECT_FALSE(work->ClearButton()->GetNode()->ActiveSelf()) << "shown with " << i << " pieces in";
        board.Drop(work->Pieces()[i], Jigsaw::At(work->Slots()[i]->GetNode()));
        ASSERT_TRUE(Jigsaw::IsPlaced(work->Pieces()[i]));
    }
    EXPECT_TRUE(work->ClearButton()->GetNode()->ActiveSelf());
    board.engine.Step(30);
    board.TapNode(work->ClearButton()->GetNode());
    board.TapNode(work->ClearButton()->GetNode());
    ASSERT_TRUE(board.UntilAnswers(1, 600));
    board.engine.Step(120);
    EXPECT_EQ(board.host->answers, std::vector<bool>{true});
    for (PieceComponent* piece : work->Pieces()) EXPECT_NEAR(piece->MeshRenderer()->GetColor().a, 0.0f, 1e-3f) << "faded out";
}

}  // namespace
}  // namespace MyProject
