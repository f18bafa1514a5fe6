// The rozbor of a finished game: the engine goes through every entry on a worker thread
// while a bar shows how far it has got, then the screen lists each move's value, the best
// move and what the move lost, each side's biggest mistakes and a chart of the game. It lies
// over the player panel, so that the board beside it stays in view for the move chosen.

#include "ai/rozbor_prace.h"
#include "flow/stav.h"
#include "platform/platforma.h"
#include "ui/pristupnost.h"
#include "ui/rozbor_graf.h"
#include "ui/u_tavrela_main.h"

#include <QProgressBar>

namespace {
// How often the bar reads the worker's count.
constexpr int sledovani_ms = 100;

QString ctverec(int t) { return nazev_pole(t % 8 + 1, t / 8 + 1); }

// Discs with their sign (a true minus), "≈" before an estimate.
QString hodnota(int disku, bool presne)
{
    const QString cislo = disku > 0 ? QStringLiteral("+%1").arg(disku)
                          : disku < 0 ? QStringLiteral("\u2212%1").arg(-disku)
                                      : QStringLiteral("0");
    return presne ? cislo : QStringLiteral("\u2248") + cislo;
}

QString radek(const motor::Tah_rozboru& t)
{
    const QString kdo = QStringLiteral("%1. %2 ").arg(t.cislo).arg(jmena[t.cerny ? 0 : 1]);
    if (t.tah == motor::PAS)
        return kdo + QStringLiteral("nemá tah, ") + hodnota(t.hodnota, t.presne);
    const QString tah = kdo + ctverec(t.tah) + u' ' + hodnota(t.hodnota, t.presne);
    if (t.ztrata == 0)
        return tah + QStringLiteral(" (nejlepší)");
    return tah + QStringLiteral(" (nejlepší %1 %2, ztráta %3)")
                     .arg(ctverec(t.nejlepsi_tah), hodnota(t.nejlepsi, t.presne))
                     .arg(t.ztrata);
}

QString radek_chyby(const motor::Tah_rozboru& t)
{
    return QStringLiteral("%1: %2. %3, ztráta %4 (nejlepší %5)")
        .arg(jmena[t.cerny ? 0 : 1])
        .arg(t.cislo)
        .arg(ctverec(t.tah))
        .arg(t.ztrata)
        .arg(ctverec(t.nejlepsi_tah));
}

QString text_prubehu(int hotovo, int celkem)
{
    return QStringLiteral("Rozbor partie: %1 z %2 %3").arg(hotovo).arg(celkem)
        .arg(celkem == 1 ? QStringLiteral("tahu") : QStringLiteral("tahů"));
}

// The history's entries as the engine's squares, a pass as PAS.
std::vector<int> tahy_historie()
{
    std::vector<int> tahy;
    for (qsizetype k = 0; k + 1 < historie.size(); k += 2) {
        const int x = historie[k].digitValue(), y = historie[k + 1].digitValue();
        // Anything off the board is left for the engine's replay to refuse.
        tahy.push_back(x == 0 && y == 0 ? motor::PAS : x >= 1 && x <= 8 && y >= 1 && y <= 8 ? misto_v_pozici(x, y) : -1);
    }
    return tahy;
}
} // namespace

