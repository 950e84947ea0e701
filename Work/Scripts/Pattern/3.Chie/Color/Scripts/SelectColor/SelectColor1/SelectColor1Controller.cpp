/*
 * Asks for the colour of one picture: SetupAsync takes the task's row, draws a picture and a set
 * of colours holding its own, loads them, and gives each colour a button. A tap runs AnswerAsync,
 * which compares the button's colour row with m_correct and reports a miss or an answer to the
 * work scene. m_scene, m_voicePlayer and m_correct carry the state between the two, so the buttons
 * get their click actions after all three are set.
 */
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/SelectColor/SelectColor1/SelectColor1Controller.h"
#include "Base/Scripts/Work/Common/WorkMiss.h"

#include <algorithm>
#include <string>
#include <vector>
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMasterTable.h"
#include "Base/Master/ThinkingColorMaster/Master/Generated/Scripts/Runtime/WorkSelectColor6Master.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/AskedInScene.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/SelectColor/Common/SelectColorTable.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SelectColor1Controller, SelectColor1Controller);

// wrongColour stays false because SetupAsync copes with a short list of wrong colours by showing
// fewer buttons.
SelectColor::RowNeeds SelectColor1Controller::Needs(size_t buttonCount) {
    SelectColor::RowNeeds needs;
    needs.totalCounts = true;
    needs.maxTotal = static_cast<int>(buttonCount);
    // One picture for each asked colour is enough, but it is required: the draw picks from that
    // colour's list without testing for an empty one.
    needs.askedPictures = 1;
    return needs;
}

Platform::Task<> SelectColor1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const WorkSelectColor6Master& row = SelectColor::TaskRow(setupData, Needs(m_answerButtons.size()));

    // Choices and picture are drawn and redrawn as one, since the picture must be of the asked
    // colour among the choices.
    struct Draw {
        std::vector<CommonSpriteColorType> choices;
        const ColorSpriteMaster* picture = nullptr;
    };
    // A row of four colours asks one of them twice in a mission of five; the same picture among the same
    // choices is drawn again while the work scene has asked it.
    const Draw draw = AskedInScene::DrawNew(
        [&] {
            Draw d;
            const int count = Sorvel::EnumerableExtensionMethods::ElementAtRandom(row.TotalCounts());
            const CommonSpriteColorType asked = UsedColorTypes::UnusedElementAtRandom(row.CorrectColorTypes());
            d.choices = SelectColor::WrongColors(row, asked);
            Sorvel::EnumerableExtensionMethods::Shuffle(d.choices);
            // count includes the asked colour: a count of 4 keeps 3 wrong colours. With just 2
            // available, min keeps both and 3 buttons show; a plain resize would pad the list with
            // zero values.
            d.choices.resize(std::min(d.choices.size(), static_cast<size_t>(count - 1)));
            d.choices.push_back(asked);
            // Without this second shuffle the asked colour, pushed last, would sit on the last
            // shown button.
            Sorvel::EnumerableExtensionMethods::Shuffle(d.choices);
            // Any picture of the colour: this work keeps no memory of the pictures it showed.
            std::vector<const ColorSpriteMaster*> pictures;
            for (const ColorSpriteMaster& picture : ColorSpriteMasterTable::All())
                if (picture.ColorType() == asked) pictures.push_back(&picture);
            d.picture = Sorvel::EnumerableExtensionMethods::ElementAtRandom(pictures);
            return d;
        },
        [](const Draw& d) {
            // The asked colour needs no part of its own in the key, since the picture's id settles
            // it.
            std::vector<std::string> parts;
            for (CommonSpriteColorType type : d.choices) parts.push_back(std::to_string(static_cast<int>(type)));
            return "select-color-1:" + d.picture->ColorSpriteId() + ":" + AskedInScene::Unordered(parts);
        });
    const std::vector<CommonSpriteColorType>& choices = draw.choices;
    const ColorSpriteMaster* picture = draw.picture;
    // AnswerAsync compares addresses, so the picture must lead to the same row object that
    // FindByColorType returns for its colour.
    m_correct = picture->GetCommonSpriteColorMaster();

    std::vector<const CommonSpriteColorMaster*> colors;
    std::vector<std::string> voices;
    for (CommonSpriteColorType type : choices) {
        colors.push_back(CommonSpriteColorMasterTable::FindByColorType(type));
        voices.push_back(colors.back()->VoiceFileName());
    }
    Platform::Task<std::shared_ptr<Platform::Sprite>> spriteLoad = ILoadableSpriteExtensionMethods::LoadSpriteAsync(*picture, this);
    Platform::Task<std::vector<VoicePlayer::ClipPtr>> voiceLoad = VoicePlayer::LoadAsync(this, voices);
    const std::shared_ptr<Platform::Sprite> sprite = co_await spriteLoad;
    co_await voiceLoad;

    m_spriteButton->Setup(std::string(), sprite, Platform::Color(0, 0, 0, 0), {});
    for (size_t i = 0; i < m_answerButtons.size(); ++i) {
        NumberSelectObject2::AnswerButton* button = m_answerButtons[i].Get();
        if (!button) continue;
        // With 6 buttons and 4 colours, the buttons at 4 and 5 are hidden and get no click action.
        button->GetNode()->SetActive(i < colors.size());
        if (i >= colors.size()) continue;
        const CommonSpriteColorMaster* color = colors[i];
        // button and color are copied into the action because both loop variables are gone by the
        // time of a tap.
        button->Setup(color->Name(), color->Color(), [this, button, color] { AnswerAsync(button, color).Forget(); });
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(std::vector<const Platform::Component*>{m_spriteButton.Get()});
    setupData.SetRowTitle({});
}

Platform::Task<> SelectColor1Controller::AnswerAsync(NumberSelectObject2::AnswerButton* button, const CommonSpriteColorMaster* color) {
    // A local of the coroutine, so the block lasts through each wait below and ends on every
    // return path.
    auto block = TapBlocker::Block("SelectColor1.Answer");
    const bool isCorrect = color == m_correct;
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_spriteButton.Get(), isCorrect);
    SeTypeExtensionMethods::Play(isCorrect);
    // The tapped colour's voice plays for right and wrong taps alike. A false result ends the
    // method with neither a miss nor an answer reported.
    Platform::Task<bool> heard = WorkMiss::StandsAfterAsync(this, m_voicePlayer->PlayAsync(*color), {button});
    if (!co_await std::move(heard)) co_return;
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    // Answer comes last, after the voice player's task and the pause for a correct answer.
    co_await m_voicePlayer->Task();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_scene->Answer();
}

}  // namespace MyProject
