#pragma once
#include <cstdint>
#include <filesystem>
#include "Platform/Cloud/IMailSender.h"

namespace Platform::Cloud {

// Writes each mail as one file into a folder (readable only by the user) instead of sending it.
class OutboxMailSender final : public IMailSender {
public:
    // Mails an earlier build left readable by others are narrowed: the outbox is the app's own folder.
    explicit OutboxMailSender(std::filesystem::path folder);
    Task<void> SendAsync(Mail mail) override;
    const std::filesystem::path& Folder() const { return m_folder; }

private:
    std::filesystem::path m_folder;
    uint64_t m_sequence = 0;
};

}  // namespace Platform::Cloud
