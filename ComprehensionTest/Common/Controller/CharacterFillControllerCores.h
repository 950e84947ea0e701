#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupData.h"
#include "Base/Scenes/ComprehensionTest/Common/ComprehensionTestWorkPatternSetupReturnData.h"
#include "Base/Scenes/ComprehensionTest/Common/IComprehensionTestWorkScene.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSprite.h"
#include "Base/Scripts/UI/ScreenHelpers/ChoiceButtonComponent.h"
#include "ComprehensionTest/Common/Controller/WriteFillControllerCore1.h"
#include "ComprehensionTest/Common/Controller/WriteFillTexts.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/TextMesh.h"

namespace MyProject {

class CommonSpriteMaster;

// The kana question screens a level hands its question to. Each builds the screen, sets its title, takes
// the child's one answer, plays the feedback and reports to the scene itself; the caller's record T goes
// into every result unchanged, so a review rebuilds the very question.
//   1: a picture and a column of names; tap the name of the picture.
//   2: a row of captioned pictures; tap the one whose caption is written right.
//   3: a picture with its name, one kana a ○, and a column of kana; tap the kana of the ○.
//   4: a row of pictures whose captions each hide a kana; tap the one whose hidden kana the title names.
//   5: a picture with its name, one kana an aqua ○; write it (the write-fill core).
//   6: a picture with its name's characters in a row; tap the asked one (turned about its vertical axis
//      where the level row's "mirror_asked" says so). The tapped character is spoken, right or wrong.
namespace CharacterFillCore {

using ResultMaker = std::function<ComprehensionTestResultPtr(const ComprehensionTestWorkPatternStatus&, bool isCorrect, int choiceIndex)>;

template <class T>
ResultMaker MakeResultMaker(T record) {
    return [record = std::move(record)](const ComprehensionTestWorkPatternStatus& status, bool isCorrect, int choiceIndex) -> ComprehensionTestResultPtr {
        return ChoiceIndexResultDataCreator::Create(status, isCorrect, record, choiceIndex);
    };
}

// What a choice screen keeps for its one question.
struct Question;

// Where a mirrored character stands turned (degrees about the vertical axis).
inline constexpr float kMirroredAngle = 180.0f;

// The level row's title around the asked kana (core 4 sets none of its own): "{word}" the kana, emphasised,
// and among the voices its own voice. A kana without a voice is refused: every family's load check already
// keeps such a kana from being asked, so a title that would leave it unspoken is a fault.
void ShowAskedTitle(const ComprehensionTestWorkPatternSetupData& setupData, const std::string& kana);

// The template's core as the screen a drawer's record is for; InvalidOperationException naming the family
// when it is another.
template <class Core>
Core& CoreAs(Platform::Component* core, const char* family) {
    auto* typed = dynamic_cast<Core*>(core);
    if (!typed) throw Platform::InvalidOperationException(std::string(family) + ": the template's core does not fit its creator");
    return *typed;
}

}  // namespace CharacterFillCore

// A kana family's drawer on its kana-fill levels: draws the level's record (the stored one on a review) and
// hands it to the template's core, refusing a core the record does not fit. CorrectIndex is the asked
// record's right choice, nullopt before one is drawn.
class IKanaFillDrawer {
public:
    virtual ~IKanaFillDrawer() = default;
    virtual Platform::Task<ComprehensionTestWorkPatternSetupReturnData> AskOnAsync(Platform::Component& core, ComprehensionTestWorkPatternSetupData setupData) = 0;
    virtual std::optional<int> CorrectIndex() const = 0;
};

// The question of every kana-fill level of the kana families: its template pairs a core (1 to 5) with a
// family's drawer, which draws the record and hands it over; the core builds the screen and answers.
class KanaFillController final : public Sorvel::CacheableBehaviour, public IComprehensionTestWorkPatternController {
public:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData) override;
    // The template's drawer as the family's type (nullptr for another family's).
    template <class Drawer>
    const Drawer* DrawerAs() const {
        return dynamic_cast<const Drawer*>(m_setupDataCreator.Get());
    }
    std::optional<int> CorrectIndex() const;

private:
    Platform::Ref<Platform::Component> m_core;
    Platform::Ref<Platform::Component> m_setupDataCreator;

public:
    PLATFORM_FIELDS(KanaFillController, m_core, m_setupDataCreator)
};

class CharacterFillControllerCore1 final : public Sorvel::CacheableBehaviour {
public:
    template <class T>
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData, T patternSetupData, int correctIndex,
                                                                           std::vector<std::string> choiceNames, const CommonSpriteMaster& commonSpriteMaster) {
        auto forced = ChoiceIndexResultDataCreator::Create(setupData.Status(), patternSetupData, correctIndex, choiceNames);
        return SetupCoreAsync(std::move(setupData), CharacterFillCore::MakeResultMaker(std::move(patternSetupData)), std::move(forced), correctIndex,
                              std::move(choiceNames), commonSpriteMaster);
    }

private:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupCoreAsync(ComprehensionTestWorkPatternSetupData setupData, CharacterFillCore::ResultMaker makeResult,
                                                                               ComprehensionTestWorkPatternSetupReturnData forced, int correctIndex,
                                                                               std::vector<std::string> choiceNames, const CommonSpriteMaster& commonSpriteMaster);
    Platform::Task<> AnswerAsync(std::shared_ptr<CharacterFillCore::Question> question, int index);

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;

public:
    PLATFORM_FIELDS(CharacterFillControllerCore1, m_spriteRenderer, m_choiceButtonSource)
};

class CharacterFillControllerCore2 final : public Sorvel::CacheableBehaviour {
public:
    template <class T>
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData, T patternSetupData, int correctIndex,
                                                                           std::vector<const CommonSpriteMaster*> choiceCommonSpriteMasters,
                                                                           std::vector<std::string> pairNames) {
        auto forced = ChoiceIndexResultDataCreator::Create(setupData.Status(), patternSetupData, correctIndex, choiceCommonSpriteMasters);
        return SetupCoreAsync(std::move(setupData), CharacterFillCore::MakeResultMaker(std::move(patternSetupData)), std::move(forced), correctIndex,
                              std::move(choiceCommonSpriteMasters), std::move(pairNames));
    }

private:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupCoreAsync(ComprehensionTestWorkPatternSetupData setupData, CharacterFillCore::ResultMaker makeResult,
                                                                               ComprehensionTestWorkPatternSetupReturnData forced, int correctIndex,
                                                                               std::vector<const CommonSpriteMaster*> choices, std::vector<std::string> pairNames);
    Platform::Task<> AnswerAsync(std::shared_ptr<CharacterFillCore::Question> question, int index);

    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    float m_layoutSpacing = 5.5f;

public:
    PLATFORM_FIELDS(CharacterFillControllerCore2, m_choiceButtonSource, m_layoutSpacing)
};

class CharacterFillControllerCore3 final : public Sorvel::CacheableBehaviour {
public:
    template <class T>
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData, T patternSetupData, int correctIndex,
                                                                           const CommonSpriteMaster& commonSpriteMaster, bool isKatakana, int hideIndex,
                                                                           std::vector<std::string> choiceCharacters) {
        auto forced = ChoiceIndexResultDataCreator::Create(setupData.Status(), patternSetupData, correctIndex, choiceCharacters);
        return SetupCoreAsync(std::move(setupData), CharacterFillCore::MakeResultMaker(std::move(patternSetupData)), std::move(forced), correctIndex,
                              commonSpriteMaster, commonSpriteMaster.GetNameCharacters(isKatakana), isKatakana, hideIndex, std::move(choiceCharacters));
    }
    // The same over any picture row and the hiragana it spells (a sentence keeps its space as a character).
    template <class T>
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData, T patternSetupData, int correctIndex,
                                                                           const ILoadableSprite& picture, std::vector<std::string> characters, int hideIndex,
                                                                           std::vector<std::string> choiceCharacters) {
        auto forced = ChoiceIndexResultDataCreator::Create(setupData.Status(), patternSetupData, correctIndex, choiceCharacters);
        return SetupCoreAsync(std::move(setupData), CharacterFillCore::MakeResultMaker(std::move(patternSetupData)), std::move(forced), correctIndex, picture,
                              std::move(characters), false, hideIndex, std::move(choiceCharacters));
    }
    // The shared work texts "character_fill.hiragana_title" and "character_fill.katakana_title".
    static std::string Title(bool isKatakana);
    static std::string TitleVoice(bool isKatakana);

private:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupCoreAsync(ComprehensionTestWorkPatternSetupData setupData, CharacterFillCore::ResultMaker makeResult,
                                                                               ComprehensionTestWorkPatternSetupReturnData forced, int correctIndex,
                                                                               const ILoadableSprite& picture, std::vector<std::string> characters, bool isKatakana,
                                                                               int hideIndex, std::vector<std::string> choiceCharacters);
    Platform::Task<> AnswerAsync(std::shared_ptr<CharacterFillCore::Question> question, int index);

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::TextMesh> m_characterTextSource;
    Platform::Ref<Platform::Node> m_circleText;
    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;

public:
    PLATFORM_FIELDS(CharacterFillControllerCore3, m_spriteRenderer, m_characterTextSource, m_circleText, m_choiceButtonSource)
};

class CharacterFillControllerCore4 final : public Sorvel::CacheableBehaviour {
public:
    // Sets no title: the caller's.
    template <class T>
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData, T patternSetupData, int correctIndex,
                                                                           const CommonSpriteMaster& correctCommonSpriteMaster,
                                                                           std::vector<const CommonSpriteMaster*> choiceCommonSpriteMasters,
                                                                           std::vector<std::string> hideNames, std::vector<int> hideIndexes, bool isKatakana) {
        auto forced = ChoiceIndexResultDataCreator::Create(setupData.Status(), patternSetupData, correctIndex, choiceCommonSpriteMasters);
        return SetupCoreAsync(std::move(setupData), CharacterFillCore::MakeResultMaker(std::move(patternSetupData)), std::move(forced), correctIndex,
                              correctCommonSpriteMaster, std::move(choiceCommonSpriteMasters), std::move(hideNames), std::move(hideIndexes), isKatakana);
    }

private:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupCoreAsync(ComprehensionTestWorkPatternSetupData setupData, CharacterFillCore::ResultMaker makeResult,
                                                                               ComprehensionTestWorkPatternSetupReturnData forced, int correctIndex,
                                                                               const CommonSpriteMaster& correctCommonSpriteMaster,
                                                                               std::vector<const CommonSpriteMaster*> choices, std::vector<std::string> hideNames,
                                                                               std::vector<int> hideIndexes, bool isKatakana);
    Platform::Task<> AnswerAsync(std::shared_ptr<CharacterFillCore::Question> question, int index);

    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    float m_layoutSpacing = 5.5f;

public:
    PLATFORM_FIELDS(CharacterFillControllerCore4, m_choiceButtonSource, m_layoutSpacing)
};

class CharacterFillControllerCore5 final : public Sorvel::CacheableBehaviour {
public:
    template <class T>
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData, T patternSetupData, int correctIndex,
                                                                           const CommonSpriteMaster& commonSpriteMaster, bool isKatakana, int hideIndex,
                                                                           std::vector<std::string> choiceCharacters) {
        return SetupAsync(std::move(setupData), std::move(patternSetupData), correctIndex, commonSpriteMaster, commonSpriteMaster.GetName(isKatakana), hideIndex,
                          std::move(choiceCharacters));
    }
    // The same over any picture row and the text written into (a sentence): the character at hideIndex is
    // the ○ and then the written one.
    template <class T>
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData, T patternSetupData, int correctIndex,
                                                                           const ILoadableSprite& picture, std::string text, int hideIndex,
                                                                           std::vector<std::string> choiceCharacters) {
        if (correctIndex < 0 || correctIndex >= static_cast<int>(choiceCharacters.size())) throw Platform::ArgumentOutOfRangeException("correctIndex");
        const std::string correct = choiceCharacters[static_cast<size_t>(correctIndex)];
        co_await PrepareAsync(setupData, picture, std::move(text), hideIndex, choiceCharacters);
        WriteFillControllerCore1* core = m_coreController.Get();
        if (!core) throw Platform::NullReferenceException("CharacterFillControllerCore5 has no write core");
        co_return co_await core->SetupAsync(std::move(setupData), std::move(patternSetupData), correctIndex, correct, std::move(choiceCharacters), false);
    }

private:
    // Picture, sentence with the aqua ○ and the default title.
    Platform::Task<> PrepareAsync(const ComprehensionTestWorkPatternSetupData& setupData, const ILoadableSprite& picture, std::string text, int hideIndex,
                                  const std::vector<std::string>& choiceCharacters);

    Platform::Ref<WriteFillControllerCore1> m_coreController;
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<WriteSentenceText> m_writeSentenceText;

public:
    PLATFORM_FIELDS(CharacterFillControllerCore5, m_coreController, m_spriteRenderer, m_writeSentenceText)
};

class CharacterFillControllerCore6 final : public Sorvel::CacheableBehaviour {
public:
    // characters are the picture's name's, in order; correctIndex the asked one's. Sets the level row's title
    // of the name's script (the cases "hiragana" and "katakana").
    template <class T>
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupAsync(ComprehensionTestWorkPatternSetupData setupData, T patternSetupData, int correctIndex,
                                                                           const CommonSpriteMaster& commonSpriteMaster, std::vector<std::string> characters,
                                                                           bool isKatakana) {
        auto forced = ChoiceIndexResultDataCreator::Create(setupData.Status(), patternSetupData, correctIndex, characters);
        return SetupCoreAsync(std::move(setupData), CharacterFillCore::MakeResultMaker(std::move(patternSetupData)), std::move(forced), correctIndex,
                              commonSpriteMaster, std::move(characters), isKatakana);
    }

private:
    Platform::Task<ComprehensionTestWorkPatternSetupReturnData> SetupCoreAsync(ComprehensionTestWorkPatternSetupData setupData, CharacterFillCore::ResultMaker makeResult,
                                                                               ComprehensionTestWorkPatternSetupReturnData forced, int correctIndex,
                                                                               const CommonSpriteMaster& commonSpriteMaster, std::vector<std::string> characters,
                                                                               bool isKatakana);
    Platform::Task<> AnswerAsync(std::shared_ptr<CharacterFillCore::Question> question, int index);

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<ChoiceButtonComponent> m_choiceButtonSource;
    float m_layoutSpacing = 2.2f;

public:
    PLATFORM_FIELDS(CharacterFillControllerCore6, m_spriteRenderer, m_choiceButtonSource, m_layoutSpacing)
};

}  // namespace MyProject
