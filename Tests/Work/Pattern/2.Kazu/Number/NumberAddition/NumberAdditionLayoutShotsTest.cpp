// Every layout of this folder on its shipped template, set up from one row and played in, the
// frames written to $MYPROJECT_WORK_SHOTS (else the test's data folder) to be looked at. Without
// asset bundles the catalogue's pictures load empty, so the shot gives the counted pictures the
// built-in sample picture.
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/WorkNumberArithmeticMasters.h"
#include "Base/Scripts/System/AssetLoader/AssetLoader.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/AsyncMessageBroker.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"
#include "Platform/Render/HeadlessRenderFixture.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Resources/Resources.h"
#include "Support/ShotFolder.h"
#include "Tests/Support/ShippedWorkRow.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Tests/Work/Pattern/2.Kazu/Number/NumberAddition/NumberAdditionCoreBoard.h"
#include "Tests/Work/Pattern/4.Outsourcing/Maze/WorkMaze/MazeTestHost.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableNumberSpriteCard.h"
#include "Work/Scripts/Common/Common/Component/HalfSprite/HalfSprite.h"
#include "Work/Scripts/Common/Common/Component/NumberSpriteButton/NumberSpriteButton.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore11/NumberAdditionCore11Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore12/NumberAdditionCore12Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore14/NumberAdditionCore14Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore17/NumberAdditionCore17Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore20/NumberAdditionCore20Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore22/NumberAdditionCore22Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore24/NumberAdditionCore24Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore26/NumberAdditionCore26Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore27/NumberAdditionCore27Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore32/NumberAdditionCore32Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore33/NumberAdditionCore33Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore34/NumberAdditionCore34Controller.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/NumberAdditionCore44/NumberAdditionCore44Controller.h"

using namespace RenderTest;

namespace {

namespace NA = MyProject::NumberAdditionCore;
using MyProject::NumberEffectSpeedType;
using Row = MyProject::WorkNumberAddition1PatternMaster;
using Pictures = std::vector<MyProject::SpriteButtonWithNumberSimple*>;

// Renders at 960 x 540, the same numbers the pixel scan at the end of the test uses as its loop
// bounds. Change the size here and those bounds have to follow, or the scan covers only part of
// the frame or reads outside it.
class NumberAdditionShot : public HeadlessRender {
protected:
    NumberAdditionShot() : HeadlessRender(960, 540) {}
};

// Hands one shared sprite to a whole list of pictures. The lists come from a controller that has
// been set up, so this is called only after the setup task has completed.
void Show(const Pictures& pictures, const std::shared_ptr<Platform::Sprite>& sprite) {
    MyProject::SpriteButtonWithNumberSimpleExtensionMethods::Setup(pictures, sprite);
}

}  // namespace

