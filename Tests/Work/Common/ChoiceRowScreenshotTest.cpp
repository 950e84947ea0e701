// A row of three picture choices as a work shows them: copied from the shared choice template,
// popped in by the sequence-in, the middle one answered right with its hop and checkmark. The frame
// is written to $MYPROJECT_SCREENSHOT_DIR (else the test's data folder) to be looked at.
#include <filesystem>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/AsyncMessageBroker.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"
#include "Platform/Render/HeadlessRenderFixture.h"
#include "Platform/Resources/Resources.h"
#include "Support/ShotFolder.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceInComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

using namespace RenderTest;
using MyProject::TweenSequenceInComponent;

namespace {

bool IsCheckmarkRed(Color32 p) { return p.r > 180 && p.g < 110 && p.b < 110; }

// Checkmark-red pixels in the columns [x0, x1) of the frame.
int RedPixels(const Image& image, int x0, int x1) {
    int n = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = x0; x < x1; ++x) n += IsCheckmarkRed(image.GetPixel(x, y));
    return n;
}

}  // namespace

TEST_F(HeadlessRender, ARowOfChoicesShowsTheCheckmarkOnTheAnsweredPictureOnly) {
    Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
    MakeCamera({0, 0, -10}, Color(0.97f, 0.95f, 0.9f, 1));
    const auto work = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() / "Resources" / "Work";
    auto library = Platform::TemplateLibrary::FromFolder(work.string());

    // The scene template sits inactive under the row, as a designer leaves it.
    Node* row = Node::Create("Row");
    row->SetLocalScale({0.45f, 0.45f, 1});
    Node* choiceTemplate = Platform::Instantiate(*library->GetTemplate("Common/ChoicePicture"), row);
    choiceTemplate->SetActive(false);
    auto* tpl = choiceTemplate->GetComponent<TweenSequenceInComponent>();
    ASSERT_NE(tpl, nullptr);
    auto choices = MyProject::CloneExtensionMethods::Clone(tpl, 3, 2.8f);
    for (int i = 0; i < 3; ++i) {
        // An elephant, a panda and a rabbit: none of them checkmark red.
        const char* picture[] = {"common_sprite/id4", "common_sprite/id9", "common_sprite/id3"};
        auto sprite = Platform::Resources::Load<Sprite>(picture[i]);
        ASSERT_TRUE(sprite) << picture[i];
        choices[static_cast<size_t>(i)]->GetNode()->Find("Picture")->GetComponent<SpriteRenderer>()->SetSprite(sprite);
    }

    MyProject::TweenSequenceInExtensionMethods::TweenSequenceIn(choices);
    const Image hidden = Frame();
    EXPECT_EQ(RedPixels(hidden, 0, kWidth), 0);
    auto playIn = Sorvel::AsyncMessageBroker::SendAsync(MyProject::AfterPlayInAsyncSignal{});
    engine().Step(40);
    ASSERT_TRUE(playIn.IsCompleted());

    MyProject::TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(choices[1]);
    MyProject::TweenCheckmarkExtensionMethods::PlayCheckmarkIn(choices[1]);
    engine().Step(70);  // the hop has landed and the checkmark settled
    const Image shot = Frame();
    const std::filesystem::path file = TestSupport::ShotFolder("MYPROJECT_SCREENSHOT_DIR") / "choice_row_checkmark.png";
    shot.WritePng(file.string());

    const int third = kWidth / 3;
    EXPECT_GT(RedPixels(shot, third, 2 * third), 150) << "the checkmark shows on the middle choice";
    EXPECT_EQ(RedPixels(shot, 0, third), 0);
    EXPECT_EQ(RedPixels(shot, 2 * third, kWidth), 0);
    EXPECT_FLOAT_EQ(choices[1]->GetNode()->LocalPosition().y, 0.0f) << "back at rest after the hop";
}
