// The pieces around the paint manager: who may draw, the not-drawn-enough warning, the fades, the
// model text, the delete button and the tracing cover.
#include <gtest/gtest.h>
#include <string>
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Work/Common/DrawCharacterComponent/PaintBoard.h"
#include "Work/Scripts/Common/DrawCharacterComponent/DrawCharacterTransitionComponent.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintCharacterComponent.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintOriginalText.h"
#include "Work/Scripts/Common/DrawCharacterComponent/PaintWarningDialog.h"

namespace MyProject {
namespace {

using PaintTest::Texel;

// Puts the drawing surface and its warning dialog on one test board. Time moves only when a test
// calls board.engine.Step, so half-finished fades and open dialogs can be examined at leisure. The
// dialog itself is faked: it records its message and stays open until the test completes
// dialogClosed.
class CanvasSurfaceTest : public ::testing::Test {
protected:
    CanvasSurfaceTest() {
        surface = board.canvas->GetComponent<PaintCharacterComponent>();
        dialog = board.canvas->GetComponent<PaintWarningDialog>();
        // The callbacks read the fixture's fields when they are called, so a test can flip
        // answered halfway through without a second Setup.
        surface->Setup(board.camera, [this] { return board.workRect; }, [this] { return answered; });
    }

    // A horizontal stroke of the given screen length.
    void Stroke(float length, float row = 100) {
        // One press, one move and one release, which together leave three records when the canvas
        // accepts them.
        board.Down(Texel(100, row));
        board.Move(Texel(100 + length, row));
        board.Up(Texel(100 + length, row));
    }
    // Stands in for the real dialog. The returned task is still pending, so a warning that waits
    // on it stays open until dialogClosed gets its result.
    PaintWarningDialog::OpenDialogAsync Dialog() {
        return [this](const std::string& message) {
            shown.push_back(message);
            return dialogClosed.GetTask();
        };
    }
    size_t Records() const { return board.manager->Records().size(); }

