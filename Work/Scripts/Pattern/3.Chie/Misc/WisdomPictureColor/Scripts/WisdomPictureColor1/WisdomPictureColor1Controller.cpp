/*
 * Runs a colouring task from its table rows to its answer. Setup picks one of the task's patterns,
 * builds the eraser and pen buttons, loads the drawing with its cells, and only then creates the
 * painter and connects the touch input. From there a touch goes through m_input, which turns it
 * into cells, to Paint, which hands the cell and the selected colour to the painter. Colour k
 * belongs to pen button k - 1, with 0 the eraser. When the painter reports the threshold the
 * finish group appears, and its button runs FinishAsync.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomPictureColor/Scripts/WisdomPictureColor1/WisdomPictureColor1Controller.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/System/AssetLoader/AssetLoader.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Work/Scripts/Common/Common/Utils/SpritePath.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkArea.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Input/SingleTouchEvent.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/CameraExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Camera.h"
#include "Platform/Resources/TextAsset.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Tween/AnswerButtonAnimation/AnswerButtonAnimation.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject::WisdomPictureColor1 {

PLATFORM_REGISTER_COMPONENT(WisdomPictureColor1Controller, WisdomPictureColor1Controller);

namespace {

std::vector<Platform::Color> Slots(const PictureColorPatternMaster& pattern) { return {pattern.Color1(), pattern.Color2(), pattern.Color3(), pattern.Color4()}; }

// The cells and the drawing are found by the same catalogue id, so the two belong together: id 12
// gives TextAsset/picture_color_1/id12.json and Sprites/picture_color_1/id12.png.
std::string CellFilePath(const std::string& commonSpriteId) { return "TextAsset/picture_color_1/id" + commonSpriteId + ".json"; }
std::string DrawingPath(const std::string& commonSpriteId) { return "Sprites/picture_color_1/id" + commonSpriteId + ".png"; }

}  // namespace

// Stops at the first bad row. Setup dereferences its pattern and picture lookups without a test
// and relies on these checks for that.
void WisdomPictureColor1Controller::CheckRows(const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tasksName,
                                              const MasterTableObject<PictureColorPatternMaster>& patterns, const std::string& patternsName) {
    for (const WorkTaskPatternMaster& task : tasks) {
        const std::string where = tasksName + ": task " + std::to_string(task.TaskId()) + ": ";
        if (task.PatternIds().empty()) throw MasterDataException(where + "no patterns");
        for (int id : task.PatternIds()) {
            const PictureColorPatternMaster* pattern = IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns, id);
            const std::string named = where + patternsName + " pattern " + std::to_string(id) + ": ";
            if (!pattern) throw MasterDataException(named + "no row");
            if (!CommonSpriteMasterTable::FindByCommonSpriteId(pattern->CommonSpriteId()))
                throw MasterDataException(named + "no catalogue picture " + pattern->CommonSpriteId());
            // PenColors puts the eraser's colour first, so a list of one means no pen: slots red,
            // white, blue, white give three entries and pass, four white slots give one and throw.
            if (PenColors(Slots(*pattern)).size() < 2) throw MasterDataException(named + "every pen slot is white");
        }
    }
}

Platform::Task<> WisdomPictureColor1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_workMixScene = setupData.WorkMixScene();
    WorkRowTables& tables = setupData.Tables();
    const auto& patterns = tables.Get<PictureColorPatternMaster>("patterns");
    const std::string patternsName = setupData.Row().TablePath("patterns");
    // CheckRows goes in as the table check. A row it accepts has a non-empty id list for the
    // random pick, and a pattern and picture that exist for the two dereferences below.
    const WorkTaskPatternMaster& task = KanaTaskTable::FindTaskRow<WorkTaskPatternMaster>(
        setupData, [&](const MasterTableObject<WorkTaskPatternMaster>& table, const std::string& name) { CheckRows(table, name, patterns, patternsName); });
    const int patternId = Sorvel::EnumerableExtensionMethods::ElementAtRandom(task.PatternIds());
    const PictureColorPatternMaster& pattern = *IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns, patternId);
    const CommonSpriteMaster& picture = *CommonSpriteMasterTable::FindByCommonSpriteId(pattern.CommonSpriteId());

    // The eraser at the top of the column, then one pen a colour.
    m_colors = PenColors(Slots(pattern));
    const std::vector<glm::vec2> positions = LayoutPositionCalculator::GetPositions(static_cast<int>(m_colors.size()), 1, m_layoutSpacing);
    if (EraseButton* eraser = m_eraseButton.Get()) {
        eraser->GetNode()->SetLocalPosition({positions[0], 0.0f});
        eraser->Setup(m_selectedColorIndex == 0, [this] { Select(0); });
    }
    if (PenButton* source = m_penButtonSource.Get()) {
        // Starts at 1 because entry 0 is the eraser. With m_selectedColorIndex at its first value,
        // 1, the first pen is the one set up as selected.
        for (size_t k = 1; k < m_colors.size(); ++k) {
            PenButton* pen = Platform::Instantiate(source, source->GetNode()->Parent());
            pen->GetNode()->SetActive(true);
            pen->GetNode()->SetLocalPosition({positions[k], 0.0f});
            // The click handler keeps its own copy of the index, since k is gone by the time a
            // button is pressed.
            const int index = static_cast<int>(k);
            pen->Setup(m_selectedColorIndex == index, m_colors[k], [this, index] { Select(index); });
            m_penButtons.push_back(pen);
        }
    }

    // The drawing and its cells load together.
    auto sprite = SpritePath(DrawingPath(pattern.CommonSpriteId())).LoadSpriteAsync(this);
    auto cellHandle = AssetLoader::LoadFromAssetBundleAsync<Platform::TextAsset>(this, CellFilePath(pattern.CommonSpriteId()), true);
    auto cellLoad = cellHandle->Task();
    const std::shared_ptr<Platform::Sprite> drawing = co_await sprite;
    const std::shared_ptr<Platform::TextAsset> cellFile = co_await cellLoad;
    const JsonPictureColorCorrectData cells = JsonPictureColorCorrectData::FromFile(cellFile->bytes(), CellFilePath(pattern.CommonSpriteId()));
    // The cells are now in a vector of their own, so the file's handle can be given up.
    cellHandle->Dispose();
    // The painter must exist before the input is connected: both callbacks below dereference
    // m_painter. Until this line IsClear is false, the threshold 0 and CorrectPositions empty.
    m_painter.emplace(WisdomPictureColor1::CorrectPositions(cells), m_clearRate, m_penSize, m_lerpNum);

    m_input.Setup({m_workMixScene, m_tilemap.Get(), m_lineRendererParent.Get(), m_dragTutorial.Get()},
                  [this](glm::ivec3 cell) { Paint(cell); }, [this] { m_painter->EndStroke(); });
    // The area is passed as a function and not as a value, because the renderer gets its drawing
    // only further down.
    m_input.Subscribe(m_singleTouchEvent.Get(), [this] { return TileCells::TileStrokeInput::WorldRect(m_spriteRenderer.Get()); });
    if (Platform::Node* parent = m_positionParent.Get()) {
        glm::vec3 p = parent->LocalPosition();
        parent->SetLocalPosition({p.x, pattern.OffsetY(), p.z});
    }
    // Hidden until Paint reaches the threshold, so the child can't finish before enough is
    // coloured.
    if (auto* finish = m_tweenScaleOneShot2.Get()) finish->GetNode()->SetActive(false);
    if (ButtonEvent* clear = m_clearButton.Get()) clear->SetOnClick([this] { FinishAsync().Forget(); });

    if (auto* renderer = m_spriteRenderer.Get()) renderer->SetSprite(drawing);
    if (auto* name = m_nameText.Get()) name->SetText(picture.Name());
    setupData.SetRowTitle({{"name", picture.Name(), picture.VoiceFileName()}});
    if (DragTutorial* hint = m_dragTutorial.Get()) hint->Setup(task.TaskId() == 1, m_dragTutorialStartNode.Get(), m_dragTutorialEndNode.Get());
}

// Returns a reference, so before the painter exists it needs an object that outlives the call: the
// static empty set.
const CellSet& WisdomPictureColor1Controller::CorrectPositions() const {
    static const CellSet none;
    return m_painter ? m_painter->CorrectPositions() : none;
}

// Takes 0 to the number of pens; index 2 selects m_penButtons[1] and paints with m_colors[2]. A
// press on the selected button returns at once, so its checkmark does not play again.
void WisdomPictureColor1Controller::Select(int index) {
    if (index == m_selectedColorIndex) return;
    m_selectedColorIndex = index;
    if (EraseButton* eraser = m_eraseButton.Get())
        if (auto* check = eraser->Checkmark()) check->SetActive(false);
    for (PenButton* pen : m_penButtons)
        if (auto* check = pen->Checkmark()) check->SetActive(false);
    // The casts give both branches one type, which the conditional needs. The eraser can be
    // missing, hence the test before the mark is played.
    const Platform::Component* chosen = index == 0 ? static_cast<const Platform::Component*>(m_eraseButton.Get())
                                                   : static_cast<const Platform::Component*>(m_penButtons[static_cast<size_t>(index - 1)]);
    if (chosen) TweenCheckmarkExtensionMethods::PlayCheckmarkIn(chosen);
}

void WisdomPictureColor1Controller::OnStarted(glm::vec2 screenPoint) { m_input.OnStarted(screenPoint); }
void WisdomPictureColor1Controller::Draw(glm::vec2 screenPoint) { m_input.Draw(screenPoint); }
void WisdomPictureColor1Controller::EndDraw() { m_input.EndDraw(); }
void WisdomPictureColor1Controller::LateUpdate() { m_input.LateUpdate(); }

// m_input calls this for the cells of a stroke. The painter returns true one time at most, so the
// sound and the pop-in of the finish group happen once, and colouring goes on afterwards without
// them.
void WisdomPictureColor1Controller::Paint(glm::ivec3 cell) {
    if (!m_painter->Paint(*m_tilemap.Get(), cell, m_tile.Shared(), m_colors[static_cast<size_t>(m_selectedColorIndex)])) return;
    SeTypeExtensionMethods::Play(AudioSeam::SeType::FRUIT_APPEAR);
    if (auto* finish = m_tweenScaleOneShot2.Get()) {
        finish->GetNode()->SetActive(true);
        finish->PlayTween();
    }
}

// Runs on the finish button. block is a local of the coroutine, so it is held through the delay
// and the scene's Answer, not only until the first co_await.
Platform::Task<> WisdomPictureColor1Controller::FinishAsync() {
    auto block = TapBlocker::Block("WisdomPictureColor1.Finish");
    SeTypeExtensionMethods::Play(true);
    if (auto* hop = m_tweenSpriteCorrect.Get()) hop->Play();
    if (auto* animation = m_clearButtonAnimation.Get()) animation->SetIsCorrect(true);
    if (auto* face = m_clearButtonSpriteRenderer.Get()) face->SetColor(Platform::Color::White());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_workMixScene->Answer();
}

}  // namespace MyProject::WisdomPictureColor1
