// The settings file's text edited line by line, and its safe replacement on the disk.
#include "SettingsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

namespace zorva::qt {
namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// One line of the file: its text without the line end, and the line end ("\n", "\r\n" or none
// on a last line without one).
struct Line {
    std::string_view text;
    std::string_view end;
};

std::vector<Line> SplitLines(std::string_view file) {
    std::vector<Line> lines;
    while (!file.empty()) {
        const auto newline = file.find('\n');
        std::string_view whole = newline == std::string_view::npos ? file : file.substr(0, newline + 1);
        file.remove_prefix(whole.size());
        std::size_t textLength = whole.size();
        if (textLength > 0 && whole[textLength - 1] == '\n') --textLength;
        if (textLength > 0 && whole[textLength - 1] == '\r') --textLength;
        lines.push_back({whole.substr(0, textLength), whole.substr(textLength)});
    }
    return lines;
}

// A value's line ending in an odd number of backslashes goes on in the next line.
bool ContinuesOnNextLine(std::string_view text) {
    const auto last = text.find_last_not_of('\\');
    const std::size_t backslashes = text.size() - (last == std::string_view::npos ? 0 : last + 1);
    return backslashes % 2 == 1;
}

const IniValue* ValueNamed(std::span<const IniValue> values, std::string_view name) {
    for (const IniValue& value : values) {
        if (value.first == name) return &value;
    }
    return nullptr;
}

std::string ValueLine(const IniValue& value, std::string_view end) {
    return value.first + "=" + IniValueText(value.second) + std::string(end.empty() ? "\n" : end);
}

FileError Failure(std::string_view what, const std::string& path, int error) {
    return std::string(what) + " " + path + ": " + std::strerror(error);
}

void AppendHexEscape(std::string& out, unsigned char byte) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 15];
}

// Writes all of contents, on through short writes and interruptions.
bool WriteAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = write(fd, contents.data(), contents.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            if (written == 0) errno = EIO;
            return false;
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The file a link at path points to (the file itself when it is none): replacing it keeps
// the link.
std::string FinalTarget(const std::string& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : path;
}

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    // Closes it now, telling whether the last of its data reached the file.
    bool Close() {
        const int fd = std::exchange(fd_, -1);
        return close(fd) == 0;
    }

private:
    int fd_;
};

// Writes contents into a new file in folder, flushed to the disk, under the name waiting; with
// the old file's permissions where there is one. A file without a name until all of it is on
// the disk, so a save killed before then leaves nothing behind; where the filesystem has no
// such files (or /proc is missing), a file under the waiting name from the start. On failure
// nothing is left under that name.
FileError WriteWaitingFile(const std::string& folder, const std::string& waiting, std::optional<mode_t> mode,
                           std::string_view contents) {
    const auto writeAndFlush = [&](int fd) {
        // The umask narrows the new file's permissions; the old file's are taken as they were.
        if (mode) static_cast<void>(fchmod(fd, *mode));
        return WriteAll(fd, contents) && fsync(fd) == 0;
    };
    if (const int unnamed = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode.value_or(0666));
        unnamed >= 0) {
        Descriptor fd(unnamed);
        if (!writeAndFlush(fd.Get())) return Failure("cannot write", waiting, errno);
        const std::string self = "/proc/self/fd/" + std::to_string(fd.Get());
        if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, waiting.c_str(), AT_SYMLINK_FOLLOW) == 0) return {};
    }
    Descriptor fd(open(waiting.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode.value_or(0666)));
    if (fd.Get() < 0) return Failure("cannot create", waiting, errno);
    if (!writeAndFlush(fd.Get()) || !fd.Close()) {
        const int error = errno;
        static_cast<void>(unlink(waiting.c_str()));
        return Failure("cannot write", waiting, error);
    }
    return {};
}

}  // namespace

std::string IniValueText(std::string_view text) {
    std::string out;
    // A text starting with "@" would read as a typed value ("@Variant(...)"): Qt doubles it.
    if (!text.empty() && text.front() == '@') out += '@';
    bool needsQuotes = false;
    bool escapeIfHexDigit = false;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == ';' || c == ',' || c == '=') needsQuotes = true;
        // A "\x" escape reads on through every hexadecimal digit after it.
        if (escapeIfHexDigit && std::isxdigit(byte)) {
            AppendHexEscape(out, byte);
            continue;
        }
        escapeIfHexDigit = false;
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (byte < 0x20 || byte == 0x7F) {
                    AppendHexEscape(out, byte);
                    escapeIfHexDigit = true;
                } else {
                    out += c;  // UTF-8 as it is
                }
        }
    }
    if (needsQuotes || (!out.empty() && (out.front() == ' ' || out.back() == ' '))) out = '"' + out + '"';
    return out;
}

