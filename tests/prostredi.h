#pragma once
// What the window tests share: a chosen screen size, message boxes recorded instead of
// shown, a fresh working directory for the save file, and the main window built on the
// offscreen platform.

#include "flow/stav.h"
#include "platform/platforma.h"
#include "ui/u_tavrela_main.h"

#include <QApplication>
#include <QDir>
#include <QList>
#include <QSettings>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <memory>
#include <optional>

// Puts a position on the running game's board and draws it: eight rows from the top,
// 'B' black, 'W' white, anything else empty.
inline void rozestav(TMain& main, const std::array<const char*, 8>& radky)
{
    main.zobraz_pole();
    for (int y = 1; y <= 8; ++y)
        for (int x = 1; x <= 8; ++x) {
            const char c = radky[y - 1][x - 1];
            pole[x][y] = c == 'B' ? CERNY : c == 'W' ? BILY : PRAZDNO;
            if (pole[x][y] != PRAZDNO)
                main.vykresli_kamen(x, y, pole[x][y]);
        }
    main.zobraz_pocty();
}

// The first legal move of player `p` (the player on turn unless named) in reading order,
// or none.
inline std::optional<QPoint> prvni_tah(Bunka p = hrac)
{
    for (int y = 1; y <= 8; ++y)
        for (int x = 1; x <= 8; ++x)
            if (spravny_tah(x, y, p))
                return QPoint(x, y);
    return std::nullopt;
}

// The board now, column by column, for comparing one moment with another.
inline QList<Bunka> deska_ted()
{
    QList<Bunka> d;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            d << pole[x][y];
    return d;
}

// A left click in the middle of square (x, y) of the board picture.
inline void klikni(TMain& main, int x, int y, Qt::MouseButton tlacitko = Qt::LeftButton)
{
    QTest::mouseClick(main.Image1, tlacitko, {}, QPoint((x - 1) * 70 + 35, (y - 1) * 70 + 35));
}

// A TCP port that nothing listens on: the system picks it and it is given back at once.
inline quint16 volny_port()
{
    QTcpServer server;
    if (!server.listen(QHostAddress::Any, 0))
        qFatal("no free port: %s", qPrintable(server.errorString()));
    return server.serverPort();
}

struct Zprava {
    QString text;
    platforma::Ikona ikona;
};

struct Prostredi {
    QList<Zprava> zpravy;
    QStringList zvuky;
    bool odpoved = true;   // the answer to a Yes/No question
    // "tavrela.sav" is read and written here, never in the tests' own directory.
    QTemporaryDir pracovni;
    QTemporaryDir uzivatel;   // the user's settings, apart from the save file
    QString puvodni = QDir::currentPath();

    explicit Prostredi(QSize obrazovka = {1024, 768})
    {
        if (!pracovni.isValid() || !uzivatel.isValid() || !QDir::setCurrent(pracovni.path()))
            qFatal("no temporary working directory");
        // The user's settings too: the computer's strength chosen in a test stays there.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, uzivatel.path());
        // Stones turn at once, so that a picture right after a move is the move's; the
        // animation's own tests switch it on.
        volby::Volby bez_animace;
        bez_animace.animace = volby::Rychlost::vypnuto;
        volby::uloz(bez_animace);
        platforma::priprav_pisma();
        platforma::nastav_obrazovku(obrazovka);
        platforma::nastav_zachytavac([this](const QString& text, platforma::Ikona ikona) {
            zpravy.append({text, ikona});
            return ikona != platforma::Ikona::otazka || odpoved;
        });
        platforma::nastav_posluchace_zvuku([this](const QString& jmeno) { zvuky.append(jmeno); });
    }
    ~Prostredi()
    {
        platforma::nastav_zachytavac({});
        platforma::nastav_posluchace_zvuku({});
        platforma::nastav_nahodu({});
        platforma::nastav_obrazovku({});
        QDir::setCurrent(puvodni);
    }
    // The main window as the user meets it after the splash: visible and enabled.
    std::unique_ptr<TMain> okno()
    {
        auto main = std::make_unique<TMain>();
        main->zobraz_okno();
        main->setEnabled(true);
        return main;
    }
    QStringList texty() const
    {
        QStringList t;
        for (const auto& z : zpravy)
            t << z.text;
        return t;
    }
};

// The main window made active, so that the keyboard focus is real.
inline std::unique_ptr<TMain> otevri(Prostredi& p)
{
    auto m = p.okno();
    if (!QTest::qWaitForWindowActive(m.get()))
        qFatal("the main window did not become active");
    return m;
}

// A left click in the middle of a control.
inline void klikni(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2)); }
