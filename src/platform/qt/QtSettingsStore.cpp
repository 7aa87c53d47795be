// Settings read through QSettings in the native format (the user's scope, and the system's for
// the machine-wide defaults); the user's values written by editing the user's file in place of
// QSettings, which writes a file once per value and takes a failed last write for success.
#include "QtSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <cstdio>
#include <vector>

#include "QtConvert.h"
#include "SettingsFile.h"

namespace zorva::qt {
namespace {

constexpr char kFileName[] = "zorvacalc";

std::string ToUtf8(std::u16string_view text) {
    return ToQString(text).toUtf8().toStdString();
}

QString KeyOf(std::u16string_view section, std::u16string_view name) {
    return ToQString(section) + QLatin1Char('/') + ToQString(name);
}

// The user's file of the application, where QSettings reads it first.
QString UserFilePath(std::u16string_view application) {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') +
           ToQString(application) + QLatin1Char('/') + QLatin1String(kFileName) + QStringLiteral(".conf");
}

}  // namespace

std::optional<std::u16string> QtSettingsStore::Read(std::u16string_view application,
                                                    std::u16string_view section, std::u16string_view name) {
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, ToQString(application),
                             kFileName);
    const QString key = KeyOf(section, name);
    if (!settings.contains(key)) return std::nullopt;
    // A value that is no text (a list written by hand) reads as its text form, often empty.
    return settings.value(key).toString().toStdU16String();
}

std::optional<std::u16string> QtSettingsStore::ReadMachineDefault(std::u16string_view application,
                                                                  std::u16string_view section,
                                                                  std::u16string_view name) {
    const QSettings settings(QSettings::NativeFormat, QSettings::SystemScope, ToQString(application),
                             kFileName);
    const QString key = KeyOf(section, name);
    if (!settings.contains(key)) return std::nullopt;
    return settings.value(key).toString().toStdU16String();
}

void QtSettingsStore::Write(std::u16string_view application, std::u16string_view section,
                            std::u16string_view name, std::u16string_view value) {
    const SettingsValue one{name, std::u16string(value)};
    WriteValues(application, section, {&one, 1});
}

void QtSettingsStore::WriteValues(std::u16string_view application, std::u16string_view section,
                                  std::span<const SettingsValue> values) {
    const QString path = UserFilePath(application);
    const std::string file = QFile::encodeName(path).toStdString();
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
