/*
 * Reads a whole file that the program did not write, and accepts it only if it is a regular file
 * no larger than a byte cap. readUntrustedFile first checks the path with std::filesystem::status.
 * It then opens the file without blocking, checks it again through fstat, and reads it in a loop
 * whose buffer can grow to one byte past the cap. Every refusal is built by refused, either
 * directly or through openFault and tooLarge, so each one carries a fault, the path and a reason.
 * sizeText formats byte counts in powers of 1000 for those reasons.
 */
#include "core/FileRead.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarnix {

namespace {

namespace fs = std::filesystem;

// The system's text for an error number, starting in lower case so it reads
// on inside a sentence ("permission denied").
std::string systemReason(int error) {
    std::string text = std::generic_category().message(error);
    // Only an ASCII capital first letter is lowered, so "Permission denied" becomes "permission
    // denied".
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') {
        text[0] = static_cast<char>(text[0] - 'A' + 'a');
    }
    return text;
}

ReadResult refused(const std::string& path, ReadFault fault, std::string reason) {
    ReadResult r;
    r.fault = fault;
    r.path = path;
    r.reason = std::move(reason);
    return r;
}

ReadResult openFault(const std::string& path, int error) {
    // A missing file or a missing directory along the path counts as Missing; every other error is
    // CannotOpen with the system's text.
    if (error == ENOENT || error == ENOTDIR) {
        return refused(path, ReadFault::Missing, "it is missing");
    }
    return refused(path, ReadFault::CannotOpen, "it cannot be opened: " + systemReason(error));
}

const char* kindOf(fs::file_type type) {
    switch (type) {
    case fs::file_type::directory:
        return "it is a directory";
    case fs::file_type::fifo:
        return "it is a FIFO (named pipe)";
    case fs::file_type::character:
    case fs::file_type::block:
        return "it is a device";
    case fs::file_type::socket:
        return "it is a socket";
    default:
        return "it is not a regular file";
    }
}

// Maps a stat mode onto fs::file_type, so both looks share one wording; a mode that is neither
// listed nor regular becomes unknown and reads "it is not a regular file".
fs::file_type kindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return fs::file_type::directory;
    }
    if (S_ISFIFO(mode)) {
        return fs::file_type::fifo;
    }
    if (S_ISCHR(mode)) {
        return fs::file_type::character;
    }
    if (S_ISBLK(mode)) {
        return fs::file_type::block;
    }
    if (S_ISSOCK(mode)) {
        return fs::file_type::socket;
    }
    return S_ISREG(mode) ? fs::file_type::regular : fs::file_type::unknown;
}

ReadResult tooLarge(const std::string& path, std::size_t size, std::size_t maxBytes) {
    return refused(path, ReadFault::TooLarge,
                   "it is " + sizeText(size) + ", more than the " + sizeText(maxBytes) +
                       " such a file may hold");
}

// Closes the descriptor on every way out.
struct Descriptor {
    int fd;
    ~Descriptor() {
        // A failed open leaves fd at -1, which is never closed.
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

} // namespace

std::string sizeText(std::size_t bytes) {
    if (bytes < 1000) {
        return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
    }
    const char* const units[] = {"kB", "MB", "GB", "TB"};
    // The count is truncated, not rounded: 101000000 bytes gives 101000, then 101 "MB", while 1999
    // bytes gives "1 kB"; the loop stops at TB.
    double value = static_cast<double>(bytes) / 1000;
    std::size_t unit = 0;
    while (value >= 1000 && unit + 1 < std::size(units)) {
        value /= 1000;
        ++unit;
    }
    return std::to_string(static_cast<long long>(value)) + " " + units[unit];
}

ReadResult readUntrustedFile(const std::string& path, std::size_t maxBytes) {
    // A first look that cannot block: what is at the path, following links.
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    // This is tested before ec, so a missing path reports Missing whether or not ec is also set.
    if (status.type() == fs::file_type::not_found) {
        return refused(path, ReadFault::Missing, "it is missing");
    }
    if (ec) {
        return openFault(path, ec.value());
    }
    if (status.type() != fs::file_type::regular) {
        return refused(path, ReadFault::NotRegular, kindOf(status.type()));
    }

    // Open without blocking: a FIFO swapped in after the first look returns at
    // once instead of waiting for a writer. Then look again at what was opened.
    Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (file.fd < 0) {
        return openFault(path, errno);
    }
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) {
        return refused(path, ReadFault::CannotRead, "it cannot be read: " + systemReason(errno));
    }
    // The descriptor may name something other than what the first look saw.
    if (!S_ISREG(info.st_mode)) {
        return refused(path, ReadFault::NotRegular, kindOf(kindOf(info.st_mode)));
    }
    const auto size = static_cast<std::size_t>(info.st_size);
    if (size > maxBytes) {
        return tooLarge(path, size, maxBytes);
    }

    // Read to the end, at most one byte beyond the cap (a file that grows).
    ReadResult r;
    r.path = path;
    // The extra byte shows growth past the stat size. With maxBytes 1000 and size 400, a full
    // 401-byte buffer grows to min(1001, 802) = 802.
    r.text.resize(size + 1);
    std::size_t filled = 0;
    for (;;) {
        if (filled == r.text.size()) {
            // A full buffer is only refused once it holds more than maxBytes, that is, maxBytes +
            // 1 bytes.
            if (filled > maxBytes) {
                return tooLarge(path, filled, maxBytes);
            }
            r.text.resize(std::min(maxBytes + 1, 2 * r.text.size()));
        }
        const ssize_t got = ::read(file.fd, r.text.data() + filled, r.text.size() - filled);
        // A read interrupted by a signal is simply retried.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return refused(path, ReadFault::CannotRead,
                           "it cannot be read: " + systemReason(errno));
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    if (filled > maxBytes) {
        return tooLarge(path, filled, maxBytes);
    }
    // Drops the spare bytes beyond what was read.
    r.text.resize(filled);
    return r;
}

} // namespace tarnix
