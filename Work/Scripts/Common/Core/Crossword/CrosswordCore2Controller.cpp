/*
 * Builds a crossword screen on which one missing character is written by hand. SetupAsync parses
 * the grid, places arrows, picture buttons and one panel per filled cell, then awaits the drawing
 * canvas. The canvas gets the answer, the candidates and a callback to PlayCorrectAsync, which
 * plays the right-answer tweens on the panels and buttons that SetupAsync left in members. Those
 * members are plain pointers and the callback captures this, so the component and its scene
 * objects have to stay alive for as long as the callback can run.
 */
#include "Work/Scripts/Common/Core/Crossword/CrosswordCore2Controller.h"

#include <algorithm>
#include <optional>
#include <utility>
#include "Base/Master/KanaCrosswordMaster/Master/Generated/Scripts/Runtime/KanaCrosswordMasters.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ObjectInstantiateExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Core/Crossword/CrosswordData.h"
#include "Work/Scripts/Common/Core/Crossword/CrosswordScreen.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CrosswordCore2Controller, CrosswordCore2Controller);
PLATFORM_REGISTER_COMPONENT_SCOPED(Crossword2::CharacterPanel, Crossword2CharacterPanel, "Crossword2::CharacterPanel");

// The character is set even when it is hidden; only its node is switched off. That node's active
// state is the one record of hiding, and IsHidden reads it back. Stop ends the blinking but leaves
// the character hidden.
void Crossword2::CharacterPanel::Setup(bool isHide, const std::string& character) {
    m_characterText->SetText(character);
    m_characterText->GetNode()->SetActive(!isHide);
    if (isHide) m_tweenEmptyCharacterPanel->Play();
    else m_tweenEmptyCharacterPanel->Stop();
}

bool Crossword2::CharacterPanel::IsHidden() const { return !m_characterText->GetNode()->ActiveSelf(); }

// Keeps the first occurrence of each string and appends the answer only when it is not there yet.
// Wrong characters あ, い, あ with the answer い give あ, い: an answer that is already listed keeps its
// place.
std::vector<std::string> CrosswordCore2Controller::Candidates(const std::vector<std::string>& incorrectCharacters, const std::string& correctCharacter) {
    std::vector<std::string> candidates;
    for (const std::string& character : incorrectCharacters)
        if (std::find(candidates.begin(), candidates.end(), character) == candidates.end()) candidates.push_back(character);
    if (std::find(candidates.begin(), candidates.end(), correctCharacter) == candidates.end()) candidates.push_back(correctCharacter);
    return candidates;
}

Platform::Task<> CrosswordCore2Controller::SetupAsync(const WorkMixPatternSetupData& setupData, int emptyIndex, std::string textTable, int layoutPositionId,
                                                      std::vector<std::string> incorrectCharacters, bool isKatakana, bool isKanji,
                                                      std::vector<std::string> names, std::vector<std::shared_ptr<Platform::Sprite>> sprites,
                                                      std::vector<std::string> voiceFileNames, OnPlayVoice onPlayVoice) {
    m_workVoicePlayer = WorkVoicePlayer::Create(this, setupData.WorkMixScene());
    m_onPlayVoice = std::move(onPlayVoice);
    std::optional<WorkCrosswordLayoutPositionMaster> layout;
    // The row is copied into layout because the table handle lives only inside this block. An
    // empty table name or an id without a row leaves layout unset, and the placing further down is
    // skipped.
    if (!m_layoutPositionMasterTable.empty()) {
        const auto table = WorkCrosswordLayoutPositionMaster::LoadTableObject(m_layoutPositionMasterTable);
        const auto found = std::find_if(table->begin(), table->end(), [layoutPositionId](const auto& row) { return row.Id() == layoutPositionId; });
        if (found != table->end()) layout = *found;
    }
    const CrosswordData data(emptyIndex, textTable, isKatakana);
    // Read from the parsed grid, so it already has the katakana form when isKatakana is set. The
    // answer text, the canvas and the voice callback all use this form.
    m_correctCharacter = data.CorrectCharacter();
    const std::vector<glm::vec2> positions =
        CrosswordScreen::PlaceGrid(data, m_layoutSpacing, CrosswordScreen::Raw(m_arrows), m_arrowPositionOffset, m_arrowScaleOffset);

    // Hidden until the right writing pops it in.
    m_tweenScaleOneShot2->GetNode()->SetLocalScale(glm::vec3(0.0f, 0.0f, 1.0f));
    m_correctText->SetText(m_correctCharacter);
    // Puts the answer over the empty cell. The range check comes first because the index
    // subscripts positions.
    if (emptyIndex >= 0 && emptyIndex < data.Count()) m_correctText->GetNode()->SetLocalPosition(glm::vec3(positions[static_cast<size_t>(emptyIndex)], 0.0f));

    m_buttons = CrosswordScreen::Raw(m_spriteButtons);
    CrosswordScreen::SetupPictures(m_buttons, names, sprites, voiceFileNames, m_workVoicePlayer);
    // The panel parent and the first two buttons move together or not at all. The parent keeps its
    // own z.
    if (layout && m_buttons.size() >= 2) {
        m_characterPanelParent->SetLocalPosition(glm::vec3(layout->PanelX(), layout->PanelY(), m_characterPanelParent->LocalPosition().z));
        m_buttons[0]->SetLocalPosition(layout->X1(), layout->Y1());
        m_buttons[1]->SetLocalPosition(layout->X2(), layout->Y2());
    }

    for (size_t i = 0; i < data.Texts().size(); ++i) {
        const std::string& cell = data.Texts()[i];
        // Holes get no panel, so an index into m_panels is not a cell index: for the cells あ,
        // hole, い the panel of い is m_panels[1] but stands at positions[2]. When the empty index
        // falls on a hole or outside the grid, m_emptyPanel stays null.
        if (CrosswordData::IsHole(cell)) continue;
        Crossword2::CharacterPanel* panel = Sorvel::ObjectInstantiateExtensionMethods::InstantiateFromSceneObject(m_characterPanelSource.Get());
        panel->SetLocalPosition(positions[i]);
        const bool isEmpty = static_cast<int>(i) == emptyIndex;
        panel->Setup(isEmpty, cell);
        if (isEmpty) m_emptyPanel = panel;
        m_panels.push_back(panel);
    }

    std::vector<std::string> candidates = Candidates(incorrectCharacters, m_correctCharacter);
    // Built in a statement of its own: temporaries in an awaited call are destroyed twice by this compiler.
    Platform::Task<> canvas = m_drawCharacterComponent->SetupAsync(setupData, m_correctCharacter, std::move(candidates),
                                                                   [this] { return PlayCorrectAsync(); }, isKanji, false);
    co_await canvas;
}

Platform::Task<> CrosswordCore2Controller::PlayCorrectAsync() {
    // Null when no panel was made for the empty index. The blinking is stopped before the correct
    // tweens start.
    if (m_emptyPanel) m_emptyPanel->Stop();
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(m_panels);
    TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(m_tweenScaleOneShot2.Get());
    CrosswordScreen::PlayPicturesCorrect(m_buttons);
    if (m_onPlayVoice) m_onPlayVoice(m_correctCharacter);
    // The tweens and the voice are only started above; this delay is what keeps an awaiting caller
    // from going on at once.
    co_await WorkMixConst::DelayCorrectSeconds(this);
}

}  // namespace MyProject
