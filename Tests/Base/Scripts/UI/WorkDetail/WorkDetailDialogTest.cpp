/*
 * Opens the work detail dialog with a child's work and with a plain work row, closes it in
 * different ways, and checks the texts, the progress part and the log. The fixture installs a
 * recording analytics service and the pictures before it builds the dialog, so the first opening
 * is already recorded. One dialog is reused within a test, which shows that closing leaves it
 * ready to open again. Each Open or close is followed by Settle before the state is read.
 */
#include "Base/Scripts/UI/WorkDetail/WorkDetailDialog.h"
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include "Base/Master/WorkMaster/Master/Generated/Scripts/Runtime/WorkMaster.h"
#include "Base/Scripts/System/AndroidBackKey/AndroidBackKey.h"
#include "Base/Scripts/UI/Filled/UIFilled.h"
#include "Base/Scripts/UI/TextId/TextIdTable.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"
#include "Platform/Device/Analytics.h"
#include "Platform/Resources/Resources.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Base/Scripts/UI/Common/PictureFolder.h"
#include "Tests/Base/Scripts/UI/Common/UITestCanvas.h"

namespace MyProject {
namespace {

// Stands in for the analytics service and keeps, for each event, its name and its "id" parameter.
struct RecordingAnalytics final : Platform::IAnalytics {
    std::vector<std::pair<std::string, std::string>> events;
    using IAnalytics::LogEvent;
    // An event without an "id" is stored with an empty string. The id must hold a string: std::get
    // throws for another type in the variant.
    void LogEvent(const std::string& name, const std::vector<Platform::AnalyticsParameter>& parameters) override {
        std::string id;
        for (const auto& p : parameters)
            if (p.name == "id") id = std::get<std::string>(p.value);
        events.emplace_back(name, id);
    }
};

// A child's work as the dialog reads it.
struct FakeWorkData {
    // The one value a test can vary; 4 gives the text "4/10" and a bar filled to 0.4.
    int progress = 4;
    std::string WorkId() const { return "kazu_0012"; }
    int WorkLevel() const { return 2; }
    Platform::Color WorkTypeColor() const { return Platform::Color(0.459f, 0.831f, 0.898f, 1); }
    std::string WorkTypeName() const { return "かず"; }
    std::string WorkNameWithoutNewLine() const { return "10までの  かず"; }
    std::string WorkDetail() const { return "えを  みて  いくつ  あるか  かぞえよう。"; }
    int Progress() const { return progress; }
    float ProgressAmount() const { return static_cast<float>(progress) / 10.0f; }
    bool HasThumbnail() const { return true; }
    std::string ThumbnailSpriteResourcesPath() const { return "work_thumbnail/kazu_0012"; }
    // Deliberately not 1: the dialog must show the thumbnail at full scale and ignore this.
    float ThumbnailScale() const { return 0.5f; }
};

class WorkDetailDialogTest : public Testing::UITestCanvas {
protected:
    void SetUp() override {
        UITestCanvas::SetUp();
        analytics = std::make_shared<RecordingAnalytics>();
        // The service and the fixture share the recorder, so the tests can read the events the
        // dialog logs.
        Platform::Analytics::Set(analytics);
        pictures = std::make_unique<Testing::PictureFolder>(std::vector<std::string>{"level/2", "work_thumbnail/kazu_0012"});
        // Fixes the screen before the dialog is built, so the tap at (30, 30) refers to a known
        // size and lands near a corner.
        Platform::Screen::SetSize(1920, 1080);
        root = Platform::Instantiate(*Platform::Resources::Templates()->GetTemplate("UI/WorkDetail/WorkDetailDialog"), canvas);
        dialog = root->GetComponent<WorkDetailDialog>();
    }
    void TearDown() override {
        pictures.reset();
        TextIdTable::Reset();
        UITestCanvas::TearDown();
    }
    std::string TextAt(const char* path) { return root->Find(path)->GetComponent<Platform::Text>()->text(); }
    // 60 steps let an opening or closing run to its end; ActiveSelf is read only after that.
    void Settle() { Step(60); }

