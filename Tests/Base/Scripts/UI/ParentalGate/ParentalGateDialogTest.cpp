/*
 * Checks that the outer gate hands each call to one of its two child dialogs, chosen by the saved
 * option at that moment. The tests change the option between calls and look at which child is
 * switched on, which one closes, and whether a wait in the shared ParentalGateLock stops both
 * kinds.
 */
#include "Base/Scripts/UI/ParentalGate/ParentalGateDialog.h"
#include <gtest/gtest.h>
#include "Base/Scripts/System/SaveData/OptionSaveDataManager.h"
#include "Base/Scripts/UI/ParentalGate/ParentalGateLock.h"
#include "Tests/Base/Scripts/System/SaveData/SaveDataTestSupport.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"

namespace MyProject {
namespace {

using Platform::TaskStatus;

class ParentalGateDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The option is saved data, so it is put back to its default before the gate is created
        // and no earlier choice reaches the test.
        OptionSaveDataManager::ResetToDefaultAndSave();
        gate = screen.Instantiate("UI/ParentalGate/ParentalGateDialog")->GetComponent<ParentalGateDialog>();
        normal = gate->GetNode()->Find("NormalParentalGateDialog")->GetComponent<NormalParentalGateDialog>();
        hard = gate->GetNode()->Find("HardParentalGateDialog")->GetComponent<HardParentalGateDialog>();
    }

    // Declared first, so the data folder exists before the screen and the saved options are used,
    // and it is destroyed after the screen.
    SaveDataTest::DataFolder folder;
    DialogTest::DialogScreen screen;
    ParentalGateDialog* gate = nullptr;
    NormalParentalGateDialog* normal = nullptr;
    HardParentalGateDialog* hard = nullptr;
};

// NONE falls back to the normal gate. Going to HARD and back to NORMAL shows that the choice is
// not kept from the first opening.
TEST_F(ParentalGateDialogTest, TheOptionChoosesTheGateAtEveryCall) {
    struct Case {
        ParentalGateDialogType type;
        bool isHard;
    };
    for (const Case c : {Case{ParentalGateDialogType::NONE, false}, Case{ParentalGateDialogType::NORMAL, false},
                         Case{ParentalGateDialogType::HARD, true}, Case{ParentalGateDialogType::NORMAL, false}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        OptionSaveDataManager::SaveParentalGateDialogType(c.type);
        // The cast gives both branches a common type, since the two dialogs are different classes
        // that meet in the interface.
        EXPECT_EQ(gate->Dialog(), c.isHard ? static_cast<IParentalGateDialog*>(hard) : normal);
        auto task = gate->OpenAsync();
        // Checked before any frame is stepped: the chosen dialog must be switched on within the
        // OpenAsync call itself.
        EXPECT_EQ(hard->GetNode()->ActiveSelf(), c.isHard);
        EXPECT_EQ(normal->GetNode()->ActiveSelf(), !c.isHard);
        screen.Settle();
        screen.TapBackdrop();
        screen.StepUntilDone(task);
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_FALSE(task.GetResult());
    }
}

TEST_F(ParentalGateDialogTest, CloseGoesToTheGateTheOptionNamesNow) {
    // A table with a single row makes the question certain: 12 x 9, so the keys to tap are 1, 0
    // and 8 in that order. The third digit completes the task without a confirming key.
    hard->SetMasterTable(HardParentalGateDialogMasterTableObject({HardParentalGateDialogMaster(12, 9, 108)}));
    OptionSaveDataManager::SaveParentalGateDialogType(ParentalGateDialogType::HARD);
    auto task = gate->OpenAsync();
    screen.Settle();
    for (int digit : {1, 0, 8})
        for (const auto& key : *hard->AnswerButtons()->Elements())
            if (key->NumberText()->text() == std::to_string(digit)) screen.Tap(key->GetNode());
    ASSERT_TRUE(task.IsCompleted());
    ASSERT_TRUE(task.GetResult());
    screen.Settle();
    auto close = gate->CloseAsync();
    screen.StepUntilDone(close);
    EXPECT_FALSE(hard->GetNode()->ActiveSelf());
}

// Fail is called on the lock directly, so no dialog has seen the wrong answer. The second round
// adds another, which raises the wait from 30 to 60 s, and the hard gate must show the message
// just as the normal one does.
TEST_F(ParentalGateDialogTest, AWaitAfterAWrongAnswerShutsBothKinds) {
    for (ParentalGateDialogType type : {ParentalGateDialogType::NORMAL, ParentalGateDialogType::HARD}) {
        SCOPED_TRACE(static_cast<int>(type));
        ParentalGateLock::Fail();
        OptionSaveDataManager::SaveParentalGateDialogType(type);
        auto task = gate->OpenAsync();
        screen.Settle();
        const bool isHard = type == ParentalGateDialogType::HARD;
        EXPECT_TRUE((isHard ? hard->WaitText() : normal->WaitText())->GetNode()->ActiveInHierarchy());
        EXPECT_FALSE((isHard ? hard->Question() : normal->Question())->GetNode()->ActiveInHierarchy());
        // Cancels this opening, so that the next round does not find a dialog still on screen.
        screen.TapBackdrop();
        screen.StepUntilDone(task);
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_FALSE(task.GetResult());
    }
}

}  // namespace
}  // namespace MyProject
