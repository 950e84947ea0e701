// A number line of 0 to 10 explaining 3 + 4: the 3 marked, hops from 3 to 7 labelled 1 to 4 and the
// 7 marked red. The frame is written to $MYPROJECT_SCREENSHOT_DIR (else the test's data folder).
#include <filesystem>
#include <memory>
#include <gtest/gtest.h>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"
#include "Platform/Render/HeadlessRenderFixture.h"
#include "Platform/Resources/Resources.h"
#include "Support/ShotFolder.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Work/Scripts/Common/Common/Component/NumberLineAddition/NumberLineAddition1.h"

using namespace RenderTest;

namespace {

constexpr int kShotWidth = 1200;
constexpr int kShotHeight = 500;
constexpr float kShotOrthoSize = 2.5f;  // 100 pixels per unit
constexpr float kLineScale = 0.85f;
constexpr float kSpacing = 1.3f;  // the template's

// A wider frame than the fixture's own, so eleven numerals read.
class NumberLineShot : public HeadlessRender {
protected:
    NumberLineShot() : HeadlessRender(kShotWidth, kShotHeight) {}
};

bool IsHopOrange(Color32 p) { return p.r > 200 && p.g > 80 && p.g < 190 && p.b < 90; }
bool IsMarkRed(Color32 p) { return p.r > 170 && p.g < 90 && p.b < 90; }

int Count(const Image& image, int x0, int x1, bool (*is)(Color32)) {
    int n = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = std::max(0, x0); x < std::min(image.width, x1); ++x) n += is(image.GetPixel(x, y));
    return n;
}
// The pixel column of a point on the line, numeral positions counted from 0 (5 is the centre).
int Column(float position) { return static_cast<int>((position - 5.0f) * kSpacing * kLineScale * 100.0f + kShotWidth / 2.0f); }

}  // namespace

TEST_F(NumberLineShot, AnAdditionShowsItsHopsFromTheLeftNumberToTheTotal) {
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
    Camera* camera = MakeCamera({0, 0, -10}, Color(0.97f, 0.95f, 0.9f, 1));
    camera->SetOrthographicSize(kShotOrthoSize);
    auto library = Platform::TemplateLibrary::FromFolder((MasterTest::RepoDir() / "Resources" / "Work").string());
    Node* node = Platform::Instantiate(*library->GetTemplate("Common/NumberLine/NumberLineAddition1"));
    node->SetLocalScale({kLineScale, kLineScale, 1});
    node->SetLocalPosition({0, -0.6f, 0});
    auto* line = node->GetComponent<MyProject::NumberLineAddition1>();

    line->SetStartNumber(0, 1);
    line->SetLeftNumber(3, MyProject::CommonSpriteColorType::BLUE);
    line->SetTotalNumber(7);
    auto play = line->PlayAsync(0.25f);
    engine().Step(180);  // four hops, their fades and the total's hop
    ASSERT_TRUE(play.IsCompleted());
    const Image shot = Frame();
    shot.WritePng((TestSupport::ShotFolder("MYPROJECT_SCREENSHOT_DIR") / "number_line_3_plus_4.png").string());

    EXPECT_GT(Count(shot, Column(3.1f), Column(6.9f), IsHopOrange), 400) << "hops over 3 to 7";
    EXPECT_EQ(Count(shot, 0, Column(2.75f), IsHopOrange), 0) << "no hop before the left number";
    EXPECT_EQ(Count(shot, Column(7.25f), kShotWidth, IsHopOrange), 0) << "no hop past the total";
    EXPECT_GT(Count(shot, Column(6.7f), Column(7.3f), IsMarkRed), 30) << "the total is red";
    EXPECT_EQ(Count(shot, 0, Column(6.6f), IsMarkRed), 0);
}