    std::shared_ptr<RecordingAnalytics> analytics;
    std::unique_ptr<Testing::PictureFolder> pictures;
    Platform::Node* root = nullptr;
    WorkDetailDialog* dialog = nullptr;
};

TEST_F(WorkDetailDialogTest, ShowsAChildsWorkWithProgressAndLogsEachOpening) {
    // The template's node starts inactive, and Open is what turns it on.
    EXPECT_FALSE(root->ActiveSelf()) << "closed until opened";
    FakeWorkData work;
    dialog->Open(work);
    Settle();
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_EQ(TextAt("Window/Type"), "かず");
    EXPECT_EQ(TextAt("Window/Name"), "10までの  かず");
    EXPECT_EQ(TextAt("Window/Detail"), work.WorkDetail());
    EXPECT_EQ(TextAt("Window/Progress/Text"), "4/10");
    EXPECT_FLOAT_EQ(root->Find("Window/Progress/Bar/Fill")->GetComponent<UIFilled>()->FillAmount(), 0.4f);
    EXPECT_EQ(root->Find("Window/LevelBase")->GetComponent<Platform::UI::Image>()->color(), work.WorkTypeColor());
    EXPECT_TRUE(root->Find("Window/LevelBase/Level")->GetComponent<Platform::UI::Image>()->Enabled());
    EXPECT_FLOAT_EQ(root->Find("Window/ThumbnailFrame/Thumbnail")->LocalScale().x, 1.0f) << "the dialog ignores the card scale";
    // Asserts rather than expects, because the next line reads the first event and an empty list
    // has none.
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0], (std::pair<std::string, std::string>{"open_work_detail_dialog", "kazu_0012"}));

    Platform::UITestInput::TapAt({30, 30});  // the backdrop, outside the window
    Settle();
    EXPECT_FALSE(root->ActiveSelf());
    dialog->Open(work);
    Settle();
    EXPECT_TRUE(root->ActiveSelf()) << "the same dialog opens again";
    // Opening the same work a second time is logged again, not treated as a repeat.
    EXPECT_EQ(analytics->events.size(), 2u);
}

TEST_F(WorkDetailDialogTest, WorkRowHidesProgressAndTheBackKeyClosesLikeTheButton) {
    // A row from the work table carries no child's progress, so the dialog has to hide that part.
    // Its name holds a line break, which the dialog shows without.
    const WorkMaster row(WorkId("moji_0003"), "ひらがな\nよもう", {}, {}, "", WorkType::MOJI, 3, "", "", "ひらがなを  よんでみよう。", "", 1.0f,
                         false, "", false, "WorkMixScene");
    dialog->Open(row);
    Settle();
    EXPECT_FALSE(root->Find("Window/Progress/Bar/Fill")->ActiveSelf());
    EXPECT_FALSE(root->Find("Window/Progress/Text")->ActiveSelf());
    EXPECT_EQ(TextAt("Window/Name"), row.WorkNameWithoutNewLine());
    // The row's id is a WorkId object, yet the log must receive its plain text.
    EXPECT_EQ(analytics->events.back().second, "moji_0003");

    // Sets the virtual key state by hand, then Update passes the press on to whoever listens, here
    // the open dialog.
    AndroidBackKey::IsPressedVirtual() = true;
    AndroidBackKey::Update();
    Settle();
    EXPECT_FALSE(root->ActiveSelf());

    // Back to a child's work on the same dialog: the nodes hidden for the row must be switched on
    // again, not stay off from the last opening.
    FakeWorkData work;
    dialog->Open(work);
    Settle();
    EXPECT_TRUE(root->Find("Window/Progress/Text")->ActiveSelf()) << "a child's work shows progress again";
    Platform::UITestInput::Tap("CloseButton");
    Settle();
    EXPECT_FALSE(root->ActiveSelf());
}

}  // namespace
}  // namespace MyProject
