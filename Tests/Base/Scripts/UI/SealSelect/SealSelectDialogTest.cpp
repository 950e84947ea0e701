/*
 * Drives the seal choice in two parts: the real dialog, opened from its prefab and tapped on a
 * test screen, and the sequence that decides which positions get asked, run against a fake dialog
 * and scripted answers. A test starts a task, steps frames by hand until it ends, then reads the
 * result and the recorded calls. The hooks for voices and icon pops are static, so the fixtures
 * set them anew in SetUp. Item lists are filled before pointers into them are taken, because the
 * code under test receives raw pointers.
 */
#include "Base/Scripts/UI/SealSelect/SealSelectDialog.h"
#include <map>
#include <gtest/gtest.h>
#include "Base/Master/Generated/Scripts/Runtime/SealMaster.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/UI/SealSelect/SelectSealAction.h"
#include "Packages/Sorvel.StoppableAudioPlayer/Runtime/StoppableAudioHandle.h"
#include "Platform/Core/Time.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"

namespace MyProject {
namespace {

using Platform::Node;
using Platform::TaskStatus;

// A position with freely chosen values. A positive seal id is a seal in place, while 0 and -1 both
// mean that none shows. The sequence tests treat -1 with canAffix set as an item still waiting for
// a seal.
struct Item final : IHasSealId {
    Item(int number, int sealId, bool canAffix = false) : number(number), sealId(sealId), canAffix(canAffix) {}
    int Number() const override { return number; }
    int SealId() const override { return sealId; }
    bool CanAffix() const override { return canAffix; }
    int number;
    int sealId;
    bool canAffix;
};

// Callers dereference the entries without a null test, so the master has to hold ids 1 to 22
// without a gap. Index i holds id i + 1.
std::vector<const SealMaster*> OfferedSeals() {
    std::vector<const SealMaster*> seals;
    for (int id = 1; id <= 22; ++id) seals.push_back(SealMasterTable::FindBySealIdCanBeNull(id));
    return seals;
}

class SealSelectDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        voices = 0;
        // Counts the voices asked for and answers with an empty handle, so no audio is needed. The
        // lambda captures this fixture, which is why it is assigned again for each test.
        SealSelectDialog::OnPlayVoiceAsync = [this](const SealSelectDialog*) -> Platform::Task<std::shared_ptr<Sorvel::StoppableAudioHandle>> {
            ++voices;
            co_return Sorvel::StoppableAudioHandle::Empty();
        };
        dialog = screen.Instantiate("UI/SealSelect/SealSelectDialog")->GetComponent<SealSelectDialog>();
        // Position 1 gets seal 5, 2 gets 6 and 3 gets 7; position 4 gets -1 and positions 5 to 10
        // get 0.
        for (int i = 1; i <= 10; ++i) items.emplace_back(i, i <= 3 ? i + 4 : (i == 4 ? -1 : 0));
        // Pointers are taken in a second loop because emplace_back may move the items while the
        // vector grows, which would leave earlier pointers dangling.
        for (const Item& item : items) datas.push_back(&item);
        seals = OfferedSeals();
        // Buttons and seals are matched by index from here on, so a differing count has to stop
        // the test at once.
        ASSERT_EQ(dialog->Buttons().size(), 22u);
    }
    // Positions count from 1 and elements from 0, so position 4 is element 3. at() throws for a
    // position outside the row.
    NumberIcon* Icon(int number) const { return dialog->Icons()->Elements()->at(static_cast<size_t>(number - 1)).Get(); }
    // Finds the seal's index in the offered list and taps the button at that same index. An id
    // that isn't offered taps nothing, so a test with a wrong id fails later, by its missing
    // result.
    void Touch(int sealId) {
        for (size_t i = 0; i < seals.size(); ++i)
            if (seals[i]->SealId() == sealId) screen.Tap(dialog->Buttons()[i]->GetNode());
    }

    DialogTest::DialogScreen screen;
    SealSelectDialog* dialog = nullptr;
    std::vector<Item> items;
    std::vector<const IHasSealId*> datas;
    std::vector<const SealMaster*> seals;
    int voices = 0;
};

// Position 4 carries -1 and 5 to 10 carry 0, so the number check covers both ways of having no
// seal. The ring follows the position passed to the call, here 4.
TEST_F(SealSelectDialogTest, ShowsEachPositionsSealOrNumberAndRingsTheOneBeingDecided) {
    auto task = dialog->OpenSelectSealDialogAsync(false, 4, datas, seals, -1, nullptr, false);
    // The first argument was false, so the dialog doesn't open at once; its state is read after
    // the screen has come to rest.
    screen.Settle();
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        // The positions stand in the dialog's row, not loose in the scene.
        EXPECT_EQ(Icon(n)->GetNode()->Parent(), dialog->Icons()->GetNode());
        EXPECT_EQ(Icon(n)->ShowsSeal(), n <= 3);
        EXPECT_EQ(Icon(n)->ShowsNumber(), n > 3);
        EXPECT_EQ(Icon(n)->IsRinged(), n == 4);
    }
    // Old seal -1: nothing carries the keep mark.
    for (const auto& b : dialog->Buttons()) EXPECT_FALSE(b->ShowsKeep());
    // The last argument is false here, which lets the voice play; passing true skips it.
    EXPECT_EQ(voices, 1);
    EXPECT_TRUE(AndroidBackKey::IsDisable());
}

