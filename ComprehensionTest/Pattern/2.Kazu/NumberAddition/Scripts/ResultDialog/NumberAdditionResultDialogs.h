#pragma once
#include <memory>
#include <vector>
#include "Base/Scenes/ComprehensionTest/Common/ChoiceIndexResultData.h"
#include "Base/Scripts/UI/NumberText/UITweenNumberText.h"
#include "Base/Scripts/UI/ResultDialogComponent/ResultDialogComponent.h"
#include "ComprehensionTest/Pattern/2.Kazu/NumberAddition/Scripts/ResultCell/NumberAdditionResultCell1.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Text/Text.h"
#include "Work/Scripts/Common/Common/Tween/GetParentComponent/GetParentComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"

namespace MyProject::NumberAdditionTest {

// A replay the dialog shell hands its result to.
class ReplayCore : public Platform::Component {
public:
    // Builds at once; the replay runs by itself until the child closes the dialog.
    virtual void Open(ComprehensionTestResultPtr resultData) = 0;
};

// The dialog of the one-by-one replays: its core (the addition's or the subtraction's) plays the result.
class ReplayResultDialog1 final : public ResultDialogBase1 {
public:
    template <class Core>
    Core* CoreAs() const {
        return dynamic_cast<Core*>(m_core.Get());
    }

protected:
    void DoOpen(ComprehensionTestResultPtr resultData) override;

private:
    Platform::Ref<ReplayCore> m_core;

public:
    PLATFORM_FIELDS(ReplayResultDialog1, m_core)
};

// The formula rebuilt with things under its numbers; each number's things are counted and the number and
// operator read aloud, then the things gather under the result, are counted once more and the result pops in.
class AdditionResultDialogCore1 final : public ReplayCore {
public:
    void Open(ComprehensionTestResultPtr resultData) override;

    // What the replay works on, for tests.
    struct Built {
        std::vector<Platform::Text*> numberTexts;
        std::vector<Platform::Text*> symbolTexts;
        std::vector<std::vector<const Platform::Component*>> things;  // per addend
        std::vector<const Platform::Component*> resultThings;
        bool isReplayed = false;
    };
    const Built& Shown() const { return *m_built; }

private:
    Platform::Task<> RunAsync(std::shared_ptr<const ChoiceIndexResultData<SetupData1>> result);
    Platform::Task<> ReplayAsync(std::shared_ptr<Built> built, int result);
    void Build(const SetupData1& question, Built& built);

    std::shared_ptr<Built> m_built = std::make_shared<Built>();
    Platform::Ref<ResultDialogComponent> m_resultDialogComponent;
    Platform::Ref<Platform::Text> m_numberTextSource;
    Platform::Ref<Platform::Text> m_symbolTextSource;
    Platform::Ref<GetParentComponent> m_thingParentSource;
    Platform::Ref<SetSpriteComponent> m_thingSource;
    float m_fontSize = 300.0f;
    float m_formulaTextLayoutSpacing = 80.0f;
    int m_formulaObjectColumn = 3;
    float m_formulaObjectLayoutSpacing = 112.5f;
    int m_resultObjectColumn = 3;
    float m_thingScale = 1.0f;
    int m_unit = 1;
    bool m_isFast = false;
    Platform::AssetRef<Platform::Sprite> m_thingSprite;

public:
    PLATFORM_FIELDS(AdditionResultDialogCore1, m_resultDialogComponent, m_numberTextSource, m_symbolTextSource, m_thingParentSource, m_thingSource, m_fontSize,
                    m_formulaTextLayoutSpacing, m_formulaObjectColumn, m_formulaObjectLayoutSpacing, m_resultObjectColumn, m_thingScale, m_unit, m_isFast,
                    m_thingSprite)
};

// The subtraction replay: the minuend's things counted, then each subtrahend's things from the front, which
// shrink away; the things left are counted and the difference pops in.
class SubtractResultDialogCore1 final : public ReplayCore {
public:
    void Open(ComprehensionTestResultPtr resultData) override;

    struct Built {
        std::vector<Platform::Text*> numberTexts;
        std::vector<Platform::Text*> symbolTexts;
        // Group 0 the minuend's things; then each subtrahend's, counted from the front; the last the ones left.
        std::vector<std::vector<const Platform::Component*>> groups;
        bool isReplayed = false;
    };
    const Built& Shown() const { return *m_built; }

private:
    Platform::Task<> RunAsync(std::shared_ptr<const ChoiceIndexResultData<SetupData1>> result);
    Platform::Task<> ReplayAsync(std::shared_ptr<Built> built, int result);
    void Build(const SetupData1& question, Built& built);