// One loop drives every layout through the same steps: fresh scene, template, setup, sample
// pictures, play-in, frame, pixel count. What differs between layouts sits in the table of shots,
// so a new layout needs a new entry and no new code in the loop.
TEST_F(NumberAdditionShot, EveryLayoutPlayedIn) {
    // Held for the whole test, so it is in place for each shipped row and each setup in the loop.
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    // Has to come before the Load calls below, which look their pictures up by path.
    Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
    MyProject::AssetLoader::IsEditor = true;
    auto library = Platform::TemplateLibrary::FromFolder((NumberAdditionTest::Repo() / "Resources").string());
    // The picture callbacks capture this pointer by reference, so it must outlive the table of
    // shots. Checking it once here stops the test before any layout is drawn with a null sprite.
    const auto sample = Platform::Resources::Load<Platform::Sprite>("common_sprite/id1");
    ASSERT_NE(sample, nullptr);

    struct Shot {
        const char* layout;
        // Gets the controller from the root node of the instantiated template and starts its
        // setup. The task is returned unfinished; the loop steps the engine until it completes.
        std::function<Platform::Task<>(Platform::Node*, const MyProject::WorkMixPatternSetupData&)> setup;
        // Replaces the counted pictures after the setup. It may be left empty, as layouts 26, 27,
        // 33, 34 and 44 do, and the loop tests it before calling.
        std::function<void(Platform::Node*)> pictures;
        const char* row = nullptr;  // a layout that is a kind sets its title from a row of it
    };
    // Where an entry passes a list of choices, the list contains a number that fits its row: 5 + 3
    // offers 7, 8, 9 with the total 8 among them, while 4 + 3 with 2, 3, 4 offers the right number
    // 3. Keep the two in step when changing a row.
    const std::vector<Shot> shots{
        {"11", [](Platform::Node* t, const auto& d) { return t->GetComponent<NA::NumberAdditionCore11::NumberAdditionCore11Controller>()->SetupAsync(d, Row(4, 3), {2, 3}, NumberEffectSpeedType::DEFAULT); },
         [&](Platform::Node* t) {
             // The left group and the cards keep their pictures in separate lists, so both have to
             // be filled.
             auto* core = t->GetComponent<NA::NumberAdditionCore11::NumberAdditionCore11Controller>();
             Show(core->LeftSpriteButtons(), sample);
             for (auto* card : core->NumberCards()) Show(card->SpriteButtons(), sample);
         }, "number_addition_make_total_1_1"},
        {"12", [](Platform::Node* t, const auto& d) { return t->GetComponent<NA::NumberAdditionCore12::NumberAdditionCore12Controller>()->SetupAsync(d, Row(2, 3), {4, 2, 3}, NumberEffectSpeedType::DEFAULT); },
         [&](Platform::Node* t) {
             for (auto* b : t->GetComponent<NA::NumberAdditionCore12::NumberAdditionCore12Controller>()->NumberSpriteButtons()) Show(b->SpriteButtons(), sample);
         }, "number_addition_make_total_2_1"},
        {"13", [](Platform::Node* t, const auto& d) { return t->GetComponent<NA::NumberAdditionCore24::NumberAdditionCore24Controller>()->SetupAsync(d, Row(4, 3), {2, 3, 4}, NumberEffectSpeedType::DEFAULT); },
         [&](Platform::Node* t) {
             // Layout 13 is its own template but carries the controller of layout 24, so the type
             // here differs from the layout's number on purpose of the lookup: asking for another
             // controller would not find this one.
             auto* core = t->GetComponent<NA::NumberAdditionCore24::NumberAdditionCore24Controller>();
             Show(core->LeftSpriteButtons(), sample);
             Show(core->RightSpriteButtons(), sample);
         }, "number_addition_make_total_3_1"},
        {"14", [](Platform::Node* t, const auto& d) { return t->GetComponent<NA::NumberAdditionCore14::NumberAdditionCore14Controller>()->SetupAsync(d, Row(2, 3), {4, 2, 3}, NumberEffectSpeedType::DEFAULT); },
         [&](Platform::Node* t) {
             for (auto* card : t->GetComponent<NA::NumberAdditionCore14::NumberAdditionCore14Controller>()->NumberCards()) Show(card->SpriteButtons(), sample);
         }, "number_addition_make_total_4_1"},
        {"17", [](Platform::Node* t, const auto& d) { return t->GetComponent<NA::NumberAdditionCore17::NumberAdditionCore17Controller>()->SetupAsync(d, Row(4, 3), NumberEffectSpeedType::DEFAULT); },
         [&](Platform::Node* t) { Show(t->GetComponent<NA::NumberAdditionCore17::NumberAdditionCore17Controller>()->SpriteButtons(), sample); }, "number_addition_zero_17_1"},
        {"20", [](Platform::Node* t, const auto& d) { return t->GetComponent<NA::NumberAdditionCore20::NumberAdditionCore20Controller>()->SetupAsync(d, Row(4, 3), {2, 3, 4}, NumberEffectSpeedType::DEFAULT); },
         [&](Platform::Node* t) { Show(t->GetComponent<NA::NumberAdditionCore20::NumberAdditionCore20Controller>()->SpriteButtons(), sample); }, "number_addition_of_ten_20_1"},
        {"22", [](Platform::Node* t, const auto& d) { return t->GetComponent<NA::NumberAdditionCore22::NumberAdditionCore22Controller>()->SetupAsync(d, Row(6, 3), 9, NumberEffectSpeedType::DEFAULT); },
         [&](Platform::Node* t) {
             auto* core = t->GetComponent<NA::NumberAdditionCore22::NumberAdditionCore22Controller>();
             // The 6 repeats the left number of Row(6, 3): indices 0 to 5 pass true, and those
             // from 6 on pass false. It has to change together with that row.
             for (size_t i = 0; i < core->HalfSprites().size(); ++i) core->HalfSprites()[i]->Setup(sample, i < 6);
         }, "number_addition_formula_2_1"},
        {"24", [](Platform::Node* t, const auto& d) { return t->GetComponent<NA::NumberAdditionCore24::NumberAdditionCore24Controller>()->SetupAsync(d, Row(5, 3), {7, 8, 9}, NumberEffectSpeedType::DEFAULT); },
         [&](Platform::Node* t) {
             auto* core = t->GetComponent<NA::NumberAdditionCore24::NumberAdditionCore24Controller>();
             Show(core->LeftSpriteButtons(), sample);
             Show(core->RightSpriteButtons(), sample);
         }, "number_addition_formula_4_1"},
        {"26", [](Platform::Node* t, const auto& d) { return t->GetComponent<NA::NumberAdditionCore26::NumberAdditionCore26Controller>()->SetupAsync(d, Row(3, 4), 0); }, {}},
        {"27", [](Platform::Node* t, const auto& d) { return t->GetComponent<NA::NumberAdditionCore27::NumberAdditionCore27Controller>()->SetupAsync(d, Row(3, 4), {6, 7, 8}, 0, 1, 0.25f); }, {}},
        {"32", [](Platform::Node* t, const auto& d) { return t->GetComponent<NA::NumberAdditionCore32::NumberAdditionCore32Controller>()->SetupAsync(d, Row(3, 4), {3, 4, 5}, NumberEffectSpeedType::FAST); },
         [&](Platform::Node* t) {
             auto* core = t->GetComponent<NA::NumberAdditionCore32::NumberAdditionCore32Controller>();
             Show(core->TotalSpriteButtons(), sample);
             // Uses a second picture, so the left group can be told from the total above it in the
             // frame.
             Show(core->LeftSpriteButtons(), Platform::Resources::Load<Platform::Sprite>("common_sprite/animal/id10"));
         }},
        {"33", [](Platform::Node* t, const auto& d) { return t->GetComponent<NA::NumberAdditionCore33::NumberAdditionCore33Controller>()->SetupAsync(d, Row(4, 3), 1); }, {}},
        {"34", [](Platform::Node* t, const auto& d) { return t->GetComponent<NA::NumberAdditionCore34::NumberAdditionCore34Controller>()->SetupAsync(d, Row(4, 3), {2, 3, 4}, 1); }, {}},
        {"44", [](Platform::Node* t, const auto& d) { return t->GetComponent<NA::NumberAdditionCore44::NumberAdditionCore44Controller>()->SetupAsync(d, Row(3, 4), 0, false); }, {}},
    };
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.layout);
        // Empties the scene before the camera and the task are made, so nothing of the previous
        // layout is left in this frame.
        ClearScene();
        Camera* camera = MakeCamera({0, 0, -10}, Color(0.97f, 0.95f, 0.9f, 1));
        // Half the visible height: 10.8 units over 540 pixels is 50 pixels a unit, which makes the
        // 960 pixels 19.2 units wide.
        camera->SetOrthographicSize(5.4f);
        // The setup data holds a pointer to this host, so the host is declared before the data and
        // the tasks and is destroyed after them.
        MazeTest::MazeTestHost host(camera);
        Platform::Node* task = Platform::Instantiate(*library->GetTemplate(std::string("Work/Common/NumberAddition/NumberAdditionCore") + shot.layout));
        // Declared outside the condition below so that the row lives to the end of the pass, as
        // long as the data attached to it and the tasks using that data.
        std::optional<TestSupport::ShippedWorkRow> work;
        MyProject::WorkMixPatternSetupData data(&host, MyProject::WorkId("number_addition_shot"), MyProject::MissionNumber(6), 0, 2, false, false);
        // Layouts without a row keep the plain data built above.
        if (shot.row) data = work.emplace(shot.row).Attach(data);
        auto setup = shot.setup(task, data);
        // The limit turns a setup that never completes into a failure instead of a hang. Being an
        // ASSERT, it ends the whole test, so the layouts after this one are not drawn; the trace
        // names the one that stopped.
        ASSERT_TRUE(engine().RunUntil([&] { return setup.IsCompleted(); }, 600));
        setup.GetResult();
        // Comes after the setup, so the sample replaces what the setup loaded, and before the
        // play-in, so the frame shows it.
        if (shot.pictures) shot.pictures(task);
        Sorvel::MessageBroker::Send(MyProject::AfterPlayInSignal{});
        // The task is kept but not awaited: the fixed number of steps below moves the play-in on,
        // and the frame is taken after them.
        auto playIn = Sorvel::AsyncMessageBroker::SendAsync(MyProject::AfterPlayInAsyncSignal{});
        engine().Step(90);
        const Image frame = Frame();
        // Written before the pixel check, so the picture is there to look at even when the check
        // fails.
        frame.WritePng((TestSupport::ShotFolder("MYPROJECT_WORK_SHOTS") / (std::string("number_addition_core_") + shot.layout + ".png")).string());
        // The screen is not left blank: a fair share of it is drawn over the background.
        int drawn = 0, seen = 0;
        // Samples every sixth pixel both ways: 90 rows of 160 make 14400 samples.
        for (int y = 0; y < 540; y += 6)
            for (int x = 0; x < 960; x += 6, ++seen) {
                const Color32 p = frame.GetPixel(x, y);
                // The background is about 247 in red and 230 in blue, so neither test counts it. A
                // strong blue passes by its low red, and a strong red or yellow by its low blue;
                // white and very pale colours are not counted.
                drawn += (p.r < 200 || p.b < 180) ? 1 : 0;
            }
        // Multiplying avoids a rounded division: with 14400 samples, 144 drawn ones still fail and
        // 145 pass. A failure here lets the loop go on to the next layout.
        EXPECT_GT(drawn * 100, seen) << "under one percent drawn";
    }
}
