// The yardsticks of the start measurements: an empty frameless, always-on-top Qt window of a
// given size captioned "ZORVAempty", and with --text-and-image the same window drawing one
// line of bold Arial and one image, captioned "ZORVAtextimage".
#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <memory>

namespace {

class TextAndImage final : public QWidget {
public:
    TextAndImage() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {}

protected:
    void paintEvent(QPaintEvent*) override {
        if (image_.isNull()) {
            // An image made in memory: what any picture costs once it is decoded.
            image_ = QImage(size(), QImage::Format_RGB32);
            for (int y = 0; y < image_.height(); ++y) {
                auto* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
                for (int x = 0; x < image_.width(); ++x) row[x] = qRgb(x & 0xFF, y & 0xFF, 128);
            }
        }
        QPainter painter(this);
        painter.drawImage(0, 0, image_);
        QFont font(QStringLiteral("Arial"));
        font.setBold(true);
        font.setPixelSize(16);
        painter.setFont(font);
        painter.drawText(rect().adjusted(4, 4, -4, -4), Qt::AlignRight | Qt::AlignTop,
                         QStringLiteral("12 + 3 = 15"));
    }

private:
    QImage image_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    const bool textAndImage = arguments.removeAll(QStringLiteral("--text-and-image")) > 0;
    const int width = arguments.value(0, QStringLiteral("173")).toInt();
    const int height = arguments.value(1, QStringLiteral("211")).toInt();
    std::unique_ptr<QWidget> window;
    if (textAndImage) {
        window = std::make_unique<TextAndImage>();
    } else {
        window = std::make_unique<QWidget>(nullptr,
                                           Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    }
    window->setWindowTitle(QString::fromLatin1(textAndImage ? "ZORVAtextimage" : "ZORVAempty"));
    window->setFixedSize(width, height);
    window->show();
    return QApplication::exec();
}
