// The child profile played through its scene file: adding a child, editing one and the refusals that
// keep the profile open.
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scenes/Parent/PlayerSettingScene/Scripts/PlayerSettingScene.h"
#include "Base/Scripts/Master/PlayerSettingMaster/PlayerSettingMaster.h"
#include "Base/Scripts/System/TextIds/TextIds.h"
#include "Base/Scripts/UI/TitleSelectDialog/TitleButton.h"
#include "Platform/UI/Image.h"
#include "Tests/Base/Scenes/Parent/ParentHubTestSupport.h"
#include "Tests/Base/Scripts/UserData/UserDataTestSupport.h"

namespace MyProject {
namespace {

using UserDataTest::Done;

constexpr const char* kPage = "Canvas/Page/";

class PlayerSettingSceneTest : public ParentHubTest::ParentHubFixture {
protected:
    // The base fixture has to be set up first, because it prepares the app on which the profile's
    // scene file is then selected.
    void SetUp() override {
        ParentHubFixture::SetUp();
        app.UseSceneFile("PlayerSettingScene");
    }
    // Gives the profile only while it can be used: a missing node, one already queued for
    // destruction and a scene that is not yet initialised all count as null. The tests therefore
    // use it both to wait for the page and to check that a refusal has kept it open.
    MyProject::PlayerSettingScene* Profile() const {
        Platform::Node* node = app.Find("PlayerSettingScene");
        auto* scene = node && !node->IsDestroyQueued() ? node->GetComponent<MyProject::PlayerSettingScene>() : nullptr;
        return scene && scene->IsInitialized() ? scene : nullptr;
    }
    // The record is taken by value and moved into a shared one, so callers can pass the result of
    // a Create function directly. The wait has a limit of its own, 900, passed to StepUntil.
    void Open(PlayerSettingSceneData data) {
        MyProject::PlayerSettingScene::Load(std::make_shared<PlayerSettingSceneData>(std::move(data)));
        ASSERT_TRUE(app.StepUntil([&] { return Profile() != nullptr; }, 900));
        app.Step(10);
    }
    // The list of children is read at the moment of opening. Children added afterwards are unknown
    // to the profile, which the test of refused adds makes use of.
    void OpenAdd() { Open(PlayerSettingSceneData::CreateToAddScene(UserDataManagerWrapper::GetUser(), Children(), [this] { ++backs; })); }
    // Edit mode for the stored child of that name.
    void OpenEdit(const std::string& name, bool withBack = true) {
        // The child is looked up by its stored name, so after a renaming the new name has to be
        // passed. If two children shared the name, the later one would be taken; if there is none,
        // the helper stops before it opens anything.
        auto children = Children();
        std::shared_ptr<PlayerData> child;
        for (const auto& c : children)
            if (c->Name() == name) child = c;
        ASSERT_TRUE(child) << name;
        // An empty function stands for a profile that was given no way back, which is a case of
        // its own and leads to the detail page.
        std::function<void()> back;
        if (withBack) back = [this] { ++backs; };
        Open(PlayerSettingSceneData::CreateToSettingScene(UserDataManagerWrapper::GetUser(), children, child, back));
    }
    // Avatar ids start at 1 and the button array at 0, so id 7 taps element 6. The id must lie
    // between 1 and the number of buttons, as nothing checks it here.
    void ChooseIcon(int playerIconId) {
        auto* icons = app.Find(std::string(kPage) + "Icons")->GetComponent<PlayerIconButtonArray>();
        Platform::UITestInput::Tap((*icons->Elements())[playerIconId - 1]->GetNode());
        app.Step(3);
    }
    // Whether the button reacts is read from its image: with raycastTarget off, a tap does not hit
    // it. This tells the state without tapping and so without starting an add.
    bool CreateButtonTakesTaps() { return app.Find(std::string(kPage) + "CreateButton")->GetComponent<Platform::UI::Image>()->raycastTarget(); }
    std::string Field() { return app.Find(std::string(kPage) + "NameField")->GetComponent<PlayerNameInputField>()->Text(); }
    void SetName(const std::string& name) {
        app.Find(std::string(kPage) + "NameField")->GetComponent<PlayerNameInputField>()->SetText(name);
        app.Step(2);
    }
    // Reads the children again on each call, so the result shows what has been saved and not what
    // the open profile displays. It gives null once the child is gone.
    std::shared_ptr<PlayerData> Stored(const std::string& id) {
        for (const auto& c : Children())
            if (c->PlayerId() == id) return c;
        return nullptr;
    }