    std::shared_ptr<Built> m_built = std::make_shared<Built>();
    Platform::Ref<ResultDialogComponent> m_resultDialogComponent;
    Platform::Ref<Platform::Text> m_numberTextSource;
    Platform::Ref<Platform::Text> m_symbolTextSource;
    Platform::Ref<SetSpriteComponent> m_thingSource;
    Platform::Ref<GetParentComponent> m_thingParent;
    float m_fontSize = 300.0f;
    float m_formulaTextLayoutSpacing = 80.0f;
    int m_formulaObjectColumn = 3;
    float m_formulaObjectLayoutSpacing = 112.5f;
    float m_thingScale = 1.0f;
    int m_unit = 1;
    bool m_isFast = false;
    Platform::AssetRef<Platform::Sprite> m_thingSprite;

public:
    PLATFORM_FIELDS(SubtractResultDialogCore1, m_resultDialogComponent, m_numberTextSource, m_symbolTextSource, m_thingSource, m_thingParent, m_fontSize,
                    m_formulaTextLayoutSpacing, m_formulaObjectColumn, m_formulaObjectLayoutSpacing, m_thingScale, m_unit, m_isFast, m_thingSprite)
};

// What the two tens-and-ones replays share: the frame, the five formula labels and the rows of tens and ones.
class TensAndOnesResultDialog : public ResultDialogBase1 {
protected:
    void DoOpen(ComprehensionTestResultPtr resultData) final;
    // Builds the rows and labels; the replay then runs until the child closes the dialog.
    virtual void Build(const SetupData1& question) = 0;
    virtual Platform::Task<> ReplayAsync(int first, int second, int result) = 0;
    // One centred row of things at the template's height.
    std::vector<const Platform::Component*> Row(SetSpriteComponent* source, int count, float spacing) const;
    // The labels aligned, the result hidden until the replay pops it in.
    void ShowFormula(const SetupData1& question);
    // The first number's tens and ones counted, it and the operator read, then their labels hidden.
    Platform::Task<> PlayFirstNumberAsync(std::vector<const Platform::Component*> tens, std::vector<const Platform::Component*> ones, int first,
                                          const char* operatorVoice);
    // The second number read, then the equals sign.
    Platform::Task<> PlaySecondNumberAsync(int second);
    Platform::Task<> SayResultAndPopItInAsync(int result);
    // Both replays count at the fast pace, tens by ten.
    static UITweenNumberTextData TensData() { return UITweenNumberTextData(10, true, true); }
    static UITweenNumberTextData OnesData() { return UITweenNumberTextData(1, true, true); }

    Platform::Ref<ResultDialogComponent> m_resultDialogComponent;
    Platform::Ref<Platform::Text> m_firstNumberText;
    Platform::Ref<Platform::Text> m_symbolText;
    Platform::Ref<Platform::Text> m_secondNumberText;
    Platform::Ref<Platform::Text> m_equalText;
    Platform::Ref<Platform::Text> m_resultNumberText;
    std::vector<Platform::Ref<Platform::Text>> m_formulaTexts;
    Platform::Ref<SetSpriteComponent> m_tenThingSource;
    Platform::Ref<SetSpriteComponent> m_oneThingSource;
    float m_formulaTextLayoutSpacing = 80.0f;
    float m_tenThingLayoutSpacing = 144.5f;
    float m_oneThingLayoutSpacing = 112.5f;

private:
    Platform::Task<> RunAsync(std::shared_ptr<const ChoiceIndexResultData<SetupData1>> result);
};

// The sum up to one hundred in tens and ones: the first number's tens and ones counted and read, the second
// number's ones, then the sum's tens and ones; ten ones that make a ten shrink away as one more ten pops in.
class AdditionUpToHundredResultDialog1 final : public TensAndOnesResultDialog {
public:
    struct Built {
        std::vector<const Platform::Component*> tens;       // the first number's
        std::vector<const Platform::Component*> carryTens;  // the tens the ones make
        std::vector<const Platform::Component*> firstOnes;
        std::vector<const Platform::Component*> secondOnes;
        std::vector<const Platform::Component*> carriedOnes;  // the ten ones that make a ten
        bool isReplayed = false;
    };
    const Built& Shown() const { return *m_built; }

private:
    void Build(const SetupData1& question) override;
    Platform::Task<> ReplayAsync(int first, int second, int result) override;

    std::shared_ptr<Built> m_built = std::make_shared<Built>();

public:
    PLATFORM_FIELDS(AdditionUpToHundredResultDialog1, m_resultDialogComponent, m_firstNumberText, m_symbolText, m_secondNumberText, m_equalText,
                    m_resultNumberText, m_formulaTexts, m_tenThingSource, m_oneThingSource, m_formulaTextLayoutSpacing, m_tenThingLayoutSpacing,
                    m_oneThingLayoutSpacing)
};

// The difference up to one hundred in tens and ones: the minuend's tens and ones counted and read; when its
// ones are too few, one ten shrinks away as ten ones pop in (32 - 5 ends with 2 tens and 7 ones); the ones taken
// are counted and shrink away, and the tens and ones left are counted.
class SubtractUpToHundredResultDialog1 final : public TensAndOnesResultDialog {
public:
    struct Built {
        std::vector<const Platform::Component*> tens;         // the minuend's
        std::vector<const Platform::Component*> borrowedTen;  // the ten broken into ones, if any
        std::vector<const Platform::Component*> firstOnes;    // the minuend's
        std::vector<const Platform::Component*> borrowedOnes; // the ten ones it gives
        std::vector<const Platform::Component*> secondTens;   // the tens taken
        std::vector<const Platform::Component*> secondOnes;   // the ones taken
        std::vector<const Platform::Component*> resultTens;
        std::vector<const Platform::Component*> resultOnes;
        bool isReplayed = false;
    };
    const Built& Shown() const { return *m_built; }

private:
    void Build(const SetupData1& question) override;
    Platform::Task<> ReplayAsync(int first, int second, int result) override;

    std::shared_ptr<Built> m_built = std::make_shared<Built>();

public:
    PLATFORM_FIELDS(SubtractUpToHundredResultDialog1, m_resultDialogComponent, m_firstNumberText, m_symbolText, m_secondNumberText, m_equalText,
                    m_resultNumberText, m_formulaTexts, m_tenThingSource, m_oneThingSource, m_formulaTextLayoutSpacing, m_tenThingLayoutSpacing,
                    m_oneThingLayoutSpacing)
};

}  // namespace MyProject::NumberAdditionTest