    PaintTest::PaintBoard board{PaintTest::kCanvasWithParts};
    // Both pointers belong to nodes of the canvas and must not be used once a test has destroyed
    // it.
    PaintCharacterComponent* surface = nullptr;
    PaintWarningDialog* dialog = nullptr;
    bool answered = false;
    std::vector<std::string> shown;
    Platform::TaskCompletionSource<void> dialogClosed;
};

TEST_F(CanvasSurfaceTest, NothingIsDrawnWhileTapsAreBlockedOrTheTaskIsAnswered) {
    {
        // The block has to be disposed before the later strokes, or they would be refused for this
        // reason and not because of answered.
        auto block = TapBlocker::Block("test");
        Stroke(50);
        block->Dispose();
    }
    EXPECT_EQ(Records(), 0u);
    answered = true;
    Stroke(50);
    EXPECT_EQ(Records(), 0u);
    answered = false;
    Stroke(50);
    // These three records come from the last stroke alone, so the refused strokes were dropped and
    // not kept for later.
    EXPECT_EQ(Records(), 3u);
}

TEST_F(CanvasSurfaceTest, AShortDrawingIsWarnedAboutAndTheCanvasStaysShutUntilTheDialogCloses) {
    // One short of the 150 that counts as enough.
    Stroke(149);
    auto warning = dialog->OpenAsync("あ", Dialog());
    board.engine.Step(3);
    ASSERT_FALSE(warning.IsCompleted());
    EXPECT_TRUE(dialog->IsOpen());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "がんばって  ひらがなを\nかいてみよう！ ");
    const size_t before = Records();
    Stroke(60, 300);
    EXPECT_EQ(Records(), before) << "touches while the dialog is open do not paint";
    // Completing the source only makes the wait ready to end; the steps after it let the warning
    // run on to its result.
    dialogClosed.TrySetResult();
    board.engine.Step(2);
    ASSERT_TRUE(warning.IsCompleted());
    // True means that the child was warned, false that the drawing was long enough.
    EXPECT_TRUE(warning.GetResult());
    EXPECT_FALSE(dialog->IsOpen());
    Stroke(1, 300);  // 149 + 1: now exactly enough
    auto again = dialog->OpenAsync("あ", Dialog());
    // No Step is needed: with enough drawn the call finishes at once and shows nothing, so shown
    // still holds the one earlier message. Lengths add up over separate strokes.
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_FALSE(again.GetResult());
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(CanvasSurfaceTest, TheWarningNamesTheKindOfCharacter) {
    struct Case { const char* character; bool isKanji; MojiType kind; const char* word; };
    // The kanji flag outranks the character, so the same "ア" is KATAKANA without it and KANJI with
    // it. A letter such as "A" falls under NUMBER.
    for (const Case& c : {Case{"あ", false, MojiType::HIRAGANA, "ひらがな"}, Case{"ア", false, MojiType::KATAKANA, "カタカナ"},
                          Case{"ア", true, MojiType::KANJI, "かんじ"}, Case{"山", true, MojiType::KANJI, "かんじ"},
                          Case{"7", false, MojiType::NUMBER, "すうじ"}, Case{"A", false, MojiType::NUMBER, "すうじ"}}) {
        EXPECT_EQ(PaintWarningDialog::MojiTypeOf(c.character, c.isKanji), c.kind) << c.character;
        EXPECT_EQ(PaintWarningDialog::Message(c.kind), std::string("がんばって  ") + c.word + "を\nかいてみよう！ ");
    }
    EXPECT_THROW(PaintWarningDialog::Message(MojiType::NONE), Platform::ArgumentOutOfRangeException);
}

TEST_F(CanvasSurfaceTest, AnInvalidKindFailsOnlyWhenTheDrawingIsShort) {
    auto shortOne = dialog->OpenAsync(MojiType::NONE, Dialog());
    // The failure is stored in the task: OpenAsync itself returns normally and the exception
    // appears only when the result is read.
    ASSERT_TRUE(shortOne.IsCompleted());
    EXPECT_THROW(shortOne.GetResult(), Platform::ArgumentOutOfRangeException);
    EXPECT_FALSE(dialog->IsOpen());
    Stroke(200);
    // With 200 drawn no message is needed, so the invalid kind does no harm.
    auto enough = dialog->OpenAsync(MojiType::NONE, Dialog());
    ASSERT_TRUE(enough.IsCompleted());
    EXPECT_FALSE(enough.GetResult());
}

TEST_F(CanvasSurfaceTest, AFailingDialogClosesTheWarning) {
    auto warning = dialog->OpenAsync("7", [](const std::string&) -> Platform::Task<> {
        throw Platform::InvalidOperationException("dialog broke");
        // Never reached, but it makes the lambda a coroutine. The exception therefore ends up in
        // the returned task instead of leaving the call directly.
        co_return;
    });
    board.engine.Step(2);
    ASSERT_TRUE(warning.IsCompleted());
    EXPECT_THROW(warning.GetResult(), Platform::InvalidOperationException);
    // The open state must be cleared on failure too, or the canvas would stay shut for the rest of
    // the task.
    EXPECT_FALSE(dialog->IsOpen());
    Stroke(50);
    EXPECT_EQ(Records(), 3u) << "the canvas draws again";
}

// The child leaves the work while the reminder is up: its screen goes with the dialog, and the
// warning must end there instead of carrying on (and writing) into the destroyed dialog.
TEST_F(CanvasSurfaceTest, AWarningWhoseScreenGoesWhileItIsUpEndsCancelled) {
    Stroke(149);
    auto warning = dialog->OpenAsync("7", Dialog());
    board.engine.Step(3);
    ASSERT_FALSE(warning.IsCompleted());
    ASSERT_EQ(shown.size(), 1u);
    // The order matters: the canvas goes first, and only then does the dialog report that it
    // closed. The late answer thus arrives when the component that waited for it no longer exists.
    Platform::Destroy(board.canvas);
    board.engine.Step(2);
    dialogClosed.TrySetResult();
    board.engine.Step(2);
    ASSERT_TRUE(warning.IsCompleted());
    EXPECT_THROW(warning.GetResult(), Platform::OperationCanceledException);
}

TEST_F(CanvasSurfaceTest, FadingOutThenInAtOnceLeavesTheClearedDrawingVisible) {
    Stroke(200);
    auto out = surface->PlayOutAsync(0.5f);
    // Checked midway to show that the fade is gradual; the further 20 steps take it past its end.
    board.engine.Step(15);
    EXPECT_GT(board.core->Alpha(), 0.0f);
    EXPECT_LT(board.core->Alpha(), 1.0f);
    board.engine.Step(20);
    ASSERT_TRUE(out.IsCompleted());
    EXPECT_FLOAT_EQ(board.core->Alpha(), 0.0f);
    // The drawing is cleared while it is invisible, so the child does not see it vanish and the
    // fade in starts from an empty canvas.
    surface->ResetPaint();
    // A duration of 0 takes effect within the call, so the alpha is checked without a Step.
    // Nothing waits for the task, hence Forget.
    surface->PlayInAsync(0.0f).Forget();
    EXPECT_FLOAT_EQ(board.core->Alpha(), 1.0f);
    EXPECT_FALSE(surface->IsDraw());
    EXPECT_TRUE(board.manager->Records().empty());
}

TEST_F(CanvasSurfaceTest, DeleteClearsTheDrawingSoTheNextCheckWarnsAgain) {
    Stroke(200);
    ASSERT_TRUE(surface->IsDraw());
    ASSERT_TRUE(board.canvas->Find("Delete")->GetComponent<ButtonEvent>()->Click());
    EXPECT_FALSE(surface->IsDraw());
    EXPECT_TRUE(board.manager->Records().empty());
    // The point lies in the middle of the stroke from 100 to 300, so it had paint before the
    // click.
    EXPECT_FALSE(board.core->IsPainted(200, 100));
    auto warning = dialog->OpenAsync("あ", Dialog());
    // The message is shown within the call itself, before any Step. This also proves that the
    // deleted 200 no longer counts towards the length.
    EXPECT_EQ(shown.size(), 1u);
    dialogClosed.TrySetResult();
    board.engine.Step(2);
    EXPECT_TRUE(warning.IsCompleted());
}

TEST_F(CanvasSurfaceTest, TheModelTextStaysHiddenUntilItFadesIn) {
    auto* model = board.canvas->Find("OriginalText")->GetComponent<PaintOriginalText>();
    auto* text = model->GetNode()->GetComponent<Platform::TextMesh>();
    model->Setup("あ");
    // Setup fills in the text but leaves the node inactive, so the model does not show before its
    // fade.
    EXPECT_FALSE(model->GetNode()->ActiveSelf());
    EXPECT_EQ(text->text(), "あ");
    EXPECT_FLOAT_EQ(text->fontSize(), 69.0f);
    EXPECT_EQ(text->sortingOrder(), -1) << "behind the strokes";
    auto in = model->PlayInAsync();
    EXPECT_TRUE(model->GetNode()->ActiveSelf());
    // The node is switched on at once but starts fully transparent, so it does not flash up before
    // the fade.
    EXPECT_FLOAT_EQ(text->GetColor().a, 0.0f);
    board.engine.Step(40);
    ASSERT_TRUE(in.IsCompleted());
    EXPECT_FLOAT_EQ(text->GetColor().a, 1.0f);
}

TEST_F(CanvasSurfaceTest, TheCoverFadesInShownAndOutHidden) {
    auto* cover = board.canvas->Find("Cover")->GetComponent<DrawCharacterTransitionComponent>();
    auto* sprite = cover->GetNode()->GetComponent<Platform::SpriteRenderer>();
    EXPECT_FALSE(cover->GetNode()->ActiveSelf());
    auto in = cover->PlayInAsync();
    EXPECT_TRUE(cover->GetNode()->ActiveSelf());
    board.engine.Step(35);
    ASSERT_TRUE(in.IsCompleted());
    EXPECT_FLOAT_EQ(sprite->GetColor().a, 1.0f);
    auto out = cover->PlayOutAsync();
    board.engine.Step(35);
    ASSERT_TRUE(out.IsCompleted());
    // Fading out also deactivates the node, so the cover ends in the state it started in and can
    // be faded in again.
    EXPECT_FALSE(cover->GetNode()->ActiveSelf());
}

}  // namespace
}  // namespace MyProject