    // Counts the calls of the Back callback that the helpers put into the record, so 0 means that
    // the profile did not leave by that way.
    int backs = 0;
};

// --- add mode -------------------------------------------------------------------------------------------

TEST_F(PlayerSettingSceneTest, AddModeStartsEmptyAndTheAddButtonWaitsForANameAndAnAvatar) {
    app.layer->AddChild("はな");
    OpenAdd();
    EXPECT_EQ(Field(), "");
    EXPECT_EQ(Profile()->SelectedTitleMaster(), PlayerTitleMasterTable::DefaultMaster());
    EXPECT_EQ(Profile()->SelectedTitleMaster()->DisplayName(), "さん");
    EXPECT_EQ(Profile()->SelectedPlayerIconMaster(), nullptr);
    EXPECT_TRUE(app.Shown(std::string(kPage) + "CreateHeading"));
    EXPECT_FALSE(app.Shown(std::string(kPage) + "SettingHeading"));
    EXPECT_FALSE(app.Shown(std::string(kPage) + "DeleteButton"));
    EXPECT_FALSE(CreateButtonTakesTaps());
    struct Case {
        const char* name;
        int icon;
        bool takesTaps;
    };
    // The rows build on each other. Icon 0 chooses nothing, so the first row has a name without an
    // avatar; from the second on avatar 4 stays chosen and just the name decides. Spaces,
    // including the full-width one (U+3000), do not count as a name.
    for (const Case& c : {Case{"ゆい", 0, false}, Case{"", 4, false}, Case{"  ", 4, false}, Case{"\u3000", 4, false}, Case{"ゆい", 4, true}}) {
        if (c.icon) ChooseIcon(c.icon);
        SetName(c.name);
        EXPECT_EQ(CreateButtonTakesTaps(), c.takesTaps) << "'" << c.name << "' " << c.icon;
    }
    // The typing adds to the ゆい left by the last row. Two characters are there and twelve are
    // typed, so the first eight fit into the limit of ten and the last four are dropped.
    ParentHubTest::ParentHubFixture::Type(std::string(kPage) + "NameField", "ながいながいながいなまえ");
    EXPECT_EQ(Field(), "ゆいながいながいなが") << "ten characters at most";
}

TEST_F(PlayerSettingSceneTest, AnAddedChildIsStoredAndTheHubOpensWithTheChildrenReadAgain) {
    app.layer->AddChild("はな");
    OpenAdd();
    Shot("player-setting-add.png");
    Type(std::string(kPage) + "NameField", "けん");
    ChooseIcon(7);
    app.Tap(std::string(kPage) + "CreateButton");
    ASSERT_TRUE(app.StepUntil([&] { return !app.Messages().empty(); }));
    EXPECT_EQ(app.LastMessage(), TextIds::PLAYER_SETTING_SUCCESS_PLAYER_CREATE().Value());
    // The success message has to be closed before the hub is awaited.
    app.CloseMessage();
    WaitForHub();
    ASSERT_EQ(Hub()->PlayerDatas().size(), 2u);
    EXPECT_EQ(Hub()->PlayerDatas()[1]->Name(), "けん");
    // The cells show both children in the order they were added, followed by the cell for adding
    // another. Together with the list check before it, this shows that the hub did not reuse the
    // list from before the add.
    EXPECT_EQ(Cells(), (std::vector<std::string>{"はな", "けん", "+"}));
    app.Tap("Canvas/BackButton");
    ASSERT_TRUE(app.StepUntil([&] { return !app.titleRecords.empty(); })) << "after an add the hub has no way back of its own";
    EXPECT_EQ(app.analytics->Count("add_player"), 1);
    const auto stored = Children();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[1]->Name(), "けん");
    EXPECT_EQ(stored[1]->IconMaster()->PlayerIconId(), 7);
    EXPECT_EQ(stored[1]->TitleMaster(), PlayerTitleMasterTable::DefaultMaster());
    // The record did carry a callback, yet a successful add does not call it: it opens the hub
    // itself. Just leaving add mode with Back uses the callback.
    EXPECT_EQ(backs, 0);
}

TEST_F(PlayerSettingSceneTest, ARefusedAddShowsWhyAndAddsNothing) {
    app.layer->AddChild("はな");
    struct Case {
        const char* what;
        const char* name;
        int storedChildren;  // made before the profile opens
        int behindItsBack;   // made while it is open
        bool offline;
        std::string message;
    };
    // The rows must be sorted by storedChildren, because children are added but not removed
    // between them. In the fourth row the profile knows four children while the account already
    // has five, so the account refuses. In the last row the profile's own list holds five, which
    // gives the message about the limit.
    const std::vector<Case> cases = {
        {"a latin letter", "hana", 1, 0, false, TextIds::COMMON_PLAYER_NAME_VALIDATION().Value()},
        {"a digit", "けん2", 1, 0, false, TextIds::COMMON_PLAYER_NAME_VALIDATION().Value()},
        {"offline", "けん", 1, 0, true, TextIds::ERROR_OFFLINE_DIALOG_MESSAGE().Value()},
        {"the account refuses", "けん", 4, 1, false, TextIds::PLAYER_SETTING_FAILURE_PLAYER_CREATE().Value()},
        {"five in the list", "けん", 5, 0, false, "登録できるお子さまは5人までです。"},
    };
    const std::vector<const char*> names = {"そら", "りく", "ゆい", "めい", "かい"};
    // Counts the children made so far, starting with はな, so names[made - 1] is the next unused
    // name. For the fourth row そら, りく and ゆい bring the count to four and めい is added behind the
    // open profile; the last row then needs no more.
    size_t made = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        while (made < static_cast<size_t>(c.storedChildren)) app.layer->AddChild(names[made++ - 1]);
        OpenAdd();
        for (int i = 0; i < c.behindItsBack; ++i) app.layer->AddChild(names[made++ - 1]);
        // Taken after the child added behind the profile's back, so the comparison at the end of
        // the round sees only what the refused add itself might have stored.
        const size_t before = Children().size();
        // The connection is cut after the profile has opened and the children are counted, and
        // restored before they are counted again. Only the add itself runs offline.
        app.isOffline = c.offline;
        Type(std::string(kPage) + "NameField", c.name);
        ChooseIcon(2);
        app.Tap(std::string(kPage) + "CreateButton");
        ASSERT_TRUE(app.StepUntil([&] { return !app.Messages().empty(); }));
        EXPECT_EQ(app.LastMessage(), c.message);
        app.CloseMessage();
        app.isOffline = false;
        app.Step(30);
        EXPECT_TRUE(Profile()) << "the profile stays";
        EXPECT_EQ(Field(), c.name) << "with what was typed";
        EXPECT_EQ(Children().size(), before);
        EXPECT_FALSE(Hub());
    }
    EXPECT_EQ(app.analytics->Count("add_player"), 0);
}

