// The calculator's Qt window: the clipboard, and the expression line's text dragged out.
#include <QClipboard>
#include <QDrag>
#include <QGuiApplication>
#include <QMimeData>

#include "QtCalculatorWindow.h"
#include "QtConvert.h"

namespace zorva::qt {

void QtCalculatorWindow::StartTextDrag(std::u16string_view text) {
    auto* data = new QMimeData;
    data->setText(ToQString(text));
    data->setData(QStringLiteral("text/plain;charset=utf-8"), ToQString(text).toUtf8());
    // On X11 the target may ask for the text after exec has returned: the drag (and its data)
    // stays with the window, and the platform's drag code deletes it when the drop is done.
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    static_cast<void>(drag->exec(Qt::CopyAction, Qt::CopyAction));
}

void QtCalculatorWindow::SetClipboardText(std::u16string_view text) {
    // Offered as plain text, UTF-8 among its forms on X11.
    QGuiApplication::clipboard()->setText(ToQString(text), QClipboard::Clipboard);
}

std::u16string QtCalculatorWindow::ClipboardText() {
    const QString text = QGuiApplication::clipboard()->text(QClipboard::Clipboard);
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

}  // namespace zorva::qt