std::string WithGroupValues(std::string_view fileText, std::string_view group,
                            std::span<const IniValue> values) {
    const std::vector<Line> lines = SplitLines(fileText);
    std::string out;
    out.reserve(fileText.size() + 64 * values.size());
    std::vector<bool> written(values.size(), false);
    // Where the values the group lacks go: after the last value or comment of its last block.
    std::size_t insertAt = std::string::npos;
    bool inGroup = false;
    bool continuation = false;  // this line goes on from a value line before it
    bool dropping = false;      // ... of a value line that was replaced
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view text = lines[i].text;
        if (i == 0 && text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
        const std::string_view trimmed = Trimmed(text);
        if (continuation) {
            continuation = ContinuesOnNextLine(text);
            if (!dropping) {
                out.append(lines[i].text).append(lines[i].end);
                if (inGroup) insertAt = out.size();
            }
            continue;
        }
        dropping = false;
        if (trimmed.starts_with('[')) {
            const auto close = trimmed.find(']');
            inGroup = close != std::string_view::npos && trimmed.substr(1, close - 1) == group;
            out.append(lines[i].text).append(lines[i].end);
            if (inGroup) insertAt = out.size();
            continue;
        }
        const auto equals = trimmed.find('=');
        const IniValue* value = nullptr;
        if (inGroup && !trimmed.starts_with(';') && equals != std::string_view::npos) {
            value = ValueNamed(values, Trimmed(trimmed.substr(0, equals)));
        }
        continuation = equals != std::string_view::npos && ContinuesOnNextLine(text);
        if (value != nullptr) {
            out.append(lines[i].text.substr(0, lines[i].text.size() - text.size()));  // a byte order mark
            out += ValueLine(*value, lines[i].end);
            written[static_cast<std::size_t>(value - values.data())] = true;
            dropping = continuation;
        } else {
            out.append(lines[i].text).append(lines[i].end);
        }
        if (inGroup && !trimmed.empty()) insertAt = out.size();
    }
    std::string missing;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!written[i]) missing += ValueLine(values[i], "\n");
    }
    if (missing.empty()) return out;
    if (insertAt == std::string::npos) {
        // A new group at the end, apart from what is there by an empty line.
        if (!out.empty() && out.back() != '\n') out += '\n';
        if (!out.empty()) out += '\n';
        out += '[' + std::string(group) + "]\n" + missing;
        return out;
    }
    // The group's last line may lack a line end (the file's last line).
    if (insertAt > 0 && out[insertAt - 1] != '\n') missing.insert(0, "\n");
    out.insert(insertAt, missing);
    return out;
}

std::string ReadWholeFile(const std::string& path, FileError& error) {
    error.clear();
    Descriptor fd(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) {
        if (errno != ENOENT) error = Failure("cannot read", path, errno);
        return {};
    }
    std::string contents;
    struct stat status {};
    if (fstat(fd.Get(), &status) == 0 && status.st_size > 0)
        contents.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = read(fd.Get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error = Failure("cannot read", path, errno);
            return {};
        }
        if (got == 0) return contents;
        contents.append(buffer, static_cast<std::size_t>(got));
    }
}

FileError ReplaceFileContents(const std::string& path, std::string_view contents) {
    const std::string target = FinalTarget(path);
    const auto slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
    // The new text waits under this name for the rename; one that a killed save left there
    // goes first. Only one copy of the program runs, so no other save uses it.
    const std::string waiting = target + ".saving";
    static_cast<void>(unlink(waiting.c_str()));

    struct stat status {};
    const bool existed = stat(target.c_str(), &status) == 0;
    const std::optional<mode_t> mode = existed ? std::optional<mode_t>(status.st_mode & 07777) : std::nullopt;

    Descriptor folderFd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folderFd.Get() < 0) return Failure("cannot open the folder", folder, errno);
    if (FileError error = WriteWaitingFile(folder, waiting, mode, contents); !error.empty()) return error;
    if (rename(waiting.c_str(), target.c_str()) != 0) {
        const int error = errno;
        static_cast<void>(unlink(waiting.c_str()));
        return Failure("cannot replace", target, error);
    }
    if (fsync(folderFd.Get()) != 0) return Failure("cannot flush the folder", folder, errno);
    return {};
}

}  // namespace zorva::qt