TEST_F(PlayerSettingSceneTest, BackInAddModeLeavesWithoutWriting) {
    app.layer->AddChild("はな");
    OpenAdd();
    Type(std::string(kPage) + "NameField", "けん");
    ChooseIcon(3);
    // Escape acts as the Back key. In add mode it leaves at once through the callback, although a
    // valid name and an avatar had been entered, and the account still has its single child.
    Platform::UITestInput::PressKey(Platform::KeyCode::Escape);
    app.Step(5);
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(Children().size(), 1u);
}

// --- edit mode ------------------------------------------------------------------------------------------

TEST_F(PlayerSettingSceneTest, EditModeSavesOnBackAndLogsOnlyAnAvatarChange) {
    const std::string id = app.layer->AddChild("はな");
    OpenEdit("はな");
    // A child made by the layer has no valid avatar, and edit mode refuses to save without one.
    // This first round gives it avatar 3, so that the rows below can leave the avatar alone and
    // still be saved.
    ChooseIcon(3);
    Platform::UITestInput::PressKey(Platform::KeyCode::Escape);
    ASSERT_TRUE(app.StepUntil([&] { return backs == 1; }));
    ASSERT_EQ(app.analytics->ids, std::vector<std::string>{"change_avatar=3"});

    struct Case {
        const char* name;
        int icon;  // 0: left as it is
        int titleId;
        std::vector<std::string> events;
    };
    // The first row changes nothing and logs nothing, the second logs the new avatar, and the
    // third changes name and title, which are saved without an event. The rows work on the same
    // child, so each starts from what the one before has stored.
    for (const Case& c : {Case{"はな", 0, 0, {}}, Case{"はな", 7, 0, {"change_avatar=7"}}, Case{"はなこ", 0, 3, {}}}) {
        app.analytics->ids.clear();
        OpenEdit(Stored(id)->Name());
        if (c.icon) ChooseIcon(c.icon);
        if (std::string(c.name) != Field()) SetName(c.name);
        if (c.titleId) {
            app.Tap(std::string(kPage) + "TitleButton");
            app.Step(30);
            auto* dialog = app.Find("Canvas/TitleSelectDialog")->GetComponent<TitleSelectDialog>();
            // Title ids start at 1 and the buttons at 0, so title 3 is element 2. Tapping a title
            // merely marks it; the decide button takes it over.
            Platform::UITestInput::Tap((*dialog->Buttons()->Elements())[c.titleId - 1]->Button()->GetNode());
            app.Step(5);
            Platform::UITestInput::Tap(dialog->DecideButton()->GetNode());
            app.Step(40);
        }
        // The callback count grows over the rounds, so the wait is for one more than before this
        // Back. Saving comes before leaving, which is why the test waits for the callback instead
        // of checking it straight away.
        const int before = backs;
        app.Tap("Canvas/BackButton");
        ASSERT_TRUE(app.StepUntil([&] { return backs == before + 1; })) << c.name;
        EXPECT_EQ(app.analytics->ids, c.events) << c.name;
    }
    // These values come from different rows: the avatar 7 from the second, the name and title from
    // the third. That 7 is still there shows that saving a name and title does not reset the
    // avatar.
    const auto stored = Stored(id);
    EXPECT_EQ(stored->Name(), "はなこ");
    EXPECT_EQ(stored->IconMaster()->PlayerIconId(), 7);
    EXPECT_EQ(stored->TitleMaster()->TitleId(), 3);
}

