// The settings files read with the program's own reader, and the user's written by editing the
// file in place of QSettings, which writes a file once per value, takes a failed last write for
// success, and reads some files (an unclosed quote elsewhere, lines ended by a lone carriage
// return) otherwise than they were written.
#include "QtSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>
#include <cstdio>
#include <vector>

#include "QtConvert.h"
#include "SettingsFile.h"

namespace zorva::qt {
namespace {

constexpr char kFileName[] = "zorvacalc.conf";

std::string ToUtf8(std::u16string_view text) {
    return ToQString(text).toUtf8().toStdString();
}

std::string FileName(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// The user's file of the application.
QString UserFilePath(std::u16string_view application) {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') +
           ToQString(application) + QLatin1Char('/') + QLatin1String(kFileName);
}

// The machine's files of the application, the first one first.
std::vector<std::string> MachineFilePaths(std::u16string_view application) {
    QString folders = qEnvironmentVariable("XDG_CONFIG_DIRS");
    if (folders.isEmpty()) folders = QStringLiteral("/etc/xdg");
    std::vector<std::string> paths;
    for (const QString& folder : folders.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        paths.push_back(FileName(folder + QLatin1Char('/') + ToQString(application) + QLatin1Char('/') +
                                 QLatin1String(kFileName)));
    }
    return paths;
}

std::optional<std::u16string> ValueOf(const IniValues& values, std::u16string_view name) {
    const auto found = values.find(ToUtf8(name));
    if (found == values.end()) return std::nullopt;
    return QString::fromUtf8(found->second.data(), static_cast<qsizetype>(found->second.size()))
        .toStdU16String();
}

}  // namespace

const IniValues& QtSettingsStore::GroupOf(const std::string& path, const std::string& group) {
    const auto key = std::make_pair(path, group);
    if (const auto found = read_.find(key); found != read_.end()) return found->second;
    FileError error;
    const std::string text = ReadWholeFile(path, error);
    if (!error.empty()) {
        std::fprintf(stderr, "zorvacalc: the settings were not read (%s); the file is left as it is\n",
                     error.c_str());
    }
    return read_.emplace(key, GroupValues(text, group)).first->second;
}

std::optional<std::u16string> QtSettingsStore::Read(std::u16string_view application,
                                                    std::u16string_view section, std::u16string_view name) {
    // A value the user's file lacks is the machine's, as QSettings gives it.
    if (auto value = ValueOf(GroupOf(FileName(UserFilePath(application)), ToUtf8(section)), name))
        return value;
    return ReadMachineDefault(application, section, name);
}

std::optional<std::u16string> QtSettingsStore::ReadMachineDefault(std::u16string_view application,
                                                                  std::u16string_view section,
                                                                  std::u16string_view name) {
    for (const std::string& path : MachineFilePaths(application)) {
        if (auto value = ValueOf(GroupOf(path, ToUtf8(section)), name)) return value;
    }
    return std::nullopt;
}

void QtSettingsStore::Write(std::u16string_view application, std::u16string_view section,
                            std::u16string_view name, std::u16string_view value) {
    const SettingsValue one{name, std::u16string(value)};
    WriteValues(application, section, {&one, 1});
}

void QtSettingsStore::WriteValues(std::u16string_view application, std::u16string_view section,
                                  std::span<const SettingsValue> values) {
    const QString path = UserFilePath(application);
    const std::string file = FileName(path);
    read_.clear();
    std::vector<IniValue> lines;
    for (const SettingsValue& value : values) lines.emplace_back(ToUtf8(value.name), ToUtf8(value.value));

    FileError error;
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        error = "cannot create the folder of " + file;
    } else {
        // A file that is there but cannot be read is left alone: writing would lose what it holds.
        const std::string before = ReadWholeFile(file, error);
        if (error.empty()) error = ReplaceFileContents(file, WithGroupValues(before, ToUtf8(section), lines));
    }
    if (!error.empty()) {
        std::fprintf(stderr, "zorvacalc: the settings were not saved (%s); the file is as it was\n",
                     error.c_str());
    }
}

}  // namespace zorva::qt
