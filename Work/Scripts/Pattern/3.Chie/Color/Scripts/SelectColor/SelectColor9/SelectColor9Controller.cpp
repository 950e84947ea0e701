/*
 * Sets up a round in which a sample picture shows the asked colour and the child looks for
 * pictures of that colour in a grid. SetupAsync draws the round from the task's row, then picks a
 * sample from the pictures of the asked colour that the grid does not use. Only after the layout
 * and sprites have loaded are the buttons created and the sample wired up. The shared find-colour
 * helpers then get pointers to the members filled on the way, so the order of these steps matters.
 */
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/SelectColor/SelectColor9/SelectColor9Controller.h"

#include <algorithm>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMaster.h"
#include "Base/Master/ThinkingColorMaster/Master/Generated/Scripts/Runtime/WorkSelectColor6Master.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/SelectColor/Common/FindColorPictures.h"

namespace MyProject::SelectColor9 {

PLATFORM_REGISTER_COMPONENT(SelectColor9Controller, SelectColor9Controller);

// One more picture of the asked colour than the choices hold: the sample.
SelectColor::RowNeeds SelectColor9Controller::Needs() const {
    // The excluded layout names must be the same as those given to LoadAsync below, or the table
    // would be checked against other layouts than the ones in use.
    return SelectColor::FindColorNeeds(m_maxColumn, m_maxRow, MyProjectConst::ExcludeNames(), 1);
}

Platform::Task<> SelectColor9Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    m_table = SelectColor::LoadTable(m_masterTable, Needs());
    const WorkSelectColor6Master& row = SelectColor::FindRow(*m_table, m_masterTable, setupData.TaskId());
    const SelectColor::FindColorDraw draw = SelectColor::DrawFindColor(row);
    m_correctIndices = CorrectIndices::Create(draw.colors, draw.asked);

    // Candidates have the asked colour and are not among the drawn pictures. With 5 pictures of
    // the colour and 3 of them drawn, 2 remain. The search compares addresses, so it relies on
    // draw.pictures pointing at the rows of this same table.
    std::vector<const ColorSpriteMaster*> samples;
    for (const ColorSpriteMaster& picture : ColorSpriteMasterTable::All())
        if (picture.ColorType() == draw.asked && std::find(draw.pictures.begin(), draw.pictures.end(), &picture) == draw.pictures.end())
            samples.push_back(&picture);
    // Reached when the grid already uses up the colour's pictures. Throwing here comes before the
    // random pick, which needs an element, and before a sprite is loaded or a button made.
    if (samples.empty()) throw Platform::InvalidOperationException(m_masterTable + " task " + std::to_string(setupData.TaskId()) + ": no picture left for the sample");
    const ColorSpriteMaster* sample = Sorvel::EnumerableExtensionMethods::ElementAtRandom(samples);
    // The sample was filtered by colour type, so its colour row stands for the asked colour and no
    // separate lookup is needed.
    const CommonSpriteColorMaster* sampleColor = sample->GetCommonSpriteColorMaster();

    // Both sprite tasks are taken before the first co_await and awaited after the layout, so the
    // loads can overlap.
    Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> picturesLoad = SelectColor::LoadColorPicturesAsync(this, draw.pictures);
    Platform::Task<std::shared_ptr<Platform::Sprite>> sampleLoad = ILoadableSpriteExtensionMethods::LoadSpriteAsync(*sample, this);
    const CommonLayoutMaster* layout = co_await CommonLayoutLoaderStatic::LoadAsync(static_cast<int>(draw.colors.size()),
                                                                                   ColumnRowData(m_maxColumn, m_maxRow), MyProjectConst::ExcludeNames());
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await picturesLoad;
    const std::shared_ptr<Platform::Sprite> sampleSprite = co_await sampleLoad;

    // One button for each drawn colour, at the positions of the layout loaded for that same count.
    m_buttons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), static_cast<int>(draw.colors.size()),
                                                                          layout->GetLocalPositions(m_layoutSpacing));
    // A plain pointer for the handler to capture and for the tap bundle below, which both refer to
    // the same scene button.
    SpriteButton* sampleButton = m_spriteButtonSample.Get();
    // A tap on the sample is not an answer: it plays the text tween and speaks the colour without
    // consulting m_correctIndices. The handler reaches m_buttons through this, so it sees the list
    // as it is at the time of the tap.
    m_spriteButtonSample->Setup(sampleColor->Name(), sampleSprite, sampleColor->Color(), [this, sampleButton, sampleColor] {
        TweenTextInOutExtensionMethods::PlayTweenTextInOut(sampleButton, m_buttons);
        // The handler is not a coroutine, so the voice task is let go instead of awaited.
        m_voicePlayer->PlayAsync(*sampleColor).Forget();
    });
    // The bundle stores addresses of members, so m_correctIndices must hold a value by now.
    const SelectColor::FindColorTap tap{this, m_scene, m_voicePlayer, &m_buttons, sampleButton, &*m_correctIndices, m_tweenSpriteCorrect.Get()};
    SelectColor::SetUpFindColorChoices(tap, draw, sprites);
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_buttons);

    // A count of 1 selects the sentence without the word for all; 2 or more select the one with
    // it. Neither names the colour, which the child has to read from the sample.
    const bool many = draw.correctCount > 1;
    setupData.SetTitleText(many ? "みほんと  <style=em>おなじいろ</style>の  ものを  <style=em>すべて</style>  えらんでね"
                                : "みほんと  <style=em>おなじいろ</style>の  ものを  えらんでね",
                           many ? "work_header_2/981_work_header_2.ogg" : "work_header_2/982_work_header_2.ogg");
}

}  // namespace MyProject::SelectColor9