// The layer's children have a stored avatar id that no row matches, so nothing is selected at first.
TEST_F(PlayerSettingSceneTest, EditModeRefusesAnEmptyBlankOrForeignNameOrNoAvatarAndKeepsTheStoredChild) {
    const std::string id = app.layer->AddChild("はな");
    OpenEdit("はな");
    struct Case {
        const char* name;
        std::string message;
    };
    // No avatar is chosen in any of the rows, yet the first four report the name. This fixes the
    // order of the checks: an empty or blank name, then foreign characters, and the avatar last,
    // once the name はな is valid.
    for (const Case& c : {Case{"", TextIds::PLAYER_SETTING_EMPTY_PLAYER_NAME().Value()}, Case{"   ", TextIds::PLAYER_SETTING_EMPTY_PLAYER_NAME().Value()},
                          Case{"\u3000", TextIds::PLAYER_SETTING_EMPTY_PLAYER_NAME().Value()},
                          Case{"Hana", TextIds::COMMON_PLAYER_NAME_VALIDATION().Value()},
                          Case{"はな", TextIds::PLAYER_SETTING_NO_PLAYER_ICON().Value()}}) {
        SetName(c.name);
        app.Tap("Canvas/BackButton");
        ASSERT_TRUE(app.StepUntil([&] { return !app.Messages().empty(); })) << "'" << c.name << "'";
        EXPECT_EQ(app.LastMessage(), c.message);
        app.CloseMessage();
        EXPECT_TRUE(Profile());
        EXPECT_EQ(Field(), c.name) << "the entered name stays";
    }
    // Five refused attempts must not have left the profile once, and the stored name must be the
    // one from the beginning.
    EXPECT_EQ(backs, 0);
    EXPECT_EQ(Stored(id)->Name(), "はな");
}

