// Settings through QSettings in the native format of the user's scope.
#include "QtSettingsStore.h"

#include <QSettings>
#include <QString>

namespace zorva::qt {
namespace {

constexpr char kFileName[] = "zorvacalc";

QString ToQString(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

QString KeyOf(std::u16string_view section, std::u16string_view name) {
    return ToQString(section) + QLatin1Char('/') + ToQString(name);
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
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, ToQString(application), kFileName);
    settings.setValue(KeyOf(section, name), ToQString(value));
    settings.sync();
}

}  // namespace zorva::qt
