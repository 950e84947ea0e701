/*
 * Plays drags on the shipped drag piece and checks the signals it sends and where it comes to
 * rest. PieceBoard builds the piece and two drop areas from the work templates and counts
 * BeginDragSignal and reported misses; DragPieceTo plays one whole drag, glide included. The test
 * runs its drags on one board, so the counts add up from drag to drag.
 */
#include <filesystem>
#include <memory>
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"
#include "Platform/Resources/Resources.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Work/Common/Component/DragComponent/DragBoard.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DragPiece.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Tests/Work/Common/MissRecorder.h"

namespace MyProject {
namespace {

using DragTest::DragBoard;
using DragTest::FramesOf;

// The shipped drag piece and two drop areas, placed as a work's template places them.
struct PieceBoard : DragBoard {
    PieceBoard() {
        Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
        // Six steps up from this file reach the project root, so the path holds only while the
        // file stays at this depth.
        const auto work = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path().parent_path().parent_path() /
                          "Resources" / "Work";
        library = Platform::TemplateLibrary::FromFolder(work.string());
        piece = Place("Common/DragAndDrop/DragPiece", {-3, 0})->GetComponent<DragPiece>();
        right = Place("Common/DragAndDrop/DropArea", {3, 0})->GetComponent<DropComponent>();
        wrong = Place("Common/DragAndDrop/DropArea", {0, 3})->GetComponent<DropComponent>();
        begins = Sorvel::MessageBroker::Add<BeginDragSignal>([this](const BeginDragSignal&) { ++beginCount; });
    }
    ~PieceBoard() {
        // The scene goes before the subscription, and both before the counters, because the
        // handler writes to this object.
        DestroyScene();
        begins->Dispose();
    }
    Platform::Node* Place(const char* path, glm::vec2 at) {
        Platform::Node* node = Platform::Instantiate(*library->GetTemplate(path));
        node->SetLocalPosition({at, 0});
        return node;
    }
    void DragPieceTo(glm::vec2 world) {
        Platform::UITestInput::DragScreen(Screen(At(piece->GetNode())), Screen(world), 10);
        // Eleven frames play the drag and the release; the half second lets the glide end, so the
        // caller can compare final positions.
        engine.Step(11 + FramesOf(0.5f));
    }

    std::shared_ptr<Platform::TemplateLibrary> library;
    DragPiece* piece = nullptr;
    DropComponent* right = nullptr;
    DropComponent* wrong = nullptr;
    int beginCount = 0;
    int incorrectCount = 0;
    std::shared_ptr<Sorvel::IDisposable> begins;
    // Declared after incorrectCount, so it is destroyed first and its callback cannot write to a
    // counter that is gone.
    TestSupport::MissRecorder misses{[this] { ++incorrectCount; }};
};

TEST(DragPiece, SendsBeginDragOnEveryPickUpAndIncorrectOnceForAWrongDrop) {
    PieceBoard b;
    int corrects = 0;
    // No callback for a wrong drop is given here; the miss is counted through MissRecorder alone.
    b.piece->Setup(nullptr, {.onIsCorrect = [&](DropComponent* t) { return t == b.right; }, .onCorrect = [&](DropComponent*) { ++corrects; }});
    b.engine.Step();

    b.DragPieceTo({0, 3});
    EXPECT_EQ(b.beginCount, 1);
    EXPECT_EQ(b.incorrectCount, 1);
    EXPECT_EQ(DragBoard::At(b.piece->GetNode()), glm::vec2(-3, 0)) << "refused, it is back home";

    b.DragPieceTo({-6, -3});
    EXPECT_EQ(b.beginCount, 2);
    EXPECT_EQ(b.incorrectCount, 1) << "empty space is no answer";

    b.DragPieceTo({3.2f, 0.1f});
    EXPECT_EQ(b.beginCount, 3);
    EXPECT_EQ(b.incorrectCount, 1);
    EXPECT_EQ(corrects, 1);
    EXPECT_EQ(DragBoard::At(b.piece->GetNode()), glm::vec2(3, 0));
    EXPECT_FALSE(b.right->CanDrop());

    b.piece->SetCanDrag(false);
    b.DragPieceTo({-6, -3});
    EXPECT_EQ(b.beginCount, 3) << "switched off, it cannot be touched";
}

}  // namespace
}  // namespace MyProject
