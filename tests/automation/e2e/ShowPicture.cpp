// Test helper, the "other client" of the end-to-end tests:
//   show_picture --make FILE WIDTH HEIGHT SEED   writes a 24-bit BMP of random colours
//   show_picture FILE X Y                        shows FILE undecorated with its top-left
//                                                corner at (X, Y) until killed
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRasterWindow>
#include <QTimer>

#include <cstdio>
#include <random>

namespace {

class PictureWindow final : public QRasterWindow {
public:
    explicit PictureWindow(QImage image) : m_image(std::move(image)) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(0, 0, m_image);
        if (!m_announced) {
            m_announced = true;
            // After the first paint has reached the server.
            QTimer::singleShot(100, [] {
                std::printf("shown\n");
                std::fflush(stdout);
            });
        }
    }

private:
    QImage m_image;
    bool m_announced = false;
};

int makePicture(const char* file, int width, int height, unsigned seed)
{
    std::mt19937 random(seed);
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, 0xff000000u | (random() & 0xffffffu));
    return image.save(QString::fromLocal8Bit(file), "BMP") ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 6 && QByteArray(argv[1]) == "--make")
        return makePicture(argv[2], std::atoi(argv[3]), std::atoi(argv[4]),
                           unsigned(std::atoi(argv[5])));
    if (argc != 4) {
        std::fprintf(stderr, "usage: show_picture FILE X Y | --make FILE W H SEED\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    QImage image(QString::fromLocal8Bit(argv[1]));
    if (image.isNull()) {
        std::fprintf(stderr, "show_picture: cannot read %s\n", argv[1]);
        return 1;
    }
    PictureWindow window(image);
    // Bypassing the window manager puts the picture exactly where asked, without a frame.
    window.setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    window.setGeometry(std::atoi(argv[2]), std::atoi(argv[3]), image.width(), image.height());
    window.show();
    return app.exec();
}
