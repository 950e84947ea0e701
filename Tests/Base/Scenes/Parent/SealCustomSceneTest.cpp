// The seal arrangement: its list rules, the shipped seal table it sorts and packs, and the scene file
// played through the event system over the real account layer.
#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>
#include "Base/Master/Generated/Scripts/Runtime/SealMaster.h"
#include "Base/Scenes/Parent/SealCustomScene/Scripts/SealCustomScene.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Base/Scripts/System/Data/PlayerData.h"
#include "Base/Scripts/System/TextIds/TextIds.h"
#include "Base/Scripts/System/UserDataManagerWrapper/UserDataManagerWrapper.h"
#include "Platform/App/InputEvents.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Render/GraphicsDevice.h"
#include "Platform/Render/Image.h"
#include "Platform/UI/UITestInput.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scenes/Parent/AppSceneTestSupport.h"
#include "Tests/Base/Scenes/Parent/CustomSceneSteps.h"
#include "Tests/Base/Scripts/UserData/UserDataTestSupport.h"

namespace MyProject {
namespace {

using AppSceneTest::App;
using SealCustom::SealCustomScene;
using UserDataTest::Done;

// The number of slots the tests expect. It is the length a list must have, and also the least
// number of seals a category needs, because a pack puts a different seal in each slot.
constexpr int kSlots = 22;

// The stored list comes in as a pointer, so a child with nothing stored (null) and one with an
// empty list are separate inputs. Both must give the default list.
TEST(SealCustomList, FirstListIsTheStoredOneElseTheDefaultAlwaysOneElementPerSlot) {
    const std::vector<int> stored{5, 6, 7};
    const std::vector<int> empty;
    std::vector<int> longer(30, 9);
    // resize keeps 5, 6, 7 and appends 19 invalid ids to reach 22, so a stored seal keeps its slot
    // number and the empty slots follow it.
    std::vector<int> padded = stored;
    padded.resize(kSlots, MyProjectConst::INVALID_SEAL_ID);
    struct Case {
        const char* what;
        const std::vector<int>* stored;
        std::vector<int> expected;
    };
    for (const Case& c : {Case{"none stored", nullptr, MyProjectConst::DefaultSealIds()},
                          Case{"empty stored", &empty, MyProjectConst::DefaultSealIds()},
                          Case{"short stored: empty slots after it", &stored, padded},
                          Case{"longer than the slots: cut", &longer, std::vector<int>(kSlots, 9)}}) {
        EXPECT_EQ(SealCustomScene::FirstSealIds(c.stored, kSlots), c.expected) << c.what;
    }
}

TEST(SealCustomList, PagesRoundUpAndAnEmptyFilterStillHasOnePage) {
    struct Case {
        int seals, perPage, pages;
    };
    // At 20 per page, 40 seals fill two pages exactly and the 41st opens a third. Zero seals still
    // give one page, and a page size of 0 must give 1 rather than divide by zero.
    for (const Case& c : {Case{0, 20, 1}, Case{1, 20, 1}, Case{20, 20, 1}, Case{40, 20, 2}, Case{41, 20, 3}, Case{5, 0, 1}})
        EXPECT_EQ(SealCustomScene::PageCountOf(c.seals, c.perPage), c.pages) << c.seals << " by " << c.perPage;
}

TEST(SealCustomList, ValuesOutsideTheKnownOnesAreMasterDataErrors) {
    EXPECT_THROW(SealCustomScene::GetOrderByColorType(CommonSpriteColorType::RED), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(SealCustomScene::GetOrderByColorType(CommonSpriteColorType::NONE), Platform::ArgumentOutOfRangeException);
    // The pack test below walks the category values 1 to 8, so 9 lies just past them. The cast is
    // the way to hand the function a value the enum does not name.
    EXPECT_THROW(SealCustomScene::GetFilterTag(static_cast<CommonSpriteCategoryFilterType>(9)), Platform::ArgumentOutOfRangeException);
    EXPECT_EQ(SealCustomScene::GetFilterTag(CommonSpriteCategoryFilterType::ALL), "");
    EXPECT_EQ(SealCustomScene::GetFilterTag(CommonSpriteCategoryFilterType::FRUIT_VEGETABLE), "fruit_vegetable");
    // Just the relative order is fixed here, so the numbers behind the colours may change as long
    // as yellow still sorts before blue.
    EXPECT_LT(SealCustomScene::GetOrderByColorType(CommonSpriteColorType::YELLOW), SealCustomScene::GetOrderByColorType(CommonSpriteColorType::BLUE));
}

// The scene fails to start on a seal of another colour, and a pack draws its 22 seals from one category.
TEST(SealCustomList, ShippedSealsSortByColourAndEveryPackFillsTheSlots) {
    std::map<std::string, int> perTag;
    for (const SealMaster& seal : SealMasterTable::All()) {
        EXPECT_NO_THROW(SealCustomScene::GetOrderByColorType(seal.ColorType())) << seal.FileName();
        // Counted in the same pass as the colour check; the totals are read by category tag
        // further down.
        ++perTag[seal.CategoryTag()];
    }
    for (int type = 1; type <= 8; ++type) {
        const std::string& tag = SealCustomScene::GetFilterTag(static_cast<CommonSpriteCategoryFilterType>(type));
        // operator[] creates a missing tag with a count of 0, so a category without any seal fails
        // here instead of being skipped.
        EXPECT_GE(perTag[tag], kSlots) << tag;
    }
    // The default list is what a child without a stored list starts from, so each of its ids has
    // to exist in the shipped table.
    for (int id : MyProjectConst::DefaultSealIds()) EXPECT_NE(SealMasterTable::FindBySealIdCanBeNull(id), nullptr) << id;
}

// A signed-in account with one child and the seal scene's file.
class SealCustomSceneTest : public ::testing::Test {
protected:
    // The child is made first and its id kept, because the tests read the saved list back from the
    // account under that id.
    void SetUp() override {
        app.layer->SignIn();
        childId = app.layer->AddChild("はな");
        app.UseSceneFile("SealCustomScene");
    }
    // With withBack the scene gets a callback that only adds to backs, so leaving can be counted.
    // Without it the callback is null and the scene has to choose where to go itself. A test may
    // call Open again to start the scene afresh.
    void Open(bool withBack = true) {
        auto data = std::make_shared<SealCustomSceneData>(nullptr, false, withBack ? std::function<void()>([this] { ++backs; }) : nullptr);
        SealCustomScene::Load(std::move(data));
        // Load does not put the scene up at once, so the frames are stepped until its root exists.
        // The 60 further frames let it finish starting before the component is fetched and used.
        ASSERT_TRUE(app.StepUntil([&] { return app.Find("SealCustomScene") != nullptr; }));
        app.Step(60);
        scene = app.Find("SealCustomScene")->GetComponent<SealCustomScene>();
        ASSERT_NE(scene, nullptr);
    }
    // An empty optional means that no list was ever saved for the child, which the tests use as
    // proof that nothing was written.
    std::optional<std::vector<int32_t>> StoredSealIds() { return app.StoredPreference(childId).sealIds; }
    std::string Slot(int i) const { return CustomSceneTest::SealSlot(i); }
    SealCustom::SealIconButton* PaletteButton(int j) { return app.Find("Canvas/Palette/Seal" + std::to_string(j))->GetComponent<SealCustom::SealIconButton>(); }
    // The first shown palette seal that is not in a slot yet.
    int FreePaletteButton() {
        // A page has 20 palette buttons. Inactive ones carry no seal on this page, and one that
        // refuses a pick-up shows a seal already in a slot. The result is -1 when nothing is free,
        // so callers check it before building a node name from it.
        for (int j = 0; j < 20; ++j)
            if (PaletteButton(j)->GetNode()->ActiveSelf() && PaletteButton(j)->CanPickUp()) return j;
        return -1;
    }
    void Drag(const std::string& from, const std::string& to) { CustomSceneTest::Drag(app, from, to); }
    BackButton* Back() { return app.Find("Canvas/BackButton")->GetComponent<BackButton>(); }
    std::string PageText() { return app.Find("Canvas/PageText")->GetComponent<Platform::Text>()->text(); }
    // The palette button showing the seal, paging forward to it; nullptr when no page has it.
    SealCustom::SealIconButton* PaletteButtonFor(int sealId) {
        // The search begins on the page now shown and moves forward at most PageCount times. It
        // leaves the palette on the page where the seal was found, so the returned button still
        // shows that seal.
        for (int page = 0; page < scene->PageCount(); ++page) {
            for (int j = 0; j < 20; ++j)
                if (PaletteButton(j)->GetNode()->ActiveSelf() && PaletteButton(j)->Seal()->SealId() == sealId) return PaletteButton(j);
            app.Tap("Canvas/NextButton");
        }
        return nullptr;
    }
    // The 30 frames give the dialog time to open before a test reads or taps its buttons.
    void OpenDialog(const char* button) {
        app.Tap(button);
        app.Step(30);
    }
    // Passing false leaves out inactive buttons. The tests index the result by category value: 0
    // is the entry for all or random, 2 is insect and 7 is vehicle.
    std::vector<SealCustom::FilterButton*> DialogButtons(const SealCustom::CategoryDialogBase* dialog) {
        return dialog->ButtonArray()->GetNode()->GetComponentsInChildren<SealCustom::FilterButton>(false);
    }
    // The frames after the tap let a save finish and its message or callback arrive, so the tests
    // can check the outcome straight away.
    void PressBack() {
        app.Tap("Canvas/BackButton");
        app.Step(10);
    }

    App app;
    std::string childId;
    // Not owned: the component belongs to the scene's node and is fetched again by each Open.
    SealCustomScene* scene = nullptr;
    int backs = 0;
};

TEST_F(SealCustomSceneTest, UnchangedListLeavesAtOnceWithoutSavingOrLogging) {
    Open();
    EXPECT_EQ(scene->SelectedSealIds(), MyProjectConst::DefaultSealIds());
    // The page text counts from 1 while PageIndex counts from 0, so the first page reads 1.
    EXPECT_EQ(PageText(), "1/" + std::to_string(SealCustomScene::PageCountOf(static_cast<int>(SealMasterTable::All().size()), 20)));
    PressBack();
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(app.analytics->Count("change_seal_ids"), 0);
    // The callback ran, yet there is neither a log entry nor a stored value, so Back told an
    // unchanged list from a changed one.
    EXPECT_FALSE(StoredSealIds().has_value());
}

TEST_F(SealCustomSceneTest, PaletteSealDroppedOnASlotIsSavedByBackAndStored) {
    Open();
    const int free = FreePaletteButton();
    ASSERT_GE(free, 0);
    // The id is read before the drag so that the expected list rests on what the palette showed at
    // the start.
    const int sealId = PaletteButton(free)->Seal()->SealId();
    Drag("Canvas/Palette/Seal" + std::to_string(free), Slot(3));
    // The dropped seal replaces the one in slot 3 and the other slots keep theirs, so the expected
    // list differs from the default at index 3 alone.
    std::vector<int> expected = MyProjectConst::DefaultSealIds();
    expected[3] = sealId;
    ASSERT_EQ(scene->SelectedSealIds(), expected);
    EXPECT_FALSE(PaletteButton(free)->CanPickUp()) << "a seal in a slot cannot be picked again";
    EXPECT_EQ(app.Find("Canvas/Palette/Seal" + std::to_string(free))->Parent(), app.Find("Canvas/Palette")) << "the seal went home";
    PressBack();
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(app.analytics->Count("change_seal_ids"), 1);
    // An optional equals a plain vector only when it holds a value, so this fails both for a
    // missing list and for a wrong one.
    EXPECT_EQ(StoredSealIds(), std::vector<int32_t>(expected.begin(), expected.end()));
}

TEST_F(SealCustomSceneTest, SwappedSlotsAreANewOrderAndSwappingBackIsNoChange) {
    Open();
    Drag(Slot(0), Slot(5));
    std::vector<int> swapped = MyProjectConst::DefaultSealIds();
    std::swap(swapped[0], swapped[5]);
    ASSERT_EQ(scene->SelectedSealIds(), swapped);
    // The second drag restores the starting order. Back must then save nothing, which shows that
    // the list itself is compared and that having been moved does not count as a change.
    Drag(Slot(5), Slot(0));
    EXPECT_EQ(scene->SelectedSealIds(), MyProjectConst::DefaultSealIds());
    PressBack();
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(StoredSealIds().has_value());

    // Nothing was saved in the first round, so the scene starts from the default list again and a
    // single swap gives the same expected order.
    Open();
    Drag(Slot(0), Slot(5));
    PressBack();
    EXPECT_EQ(StoredSealIds(), std::vector<int32_t>(swapped.begin(), swapped.end()));
}

TEST_F(SealCustomSceneTest, SlotDroppedOnThePaletteIsEmptiedAndBackWarnsInsteadOfSaving) {
    Open();
    const int removed = MyProjectConst::DefaultSealIds()[2];
    Drag(Slot(2), "Canvas/PaletteBackground");
    ASSERT_EQ(scene->SelectedSealIds()[2], MyProjectConst::INVALID_SEAL_ID);
    // The button's sound follows the state of the list: cancel while a slot is empty, and OK once
    // every slot is filled, as the pack test expects.
    EXPECT_EQ(Back()->SeType(), ButtonSeType::CANCEL);
    // The seals are sorted and split into pages, so the freed one may be on any page and has to be
    // searched for.
    auto* freed = PaletteButtonFor(removed);
    ASSERT_NE(freed, nullptr);
    EXPECT_TRUE(freed->CanPickUp()) << "the removed seal is free in the palette again";
    PressBack();
    EXPECT_EQ(app.LastMessage(), TextIds::SEAL_CUSTOM_WARNING_CHANGE_SEAL_IDS().Value());
    EXPECT_EQ(backs, 0);
    EXPECT_FALSE(StoredSealIds().has_value());
    // The message is closed first so that the tap reaches the scene's own Reset button.
    app.CloseMessage();
    app.Tap("Canvas/ResetButton");
    EXPECT_EQ(scene->SelectedSealIds(), MyProjectConst::DefaultSealIds());
}

TEST_F(SealCustomSceneTest, APaletteSealDroppedBetweenSlotsOrAlreadyChosenChangesNothing) {
    Open();
    const int free = FreePaletteButton();
    ASSERT_GE(free, 0);
    // The title is neither a slot nor the palette, so the drop has no target and the list must
    // stay as it was.
    Drag("Canvas/Palette/Seal" + std::to_string(free), "Canvas/Title");
    EXPECT_EQ(scene->SelectedSealIds(), MyProjectConst::DefaultSealIds());
    // Looks for the opposite of a free button: one that is shown but refuses a pick-up because its
    // seal already sits in a slot.
    int chosen = -1;
    for (int j = 0; j < 20 && chosen < 0; ++j)
        if (PaletteButton(j)->GetNode()->ActiveSelf() && !PaletteButton(j)->CanPickUp()) chosen = j;
    ASSERT_GE(chosen, 0);
    Drag("Canvas/Palette/Seal" + std::to_string(chosen), Slot(0));
    EXPECT_EQ(scene->SelectedSealIds(), MyProjectConst::DefaultSealIds());
}

TEST_F(SealCustomSceneTest, AFailedSaveKeepsTheSceneTheListAndTheStoredValue) {
    Open();
    Drag(Slot(0), Slot(1));
    // The changed list is copied before the save fails, so the later check shows that the child's
    // work was kept and not rolled back to the default.
    const std::vector<int> working = scene->SelectedSealIds();
    // From here on the document store refuses commits, so Back takes the real save path and meets
    // the failure there.
    app.layer->documents->failCommits = true;
    PressBack();
    EXPECT_EQ(app.LastMessage(), TextIds::SEAL_CUSTOM_FAILURE_CHANGE_SEAL_IDS().Value());
    EXPECT_EQ(backs, 0);
    EXPECT_EQ(scene->SelectedSealIds(), working);
    EXPECT_EQ(app.analytics->Count("change_seal_ids"), 0);
    EXPECT_NE(app.Find("SealCustomScene"), nullptr) << "the scene stays under its message";
    app.layer->documents->failCommits = false;
    EXPECT_FALSE(StoredSealIds().has_value()) << "the stored list is the old one";
}

TEST_F(SealCustomSceneTest, WithoutABackItOpensTheChildsDetailPage) {
    Open(false);
    PressBack();
    // Without a callback, Back leads to another scene, which needs some frames to load. The test
    // app keeps the data that scene was opened with.
    ASSERT_TRUE(app.StepUntil([&] { return !app.playerDetailRecords.empty(); }));
    ASSERT_NE(app.playerDetailRecords.back()->PlayerData, nullptr);
    EXPECT_EQ(app.playerDetailRecords.back()->PlayerData->PlayerId(), childId);
    EXPECT_EQ(app.playerDetailRecords.back()->OnBack, nullptr);
}

TEST_F(SealCustomSceneTest, FilterDialogChangesThePaletteOnlyForAnotherCategory) {
    Open();
    // Moving to the second page first makes the later return to page 0 visible; from page 0 it
    // would prove nothing.
    app.Tap("Canvas/NextButton");
    ASSERT_EQ(scene->PageIndex(), 1);
    OpenDialog("Canvas/FilterButton");
    auto* dialog = app.Find("Canvas/DialogParent/FilterDialog")->GetComponent<SealCustom::FilterDialog>();
    auto buttons = DialogButtons(dialog);
    ASSERT_EQ(buttons.size(), 9u);
    EXPECT_EQ(buttons[0]->Label(), "すべて");
    EXPECT_TRUE(buttons[0]->IsSelectedLook());
    EXPECT_FALSE(buttons[2]->IsSelectedLook());
    Platform::UITestInput::Tap(buttons[2]->GetNode());
    // The pick closes the dialog, and these frames let it disappear before it is checked as
    // hidden.
    app.Step(40);
    EXPECT_FALSE(app.Shown("Canvas/DialogParent/FilterDialog"));
    EXPECT_EQ(scene->FilterType(), CommonSpriteCategoryFilterType::INSECT);
    EXPECT_EQ(scene->PageIndex(), 0) << "another category starts on its first page";
    // Without this check an empty filter result would let the loop below pass without testing a
    // single seal.
    ASSERT_FALSE(scene->GetFilterSealMasters().empty());
    for (const SealMaster* seal : scene->GetFilterSealMasters()) EXPECT_EQ(seal->CategoryTag(), "insect");
    for (int j = 0; j < 20; ++j)
        if (PaletteButton(j)->GetNode()->ActiveSelf()) {
            EXPECT_EQ(PaletteButton(j)->Seal()->CategoryTag(), "insect");
        }
    EXPECT_EQ(scene->SelectedSealIds(), MyProjectConst::DefaultSealIds()) << "the list is not touched";

    // The marked category again: nothing is filtered afresh, so the page stays.
    app.Tap("Canvas/NextButton");
    // The Next tap above needs a second page. The shipped-seals test asks for at least 22 seals in
    // each category, and at 20 per page that makes at least two.
    OpenDialog("Canvas/FilterButton");
    buttons = DialogButtons(dialog);
    EXPECT_TRUE(buttons[2]->IsSelectedLook());
    Platform::UITestInput::Tap(buttons[2]->GetNode());
    app.Step(40);
    EXPECT_EQ(scene->PageIndex(), 1);
}

TEST_F(SealCustomSceneTest, RecommendedPackFillsEverySlotFromItsCategoryAndClosingWithoutAPickKeepsTheList) {
    Open();
    OpenDialog("Canvas/RecommendButton");
    // A tap on the fade closes the dialog without a choice, so no pack may be applied.
    app.Tap("Canvas/DialogParent/RecommendDialog/Fade");
    app.Step(40);
    EXPECT_EQ(scene->SelectedSealIds(), MyProjectConst::DefaultSealIds());

    OpenDialog("Canvas/RecommendButton");
    auto buttons = DialogButtons(app.Find("Canvas/DialogParent/RecommendDialog")->GetComponent<SealCustom::RecommendDialog>());
    ASSERT_EQ(buttons.size(), 9u);
    EXPECT_EQ(buttons[0]->Label(), "ランダム");
    EXPECT_FALSE(buttons[0]->IsSelectedLook()) << "a pack is never marked";
    Platform::UITestInput::Tap(buttons[7]->GetNode());
    app.Step(40);
    EXPECT_EQ(Back()->SeType(), ButtonSeType::OK);
    const std::vector<int> ids = scene->SelectedSealIds();
    ASSERT_EQ(ids.size(), static_cast<size_t>(kSlots));
    // A set drops repeats, so equal sizes mean that all the ids differ.
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size()) << "no seal twice";
    for (int id : ids) {
        const SealMaster* seal = SealMasterTable::FindBySealIdCanBeNull(id);
        ASSERT_NE(seal, nullptr) << id;
        EXPECT_EQ(seal->CategoryTag(), "vehicle");
    }
}

TEST_F(SealCustomSceneTest, MultiTouchIsOffWhileTheSceneIsShown) {
    auto& queue = app.engine->GetSystem<Platform::InputEventQueue>();
    EXPECT_TRUE(queue.MultiTouchEnabled());
    // Opened without a callback on purpose: the test's callback would only count the press, while
    // here Back must really leave the scene so that its end can be observed.
    Open(false);
    EXPECT_FALSE(queue.MultiTouchEnabled());
    PressBack();
    ASSERT_TRUE(app.StepUntil([&] { return !app.playerDetailRecords.empty(); }));
    // A few more frames let the old scene go after the next one was opened, since the setting
    // returns with its end.
    app.Step(5);
    EXPECT_TRUE(queue.MultiTouchEnabled());
}

// MYPROJECT_SETUP_SHOTS=<folder> keeps the picture.
TEST_F(SealCustomSceneTest, Screenshot) {
    Open();
    // Extra frames let the picture settle before the back buffer is read.
    app.Step(30);
    Platform::Image image = app.window->Device().ReadBackBuffer();
    EXPECT_EQ(image.width, 1920);
    image.WritePng((TestSupport::ShotFolder("MYPROJECT_SETUP_SHOTS") / "seal-custom-scene.png").string());
}

}  // namespace
}  // namespace MyProject
