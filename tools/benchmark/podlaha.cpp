// Benchmark floor: the least a Qt program of this kind does before its first screen. One
// borderless window over the whole screen, black, with a line of Tahoma text and a
// 561-pixel picture (a sky-blue board with its grid), and nothing else.

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication aplikace(argc, argv);
    QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));

    QWidget okno(nullptr, Qt::FramelessWindowHint);
    QPalette paleta = okno.palette();
    paleta.setColor(QPalette::Window, Qt::black);
    paleta.setColor(QPalette::WindowText, Qt::white);
    okno.setPalette(paleta);
    okno.setAutoFillBackground(true);

    QLabel text(QStringLiteral("Tavrela 1.1 — Hráč: ČLOVĚK"), &okno);
    QFont pismo(QStringLiteral("Tahoma"));
    pismo.setPixelSize(40);
    text.setFont(pismo);
    text.move(10, 10);

    QImage deska(561, 561, QImage::Format_ARGB32);
    deska.fill(QColor(166, 202, 240));
    {
        QPainter p(&deska);
        p.setPen(QColor(0, 0, 128));
        for (int i = 0; i <= 8; ++i) {
            p.drawLine(70 * i, 0, 70 * i, 560);
            p.drawLine(0, 70 * i, 560, 70 * i);
        }
    }
    QLabel obrazek(&okno);
    obrazek.setPixmap(QPixmap::fromImage(deska));
    obrazek.setGeometry(19, 80, 561, 561);

    okno.setGeometry(QGuiApplication::primaryScreen()->geometry());
    okno.show();
    return QApplication::exec();
}
