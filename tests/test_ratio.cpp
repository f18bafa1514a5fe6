// The program on a screen of fractional device pixel ratio (1.25), where a control's edges
// fall inside device pixels: Czech capitals keep their accents whole in the opened slot list
// as in the closed box.

#include "prostredi.h"

#include <QAbstractItemView>
#include <QStyleOptionComboBox>
#include <QtTest>

namespace {

const QString s_akcenty = QStringLiteral("ŠČŘŽÝÁÍ");
const QString bez_akcentu = QStringLiteral("SCRZYAI");

// The first device row of `kde` holding ink: a pixel far from the background colour `pozadi`.
int vrch_inkoustu(const QImage& obraz, const QRect& kde, QColor pozadi)
{
    for (int y = kde.top(); y <= kde.bottom(); ++y)
        for (int x = kde.left(); x <= kde.right(); ++x) {
            const QColor c = obraz.pixelColor(x, y);
            if (std::abs(c.red() - pozadi.red()) + std::abs(c.green() - pozadi.green()) +
                    std::abs(c.blue() - pozadi.blue()) > 96)
                return y;
        }
    return -1;
}

// A rectangle of device-independent pixels as the device pixels it touches.
QRect v_pixelech(const QRect& r, qreal pomer)
{
    return QRectF(QPointF(r.topLeft()) * pomer, QSizeF(r.size()) * pomer).toAlignedRect();
}

} // namespace

class TestRatio : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void obrazovka_ma_pomer() { QCOMPARE(qApp->devicePixelRatio(), 1.25); }

    // How many device rows the accents stand above the capitals: in every row of the opened
    // list as many as in the closed box.
    void slot_list_accents_whole()
    {
        Prostredi p;
        auto m = p.okno();
        m->RadioButton7->setChecked(true);
        QComboBox* seznam = m->ComboBox1;
        QVERIFY(seznam->isEnabled());
        QCOMPARE(seznam->devicePixelRatioF(), 1.25);

        // The closed box showing each text.
        QStyleOptionComboBox o;
        o.initFrom(seznam);
        const QRect pole = v_pixelech(
            seznam->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, seznam), 1.25);
        auto vrch_v_boxu = [&](const QString& text) {
            seznam->setItemText(0, text);
            seznam->setCurrentIndex(0);
            return vrch_inkoustu(seznam->grab().toImage(), pole, barvy::nebeska);
        };
        const int akcenty_v_boxu = vrch_v_boxu(bez_akcentu) - vrch_v_boxu(s_akcenty);
        QVERIFY2(akcenty_v_boxu >= 3, qPrintable(QString::number(akcenty_v_boxu)));

        // Rows 1 to 4 of the opened list, the chosen row far below them, drawn as the screen
        // is: the whole list, then each row again alone, as when the mouse moves over the
        // rows, downwards and upwards. A row repainted alone must neither lose its accents'
        // top to its own edge nor paint over the top of the accents of the row below.
        auto vrchy_v_seznamu = [&](const QString& text) {
            for (int i = 0; i < 4; ++i)
                seznam->setItemText(i, text);
            seznam->setCurrentIndex(9);
            seznam->showPopup();
            QAbstractItemView* v = seznam->view();
            QWidget* plocha = v->viewport();
            QImage obraz(plocha->size() * 1.25, QImage::Format_ARGB32_Premultiplied);
            obraz.setDevicePixelRatio(1.25);
            obraz.fill(Qt::magenta);
            plocha->render(&obraz);
            auto radek = [&](int i) { return v->visualRect(v->model()->index(i, 0)); };
            for (int i : {0, 1, 2, 3, 3, 2, 1, 0})
                plocha->render(&obraz, radek(i).topLeft(), QRegion(radek(i)));
            seznam->hidePopup();
            QList<int> vrchy;
            for (int i = 0; i < 4; ++i)
                vrchy << vrch_inkoustu(obraz, v_pixelech(radek(i), 1.25).intersected(obraz.rect()), barvy::nebeska);
            return vrchy;
        };
        const QList<int> bez = vrchy_v_seznamu(bez_akcentu);
        const QList<int> s = vrchy_v_seznamu(s_akcenty);
        QCOMPARE(s.size(), 4);
        for (int i = 0; i < 4; ++i)
            QVERIFY2(bez[i] - s[i] == akcenty_v_boxu,
                     qPrintable(QStringLiteral("row %1: accents %2 device rows high, in the closed box %3")
                                    .arg(i + 1)
                                    .arg(bez[i] - s[i])
                                    .arg(akcenty_v_boxu)));
    }
};

int main(int argc, char* argv[])
{
    // A screen of device pixel ratio 1.25, before the application reads its screens.
    qputenv("QT_SCALE_FACTOR", "1.25");
    QApplication aplikace(argc, argv);
    TestRatio test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_ratio.moc"