TEST_F(PlayerSettingSceneTest, AFailedSaveKeepsTheProfileAndWhatWasEntered) {
    app.layer->AddChild("はな");
    const std::string other = app.layer->AddChild("けん");
    OpenEdit("けん");
    // The avatar and the valid name entered below take the profile past its own checks, so that
    // the failure comes from the save and not from a refusal beforehand.
    ChooseIcon(2);
    // Deleted from another device meanwhile: the save has no child to write to.
    ASSERT_TRUE(Done(app.layer->Manager().GetUser()->DeletePlayer(app.layer->Child(other))));
    SetName("けんた");
    app.Tap("Canvas/BackButton");
    ASSERT_TRUE(app.StepUntil([&] { return !app.Messages().empty(); }));
    EXPECT_EQ(app.LastMessage(), TextIds::PLAYER_SETTING_FAILURE_SAVE_PREFERENCE().Value());
    app.CloseMessage();
    EXPECT_TRUE(Profile());
    EXPECT_EQ(Field(), "けんた");
    EXPECT_EQ(backs, 0);
}

TEST_F(PlayerSettingSceneTest, WithoutABackASavedProfileOpensTheDetailPage) {
    const std::string id = app.layer->AddChild("はな");
    OpenEdit("はな", false);
    ChooseIcon(2);
    SetName("はなこ");
    app.Tap("Canvas/BackButton");
    ASSERT_TRUE(app.StepUntil([&] { return !app.playerDetailRecords.empty(); }));
    // Without a callback the profile opens the detail page with a record that names no child. The
    // new name is still stored, so the missing way back affects where the profile leads and not
    // whether it saves.
    EXPECT_EQ(app.playerDetailRecords.back()->PlayerData, nullptr) << "the detail page's plain record";
    EXPECT_EQ(Stored(id)->Name(), "はなこ");
}

TEST_F(PlayerSettingSceneTest, TheDeleteButtonShowsOnlyInEditModeWithAnotherChild) {
    app.layer->AddChild("はな");
    // With one child in the account the delete button stays hidden. The profile has to be opened
    // again after the second child is added, because the list it was given is the one from its
    // opening.
    OpenEdit("はな");
    EXPECT_TRUE(app.Shown(std::string(kPage) + "SettingHeading"));
    EXPECT_FALSE(app.Shown(std::string(kPage) + "CreateButton"));
    EXPECT_FALSE(app.Shown(std::string(kPage) + "DeleteButton"));
    app.layer->AddChild("けん");
    OpenEdit("はな");
    EXPECT_TRUE(app.Shown(std::string(kPage) + "DeleteButton"));
    Shot("player-setting-edit.png");
}

TEST_F(PlayerSettingSceneTest, ChoosingTheSelectedAvatarOrTitleAgainLaysNothingOut) {
    app.layer->AddChild("はな");
    OpenEdit("はな");
    ChooseIcon(5);
    // The count is taken after the first choice, because that one does lay the page out. From here
    // on it must not move.
    const int count = Profile()->SetupCount();
    ChooseIcon(5);
    EXPECT_EQ(Profile()->SetupCount(), count);
    app.Tap(std::string(kPage) + "TitleButton");
    app.Step(30);
    auto* dialog = app.Find("Canvas/TitleSelectDialog")->GetComponent<TitleSelectDialog>();
    // The dialog is confirmed without touching a title, so it decides the one already selected. An
    // unchanged count shows that the profile noticed this and did nothing.
    Platform::UITestInput::Tap(dialog->DecideButton()->GetNode());
    app.Step(40);
    EXPECT_EQ(Profile()->SetupCount(), count) << "the same title decided again";
}

// --- deletion -------------------------------------------------------------------------------------------

constexpr const char* kCheck = "Canvas/DeletePlayerCheckDialog/";

