// A small native window for the end-to-end tests: it takes dropped text and key presses and
// appends what it got to a file, one line each: "drop <actions> <text as hex of UTF-8>" and
// "key <Qt key code>". With "--move-only" it accepts a drop only as a move. With "--board" it
// stands in for a whiteboard program's board: captioned "ZORVA board", frameless and shown
// full-screen, so that its window-type list reads _KDE_NET_WM_WINDOW_TYPE_OVERRIDE, then
// _NET_WM_WINDOW_TYPE_NORMAL, as OpenBoard's does; H hides it and shows it again a moment later
// ("shown again"), as OpenBoard's desktop mode and its way back do. "--title NAME" captions it
// NAME. M opens a modal dialog over it ("ZORVA dialog"), which writes down its keys as
// "dialog key <Qt key code>" and closes at Escape, as a program asking something does.
#include <QApplication>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

class DropTarget final : public QWidget {
public:
    DropTarget(QString log, bool moveOnly, bool board, const QString& title)
        : log_(std::move(log)), moveOnly_(moveOnly), board_(board) {
        setWindowTitle(!title.isEmpty() ? title
                       : board          ? QStringLiteral("ZORVA board")
                                        : QStringLiteral("ZORVA drop target"));
        setAcceptDrops(true);
        if (board) {
            setWindowFlag(Qt::FramelessWindowHint);
        } else {
            setFixedSize(200, 120);
        }
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(40, 90, 200)); }

    void dragEnterEvent(QDragEnterEvent* event) override { Offer(event); }
    void dragMoveEvent(QDragMoveEvent* event) override { Offer(event); }

    void dropEvent(QDropEvent* event) override {
        if (!Offer(event)) return;
        Append("drop " + QByteArray::number(static_cast<int>(event->possibleActions())) + " " +
               event->mimeData()->text().toUtf8().toHex());
    }

    void keyPressEvent(QKeyEvent* event) override {
        Append("key " + QByteArray::number(event->key()));
        if (event->key() == Qt::Key_M) AskModally();
        if (board_ && event->key() == Qt::Key_H) {
            hide();
            QTimer::singleShot(kHiddenMilliseconds, this, [this] {
                showFullScreen();
                activateWindow();
                Append("shown again");
            });
        }
    }

private:
    class Dialog final : public QDialog {
    public:
        explicit Dialog(DropTarget& owner) : QDialog(&owner), owner_(owner) {
            setWindowTitle(QStringLiteral("ZORVA dialog"));
            setFixedSize(240, 100);
        }

    protected:
        void keyPressEvent(QKeyEvent* event) override {
            owner_.Append("dialog key " + QByteArray::number(event->key()));
            QDialog::keyPressEvent(event);
        }

    private:
        DropTarget& owner_;
    };

    void AskModally() {
        Dialog dialog(*this);
        dialog.exec();
        Append("dialog closed");
    }

    bool Offer(QDropEvent* event) {
        const Qt::DropAction wanted = moveOnly_ ? Qt::MoveAction : Qt::CopyAction;
        if (!event->mimeData()->hasText() || !(event->possibleActions() & wanted)) {
            event->ignore();
            return false;
        }
        event->setDropAction(wanted);
        event->accept();
        return true;
    }

    void Append(const QByteArray& line) {
        QFile file(log_);
        if (file.open(QIODevice::Append)) file.write(line + "\n");
    }

    static constexpr int kHiddenMilliseconds = 300;

    QString log_;
    bool moveOnly_;
    bool board_;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2) return 2;
    const bool board = args.contains(QStringLiteral("--board"));
    const qsizetype titleAt = args.indexOf(QStringLiteral("--title"));
    const QString title = titleAt > 0 && titleAt + 1 < args.size() ? args.at(titleAt + 1) : QString();
    DropTarget target(args.at(1), args.contains(QStringLiteral("--move-only")), board, title);
    if (board) {
        target.showFullScreen();
    } else {
        target.show();
    }
    return QApplication::exec();
}
