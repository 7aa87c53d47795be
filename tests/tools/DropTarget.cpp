// A small native window for the end-to-end tests: it takes dropped text and key presses and
// appends what it got to a file, one line each: "drop <actions> <text as hex of UTF-8>" and
// "key <Qt key code>". With "--move-only" it accepts a drop only as a move.
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QWidget>

namespace {

class DropTarget final : public QWidget {
public:
    DropTarget(QString log, bool moveOnly) : log_(std::move(log)), moveOnly_(moveOnly) {
        setWindowTitle(QStringLiteral("ZORVA drop target"));
        setAcceptDrops(true);
        setFixedSize(200, 120);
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

    void keyPressEvent(QKeyEvent* event) override { Append("key " + QByteArray::number(event->key())); }

private:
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

    QString log_;
    bool moveOnly_;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2) return 2;
    DropTarget target(args.at(1), args.contains(QStringLiteral("--move-only")));
    target.show();
    return QApplication::exec();
}
