/*
 * Holds the steps that picture, choice and counter screens of the addition are put together from.
 * A screen chooses a picture, clones it into one or two groups, reacts to a tapped choice or a
 * counter value, and then gathers and counts the pictures. Wrong choices are reported to the scene
 * by JudgeChoiceAsync, while a right one is left to the caller, for which
 * GatherCountAndAnswerAsync plays the closing steps and reports the answer. The async steps hold
 * raw pointers to the core, scene and pictures across their waits, so these have to outlive them.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberAddition/Scripts/NumberAdditionCore/Common/NumberAdditionSharedSteps.h"
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ComponentExtensionMethods.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Tween/Sequence.h"
#include "Work/Scripts/Common/Common/Component/NumberButton/NumberButton.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Text/TextBase.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot1To1/TweenScaleOneShot1To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Common/Common/Utils/SequenceExtensionMethods.h"

namespace MyProject::NumberAdditionSharedSteps {

Platform::Task<Picture> ChoosePictureAsync(const Platform::Component* core) {
    std::vector<const CommonSpriteMaster*> rows;
    for (const CommonSpriteMaster& row : CommonSpriteMasterTable::All()) rows.push_back(&row);
    // The filter is part of the draw, so only small rows marked for number works can come back. A
    // null result means that none fits, and it has to be caught before the row is dereferenced for
    // the load.
    const CommonSpriteMaster* row =
        UsedCommonSpriteManager::UnusedElementAtRandom(rows, [](const CommonSpriteMaster& r) { return r.IsUseWorkNumber() && r.IsSmall(); });
    if (!row) throw Platform::InvalidOperationException("no small picture for number works in the catalogue");
    Picture picture;
    picture.row = row;
    picture.sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(*row, core);
    co_return picture;
}

// The pictures are taken by reference and a coroutine does not copy what a reference names, so the
// caller's vector has to live until the task ends. Awaiting the call at once, as
// GatherCountAndAnswerAsync does, is enough.
Platform::Task<> GatherAsync(const Platform::Component* core, const std::vector<SpriteButtonWithNumberSimple*>& pictures, Platform::Node* parent,
                             TweenFadeInOneShot* frame, int totalNumber, int column, glm::vec2 spacing, float scale) {
    // With a frame the parent passed in is ignored. The fade is started and not awaited here, so
    // the gather goes on without waiting for it to end.
    if (frame) {
        frame->PlayTween();
        parent = frame->GetNode();
    }
    for (SpriteButtonWithNumberSimple* picture : pictures) Sorvel::ComponentExtensionMethods::SetParent(picture, parent);
    // The grid is sized by totalNumber and not by pictures.size(), so the caller decides how many
    // places it is centred for. Seven pictures that fill the whole grid need a totalNumber of 7.
    const std::vector<glm::vec2> positions = LayoutPositionCalculator::GetPositions(totalNumber, column, spacing);
    Platform::Sequence sequence = Platform::Sequence::Create();
    // Places and scales go into the same sequence, so the single await below covers both.
    sequence = SequenceExtensionMethods::DOLayoutPositions(sequence, SequenceExtensionMethods::Nodes(pictures), positions);
    sequence = SequenceExtensionMethods::DOScales(sequence, pictures, scale);
    co_await TweenAddToExtensionMethods::AddTo(sequence, core);
}

Platform::Task<> CountUpAsync(const Platform::Component* core, const std::vector<SpriteButtonWithNumberSimple*>& pictures,
                              NumberEffectSpeedType numberEffectSpeedType) {
    // Only the speed is set, and the other options keep their defaults.
    SpriteButtonWithNumberSimpleExtensionMethods::FastOptions options;
    options.numberEffectSpeedType = numberEffectSpeedType;
    co_await SpriteButtonWithNumberSimpleExtensionMethods::PlaySequenceFastAsync(SpriteButtonWithNumberSimpleExtensionMethods::AsItems(pictures), core,
                                                                                 options);
}

// Clones the source count times in a grid under the parent and gives the clones the same sprite.
std::vector<SpriteButtonWithNumberSimple*> MakePictures(SpriteButtonWithNumberSimple* source, int count, Platform::Node* parent, int column,
                                                        glm::vec2 spacing, const std::shared_ptr<Platform::Sprite>& sprite) {
    std::vector<SpriteButtonWithNumberSimple*> pictures = CloneExtensionMethods::Clone(source, count, parent, column, spacing);
    SpriteButtonWithNumberSimpleExtensionMethods::Setup(pictures, sprite);
    return pictures;
}

// Each group gets a grid of its own, sized by its own number, under its own parent.
Groups MakeGroups(SpriteButtonWithNumberSimple* source, int leftNumber, Platform::Node* leftParent, int rightNumber, Platform::Node* rightParent,
                  int column, glm::vec2 spacing, const std::shared_ptr<Platform::Sprite>& sprite) {
    Groups groups;
    groups.left = MakePictures(source, leftNumber, leftParent, column, spacing, sprite);
    groups.right = MakePictures(source, rightNumber, rightParent, column, spacing, sprite);
    // all holds the same pointers as the two groups, not further clones, with the left group
    // first. For 3 and 2 the indexes 0 to 2 are the left pictures and 3 to 4 the right ones, and a
    // count over all runs on from left to right.
    groups.all = groups.left;
    groups.all.insert(groups.all.end(), groups.right.begin(), groups.right.end());
    return groups;
}

// Reacts to a tapped choice and returns whether it was right. The tapped number is read out either
// way, and the button and pictures show the result.
Platform::Task<bool> JudgeChoiceAsync(const Platform::Component* core, IWorkMixScene* scene, int number, int correctNumber, const NumberButton* button,
                                      const std::vector<SpriteButtonWithNumberSimple*>& pictures, const Platform::Component* questionText) {
    VoiceUtils::Play(core, number, scene);
    const bool isCorrect = number == correctNumber;
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(pictures, isCorrect);
    // Only a wrong choice marks the question's text and is reported to the scene here. For a right
    // one the caller gets true and still has to report the answer, after whatever it wants to show
    // first.
    if (!isCorrect) {
        TweenSpriteCorrectExtensionMethods::PlaySpriteIncorrect(questionText);
        co_await scene->Answer(false, false, nullptr);
    }
    co_return isCorrect;
}

// Makes one button for each choice number, in the order given, so button i stands for
// choiceNumbers[i].
std::vector<NumberButton*> MakeChoiceButtons(NumberButton* source, const std::vector<int>& choiceNumbers, int column, float spacing, OnTap onTap,
                                             bool isSequenceIn) {
    std::vector<NumberButton*> buttons = CloneExtensionMethods::Clone(source, static_cast<int>(choiceNumbers.size()), column, spacing);
    ISetupWithButtonExtensionMethods::Setup(buttons, choiceNumbers, std::move(onTap));
    NumberButtonExtensionMethods::SetColorAtRandom(TweenSequenceInExtensionMethods::AsComponents(buttons));
    // An empty list of choices skips the entry tween. With isSequenceIn false the buttons get no
    // entry tween from here.
    if (isSequenceIn && !buttons.empty()) TweenSequenceInExtensionMethods::TweenSequenceIn(buttons);
    return buttons;
}

// Shows a counter's new value in both texts and returns whether it is the right number. The scene
// gets no answer from here, so the caller has to act on true.
bool ShowCounter(const Platform::Component* core, IWorkMixScene* scene, int value, int correctNumber, Platform::TextBase* currentText,
                 Platform::TextBase* questionText) {
    VoiceUtils::Play(core, value, scene);
    Sorvel::TextExtensionMethods::SetText(currentText, value);
    Sorvel::TextExtensionMethods::SetText(questionText, value);
    Platform::Component* current = currentText->AsComponent();
    Platform::Component* question = questionText->AsComponent();
    // The question's text turns black for any value and has to do so before the marking below, or
    // it would wipe out the red of a right number.
    SetColorComponentExtensionMethods::SetColor2(question, CommonSpriteColorType::BLACK);
    // A value that is not the right one gets only a short scale effect, with no wrong sound, as
    // the counter may still be on its way. For a correct number of 8, the values 6 and 7 leave
    // here and 8 goes on.
    if (value != correctNumber) {
        TweenScaleOneShot1To1ExtensionMethods::PlayScaleOneShot1To1(current);
        TweenScaleOneShot1To1ExtensionMethods::PlayScaleOneShot1To1(question);
        return false;
    }
    SeTypeExtensionMethods::Play(true);
    for (Platform::Component* text : {current, question}) {
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(text);
        SetColorComponentExtensionMethods::MarkAsRed2(text);
    }
    return true;
}

// The pictures and the gather settings are taken by value, so the coroutine owns its copies while
// it waits and the caller may drop its own.
Platform::Task<> GatherCountAndAnswerAsync(const Platform::Component* core, IWorkMixScene* scene, std::vector<SpriteButtonWithNumberSimple*> pictures,
                                           Gather gather) {
    co_await WorkMixConst::DelayCorrectSeconds(core);
    // Each step is awaited before the next: the count runs over pictures already in their places,
    // and the scene hears of the answer only after the count and a pause.
    co_await GatherAsync(core, pictures, gather.parent, gather.frame, gather.totalNumber, gather.column, gather.spacing, gather.scale);
    co_await CountUpAsync(core, pictures, gather.numberEffectSpeedType);
    co_await WorkMixConst::DelayCorrectSeconds(core);
    co_await scene->Answer();
}

}  // namespace MyProject::NumberAdditionSharedSteps
