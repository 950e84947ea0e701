/*
 * Sets up one question by trying the creator component against the four creator types and handing
 * the record it makes to the core that fits. Creators 1, 2 and 4 each go with one core, while
 * creator 3 serves both the choosing core and the writing core. A creator of another type, or a
 * core that does not fit, ends in an InvalidOperationException.
 */
#include "ComprehensionTest/Pattern/1.Moji/CharacterLongVowel/Scripts/Controller/CharacterLongVowelController.h"
#include <string>
#include <utility>
#include <vector>
#include "ComprehensionTest/Common/Controller/CharacterFillControllerCores.h"
#include "ComprehensionTest/Pattern/1.Moji/CharacterLongVowel/Scripts/SetupDataCreator/CharacterLongVowelSetupDataCreators.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject::CharacterLongVowel {

PLATFORM_REGISTER_COMPONENT(CharacterLongVowelController, CharacterLongVowelController);

namespace {

template <class Core>
Core& CoreOf(Platform::Component* core) {
    // A dynamic_cast of a null pointer gives null, so an absent core ends in the same exception as
    // one of the wrong type.
    auto* typed = dynamic_cast<Core*>(core);
    if (!typed) throw Platform::InvalidOperationException("CharacterLongVowelController: the template's core does not fit its creator");
    return *typed;
}

}  // namespace

Platform::Task<ComprehensionTestWorkPatternSetupReturnData> CharacterLongVowelController::SetupAsync(ComprehensionTestWorkPatternSetupData setupData) {
    Platform::Component* creator = m_setupDataCreator.Get();
    Platform::Component* core = m_core.Get();
    if (auto* c = dynamic_cast<SetupDataCreator1*>(creator)) {
        // The record lives in the coroutine's frame, so references to it or its parts stay valid
        // until the awaited setup has finished.
        SetupData1 r = c->Create(setupData);
        co_return co_await CoreOf<CharacterFillControllerCore1>(core).SetupAsync(setupData, r, r.m_correctIndex, r.m_choiceNames, *r.m_commonSpriteMaster);
    }
    if (auto* c = dynamic_cast<SetupDataCreator2*>(creator)) {
        SetupData2 r = c->Create(setupData);
        co_return co_await CoreOf<CharacterFillControllerCore2>(core).SetupAsync(setupData, r, r.m_correctIndex, r.m_choiceCommonSpriteMasters, r.m_pairNames);
    }
    if (auto* c = dynamic_cast<SetupDataCreator3*>(creator)) {
        // The writing core is tried first, and a null result here means the choosing core is
        // expected. The handwriting check runs before Create, so a kana without a pattern throws
        // before a row is drawn.
        auto* write = dynamic_cast<CharacterFillControllerCore5*>(core);
        if (write) CheckHandwriting(c->GetTables());
        SetupData3 r = c->Create(setupData);
        if (write)
            co_return co_await write->SetupAsync(setupData, r, r.m_correctIndex, *r.m_commonSpriteMaster, r.m_isKatakana, r.m_hideIndex, r.m_choiceCharacters);
        co_return co_await CoreOf<CharacterFillControllerCore3>(core).SetupAsync(setupData, r, r.m_correctIndex, *r.m_commonSpriteMaster, r.m_isKatakana,
                                                                                r.m_hideIndex, r.m_choiceCharacters);
    }
    if (auto* c = dynamic_cast<SetupDataCreator4*>(creator)) {
        SetupData4 r = c->Create(setupData);
        // The title asks for the kana hidden in the right picture's name: with hidden kana "い" and
        // "え" and right index 1 it gets "え".
        CharacterFillCore::ShowAskedTitle(setupData, r.m_hideCharacters.at(static_cast<size_t>(r.m_correctIndex)));
        co_return co_await CoreOf<CharacterFillControllerCore4>(core).SetupAsync(setupData, r, r.m_correctIndex, *r.m_correctCommonSpriteMaster,
                                                                                r.m_choiceCommonSpriteMasters, r.m_hideNames, r.m_hideIndexes, r.m_isKatakana);
    }
    throw Platform::InvalidOperationException("CharacterLongVowelController: the template names no long-vowel creator");
}

}  // namespace MyProject::CharacterLongVowel