// Builds on the profile fixture, so Open, Stored and the avatar helpers are available here too,
// while the inherited tests stay with the base class.
class DeletePlayerTest : public PlayerSettingSceneTest {
protected:
    // Up to the name dialog of the child of that name, in its edit mode.
    void AskToDelete(const std::string& name) {
        // A profile that is already open is used as it is, so the name must be that of its child.
        // This lets a test ask several times in a row without reopening the page.
        if (!Profile()) OpenEdit(name);
        app.Tap(std::string(kPage) + "DeleteButton");
        app.Step(20);
        ASSERT_EQ(Questions().size(), 1u);
        EXPECT_NE(Questions().back()->MessageText()->text().find(name), std::string::npos) << "the question names the child";
        // Yes does not delete anything yet; it leads to a second dialog in which the name has to
        // be typed. The helper ends there, so each test decides how to go on.
        Answer(true);
        ASSERT_TRUE(app.Shown(std::string(kCheck) + "Window"));
    }
    bool DeleteTakesTaps() { return app.Find(std::string(kCheck) + "Window/DeleteButton")->GetComponent<Platform::UI::Image>()->raycastTarget(); }
    PlayerNameInputField* CheckField() { return app.Find(std::string(kCheck) + "Window/NameField")->GetComponent<PlayerNameInputField>(); }
    // Keeps the order in which the account lists the children, so tests can compare the whole list
    // and notice a missing or an extra child.
    std::vector<std::string> StoredNames() {
        std::vector<std::string> names;
        for (const auto& c : Children()) names.push_back(c->Name());
        return names;
    }
    // The account layer's record of the current child, which the menus and the play-time clock follow.
    std::string CurrentId() { return app.layer->Manager().CurrentPlayerId().value_or(""); }
};

TEST_F(DeletePlayerTest, TheDeleteButtonTakesTapsOnlyForTheExactNameAndTheDialogOpensEmpty) {
    app.layer->AddChild("はな");
    app.layer->AddChild("けん");
    AskToDelete("けん");
    EXPECT_FALSE(DeleteTakesTaps()) << "an empty field";
    struct Case {
        const char* text;
        bool takesTaps;
    };
    // The match is exact: a part of the name, a trailing space, the katakana spelling and a longer
    // name all keep the button off. けん appears twice, to show that the button goes off again after
    // a match and can come back.
    for (const Case& c : {Case{"け", false}, Case{"けん ", false}, Case{"ケン", false}, Case{"けん", true}, Case{"けんた", false}, Case{"けん", true}}) {
        CheckField()->SetText(c.text);
        app.Step(2);
        EXPECT_EQ(DeleteTakesTaps(), c.takesTaps) << "'" << c.text << "'";
    }
    Shot("player-setting-delete-check.png");
    Platform::UITestInput::PressKey(Platform::KeyCode::Escape);
    app.Step(40);
    EXPECT_FALSE(app.Shown(std::string(kCheck) + "Window")) << "Back closes the name dialog";
    EXPECT_TRUE(Questions().empty()) << "and the question with it";
    // The field last held the full name けん. If the dialog kept its text, the button would take
    // taps at once on the second opening, so both the empty field and the inactive button are
    // checked.
    AskToDelete("けん");
    EXPECT_EQ(CheckField()->Text(), "");
    EXPECT_FALSE(DeleteTakesTaps());
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"はな", "けん"}));
}

