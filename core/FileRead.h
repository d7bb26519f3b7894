#pragma once
// The one way the program reads a file it did not write (the tutorials' data
// files, anything a user may name or replace): the whole file as text, or the
// reason it was refused.
//
// Only a regular file is opened. The path is looked at first without opening
// it, then opened without blocking and looked at again through the open
// descriptor, so a FIFO, a device or a directory put in the file's place
// (even between the two looks) is refused at once instead of freezing the
// program. A file larger than `maxBytes` is refused without being read, so
// each kind of file gets a cap that fits it.
//
// Refusals, each with a reason in plain words:
//   Missing     nothing is at the path (or a symbolic link points nowhere)
//   NotRegular  "it is a directory", "it is a FIFO (named pipe)", "it is a device", ...
//   TooLarge    "it is 101 MB, more than the 64 MB such a file may hold"
//   CannotOpen  the system's reason: "it cannot be opened: permission denied",
//               "...: too many levels of symbolic links"
//   CannotRead  the system's reason for a failed read

#include <cstddef>
#include <string>

namespace tarnix {

enum class ReadFault { None, Missing, NotRegular, TooLarge, CannotOpen, CannotRead };

struct ReadResult {
    ReadFault fault = ReadFault::None;
    std::string text;   // the whole file when read
    std::string reason; // why it was refused, starting "it ..."; empty when read
    std::string path;
    bool ok() const { return fault == ReadFault::None; }
    // One line naming the file and the reason: "<path>: <reason>".
    std::string message() const { return path + ": " + reason; }
};

ReadResult readUntrustedFile(const std::string& path, std::size_t maxBytes);

// A size in bytes for a message: "512 bytes", "40 kB", "101 MB" (powers of 1000).
std::string sizeText(std::size_t bytes);

} // namespace tarnix
