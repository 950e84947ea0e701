// The word-problem choice screens as a child sees them, headless at 960 x 540 over the full 19.2 x 10.8
// view, set up from their shipped rows on the last task of mission 10 (amounts past ten): the picture,
// the sentence, the formula and every button stay on the screen, and the sentence keeps to its plate.
// The frames go to $MYPROJECT_WORK_SHOTS (else the test's data folder) as number_sentence_<work>.png.
#include <cmath>
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Support/ShotFolder.h"
#include "Tests/Platform/Render/HeadlessRenderFixture.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/AdditionCoreBoard.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"

using namespace RenderTest;

namespace {

class NumberSentenceShot : public HeadlessRender {
protected:
    NumberSentenceShot() : HeadlessRender(960, 540) {}
    void TearDown() override {
        board.reset();
        HeadlessRender::TearDown();
    }
    void ShowLastTask(const std::string& workId);
    std::unique_ptr<AdditionCoreTest::Board> board;
};

template <class T>
void ExpectOnScreen(Platform::Node* root, const char* what) {
    for (T* t : AdditionCoreTest::Shown<T>(root)) {
        const glm::vec3 p = t->GetNode()->Position();
        EXPECT_LE(std::abs(p.x), 9.6f) << what << " " << t->GetNode()->Name();
        EXPECT_LE(std::abs(p.y), 5.4f) << what << " " << t->GetNode()->Name();
    }
}

void NumberSentenceShot::ShowLastTask(const std::string& workId) {
    board = std::make_unique<AdditionCoreTest::Board>(&engine());
    board->camera->SetOrthographicSize(5.4f);
    board->camera->SetBackgroundColor(Color(0.88f, 0.93f, 0.97f, 1));
    const TestSupport::ShippedWorkRow row(workId + "_1");
    auto* work = board->Make<MyProject::IWorkMixPatternBase>(row.Row().Kind().templatePath);
    ASSERT_TRUE(work);
    auto setup = work->SetupAsync(row.Attach(MyProject::WorkMixPatternSetupData(&board->host, MyProject::WorkId(workId), MyProject::MissionNumber(10), 50, 5,
                                                                                  false, false)));
    board->Await(setup);
    ExpectOnScreen<MyProject::NumberButton>(board->root, "button");
    ExpectOnScreen<MyProject::ClickableCharacterText>(board->root, "formula");
    ExpectOnScreen<Platform::TextMesh>(board->root, "text");
    ExpectOnScreen<Platform::SpriteRenderer>(board->root, "picture");
    // The longest sentence stays inside the plate behind it.
    auto* sentence = board->root->Find("Sentence")->GetComponent<Platform::TextMesh>();
    const glm::vec2 size = Sorvel::TextExtensionMethods::GetPreferredSize(sentence);
    EXPECT_LE(size.x, sentence->rectSize().x + 0.01f) << sentence->text();
    EXPECT_LE(size.y, sentence->rectSize().y + 0.01f) << sentence->text();
    engine().Step();
    Frame().WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / ("number_sentence_" + workId + ".png")).string());
    Platform::DestroyImmediate(board->root);
    Platform::DestroyImmediate(board->camera->GetNode());
    if (Platform::Node* events = Platform::UITestInput::Find("EventSystem")) Platform::DestroyImmediate(events);
    board.reset();
}

TEST_F(NumberSentenceShot, EveryChoiceScreenKeepsItsPiecesOnScreen) {
    for (const char* work : {"number_addition_sentence_1", "number_subtract_sentence_1", "number_addition_sentence_11", "number_subtract_sentence_11",
                             "number_addition_sentence_3", "number_subtract_sentence_7"}) {
        SCOPED_TRACE(work);
        ShowLastTask(work);
    }
}

}  // namespace