void TMain::priprav_rozbor()
{
    if (panel_rozboru)
        return;
    panel_rozboru = new Panel(this, barvy::namornicka, Bevel::vystouply, Bevel::vmackly, 3);
    panel_rozboru->resize(209, 561);
    panel_rozboru->hide();
    pristupnost::nastav_roli(panel_rozboru, QAccessible::Pane);
    panel_rozboru->setAccessibleName(QStringLiteral("Rozbor partie"));
    nadpis_rozboru = popisek(panel_rozboru, QStringLiteral("Rozbor partie"), {16, 16, 177, 33}, tahoma(25), Qt::white,
                             Qt::AlignLeft | Qt::AlignVCenter);

    popis_prubehu = popisek(panel_rozboru, {}, {16, 64, 177, 36}, tahoma(13), Qt::white);
    popis_prubehu->setWordWrap(true);
    prubeh_rozboru = new QProgressBar(panel_rozboru);
    prubeh_rozboru->setGeometry(16, 104, 177, 20);
    prubeh_rozboru->setTextVisible(false);
    prubeh_rozboru->setAccessibleName(QStringLiteral("Rozbor partie"));

    tahy_rozboru = new QListWidget(panel_rozboru);
    tahy_rozboru->setGeometry(16, 64, 177, 233);
    tahy_rozboru->setFont(tahoma(11));
    tahy_rozboru->setWordWrap(true);
    tahy_rozboru->setAccessibleName(QStringLiteral("Tahy partie"));
    povol(tahy_rozboru, true);
    graf_rozboru = new GrafRozboru(panel_rozboru);
    graf_rozboru->setGeometry(16, 305, 177, 81);
    graf_rozboru->setAccessibleName(QStringLiteral("Graf hodnocení partie z pohledu černého"));
    popis_chyb = popisek(panel_rozboru, QStringLiteral("Největší chyby:"), {16, 392, 177, 16}, tahoma(13), Qt::white);
    chyby_rozboru = new QListWidget(panel_rozboru);
    chyby_rozboru->setGeometry(16, 410, 177, 87);
    chyby_rozboru->setFont(tahoma(11));
    chyby_rozboru->setWordWrap(true);
    chyby_rozboru->setAccessibleName(QStringLiteral("Největší chyby"));
    povol(chyby_rozboru, true);
    popis_chyb->setBuddy(chyby_rozboru);

    zrusit_rozbor = tlacitko(panel_rozboru, QStringLiteral("Zrušit"), QStringLiteral("zrusit"), {16, 504, 177, 41},
                             &TMain::zavri_rozbor);
    zavrit_rozbor = tlacitko(panel_rozboru, QStringLiteral("Zavřít"), QStringLiteral("zavrit"), {16, 504, 177, 41},
                             &TMain::zavri_rozbor);

    prace_rozboru = new RozborPrace(this);
    sledovani_rozboru = new QTimer(this);
    sledovani_rozboru->setInterval(sledovani_ms);
    connect(sledovani_rozboru, &QTimer::timeout, this, obsluha([this] { ukaz_prubeh(); }));

    connect(tahy_rozboru, &QListWidget::currentRowChanged, this, obsluha([this] {
                const int i = tahy_rozboru->currentRow();
                graf_rozboru->oznac(i);
                if (i >= 0)
                    prohlizej_tah(tahy_rozboru->item(i)->data(Qt::UserRole).toInt());
            }));
    graf_rozboru->vybrano = [this](int i) { platforma::osetri([&] { tahy_rozboru->setCurrentRow(i); }); };
    connect(chyby_rozboru, &QListWidget::currentRowChanged, this, obsluha([this] {
                const QListWidgetItem* p = chyby_rozboru->currentItem();
                if (p && p->data(Qt::UserRole).isValid())
                    tahy_rozboru->setCurrentRow(p->data(Qt::UserRole).toInt());
            }));
}

bool TMain::rozbor_bezi() const { return prace_rozboru && prace_rozboru->bezi(); }

void TMain::zobraz_rozbor()
{
    // Only a finished game: the rozbor would tell the player the moves to play.
    if (!konec || historie.isEmpty() || (panel_rozboru && panel_rozboru->isVisible()))
        return;
    priprav_rozbor();
    odkud_rozboru_ = vysledky->isVisible() ? static_cast<QWidget*>(vysledky)
                     : menu->isVisible()   ? static_cast<QWidget*>(menu)
                                           : nullptr;
    vysledky->hide();
    menu->hide();
    deska->setEnabled(false);
    panel_rozboru->setGeometry(QRect(deska->mapTo(this, Panel3->pos()), Panel3->size()));

    const std::vector<int> tahy = tahy_historie();
    for (QWidget* w : std::initializer_list<QWidget*>{tahy_rozboru, graf_rozboru, popis_chyb, chyby_rozboru, zavrit_rozbor})
        w->hide();
    tahy_rozboru->clear();
    chyby_rozboru->clear();
    graf_rozboru->nastav({});
    for (QWidget* w : std::initializer_list<QWidget*>{popis_prubehu, prubeh_rozboru, zrusit_rozbor})
        w->show();
    prubeh_rozboru->setRange(0, int(tahy.size()));
    prubeh_rozboru->setValue(0);
    ukaz_text_prubehu(text_prubehu(0, int(tahy.size())));

    motor::Zadani zadani;
    zadani.uroven = motor::pocet_urovni();
    zadani.cas_ms = cas_rozboru_ms;
    prace_rozboru->spust(tahy, zadani, [this](const std::optional<motor::Rozbor>& r) {
        platforma::osetri([&] { rozbor_hotov(r); });
    });
    sledovani_rozboru->start();

    panel_rozboru->show();
    panel_rozboru->raise();
    zrusit_rozbor->setFocus(Qt::OtherFocusReason);
    ohlas(QStringLiteral("Rozbor partie. ") + popis_prubehu->text() + QStringLiteral(". Escape jej zruší."));
}

