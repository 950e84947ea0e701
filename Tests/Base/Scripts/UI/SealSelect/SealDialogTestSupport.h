#pragma once
#include <optional>
#include <vector>
#include "Base/Master/Generated/Scripts/Runtime/SealMaster.h"
#include "Base/Scripts/System/Data/IHasSealId.h"
#include "Base/Scripts/UI/SealSelect/SealSelectDialog.h"
#include "Tests/Base/Scripts/UI/Dialog/DialogTestSupport.h"

namespace MyProject::DialogTest {

// The heaviest choice the app ships: ten positions (the first three sealed), every seal of the master, no voice.
class SealChoice {
public:
    SealChoice() {
        for (int i = 1; i <= 10; ++i) m_items.emplace_back(i);
        for (const Item& i : m_items) m_datas.push_back(&i);
        for (int id = 1; id <= 22; ++id) m_seals.push_back(SealMasterTable::FindBySealIdCanBeNull(id));
    }
    SealChoice(const SealChoice&) = delete;
    SealChoice& operator=(const SealChoice&) = delete;

    // Opens it on a dialog, position 4 asked and seal 5 current.
    Platform::Task<const SealMaster*> OpenOn(SealSelectDialog& dialog) const {
        SealSelectDialog::OnPlayVoiceAsync = nullptr;
        return dialog.OpenSelectSealDialogAsync(true, 4, m_datas, m_seals, 5, nullptr, true);
    }
    size_t SealCount() const { return m_seals.size(); }

private:
    struct Item final : IHasSealId {
        explicit Item(int n) : n(n) {}
        int Number() const override { return n; }
        int SealId() const override { return n <= 3 ? n + 4 : 0; }
        bool CanAffix() const override { return false; }
        int n;
    };
    std::vector<Item> m_items;
    std::vector<const IHasSealId*> m_datas;
    std::vector<const SealMaster*> m_seals;
};

// The seal choice open on a dialog screen for the scope.
class OpenSealDialog {
public:
    explicit OpenSealDialog(DialogScreen& screen) {
        dialog = screen.Instantiate("UI/SealSelect/SealSelectDialog")->GetComponent<SealSelectDialog>();
        m_task.emplace(m_choice.OpenOn(*dialog));
    }
    ~OpenSealDialog() {
        dialog->CompleteClose();
        dialog->Dispose();
    }
    OpenSealDialog(const OpenSealDialog&) = delete;
    OpenSealDialog& operator=(const OpenSealDialog&) = delete;

    SealSelectDialog* dialog = nullptr;

private:
    SealChoice m_choice;
    std::optional<Platform::Task<const SealMaster*>> m_task;
};

}  // namespace MyProject::DialogTest