// Two seals are tapped before the task is stepped to its end. The result and the save callback
// must both carry 9, and 12 must reach neither.
TEST_F(SealSelectDialogTest, TheFirstSealTouchedIsSavedAndReturned) {
    std::vector<int> saved;
    auto task = dialog->OpenSelectSealDialogAsync(false, 4, datas, seals, 0, [&](const SealMaster* s) -> Platform::Task<void> {
        saved.push_back(s->SealId());
        co_return;
    }, false);
    screen.Settle();
    Touch(9);
    Touch(12);
    screen.StepUntilDone(task);
    ASSERT_EQ(task.Status(), TaskStatus::Succeeded);
    // An assertion that stops the test, since the next line dereferences the result.
    ASSERT_NE(task.GetResult(), nullptr);
    EXPECT_EQ(task.GetResult()->SealId(), 9);
    EXPECT_EQ(saved, std::vector<int>{9});
    // The back key was disabled while the dialog stood open and has to work again once the choice
    // is over.
    EXPECT_FALSE(AndroidBackKey::IsDisable());
}

// Position 2 itself carries seal 6, yet the keep mark is expected on 5: the old seal passed to the
// call decides it. Touching that seal ends the task successfully with a null result, which callers
// must read as "unchanged", not as a failure.
TEST_F(SealSelectDialogTest, KeepingTheOldSealSavesNothing) {
    bool saved = false;
    auto task = dialog->OpenSelectSealDialogAsync(false, 2, datas, seals, 5, [&](const SealMaster*) -> Platform::Task<void> {
        saved = true;
        co_return;
    }, false);
    screen.Settle();
    int keeps = 0;
    for (size_t i = 0; i < seals.size(); ++i) {
        EXPECT_EQ(dialog->Buttons()[i]->ShowsKeep(), seals[i]->SealId() == 5);
        // The bool adds 0 or 1, so the sum counts the marked buttons.
        keeps += dialog->Buttons()[i]->ShowsKeep();
    }
    EXPECT_EQ(keeps, 1);
    Touch(5);
    screen.StepUntilDone(task);
    ASSERT_EQ(task.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(task.GetResult(), nullptr);
    EXPECT_FALSE(saved);
}

TEST_F(SealSelectDialogTest, SkippingTheVoiceStartsNoneAndClosingAClosedDialogDoesNothing) {
    auto open = dialog->OpenAsync(true, 1, datas, seals, nullptr, true);
    EXPECT_EQ(voices, 0);
    EXPECT_TRUE(dialog->GetNode()->ActiveSelf());  // opened at once
    auto close = dialog->CloseAsync();
    screen.StepUntilDone(close);
    EXPECT_FALSE(dialog->GetNode()->ActiveSelf());
    // The dialog is already closed, so this task is complete without a single frame being stepped.
    auto again = dialog->CloseAsync();
    EXPECT_EQ(again.Status(), TaskStatus::Succeeded);
    dialog->CompleteClose();
    EXPECT_FALSE(dialog->IsOpen());
}

// At a time scale of 0.1, a turn bound to scaled time would cover about 1.2 degrees in these 60
// frames, far outside the tolerance around 12.
TEST_F(SealSelectDialogTest, TurningDecorationsStandTogetherAndIgnoreTheTimeScale) {
    std::vector<Node*> circles;
    for (int i = 0; i < 2; ++i) {
        Node* n = Node::Create("Circle", screen.canvas);
        n->AddComponent<Platform::RectTransform>();
        n->AddComponent<TweenCircle>();
        circles.push_back(n);
    }
    Platform::Time::SetTimeScale(0.1f);
    const float start = TweenCircle::Value();
    screen.Step(60);
    // Put back before the checks, because the scale is a static setting that other tests would
    // otherwise inherit.
    Platform::Time::SetTimeScale(1.0f);
    // 360 degrees in 30 s of real time: about 12 degrees a second, backwards.
    float turned = start - TweenCircle::Value();
    // Undoes the wrap at zero. From 5 degrees back to 353 the difference is -348, and adding 360
    // gives 12.
    if (turned < 0) turned += 360.0f;
    EXPECT_NEAR(turned, 12.0f, 1.0f);
    // Both circles must show the same angle, as they follow one shared value.
    EXPECT_FLOAT_EQ(circles[0]->LocalEulerAngles().z, circles[1]->LocalEulerAngles().z);
}

// Records the sequence's calls; each callback answers with the seal given for that number.
class SelectSealActionTest : public ::testing::Test {
protected:
    // Counts closes and finishes without waiting for a frame, so a run that opens nothing can
    // complete inside the call itself.
    struct FakeDialog final : ISealSelectDialog {
        Platform::Task<void> CloseAsync() override {
            ++closes;
            co_return;
        }
        int closes = 0;
    };
    void SetUp() override {
        Node* node = Node::Create("Menu", screen.canvas);
        node->AddComponent<Platform::RectTransform>();
        auto* iconsNode = Node::Create("Icons", node);
        iconsNode->AddComponent<Platform::RectTransform>();
        tweens = iconsNode->AddComponent<TweenSealIcons>();
        std::vector<TweenSealIcon*> icons;
        for (int n = 1; n <= 10; ++n) {
            Node* iconNode = Node::Create("Icon", node);
            iconNode->AddComponent<Platform::RectTransform>();
            icons.push_back(iconNode->AddComponent<TweenSealIcon>());
        }
        tweens->SetValues(icons);
        tweens->Setup({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        action = node->AddComponent<SelectSealAction>();
        action->SetTweenSealIcons(tweens);
        popped.clear();
        // Stores the test's own frame counter, which the loops raise after Step. A pop during the
        // first step is therefore recorded as frame 0.
        TweenSealIcon::OnPopStart = [this] { popped.push_back(frame); };
    }
    // Builds the callback that stands in for opening the dialog. It notes its arguments first,
    // then looks the position up; a number without an entry returns null, the same answer as
    // keeping the old seal.
    SelectSealAction::OpenSelectSealDialogAsync Callback(std::map<int, int> answers) {
        return [this, answers](bool isCompleteOpen, int number, std::optional<int> oldSealId) -> Platform::Task<const SealMaster*> {
            calls.push_back({isCompleteOpen, number, oldSealId});
            auto it = answers.find(number);
            co_return it == answers.end() ? nullptr : SealMasterTable::FindBySealIdCanBeNull(it->second);
        };
    }
    struct Call {
        bool isCompleteOpen;
        int number;
        std::optional<int> oldSealId;
        // Lets whole call lists be compared, order included. An empty old seal and an old seal of
        // 0 count as different.
        bool operator==(const Call&) const = default;
    };

    DialogTest::DialogScreen screen;
    TweenSealIcons* tweens = nullptr;
    SelectSealAction* action = nullptr;
    FakeDialog dialog;
    std::vector<Call> calls;
    std::vector<int> popped;
    int frame = 0;
};

// Item 1 has a seal, and item 2 has 0 and can't be affixed, so neither is waiting. The run ends at
// once with false, but still closes the dialog one time.
TEST_F(SelectSealActionTest, WithoutAClearOrAWaitingItemNoDialogOpens) {
    std::vector<Item> items{{1, 5}, {2, 0}};
    std::vector<const IHasSealId*> datas{&items[0], &items[1]};
    auto task = action->RunAsync(&dialog, datas, false, 0, 0, true, Callback({}));
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.GetResult());
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(dialog.closes, 1);
}

// Item 3 was cleared, so it is asked first, opened at once and with old seal 0. Items 2 and 4
// follow in list order without an old seal. Item 4 has no answer, so just icons 2 and 3 pop.
TEST_F(SelectSealActionTest, TheClearedItemComesFirstThenEveryWaitingItem) {
    std::vector<Item> items{{1, 5}, {2, -1, true}, {3, -1}, {4, -1, true}};
    std::vector<const IHasSealId*> datas;
    for (const Item& i : items) datas.push_back(&i);
    auto task = action->RunAsync(&dialog, datas, true, 3, 0, true, Callback({{3, 7}, {2, 8}}));
    EXPECT_EQ(calls, (std::vector<Call>{{true, 3, 0}, {false, 2, std::nullopt}, {false, 4, std::nullopt}}));
    // Closed between the waiting items and at the end, not after the cleared one.
    EXPECT_EQ(dialog.closes, 2);
    EXPECT_TRUE(TapBlocker::IsBlock());
    // The limit of 100 frames turns a run that never ends into a failed assertion instead of a
    // hang.
    while (!task.IsCompleted() && frame < 100) {
        screen.Step();
        ++frame;
    }
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.GetResult());
    EXPECT_FALSE(TapBlocker::IsBlock());
    // Icon order (2 before 3), 0.1 s after the close and 0.09 s apart.
    ASSERT_EQ(popped.size(), 2u);
    // At 60 frames a second, 0.1 s is 6 frames and 0.09 s is 5.4, hence 6 and 5 with one frame of
    // leeway.
    EXPECT_NEAR(popped[0], 6, 1);
    EXPECT_NEAR(popped[1] - popped[0], 5, 1);
}

// A clear alone makes the result true, even when the answer is null. Without a new seal there is
// no icon to pop.
TEST_F(SelectSealActionTest, KeepingTheOldSealAfterAClearStillEndsTrueWithoutAPopIn) {
    std::vector<Item> items{{1, 5}};
    std::vector<const IHasSealId*> datas{&items[0]};
    auto task = action->RunAsync(&dialog, datas, true, 1, 5, true, Callback({}));
    while (!task.IsCompleted() && frame < 100) {
        screen.Step();
        ++frame;
    }
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.GetResult());
    EXPECT_TRUE(popped.empty());
    EXPECT_EQ(dialog.closes, 1);
}

}  // namespace
}  // namespace MyProject