TEST_F(DeletePlayerTest, NoAClosedNameDialogOfflineOrARefusalDeleteNothing) {
    app.layer->AddChild("はな");
    const std::string ken = app.layer->AddChild("けん");
    OpenEdit("はな");
    enum class Stop { No, Close, Offline, Refused };
    // One profile stays open through all four rounds. Refused has to come last, because it deletes
    // the other child, which the earlier rounds still need.
    for (Stop stop : {Stop::No, Stop::Close, Stop::Offline, Stop::Refused}) {
        SCOPED_TRACE(static_cast<int>(stop));
        if (stop == Stop::No) {
            app.Tap(std::string(kPage) + "DeleteButton");
            // With No the name dialog must not appear at all, whereas the other three ways get as
            // far as that dialog and stop there.
            Answer(false);
            EXPECT_FALSE(app.Shown(std::string(kCheck) + "Window"));
        } else {
            AskToDelete("はな");
            if (stop == Stop::Close) {
                app.Tap(std::string(kCheck) + "Window/CloseButton");
            } else {
                // The only other child goes meanwhile: the account keeps its last child.
                if (stop == Stop::Refused) {
                    // The other child is deleted after the profile was opened and the dialog
                    // reached. The page still believes there are two children and lets the
                    // deletion through, so the refusal comes from the account.
                    ASSERT_TRUE(Done(app.layer->Manager().GetUser()->DeletePlayer(app.layer->Child(ken))));
                }
                // Set just before the attempt, so the name dialog itself opens normally in each
                // round. The flag is cleared after the message so that the next round starts
                // online.
                app.isOffline = stop == Stop::Offline;
                CheckField()->SetText("はな");
                app.Step(2);
                app.Tap(std::string(kCheck) + "Window/DeleteButton");
                ASSERT_TRUE(app.StepUntil([&] { return !app.Messages().empty(); }));
                EXPECT_EQ(app.LastMessage(), stop == Stop::Offline ? TextIds::ERROR_OFFLINE_DIALOG_MESSAGE().Value()
                                                                   : TextIds::PLAYER_SETTING_FAILURE_DELETE_PLAYER().Value());
                app.CloseMessage();
                app.isOffline = false;
            }
            app.Step(40);
            // The name dialog closes after a failed attempt as well as after its close button, so
            // a new attempt starts again from the question.
            EXPECT_FALSE(app.Shown(std::string(kCheck) + "Window"));
        }
        EXPECT_TRUE(Questions().empty());
        EXPECT_TRUE(Profile()) << "the profile stays";
        EXPECT_NE(std::find(StoredNames().begin(), StoredNames().end(), "はな"), StoredNames().end());
    }
}

TEST_F(DeletePlayerTest, ADeletionEndsOnTheHubWithTheOthersAndNeverLeavesTheDeletedChildCurrent) {
    struct Case {
        const char* deleted;
        const char* current;
        const char* currentAfter;  // "" for none
    };
    // In the first row the deleted child is the current one, and afterwards there is no current
    // child; はな does not take its place. In the second row はな is current and must stay so while けん
    // is deleted.
    for (const Case& c : {Case{"けん", "けん", ""}, Case{"けん", "はな", "はな"}}) {
        SCOPED_TRACE(c.deleted + std::string(" with ") + c.current + " current");
        // はな is added in the first round only and survives it, while けん is created anew in each
        // round because the round before has deleted it.
        if (Children().empty()) app.layer->AddChild("はな");
        app.layer->AddChild("けん");
        std::string currentId;
        for (const auto& child : Children())
            if (child->Name() == c.current) {
                UserDataManagerWrapper::SelectCurrentPlayer(child, false);
                // The id is noted before the deletion, since the check afterwards compares ids and
                // not names.
                currentId = child->PlayerId();
            }
        OpenEdit(c.deleted);
        AskToDelete(c.deleted);
        CheckField()->SetText(c.deleted);
        app.Step(2);
        app.Tap(std::string(kCheck) + "Window/DeleteButton");
        ASSERT_TRUE(app.StepUntil([&] { return !app.Messages().empty(); }));
        EXPECT_EQ(app.LastMessage(), TextIds::PLAYER_SETTING_SUCCESS_DELETE_PLAYER().Value());
        app.CloseMessage();
        WaitForHub();
        EXPECT_EQ(Cells(), (std::vector<std::string>{"はな", "+"}));
        EXPECT_EQ(StoredNames(), std::vector<std::string>{"はな"});
        // An empty currentAfter expects no current child, which CurrentId also reports as an empty
        // string. Otherwise the id noted before the deletion must still be set.
        EXPECT_EQ(CurrentId(), std::string(c.currentAfter).empty() ? std::string() : currentId);
        app.Tap("Canvas/BackButton");
        ASSERT_TRUE(app.StepUntil([&] { return !app.titleRecords.empty(); })) << "the hub after a deletion has no way back";
        // Without this the second round would find the record of the first one, and its wait for
        // the title would end at once without proving anything.
        app.titleRecords.clear();
    }
}

}  // namespace
}  // namespace MyProject