void TMain::ukaz_text_prubehu(const QString& text)
{
    if (popis_prubehu->text() == text)
        return;
    popis_prubehu->setText(text);
    // Read with the button that has the focus, as the result box's are.
    prubeh_rozboru->setAccessibleDescription(text);
    zrusit_rozbor->setAccessibleDescription(text);
}

void TMain::ukaz_prubeh()
{
    if (!rozbor_bezi())
        return sledovani_rozboru->stop();
    const int hotovo = prace_rozboru->hotovo();
    prubeh_rozboru->setValue(hotovo);
    ukaz_text_prubehu(text_prubehu(hotovo, prace_rozboru->celkem()));
}

void TMain::rozbor_hotov(const std::optional<motor::Rozbor>& rozbor)
{
    sledovani_rozboru->stop();
    prubeh_rozboru->hide();
    zrusit_rozbor->hide();
    zavrit_rozbor->show();
    if (!rozbor || rozbor->tahy.empty()) {
        // A resumed game whose record does not replay, or no memory for the engine.
        ukaz_text_prubehu(QStringLiteral("Rozbor partie se nezdařil."));
        zavrit_rozbor->setFocus(Qt::OtherFocusReason);
        ohlas(popis_prubehu->text());
        return;
    }
    popis_prubehu->hide();
    std::vector<int> graf;
    for (const motor::Tah_rozboru& t : rozbor->tahy) {
        auto* polozka = new QListWidgetItem(radek(t), tahy_rozboru);
        polozka->setData(Qt::UserRole, t.cislo);
        graf.push_back(t.pro_cerneho());
    }
    graf_rozboru->nastav(std::move(graf));
    QStringList chyby;
    for (const bool cerny : {true, false}) {
        const std::vector<int> nejvetsi = motor::nejvetsi_chyby(*rozbor, cerny, 3);
        if (nejvetsi.empty())
            new QListWidgetItem(QStringLiteral("%1: bez chyby").arg(jmena[cerny ? 0 : 1]), chyby_rozboru);
        for (const int i : nejvetsi) {
            auto* polozka = new QListWidgetItem(radek_chyby(rozbor->tahy[std::size_t(i)]), chyby_rozboru);
            polozka->setData(Qt::UserRole, i);
            chyby << polozka->text();
        }
    }
    for (QWidget* w : std::initializer_list<QWidget*>{tahy_rozboru, graf_rozboru, popis_chyb, chyby_rozboru})
        w->show();
    // On the last entry, whose position is the board as the game ended; the arrows go back.
    tahy_rozboru->setCurrentRow(tahy_rozboru->count() - 1);
    tahy_rozboru->setFocus(Qt::OtherFocusReason);
    ohlas(QStringLiteral("Rozbor partie je hotov. ") +
          (chyby.isEmpty() ? QStringLiteral("Žádná chyba.") : QStringLiteral("Největší chyby: ") + chyby.join(QStringLiteral("; ")) + u'.'));
}

void TMain::zavri_rozbor()
{
    if (!panel_rozboru || panel_rozboru->isHidden())
        return;
    zrus_rozbor();
    // Back where it was opened from; the board takes input again only without the result box.
    QWidget* odkud = odkud_rozboru_;
    odkud_rozboru_ = nullptr;
    QWidget* fokus = nullptr;
    if (odkud == vysledky && konec) {
        vysledky->show();
        fokus = rozbor_z_vysledku;
    } else if (odkud == menu && deska->isVisible()) {
        menu->show();
        menu->raise();
        fokus = rozbor_z_menu;
    }
    uvolni_desku();
    if (fokus && fokus->isVisible())
        fokus->setFocus(Qt::OtherFocusReason);
    else
        fokus_na_obrazovku();
}

void TMain::zrus_rozbor()
{
    if (!panel_rozboru)
        return;
    sledovani_rozboru->stop();
    prace_rozboru->zastav();
    const bool ukazan = panel_rozboru->isVisible();
    panel_rozboru->hide();
    if (ukazan) {
        prohlizej_tah(-1);
        uvolni_desku();
    }
}

void TMain::prohlizej_tah(int n)
{
    // The move list's line of the entry: the review shows it, or the live board for its end.
    if (n >= 1 && n <= ListBox1->count())
        prejdi_na_radek(n - 1);
    else
        konec_prohlizeni(false);
}

QList<QWidget*> TMain::klavesy_rozboru() const
{
    if (rozbor_bezi() || zrusit_rozbor->isVisible())
        return {zrusit_rozbor};
    return {tahy_rozboru, chyby_rozboru, zavrit_rozbor};
}

Tlacitko* TMain::escape_rozboru() const { return zrusit_rozbor->isVisible() ? zrusit_rozbor : zavrit_rozbor; }
