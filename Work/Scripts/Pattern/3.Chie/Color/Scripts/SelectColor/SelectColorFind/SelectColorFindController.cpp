/*
 * Sets up a find-the-colour round whose row chooses between two ways of asking: a captioned swatch
 * or a sample picture. SetupAsync checks the task table, draws the round and switches on the
 * matching scene part. It then loads the sprites and layout before it creates the grid of buttons.
 * In sample mode an extra picture is picked, loaded and made tappable; in swatch mode these steps
 * are skipped and their pointers stay null. Both modes end in the same shared helpers and in a
 * title taken from the row.
 */
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/SelectColor/SelectColorFind/SelectColorFindController.h"

#include <algorithm>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMasterTable.h"
#include "Base/Master/ThinkingColorMaster/Master/Generated/Scripts/Runtime/WorkSelectColor6Master.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Master/CommonLayoutMaster/ColumnRowData.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"
#include "Work/Scripts/Pattern/3.Chie/Color/Scripts/SelectColor/Common/FindColorPictures.h"

namespace MyProject::SelectColorFind {

PLATFORM_REGISTER_COMPONENT(SelectColorFindController, SelectColorFindController);

namespace {

// The sample stands left of the grid: the layouts that reach under it are left out.
std::vector<std::string> LayoutExcludes(bool sample) { return sample ? MyProjectConst::ExcludeNames() : std::vector<std::string>{}; }

}  // namespace

// With a sample, one more picture of the asked colour than the choices hold.
SelectColor::RowNeeds SelectColorFindController::Needs(const WorkRow& row) const {
    // The same flag drives SetupAsync, so the table is checked for the mode that will be shown:
    // one spare picture with a sample, none with a swatch.
    const bool sample = row.Bool("sample");
    return SelectColor::FindColorNeeds(m_maxColumn, m_maxRow, LayoutExcludes(sample), sample ? 1 : 0);
}

Platform::Task<> SelectColorFindController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkRow& workRow = setupData.Row();
    const bool sample = workRow.Bool("sample");
    // The path only serves error messages here; the rows themselves come from setupData.Tables()
    // under the same "tasks" key.
    const std::string& tableName = workRow.TablePath("tasks");
    m_scene = setupData.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const auto& table = setupData.Tables().Get<WorkSelectColor6Master>("tasks");
    // Checked before the row is looked up and drawn, so an unsuitable table is reported before the
    // scene is changed.
    SelectColor::CheckTable(table, tableName, Needs(workRow));
    const WorkSelectColor6Master& row = SelectColor::FindRow(table, tableName, setupData.TaskId());
    const SelectColor::FindColorDraw draw = SelectColor::DrawFindColor(row);
    m_correctIndices = CorrectIndices::Create(draw.colors, draw.asked);
    const CommonSpriteColorMaster* askedRow = CommonSpriteColorMasterTable::FindByColorType(draw.asked);
    // The two calls take opposite values, so exactly one of swatch and sample is switched on,
    // whatever state the scene was stored in.
    m_color->SetActive(!sample);
    m_spriteButtonSample->GetNode()->SetActive(sample);

    // Stays null in swatch mode; the later steps test this pointer to tell whether there is a
    // sample to load and set up.
    const ColorSpriteMaster* samplePicture = nullptr;
    if (sample) {
        std::vector<const ColorSpriteMaster*> samples;
        // Keeps pictures of the asked colour that are not on the grid, so the sample does not
        // repeat a choice. With 4 such pictures and 3 drawn, 1 candidate is left. Pictures are
        // compared by address, not by content.
        for (const ColorSpriteMaster& picture : ColorSpriteMasterTable::All())
            if (picture.ColorType() == draw.asked && std::find(draw.pictures.begin(), draw.pictures.end(), &picture) == draw.pictures.end())
                samples.push_back(&picture);
        // An empty list would leave the random pick without an element, so the task is named in an
        // error instead.
        if (samples.empty()) throw Platform::InvalidOperationException(tableName + " task " + std::to_string(setupData.TaskId()) + ": no picture left for the sample");
        samplePicture = Sorvel::EnumerableExtensionMethods::ElementAtRandom(samples);
    }

    Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> picturesLoad = SelectColor::LoadColorPicturesAsync(this, draw.pictures);
    // Optional because swatch mode has no second load; an empty value means there is nothing to
    // await below.
    std::optional<Platform::Task<std::shared_ptr<Platform::Sprite>>> sampleLoad;
    if (samplePicture) sampleLoad.emplace(ILoadableSpriteExtensionMethods::LoadSpriteAsync(*samplePicture, this));
    // The excludes must match those in Needs, since the table was checked against that set of
    // layouts.
    const CommonLayoutMaster* layout = co_await CommonLayoutLoaderStatic::LoadAsync(static_cast<int>(draw.colors.size()),
                                                                                   ColumnRowData(m_maxColumn, m_maxRow), LayoutExcludes(sample));
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await picturesLoad;
    std::shared_ptr<Platform::Sprite> sampleSprite;
    if (sampleLoad) sampleSprite = co_await *sampleLoad;

    // Spacing comes from the row, with columns and rows set separately, so screens sharing this
    // component can differ in layout.
    const glm::vec2 spacing(workRow.Float("column_spacing"), workRow.Float("row_spacing"));
    m_buttons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), static_cast<int>(draw.colors.size()),
                                                                          layout->GetLocalPositions(spacing));
    // Left null in swatch mode, which tells the shared helpers that there is no sample button.
    SpriteButton* sampleButton = nullptr;
    if (samplePicture) {
        const CommonSpriteColorMaster* sampleColor = samplePicture->GetCommonSpriteColorMaster();
        sampleButton = m_spriteButtonSample.Get();
        // Tapping the sample plays its text tween and speaks the colour; it does not count as an
        // answer. The handler reads m_buttons at the time of the tap.
        m_spriteButtonSample->Setup(sampleColor->Name(), sampleSprite, sampleColor->Color(), [this, sampleButton, sampleColor] {
            TweenTextInOutExtensionMethods::PlayTweenTextInOut(sampleButton, m_buttons);
            m_voicePlayer->PlayAsync(*sampleColor).Forget();
        });
    } else {
        m_colorSpriteRenderer->SetColor(askedRow->Color());
        // Only the text of the formatted caption is used, so the colour is passed with an empty
        // voice and without a colour tag.
        m_colorText->SetText(WorkRowTitleFormat::Format({workRow.String("caption"), {}}, {{"color", askedRow->Name(), ""}}).text);
    }
    // The bundle holds pointers to members, so the buttons and the correct indices have to be in
    // place first. The tween is passed only with a sample.
    const SelectColor::FindColorTap tap{this, m_scene, m_voicePlayer, &m_buttons, sampleButton, &*m_correctIndices,
                                        sample ? m_tweenSpriteCorrect.Get() : nullptr};
    SelectColor::SetUpFindColorChoices(tap, draw, sprites);
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_buttons);

    const std::string name = ColorTagExtensionMethods::WithColorTag(askedRow->Name(), askedRow->StrongColor());
    // The row supplies separate titles for one and for several correct pictures. With correctCount
    // 1 the key is "one"; from 2 on it is "many". The colour's tagged name and voice are passed in
    // both modes.
    setupData.SetRowTitle(draw.correctCount > 1 ? "many" : "one", {{"color", name, askedRow->VoiceFileName()}});
}

}  // namespace MyProject::SelectColorFind
