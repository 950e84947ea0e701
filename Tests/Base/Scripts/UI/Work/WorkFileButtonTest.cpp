/*
 * Checks the picture paths as plain functions, then drives the work card, the grid cell, the
 * progress text and the progress bar on a test canvas. FakeWorkData answers the questions that
 * Setup asks, so a test changes a field and calls Setup again to show another state. After Setup
 * on a card the tests step some frames before they look at images and alphas. Picture folder and
 * text source are put in place before the widgets that need them, and taken away in TearDown.
 */
#include "Base/Scripts/UI/Work/WorkFileButton.h"
#include <gtest/gtest.h>
#include "Base/Scripts/UI/TextId/TextIdTable.h"
#include "Base/Scripts/UI/Work/WorkPicturePaths.h"
#include "Base/Scripts/UI/Work/WorkProgressBar.h"
#include "Base/Scripts/UI/Work/WorkProgressText.h"
#include "Base/Scripts/UI/Work/WorkTypeColorSetting.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Base/Scripts/UI/Common/PictureFolder.h"
#include "Tests/Base/Scripts/UI/Common/UITestCanvas.h"

namespace MyProject {
namespace {

// A child's work as the widgets read it.
struct FakeWorkData {
    // KAZU, level 2 and the thumbnail below match names in the fixture's picture list (frame-kazu,
    // level/2, kazu_01). A test that picks another type or level needs the matching pictures there
    // too.
    MyProject::WorkType type = MyProject::WorkType::KAZU;
    int level = 2;
    int progress = 0;
    bool isNew = false, isUpdate = false, isSpeaker = false;
    // Independent of the path below: clearing the path doesn't turn this off, so a test for a work
    // without a thumbnail sets both.
    bool hasThumbnail = true;
    // As the work table names it: the picture file, extension and all.
    std::string thumbnail = "work_thumbnail/kazu_01.png";
    // Differs from 1 so that a card which left the thumbnail unscaled would fail the scale check.
    float scale = 0.8f;
    // Inside this struct the method name hides the enum of the same name, hence the MyProject:: in
    // front of the type.
    MyProject::WorkType WorkType() const { return type; }
    int WorkLevel() const { return level; }
    int Progress() const { return progress; }
    // Exactly 10 counts as complete. Progress isn't clamped, so 11 would be incomplete here and
    // give a ProgressAmount of 1.1.
    bool IsCompleted() const { return progress == 10; }
    float ProgressAmount() const { return static_cast<float>(progress) / 10.0f; }
    // The same colour whatever the type field holds; the progress test compares against this
    // value, not against the colour table.
    Platform::Color WorkTypeColor() const { return Platform::Color(0.459f, 0.831f, 0.898f, 1); }
    bool IsNew() const { return isNew; }
    bool IsUpdate() const { return isUpdate; }
    bool IsSpeaker() const { return isSpeaker; }
    bool HasThumbnail() const { return hasThumbnail; }
    // Returns a reference to the field, so it is valid only while this work lives and its path
    // stays unchanged.
    const std::string& ThumbnailSpriteResourcesPath() const { return thumbnail; }
    float ThumbnailScale() const { return scale; }
};

TEST(WorkPicturePaths, FollowTheTypeAndTheKind) {
    using WorkPicturePaths::GetWorkFilePath;
    // The short name WorkType works here because no method hides it, unlike in FakeWorkData.
    struct Case { WorkType type; WorkFileImageType kind; const char* expected; };
    // The type ends the path in lower case. The two folder dialog kinds add a number after it:
    // MOJI gives work-bg-moji1 and KAZU gives work-bg-kazu2, so the suffix can't be built from the
    // type name alone.
    for (const Case& c : {Case{WorkType::MOJI, WorkFileImageType::FILE, "work_file/work-moji"},
                          Case{WorkType::KAZU, WorkFileImageType::FILE_LARGE, "work_file_large/work-kazu"},
                          Case{WorkType::CHIE, WorkFileImageType::FOLDER, "work_folder/work-folder-chie"},
                          Case{WorkType::MOJI, WorkFileImageType::FOLDER_DIALOG_WINDOW, "work_folder_dialog_window/work-bg-moji1"},
                          Case{WorkType::KAZU, WorkFileImageType::FOLDER_DIALOG_FRAME, "work_folder_dialog_frame/work-bg-kazu2"},
                          Case{WorkType::CHIE, WorkFileImageType::FILE_FRAME, "work_file/frame-chie"}}) {
        EXPECT_EQ(GetWorkFilePath(c.type, c.kind), c.expected);
    }
    EXPECT_EQ(WorkPicturePaths::GetNewBadgePath(WorkType::CHIE), "dekitate/dekitate-chie");
    EXPECT_EQ(WorkPicturePaths::GetUpdateBadgePath(WorkType::MOJI), "kawattayo/kawattayo-moji");
    // NONE is a member of the enum but has no picture, so it must throw rather than return an
    // empty or half-built path.
    EXPECT_THROW(GetWorkFilePath(WorkType::MOJI, WorkFileImageType::NONE), Platform::ArgumentOutOfRangeException);
    // The cast makes a value beyond the named types; it must be refused, not fall through to some
    // other type's picture.
    EXPECT_THROW(GetWorkFilePath(static_cast<WorkType>(3), WorkFileImageType::FILE), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(WorkTypeColorSetting().GetColor(static_cast<WorkType>(9)), Platform::ArgumentOutOfRangeException);
}

// Builds a fresh card for each test, with a picture folder that holds just the names the tests
// need.
class WorkFileButtonTest : public Testing::UITestCanvas {
protected:
    void SetUp() override {
        UITestCanvas::SetUp();
        // Stands before the card is built, so the pictures can be found from the card's first load
        // on.
        pictures = std::make_unique<Testing::PictureFolder>(std::vector<std::string>{
            "work_file/frame-kazu", "level/2", "medal/b2", "work_thumbnail/kazu_01", "dekitate/dekitate-kazu", "kawattayo/kawattayo-kazu"});
        card = Platform::Instantiate(*Platform::Resources::Templates()->GetTemplate("UI/Work/WorkFileButton"), canvas);
        card->Rect()->SetAnchoredPosition({0, 0});
        button = card->GetComponent<WorkFileButton>();
    }
    void TearDown() override {
        // Released by hand before the canvas goes down; left to the destructor, the folder would
        // outlast the base TearDown.
        pictures.reset();
        UITestCanvas::TearDown();
    }
    // The path is relative to the card and must name an existing node, because the result of Find
    // is used unchecked.
    Platform::UI::Image* ImageAt(const char* path) { return card->Find(path)->GetComponent<Platform::UI::Image>(); }
    float AlphaAt(const char* path) { return card->Find(path)->GetComponent<Platform::CanvasGroup>()->alpha(); }

    std::unique_ptr<Testing::PictureFolder> pictures;
    // Plain pointers: the node is instantiated under the canvas, and the fixture doesn't delete
    // it.
    Platform::Node* card = nullptr;
    WorkFileButton* button = nullptr;
};

// Progress 4 covers the unfinished state; the second half shows that Setup remembers its work
// until Dispose.
TEST_F(WorkFileButtonTest, ShowsAWorkInProgressAndAgainOnlyAfterDispose) {
    FakeWorkData work;
    work.progress = 4;
    work.isNew = true;
    button->Setup(work);
    Step(3);
    EXPECT_TRUE(ImageAt("Frame")->Enabled());
    EXPECT_TRUE(ImageAt("Level")->Enabled());
    EXPECT_TRUE(ImageAt("Frame/Thumbnail")->Enabled());
    EXPECT_FLOAT_EQ(card->Find("Frame/Thumbnail")->LocalScale().x, 0.8f) << "the card applies the thumbnail scale";
    EXPECT_TRUE(ImageAt("NewBadge")->Enabled());
    EXPECT_FALSE(ImageAt("UpdateBadge")->Enabled());
    EXPECT_EQ(AlphaAt("Medal"), 0.0f) << "no medal before the work is complete";
    EXPECT_EQ(AlphaAt("Speaker"), 0.0f);

    // The image is switched off by hand as a marker. If the second Setup loaded again, the image
    // would come back on.
    ImageAt("Level")->SetEnabled(false);
    button->Setup(work);
    Step(2);
    EXPECT_FALSE(ImageAt("Level")->Enabled()) << "the same work again does nothing";
    // Dispose makes the card forget its work, so the same object counts as new in the next Setup.
    button->Dispose();
    button->Setup(work);
    Step(2);
    EXPECT_TRUE(ImageAt("Level")->Enabled()) << "a recycled cell loads again";
}

TEST_F(WorkFileButtonTest, CompletedWorkShowsTheMedalAndSpeakerAndTheCardTaps) {
    FakeWorkData work;
    // 10 makes IsCompleted true, which is what brings the medal out.
    work.progress = 10;
    work.isSpeaker = true;
    work.hasThumbnail = false;
    work.thumbnail.clear();
    button->Setup(work);
    Step(3);
    EXPECT_EQ(AlphaAt("Medal"), 1.0f);
    EXPECT_TRUE(ImageAt("Medal")->Enabled());
    EXPECT_EQ(AlphaAt("Speaker"), 1.0f);
    EXPECT_FALSE(ImageAt("Frame/Thumbnail")->Enabled()) << "no thumbnail: hidden";
    EXPECT_EQ(card->Find("Frame/Thumbnail")->GetComponent<Platform::CanvasGroup>()->alpha(), 0.0f);

    int clicks = 0;
    // The handler refers to the local counter, so no tap may reach the card after this test body
    // ends.
    button->SetOnClick([&] { ++clicks; });
    Platform::UITestInput::Tap("WorkFileButton");
    Step();
    EXPECT_EQ(clicks, 1);
    // The count must stay at 1: hiding has to stop the input as well as the drawing.
    button->SetVisible(false);
    Platform::UITestInput::Tap("WorkFileButton");
    Step();
    EXPECT_EQ(clicks, 1) << "a hidden card lets taps pass";
}

// The grid clips at its edge, so the "new" and "updated" badges must stay inside the cell they top.
TEST_F(WorkFileButtonTest, TheBadgesStayInsideTheGridCell) {
    // The folder's own widgets name the build's pictures.
    Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
    Platform::Node* cell = Platform::Instantiate(*Platform::Resources::Templates()->GetTemplate("UI/WorkSelect/WorkFileOrFolderButtonCell"), canvas);
    // As used below, corner 0 gives the left edge, corner 1 the top and corner 2 the right.
    const auto box = cell->Rect()->GetWorldCorners();
    for (const char* badge : {"Content/WorkFileButton/NewBadge", "Content/WorkFileButton/UpdateBadge", "Content/WorkFolderButton/NewBadge",
                              "Content/WorkFolderButton/UpdateBadge"}) {
        SCOPED_TRACE(badge);
        const auto corners = cell->Find(badge)->Rect()->GetWorldCorners();
        // The small allowance absorbs float rounding for a badge that touches the cell's top
        // exactly.
        EXPECT_LE(corners[1].y, box[1].y + 0.01f) << "the top";
        EXPECT_GE(corners[0].x, box[0].x);
        EXPECT_LE(corners[2].x, box[2].x);
        // Keeps the check above from being met by simply lowering the badge into the card.
        EXPECT_GT(corners[1].y, cell->Find(badge)->Parent()->Rect()->GetWorldCorners()[1].y) << "it still stands over the card's top edge";
    }
}

class WorkProgressTest : public Testing::UITestCanvas {
protected:
    void TearDown() override {
        // The text source is set through a static call, so without this it would carry over into
        // later tests.
        TextIdTable::Reset();
        UITestCanvas::TearDown();
    }
};

TEST_F(WorkProgressTest, TextIsGreyAtZeroAndInTheTypeColourAfterAndTheBarFills) {
    // Answers a single key. With progress 4 the pattern {0}/{1} becomes "4/10"; other keys yield
    // nullopt.
    TextIdTable::SetSource([](std::string_view key) -> std::optional<std::string> {
        if (key == "COMMON.PROGRESS") return "{0}/{1}";
        return std::nullopt;
    });
    auto* text = MakeRect("Progress", {0, 0}, {200, 60})->AddComponent<Platform::Text>();
    auto* progressText = text->GetNode()->AddComponent<WorkProgressText>();
    auto* bar = MakeRect("Bar", {0, 0}, {200, 20})->AddComponent<Platform::UI::Image>();
    auto* progressBar = bar->GetNode()->AddComponent<WorkProgressBar>();
    FakeWorkData work;
    progressText->Setup(work);
    EXPECT_EQ(text->text(), "0/10");
    // 0.8392157 is 214/255. Equal red and blue tell the grey from the type colour, whose red is
    // 0.459 and blue 0.898.
    EXPECT_NEAR(text->GetColor().r, 0.8392157f, 1e-6f);
    EXPECT_NEAR(text->GetColor().b, 0.8392157f, 1e-6f);

    // The same text component is set up again, so the grey from zero progress must give way to the
    // type colour.
    work.progress = 4;
    progressText->Setup(work);
    progressBar->Setup(work);
    EXPECT_EQ(text->text(), "4/10");
    EXPECT_EQ(text->GetColor(), work.WorkTypeColor());
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.4f);
    EXPECT_EQ(bar->color(), work.WorkTypeColor());
}

}  // namespace
}  // namespace MyProject
