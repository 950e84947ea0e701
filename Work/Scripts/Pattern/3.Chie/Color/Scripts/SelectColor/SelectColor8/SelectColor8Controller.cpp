/*
 * Sets up a round in which a swatch and a caption name one colour and the child looks for it in a
 * grid of pictures. SetupAsync takes the task's row from the table, draws the round from it, loads
 * the layout and the pictures, and then creates the buttons. The shared find-colour helpers
 * receive a bundle of pointers to this component's members and wire up the choices. Those members
 * must therefore be filled before the bundle is built.
 */
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/SelectColor/SelectColor8/SelectColor8Controller.h"

#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMasterTable.h"
#include "Base/Master/ThinkingColorMaster/Master/Generated/Scripts/Runtime/WorkSelectColor6Master.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/SelectColor/Common/FindColorPictures.h"

namespace MyProject::SelectColor8 {

PLATFORM_REGISTER_COMPONENT(SelectColor8Controller, SelectColor8Controller);

// No layout names are excluded and no spare picture is asked for, since the swatch takes the place
// of a sample. The empty list has to agree with the LoadAsync call in SetupAsync, which passes no
// excludes either.
SelectColor::RowNeeds SelectColor8Controller::Needs() const { return SelectColor::FindColorNeeds(m_maxColumn, m_maxRow, {}, 0); }

Platform::Task<> SelectColor8Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    m_table = SelectColor::LoadTable(m_masterTable, Needs());
    const WorkSelectColor6Master& row = SelectColor::FindRow(*m_table, m_masterTable, setupData.TaskId());
    const SelectColor::FindColorDraw draw = SelectColor::DrawFindColor(row);
    // Built from the drawn colours in their order, so buttons and sprites have to keep that same
    // order for an index to mean the same choice.
    m_correctIndices = CorrectIndices::Create(draw.colors, draw.asked);
    const CommonSpriteColorMaster* askedRow = CommonSpriteColorMasterTable::FindByColorType(draw.asked);

    // The task is taken here but awaited after the layout, which leaves room for the two loads to
    // overlap.
    Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> picturesLoad = SelectColor::LoadColorPicturesAsync(this, draw.pictures);
    const CommonLayoutMaster* layout =
        co_await CommonLayoutLoaderStatic::LoadAsync(static_cast<int>(draw.colors.size()), ColumnRowData(m_maxColumn, m_maxRow));
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await picturesLoad;

    // The count must equal the one the layout was loaded for, so that there is a position for each
    // button.
    m_buttons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), static_cast<int>(draw.colors.size()),
                                                                          layout->GetLocalPositions(m_layoutSpacing));
    // The two null entries are the sample button and the correct-answer tween, which this screen
    // does not have. Dereferencing the optional relies on m_correctIndices having been set above.
    const SelectColor::FindColorTap tap{this, m_scene, m_voicePlayer, &m_buttons, nullptr, &*m_correctIndices, nullptr};
    SelectColor::SetUpFindColorChoices(tap, draw, sprites);
    m_colorSpriteRenderer->SetColor(askedRow->Color());
    m_colorText->SetText(askedRow->Name() + "の  ものは  どれかな");
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_buttons);

    // The title uses the strong shade for the name, while the swatch uses the normal one and the
    // caption stays untagged.
    const std::string name = ColorTagExtensionMethods::WithColorTag(askedRow->Name(), askedRow->StrongColor());
    // One correct picture gives the plain sentence; two or more give the one that asks for all of
    // them, with its own voice.
    const bool many = draw.correctCount > 1;
    // The voice files follow the order of the text: the colour's name first, then the rest of the
    // sentence.
    setupData.SetTitleText(name + (many ? "の  ものを  <style=em>すべて</style>  えらんでね" : "の  ものを  えらんでね"),
                           std::vector<std::string>{askedRow->VoiceFileName(), many ? "work_header_2/979_work_header_2.ogg" : "work_header_2/980_work_header_2.ogg"});
}

}  // namespace MyProject::SelectColor8
