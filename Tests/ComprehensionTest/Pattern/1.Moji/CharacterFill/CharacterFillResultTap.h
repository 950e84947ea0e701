/*
 * Opens the result dialog of one answer on the result screen, as a child's tap would. It finds the
 * scene, takes the cell at the index, notes its name text, waits until taps are let through, taps
 * the cell's button and waits for the dialog to be filled. A step that finds nothing leaves its
 * pointer null, so the caller can tell how far it came.
 */
#pragma once
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestResultCell.h"
#include "Base/Scenes/ComprehensionTest/Scenes/ComprehensionTestResultScene/ComprehensionTestResultScene.h"
#include "ComprehensionTest/Common/ResultDialog/CharacterFillResultDialog1.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/Text.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/LevelPlayer.h"

namespace MyProject::CharacterFillResultTap {

// Both pointers are borrowed from nodes of the result screen and hold only while those nodes
// stand.
struct Opened {
    const Platform::Text* cellName = nullptr;
    CharacterFillResultDialog1* dialog = nullptr;
};

// On the result screen a played level left: taps result cell `index` and waits for its dialog to open.
inline Opened OpenCell(WorkPlayerSupport::LevelPlayer& player, size_t index) {
    Opened opened;
    Platform::Node* sceneNode = Platform::UITestInput::Find("ComprehensionTestResultScene");
    auto* scene = sceneNode ? sceneNode->GetComponent<ComprehensionTestResultScene>() : nullptr;
    // Index 0 is the first cell, so a list of one cell refuses index 1.
    if (!scene || scene->Cells().size() <= index) return opened;
    // The list holds the cells by another type; the cast reaches the component and through it the
    // node to search and tap.
    auto* cell = dynamic_cast<Platform::Component*>(scene->Cells()[index]);
    if (!cell) return opened;
    if (Platform::Node* name = cell->GetNode()->Find("Name")) opened.cellName = name->GetComponent<Platform::Text>();
    // The screen takes taps once its cells have come in.
    player.Player().WaitUntil([] { return !TapBlocker::IsBlock(); }, 200000, "the result screen to take taps");
    player.Player().Step(30);
    Platform::UITestInput::Tap(cell->GetNode()->Find("Button"));
    // Looks the dialog up afresh on each try. Its node can stand before its texts do, so it counts
    // as open only once it has name texts.
    player.Player().WaitUntil(
        [&] {
            Platform::Node* node = Platform::UITestInput::Find("CharacterFillResultDialog1");
            opened.dialog = node ? node->GetComponent<CharacterFillResultDialog1>() : nullptr;
            return opened.dialog && !opened.dialog->NameTexts().empty();
        },
        200000, "the result dialog");
    player.Player().Step(30);
    return opened;
}

}  // namespace MyProject::CharacterFillResultTap
