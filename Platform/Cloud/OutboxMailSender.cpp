/*
 * Turns a mail into a text file with headers and a body, placed in a folder. The text goes to a
 * temporary file first and gets its final name only once it is completely written, so the steps in
 * SendAsync must keep their order. Failures on the way are thrown as CloudException.
 */
#include "Platform/Cloud/OutboxMailSender.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>

#include "Platform/Cloud/CloudError.h"
#include "Platform/Cloud/Secrets.h"
#include "Platform/Device/PrivateFiles.h"

namespace Platform::Cloud {
namespace {
// The formatted text and its terminator must fit in the 64 bytes; strftime leaves the buffer
// unspecified otherwise.
std::string UtcStamp(const char* format) {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[64];
    std::strftime(buf, sizeof buf, format, &tm);
    return buf;
}

// Header lines end at the first line break, so no field can add headers of its own.
std::string HeaderValue(const std::string& s) { return s.substr(0, s.find_first_of("\r\n")); }
}  // namespace

OutboxMailSender::OutboxMailSender(std::filesystem::path folder) : m_folder(std::move(folder)) { PrivateFiles::NarrowTree(m_folder); }

Task<void> OutboxMailSender::SendAsync(Mail mail) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(m_folder, ec);
    if (ec) throw CloudException(ErrorKind::Internal, "Cannot create the outbox " + m_folder.string() + ": " + ec.message());
    fs::permissions(m_folder, fs::perms::owner_all, fs::perm_options::replace, ec);

    // The counter orders mails sent within the same second: the first gets 000001, the second
    // 000002. It starts again with a new sender object, so the name also carries an id from
    // RandomId.
    char sequence[16];
    std::snprintf(sequence, sizeof sequence, "%06llu", static_cast<unsigned long long>(++m_sequence));
    // Names sort in sending order within one run.
    std::string name = UtcStamp("%Y%m%dT%H%M%SZ") + "-" + sequence + "-" + Secrets::RandomId(6) + "-" + HeaderValue(mail.kind) + ".eml";
    fs::path final = m_folder / name;
    // Staying in the same folder keeps the rename within one file system, and the ending keeps
    // unfinished files apart from those ending in .eml.
    fs::path temp = m_folder / ("." + name + ".tmp");
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) throw CloudException(ErrorKind::Internal, "Cannot write to the outbox " + m_folder.string() + ".");
        // Rights are narrowed while the file is still empty, before any mail text goes in.
        fs::permissions(temp, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, ec);
        // A subject of "Hi", a line break and "Bcc: x" is written as just "Hi". The empty line
        // after the last header separates it from the body, which is written unchanged.
        out << "Date: " << UtcStamp("%a, %d %b %Y %H:%M:%S +0000") << "\r\n"
            << "To: " << HeaderValue(mail.to) << "\r\n"
            << "Subject: " << HeaderValue(mail.subject) << "\r\n"
            << "MIME-Version: 1.0\r\n"
            << "Content-Type: text/plain; charset=UTF-8\r\n"
            << "X-Mail-Kind: " << HeaderValue(mail.kind) << "\r\n\r\n"
            << mail.body << "\r\n";
        // Flushing here makes a full disk show in the stream state; an error at the implicit close
        // would go unnoticed.
        out.flush();
        if (!out) throw CloudException(ErrorKind::ResourceExhausted, "The outbox mail could not be written completely.");
    }
    // A mail appears whole or not at all.
    fs::rename(temp, final, ec);
    if (ec) {
        fs::remove(temp, ec);
        throw CloudException(ErrorKind::Internal, "Cannot place a mail in the outbox " + m_folder.string() + ".");
    }
    Secrets::Wipe(mail.body);
    co_return;
}

}  // namespace Platform::Cloud
