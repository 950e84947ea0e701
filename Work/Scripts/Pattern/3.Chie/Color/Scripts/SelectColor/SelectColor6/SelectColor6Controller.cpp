/*
 * Shows a set of coloured shape buttons and asks for those of one colour. SetupAsync draws the
 * colours and shapes, loads voices and layout, creates the buttons and sets the title. Each
 * button's click then runs AnswerAsync with the values fixed for it at setup. The colour, shape
 * and button lists run in parallel, and the correct indices refer to the same order, so none of
 * them may be reordered alone.
 */
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/SelectColor/SelectColor6/SelectColor6Controller.h"
#include "Base/Scripts/Work/Common/WorkMiss.h"

#include <algorithm>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMasterTable.h"
#include "Base/Master/ThinkingColorMaster/Master/Generated/Scripts/Runtime/WorkSelectColor6Master.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Master/ChieMaster/ChieTypes.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/SelectColor/Common/PlaceColorCard.h"

namespace MyProject::SelectColor6 {

PLATFORM_REGISTER_COMPONENT(SelectColor6Controller, SelectColor6Controller);

namespace {
constexpr int SHAPE_COUNT = 5;  // every shape but NONE, none twice
}

// Depends on the grid fields, so it needs an instance. A 2 by 2 grid allows min(5, 4) = 4 buttons,
// while a 3 by 2 grid is held to 5 by the shapes.
SelectColor::RowNeeds SelectColor6Controller::Needs() const {
    SelectColor::RowNeeds needs;
    needs.totalCounts = needs.correctCounts = needs.wrongColour = needs.distinctWrongPerChoice = true;
    needs.maxTotal = std::min(SHAPE_COUNT, m_maxColumn * m_maxRow);
    needs.layout = true;
    needs.layoutMaxColumn = m_maxColumn;
    needs.layoutMaxRow = m_maxRow;
    return needs;
}

Platform::Task<> SelectColor6Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const WorkSelectColor6Master& row = SelectColor::TaskRow(setupData, Needs());

