#pragma once
// What the window tests share: a chosen screen size, message boxes recorded instead of
// shown, and the main window built on the offscreen platform.

#include "platform/platforma.h"
#include "ui/u_tavrela_main.h"

#include <QApplication>
#include <QList>
#include <memory>

struct Zprava {
    QString text;
    platforma::Ikona ikona;
};

struct Prostredi {
    QList<Zprava> zpravy;
    QStringList zvuky;

    explicit Prostredi(QSize obrazovka = {1024, 768})
    {
        platforma::priprav_pisma();
        platforma::nastav_obrazovku(obrazovka);
        platforma::nastav_zachytavac([this](const QString& text, platforma::Ikona ikona) {
            zpravy.append({text, ikona});
            return true;
        });
        platforma::nastav_posluchace_zvuku([this](const QString& jmeno) { zvuky.append(jmeno); });
    }
    ~Prostredi()
    {
        platforma::nastav_zachytavac({});
        platforma::nastav_posluchace_zvuku({});
        platforma::nastav_nahodu({});
        platforma::nastav_obrazovku({});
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
