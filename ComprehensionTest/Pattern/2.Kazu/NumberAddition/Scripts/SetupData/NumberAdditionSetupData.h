#pragma once
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>
#include "Base/Master/ArithmeticMaster/Master/Generated/Scripts/Runtime/IWorkNumberFormulaMaster.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSprite.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberAddition/Master/Generated/ComprehensionTestNumberAddition1Master.h"
#include "Platform/Core/Color.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
class Sprite;
}  // namespace Platform

namespace MyProject::NumberAdditionTest {

// The picture a question counts with: a common picture, or the tens and ones pair of the up-to-hundred
// table (SpritePath is then the tens picture).
struct SpriteMaster final : public ILoadableSprite {
    SpriteMaster(std::string name, std::string spritePath, std::string voiceFileName, Platform::Color color, std::string tenSpritePath,
                 std::string oneSpritePath)
        : Name(std::move(name)),
          Path(std::move(spritePath)),
          VoiceFileName(std::move(voiceFileName)),
          Color(color),
          TenSpritePath(std::move(tenSpritePath)),
          OneSpritePath(std::move(oneSpritePath)) {}
    const std::string& SpritePath() const override { return Path; }
    // Both loads started together; (tens, ones) once both are done.
    Platform::Task<std::pair<std::shared_ptr<Platform::Sprite>, std::shared_ptr<Platform::Sprite>>> LoadTenSpriteAndOneSpriteAsync(
        const Platform::Component* owner) const;

    std::string Name;
    std::string Path;
    std::string VoiceFileName;
    Platform::Color Color;
    std::string TenSpritePath;
    std::string OneSpritePath;
};

// One question. The rows are the tables' own, which live for the run of the app.
struct SetupData1 {
    SetupData1(int correctIndex, std::vector<int> choiceNumbers, const IWorkNumberAdditionSubtractPatternMaster* formulaMaster, SpriteMaster spriteMaster,
               int roundNumber, const ComprehensionTestNumberAddition1Master* master)
        : m_correctIndex(correctIndex),
          m_correctNumber(choiceNumbers.at(static_cast<size_t>(correctIndex))),
          m_choiceNumbers(std::move(choiceNumbers)),
          m_formulaMaster(formulaMaster),
          m_spriteMaster(std::move(spriteMaster)),
          m_roundNumber(roundNumber),
          m_master(master) {}
    auto Deconstruct() const {
        return std::tie(m_correctIndex, m_correctNumber, m_choiceNumbers, m_formulaMaster, m_spriteMaster, m_roundNumber, m_master);
    }
    // The number a result's index stands for (the entered number minus one on a keypad level); none for
    // an index of no choice, as a writing that was no candidate.
    std::optional<int> AnsweredNumber(int choiceIndex) const;

    int m_correctIndex = 0;
    int m_correctNumber = 0;
    std::vector<int> m_choiceNumbers;
    const IWorkNumberAdditionSubtractPatternMaster* m_formulaMaster = nullptr;
    SpriteMaster m_spriteMaster;
    int m_roundNumber = 1;
    const ComprehensionTestNumberAddition1Master* m_master = nullptr;
};

}  // namespace MyProject::NumberAdditionTest