    // One complete candidate question, kept together so that it can be compared by key and drawn
    // again as a whole.
    struct Drawn {
        int count = 0, correctCount = 0;
        CommonSpriteColorType asked{};
        std::vector<CommonSpriteColorType> colors;
        std::vector<ShapeType> shapes;
    };
    // A mission of two buttons asks each of a few colours and then one of them again: its other colour
    // and the shapes may come again too. The question is the asked colour and each button's colour and shape.
    const Drawn drawn = AskedInScene::DrawNew(
        [&] {
            Drawn d;
            d.count = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.TotalCounts());
            d.correctCount = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.CorrectCounts());
            d.asked = UsedColorTypes::UnusedElementAtRandom(row.CorrectColorTypes());
            d.colors = SelectColor::WrongColors(row, d.asked);
            // Shuffling before the cut makes the choice of wrong colours random; otherwise the
            // first ones in the list would always be taken.
            Sorvel::EnumerableExtensionMethods::Shuffle(d.colors);
            // With count 4 and correctCount 2, two wrong colours stay and two copies of the asked
            // one follow. There must be at least that many wrong colours, or resize pads the list
            // with a zero colour, and correctCount must not exceed count, or the cast wraps to a
            // huge size.
            d.colors.resize(static_cast<size_t>(d.count - d.correctCount));
            d.colors.insert(d.colors.end(), static_cast<size_t>(d.correctCount), d.asked);
            // Without this second shuffle the right buttons would always come last.
            Sorvel::EnumerableExtensionMethods::Shuffle(d.colors);
            // All five shapes are listed once, but only the first count of them reach a button.
            d.shapes = {ShapeType::CIRCLE, ShapeType::TRIANGLE, ShapeType::SQUARE, ShapeType::STAR, ShapeType::HEART};
            Sorvel::EnumerableExtensionMethods::Shuffle(d.shapes);
            return d;
        },
        [](const Drawn& d) {
            std::vector<std::string> buttons;
            // Runs over the colours, not the shapes, so draws that differ only in unused shapes
            // share a key. Colour 2 with shape 5 becomes "2:5".
            for (size_t i = 0; i < d.colors.size(); ++i)
                buttons.push_back(std::to_string(static_cast<int>(d.colors[i])) + ":" + std::to_string(static_cast<int>(d.shapes[i])));
            return "select_color_6:" + std::to_string(static_cast<int>(d.asked)) + "\n" + AskedInScene::Unordered(std::move(buttons));
        },
        [](const Drawn& d) { return std::to_string(static_cast<int>(d.asked)); });
    const int count = drawn.count, correctCount = drawn.correctCount;
    const CommonSpriteColorType asked = drawn.asked;
    const std::vector<CommonSpriteColorType>& colors = drawn.colors;
    const std::vector<ShapeType>& shapes = drawn.shapes;
    // Taken from the final shuffled order, so each index is also the position of its button.
    m_correctIndices = CorrectIndices::Create(colors, asked);

    std::vector<const CommonSpriteColorMaster*> colorRows;
    std::vector<std::string> voices;
    // When several buttons are right, the asked colour's voice file is listed once for each of
    // them.
    for (CommonSpriteColorType type : colors) {
        colorRows.push_back(CommonSpriteColorMasterTable::FindByColorType(type));
        voices.push_back(colorRows.back()->VoiceFileName());
    }
    Platform::Task<std::vector<VoicePlayer::ClipPtr>> voiceLoad = VoicePlayer::LoadAsync(this, voices);
    const CommonLayoutMaster* layout = co_await CommonLayoutLoaderStatic::LoadAsync(count, ColumnRowData(m_maxColumn, m_maxRow));
    // Voices are ready before any button exists, so a tap cannot come ahead of its clip.
    co_await voiceLoad;

    m_buttons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_answerButtonSource.Get(), count, layout->GetLocalPositions(m_layoutSpacing));
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        AnswerButton* button = m_buttons[i];
        const CommonSpriteColorMaster* color = colorRows[i];
        const bool isCorrect = colors[i] == asked;
        const int index = static_cast<int>(i);
        // The click action outlives this coroutine's locals, so it captures its values by copy;
        // references to the loop variables would dangle.
        button->Setup(ColorTagExtensionMethods::WithColorTag(color->Name(), color->Color()), shapes[i], color->Color(),
                      [this, index, button, color, isCorrect] { AnswerAsync(index, button, color, isCorrect).Forget(); });
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_buttons);

    const CommonSpriteColorMaster* askedRow = CommonSpriteColorMasterTable::FindByColorType(asked);
    // The title uses the strong colour, while the name on the button uses the plain one.
    const std::string name = ColorTagExtensionMethods::WithColorTag(askedRow->Name(), askedRow->StrongColor());
    // The title variant follows the number of right buttons, so a single one gets "one" and two or
    // more get "many".
    setupData.SetRowTitle(correctCount > 1 ? "many" : "one", {{"color", name, askedRow->VoiceFileName()}});
}

// Speaks the tapped colour first and shows the result afterwards; only the sound effect gives the
// result at once.
Platform::Task<> SelectColor6Controller::AnswerAsync(int index, AnswerButton* button, const CommonSpriteColorMaster* color, bool isCorrect) {
    // The block lasts until the coroutine ends, so it also covers the voice and the right answer's
    // handling.
    auto block = TapBlocker::Block("SelectColor6.Answer");
    SeTypeExtensionMethods::Play(isCorrect);
    Platform::Task<bool> heard = WorkMiss::StandsAfterAsync(this, m_voicePlayer->PlayAsync(*color), {button});
    // On false the tap has no further effect: no marks, no name and no miss.
    if (!co_await std::move(heard)) co_return;
    // Earlier marks are removed from all buttons, so only the latest tap shows one.
    for (AnswerButton* other : m_buttons) TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrect(other);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    TweenTextInOutExtensionMethods::PlayTweenTextInOut(button, m_buttons);
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    // Unlike a miss, a right tap is not reported to the scene here; the shared helper gets the
    // scene, the correct indices and this button's index. The indices must hold a value, which
    // SetupAsync sets before it creates the buttons.
    co_await SelectColor::TakeRightAnswerAsync(this, m_scene, m_voicePlayer, &*m_correctIndices, index);
}

}  // namespace MyProject::SelectColor6
