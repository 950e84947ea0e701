/*
 * Exercises the level, medal and seal icons: which picture path they choose, when they start a
 * load and when they hide. A Setup call starts the load, later steps complete it, and the outcome
 * shows in two places, the Image's enabled flag and the CanvasGroup's alpha. Several tests switch
 * the Image off by hand, so that a new load betrays itself by switching it on again.
 */
#include "Base/Scripts/UI/Icon/MedalIcon.h"
#include <gtest/gtest.h>
#include <filesystem>
#include "Base/Master/Generated/Scripts/Runtime/SealMaster.h"
#include "Base/Scripts/UI/Icon/LevelIcon.h"
#include "Base/Scripts/UI/Icon/SealIcon.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Tests/Base/Scripts/UI/Common/PictureFolder.h"
#include "Tests/Base/Scripts/UI/Common/UITestCanvas.h"

namespace MyProject {
namespace {

TEST(MedalIcon, PathFollowsTypeLevelAndSize) {
    struct Case { int level; WorkType type; bool large; const char* expected; };
    // The type picks the letter (b, r or g) and the level the digit, while the large size changes
    // the folder and adds "@3x" to the name.
    for (const Case& c : {Case{3, WorkType::KAZU, true, "medal_large/b3@3x"}, Case{3, WorkType::KAZU, false, "medal/b3"},
                          Case{1, WorkType::MOJI, false, "medal/r1"}, Case{5, WorkType::CHIE, true, "medal_large/g5@3x"}}) {
        EXPECT_EQ(MedalIcon::GetResourcesPath(c.level, c.type, c.large), c.expected);
    }
    // Level 6 and a type value outside the cases above throw instead of giving a path to a picture
    // that cannot be found.
    EXPECT_THROW(MedalIcon::GetResourcesPath(6, WorkType::MOJI, false), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(MedalIcon::GetResourcesPath(2, static_cast<WorkType>(7), false), Platform::ArgumentOutOfRangeException);
}

class IconTest : public Testing::UITestCanvas {
protected:
    template <class T>
    T* Make(const char* name) {
        return MakeRect(name, {0, 0}, {96, 96})->AddComponent<T>();
    }
    static Platform::UI::Image* ImageOf(Platform::Component* c) { return c->GetNode()->GetComponent<Platform::UI::Image>(); }
    static float AlphaOf(Platform::Component* c) { return c->GetNode()->GetComponent<Platform::CanvasGroup>()->alpha(); }
};

TEST_F(IconTest, LevelIconLoadsOnceUntilDisposed) {
    Testing::PictureFolder pictures({"level/2", "level/3"});
    auto* icon = Make<LevelIcon>("Level");
    icon->Setup(2);
    Step(2);
    ASSERT_TRUE(ImageOf(icon)->Enabled());
    ASSERT_NE(ImageOf(icon)->sprite(), nullptr);

    // Used as a probe: a second load would enable the Image again, so it stays off only if the
    // repeated level is skipped.
    ImageOf(icon)->SetEnabled(false);
    icon->Setup(2);
    Step(2);
    EXPECT_FALSE(ImageOf(icon)->Enabled()) << "the same level started no load";
    icon->Dispose();
    icon->Setup(2);
    Step(2);
    EXPECT_TRUE(ImageOf(icon)->Enabled()) << "after Dispose the level loads again";

    icon->Setup(7);  // outside the table: fails inside the load, the icon stays off
    Step(2);
    EXPECT_FALSE(ImageOf(icon)->Enabled());
}

TEST_F(IconTest, MedalShowsOnlyForACompletedWorkAndSkipsRepeats) {
    Testing::PictureFolder pictures({"medal/b3"});
    auto* medal = Make<MedalIcon>("Medal");
    // The third argument says whether the work is completed. With false the medal stays
    // transparent and its Image off, although the picture is available.
    medal->Setup(3, WorkType::KAZU, false);
    Step(2);
    EXPECT_EQ(AlphaOf(medal), 0.0f);
    EXPECT_FALSE(ImageOf(medal)->Enabled());

    medal->Setup(3, WorkType::KAZU, true);
    Step(2);
    EXPECT_EQ(AlphaOf(medal), 1.0f);
    EXPECT_TRUE(ImageOf(medal)->Enabled());

    // The same probe as for the level icon: type, level and completion are unchanged below, so no
    // load may switch the Image back on.
    ImageOf(medal)->SetEnabled(false);
    medal->Setup(3, WorkType::KAZU, true, true);  // the size alone is no change
    Step(2);
    EXPECT_FALSE(ImageOf(medal)->Enabled());

    // Checked without a step, because hiding takes effect within Setup, whereas showing has to
    // wait for the load.
    medal->Setup(3, WorkType::KAZU, false);
    EXPECT_EQ(AlphaOf(medal), 0.0f);
    EXPECT_FALSE(ImageOf(medal)->Enabled());
}

TEST_F(IconTest, SealHidesNoSealAndNotChosenAndShowsTheOutline) {
    const SealMaster* five = SealMasterTable::FindBySealIdCanBeNull(5);  // read from the shipped table first
    ASSERT_NE(five, nullptr);
    // Holds nothing but the outline picture, so the outcome tells which one Setup asked for: with
    // true the Image comes on, with false the load finds nothing and it goes off.
    Testing::PictureFolder pictures({five->GetSpriteResourcesPath(true)});
    auto* seal = Make<SealIcon>("Seal");
    // Added by hand before the first Setup, so that ImageOf finds an Image on this node.
    seal->GetNode()->AddComponent<Platform::UI::Image>();
    for (int id : {0, -1}) {
        seal->Setup(id, true);
        EXPECT_EQ(AlphaOf(seal), 0.0f) << id;
    }
    seal->Setup(5, true);
    Step(2);
    EXPECT_EQ(AlphaOf(seal), 1.0f);
    ASSERT_TRUE(ImageOf(seal)->Enabled()) << "the outline picture exists, the whole one does not";
    seal->Setup(5, false);
    Step(2);
    EXPECT_FALSE(ImageOf(seal)->Enabled());
    // Alpha is separate from the picture and can hide the seal without another Setup.
    seal->SetAlpha(false);
    EXPECT_EQ(AlphaOf(seal), 0.0f);
}

}  // namespace
}  // namespace MyProject
