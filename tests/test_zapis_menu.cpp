// The game's record from the game menu: the transcript copied and pasted through the
// clipboard, and the game saved and read back as a GGF file.

#include "flow/stav.h"
#include "flow/vraceni.h"
#include "prostredi.h"

#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QTimer>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>

namespace {
// White passes at entry 23 (after black's G8); the second ends by rule after nine moves.
const QString bily_pasuje = QStringLiteral("5666654637473828356436251826748476485886676878004357");
const QString kratka = QStringLiteral("566676463435367788");

void hra_dvou(TMain& m, const QString& cerny = QStringLiteral("Šárka"), const QString& bily = QStringLiteral("Jakub"))
{
    klikni(m.RadioButton4);
    m.Edit1->setText(cerny);
    m.Edit2->setText(bily);
    klikni(m.SpeedButton1);
}

void zahraj(TMain& m, const QString& zaznam)
{
    for (int k = 0; k < zaznam.size() / 2; ++k) {
        const int x = zaznam[2 * k].digitValue(), y = zaznam[2 * k + 1].digitValue();
        if (x == 0)
            klikni(m.SpeedButton9);
        else
            klikni(m, x, y);
    }
}

// The menu's entry, chosen as the user does: "Menu", "Zápis partie", then the entry.
void v_menu(TMain& m, const QString& polozka)
{
    if (!m.menu->isVisible())
        klikni(m.SpeedButton10);
    klikni(m.zapis_partie);
    QVERIFY(m.nabidka_zapisu->isVisible());
    for (QAction* akce : m.nabidka_zapisu->actions())
        if (akce->text() == polozka) {
            QTest::mouseClick(m.nabidka_zapisu, Qt::LeftButton, {}, m.nabidka_zapisu->actionGeometry(akce).center());
            return;
        }
    QFAIL(qPrintable(polozka));
}
#define V_MENU(m, polozka)                                                                                 \
    do {                                                                                                   \
        v_menu(m, polozka);                                                                                \
        if (QTest::currentTestFailed())                                                                    \
            return;                                                                                        \
    } while (false)

// The transcript of a record by hand: column letter and row, passes left out.
QString prepis(const QString& zaznam)
{
    QString t;
    for (int k = 0; k + 1 < zaznam.size(); k += 2)
        if (zaznam[k] != u'0')
            t += QChar(u'a' + zaznam[k].digitValue() - 1) + zaznam.mid(k + 1, 1);
    return t;
}

QStringList radky(TMain& m)
{
    QStringList r;
    for (int i = 0; i < m.ListBox1->count(); ++i)
        r << m.ListBox1->item(i)->text();
    return r;
}
} // namespace

class TestZapisMenu : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { platforma::nastav_nahodu([](int) { return 0; }); }

    // "Kopírovat zápis" puts the game's transcript on the clipboard: lower case, no passes.
    void copy_gives_the_transcript()
    {
        Prostredi p;
        auto m = otevri(p);
        hra_dvou(*m);
        zahraj(*m, bily_pasuje);
        QGuiApplication::clipboard()->clear();
        V_MENU(*m, QStringLiteral("Kopírovat zápis"));
        QCOMPARE(QGuiApplication::clipboard()->text(), prepis(bily_pasuje));
        QCOMPARE(QGuiApplication::clipboard()->text().left(12), QStringLiteral("e6f6f5d6c7d7"));
        QVERIFY(p.zpravy.isEmpty());
    }

    // A pasted transcript starts the game at its position, the moves listed (passes put in),
    // the right player on turn, as the type chosen; in a game against the computer whose turn
    // it is, the computer answers.
    void paste_starts_the_game_data()
    {
        QTest::addColumn<QString>("zaznam");
        QTest::addColumn<bool>("proti_pocitaci");
        QTest::newRow("two players, a pass put in") << bily_pasuje << false;
        QTest::newRow("against the computer, white to move") << bily_pasuje.left(22) << true;
        QTest::newRow("two players, black to move") << bily_pasuje.left(20) << false;
    }
    void paste_starts_the_game()
    {
        QFETCH(QString, zaznam);
        QFETCH(bool, proti_pocitaci);
        Prostredi p;
        auto m = otevri(p);
        m->ComboBox3->setCurrentIndex(0);   // the computer of the first level, its move at the delay's end
        hra_dvou(*m);
        zahraj(*m, zaznam);
        const Pozice pozice = aktualni_pozice();
        const QStringList seznam = radky(*m);
        const Bunka na_tahu = hrac;
        QGuiApplication::clipboard()->setText(QStringLiteral("  ") + prepis(zaznam).toUpper() + QStringLiteral("\n"));
        m->start(QStringLiteral("Jiná"), QStringLiteral("Hra"));   // another game meanwhile
        QVERIFY(historie.isEmpty());
        p.odpoved = proti_pocitaci;
        V_MENU(*m, QStringLiteral("Vložit zápis"));
        QCOMPARE(p.zpravy.size(), 1);
        QCOMPARE(p.zpravy[0].ikona, platforma::Ikona::otazka);
        QCOMPARE(historie, zaznam);
        QVERIFY(aktualni_pozice() == pozice);
        QCOMPARE(hrac, na_tahu);
        QCOMPARE(typ_hry, proti_pocitaci ? proti_pc : lokalni);
        QVERIFY(!konec);
        QVERIFY(m->Timer1->isActive());
        QCOMPARE(casy[0], 0);
        QCOMPARE(m->Label23->text(), QStringLiteral("Na tahu je ") + jmena[hrac]);
        QCOMPARE(m->Label15->text(), QString::number(pocet_kamenu(CERNY)));
        QCOMPARE(m->Image1->posledni_tah(), posledni_tah_zaznamu(zaznam, zaznam.size() / 2));
        if (proti_pocitaci) {
            QCOMPARE(jmena[0], QStringLiteral("Šárka"));
            QVERIFY(m->Timer3->isActive());
            m->Timer3Timer();
            QCOMPARE(historie.size(), zaznam.size() + 2);
        } else {
            QCOMPARE(radky(*m), seznam);
            // The game goes on from there, and takes back as any other.
            QTest::keyClick(m->Image1, Qt::Key_Backspace);
            QCOMPARE(historie, zaznam.left(zaznam.size() - 2));
        }
    }

    // A bad transcript is refused with its first bad move named, and nothing starts.
    void a_bad_transcript_is_refused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tah");
        QTest::newRow("not a square") << QStringLiteral("f5d6c3x3") << QStringLiteral("x3");
        QTest::newRow("an illegal move") << QStringLiteral("f5d6a1") << QStringLiteral("a1");
        QTest::newRow("an occupied square") << QStringLiteral("f5d6f5") << QStringLiteral("f5");
    }
    void a_bad_transcript_is_refused()
    {
        QFETCH(QString, text);
        QFETCH(QString, tah);
        Prostredi p;
        auto m = otevri(p);
        hra_dvou(*m);
        zahraj(*m, QStringLiteral("5646"));
        QGuiApplication::clipboard()->setText(text);
        V_MENU(*m, QStringLiteral("Vložit zápis"));
        QCOMPARE(p.zpravy.size(), 1);
        QCOMPARE(p.zpravy[0].ikona, platforma::Ikona::informace);
        QVERIFY2(p.zpravy[0].text.startsWith(QStringLiteral("Zápis nelze vložit.\n")), qPrintable(p.zpravy[0].text));
        QVERIFY2(p.zpravy[0].text.contains(tah), qPrintable(p.zpravy[0].text));
        QCOMPARE(historie, QStringLiteral("5646"));
        QCOMPARE(typ_hry, lokalni);
    }

    // Saved as GGF and read back: the same game, names with Czech letters, UTF-8 in the file;
    // a finished game with its result.
    void ggf_saved_and_read_back_data()
    {
        QTest::addColumn<QString>("zaznam");
        QTest::newRow("a game going on") << bily_pasuje;
        QTest::newRow("a finished game") << kratka;
    }
    void ggf_saved_and_read_back()
    {
        QFETCH(QString, zaznam);
        Prostredi p;
        auto m = otevri(p);
        hra_dvou(*m, QStringLiteral("Šárka Čapková"), QStringLiteral("Jiří Žák"));
        zahraj(*m, zaznam);
        if (konec)
            klikni(m->SpeedButton13);
        const bool skoncila = konec;
        const Pozice pozice = aktualni_pozice();
        const QStringList seznam = radky(*m);
        QTemporaryDir adresar;
        const QString cesta = adresar.filePath(QStringLiteral("partie ěščř.ggf"));
        QList<bool> dotazy;
        m->vyber_souboru_ggf = [&](bool ulozit) {
            dotazy << ulozit;
            return cesta;
        };
        V_MENU(*m, QStringLiteral("Uložit partii (GGF)…"));
        QCOMPARE(p.texty(), QStringList{QStringLiteral("Partie byla uložena do souboru ") + cesta + u'.'});
        QFile soubor(cesta);
        QVERIFY(soubor.open(QIODevice::ReadOnly));
        const QByteArray obsah = soubor.readAll();
        QVERIFY(obsah.startsWith("(;GM[Othello]"));
        QVERIFY(obsah.contains(QStringLiteral("PB[Šárka Čapková]PW[Jiří Žák]").toUtf8()));
        QVERIFY(obsah.contains("B[e6]W[f6]"));
        QVERIFY2(QRegularExpression(QStringLiteral("DT\\[\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d GMT\\]"))
                     .match(QString::fromUtf8(obsah))
                     .hasMatch(),
                 obsah.constData());
        // The result: black's margin, the empty squares to the winner; none before the end.
        const int cernych = pocet_kamenu(CERNY), bilych = pocet_kamenu(BILY), prazdnych = 64 - cernych - bilych;
        const int rozdil = cernych - bilych + (cernych > bilych ? prazdnych : cernych < bilych ? -prazdnych : 0);
        const QByteArray vysledek = skoncila ? QByteArray(rozdil > 0 ? "RE[+" : "RE[") + QByteArray::number(rozdil) + ".000]"
                                             : QByteArray("RE[?]");
        QVERIFY2(obsah.contains(vysledek), obsah.constData());

        // Another game meanwhile, by other players: the names come from the file.
        m->Edit1->setText(QStringLiteral("Jiná"));
        m->Edit2->setText(QStringLiteral("Hra"));
        m->start(QStringLiteral("Jiná"), QStringLiteral("Hra"));
        p.zpravy.clear();
        p.odpoved = false;         // two players
        V_MENU(*m, QStringLiteral("Načíst partii (GGF)…"));
        QCOMPARE(dotazy, (QList<bool>{true, false}));
        QCOMPARE(historie, zaznam);
        QVERIFY(aktualni_pozice() == pozice);
        QCOMPARE(radky(*m), seznam);
        QCOMPARE(jmena[0], QStringLiteral("Šárka Čapková"));
        QCOMPARE(jmena[1], QStringLiteral("Jiří Žák"));
        QCOMPARE(konec, skoncila);
        QCOMPARE(m->vysledky->isVisible(), skoncila);
    }

    // Without a test's choice the file comes from Qt's own dialog, not the desktop's: it works
    // over the full-screen window and without a desktop. Cancelled, nothing is written.
    void the_file_comes_from_qts_own_dialog()
    {
        Prostredi p;
        auto m = otevri(p);
        hra_dvou(*m);
        zahraj(*m, QStringLiteral("5646"));
        QTemporaryDir adresar;
        const QString cesta = adresar.filePath(QStringLiteral("žluťoučký kůň.ggf"));
        bool vlastni = false, ulozit = false;
        const auto vyplnit = [&](bool prijmout) {
            QTimer::singleShot(0, this, [&, prijmout] {
                auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                vlastni = dialog->testOption(QFileDialog::DontUseNativeDialog);
                ulozit = dialog->acceptMode() == QFileDialog::AcceptSave;
                if (!prijmout)
                    return dialog->reject();
                dialog->selectFile(cesta);
                QMetaObject::invokeMethod(dialog, "accept");
            });
        };
        vyplnit(false);
        V_MENU(*m, QStringLiteral("Uložit partii (GGF)…"));
        QVERIFY(vlastni && ulozit);
        QVERIFY(!QFile::exists(cesta));
        QVERIFY(p.zpravy.isEmpty());
        vyplnit(true);
        V_MENU(*m, QStringLiteral("Uložit partii (GGF)…"));
        QVERIFY(QFile::exists(cesta));
        vyplnit(true);
        V_MENU(*m, QStringLiteral("Načíst partii (GGF)…"));
        QVERIFY(vlastni && !ulozit);
        QCOMPARE(historie, QStringLiteral("5646"));
        QCOMPARE(p.zpravy.size(), 2);   // saved, and the question of the game type
    }

    // A game the history does not hold whole (more than 64 entries) is neither copied nor
    // saved: the box says why.
    void a_game_longer_than_the_history()
    {
        Prostredi p;
        auto m = otevri(p);
        hra_dvou(*m);
        zahraj(*m, QStringLiteral("5646"));
        m->ListBox1->addItem(QStringLiteral("Šárka se vzdává tahu"));   // a line the history lost
        QGuiApplication::clipboard()->setText(QStringLiteral("před"));
        V_MENU(*m, QStringLiteral("Kopírovat zápis"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("před"));
        m->vyber_souboru_ggf = [](bool) { return QString(); };
        V_MENU(*m, QStringLiteral("Uložit partii (GGF)…"));
        QCOMPARE(p.zpravy.size(), 2);
        for (const Zprava& z : p.zpravy)
            QVERIFY2(z.text.contains(QStringLiteral("víc než 64 tahů")), qPrintable(z.text));
    }

    // A damaged file names its fault and starts nothing; a file that cannot be read says so.
    void a_bad_ggf_file_is_refused()
    {
        Prostredi p;
        auto m = otevri(p);
        hra_dvou(*m);
        zahraj(*m, QStringLiteral("5646"));
        QTemporaryDir adresar;
        const QString cesta = adresar.filePath(QStringLiteral("spatna.ggf"));
        {
            QFile soubor(cesta);
            QVERIFY(soubor.open(QIODevice::WriteOnly));
            soubor.write("(;GM[Othello]PB[a]PW[b]TY[8]B[f5]W[a1];)");
        }
        m->vyber_souboru_ggf = [&](bool) { return cesta; };
        V_MENU(*m, QStringLiteral("Načíst partii (GGF)…"));
        QCOMPARE(p.zpravy.size(), 1);
        QVERIFY2(p.zpravy[0].text.contains(QStringLiteral("a1")), qPrintable(p.zpravy[0].text));
        QCOMPARE(historie, QStringLiteral("5646"));
        // Names as the save file can hold them: a character outside its code page left out,
        // 16 characters at most.
        {
            QFile soubor(cesta);
            QVERIFY(soubor.open(QIODevice::WriteOnly | QIODevice::Truncate));
            soubor.write(QStringLiteral("(;GM[Othello]PB[王 Wang]PW[Přemysl Otakar Druhý]TY[8]B[f5];)").toUtf8());
        }
        p.odpoved = false;
        V_MENU(*m, QStringLiteral("Načíst partii (GGF)…"));
        QCOMPARE(jmena[0], QStringLiteral("Wang"));
        QCOMPARE(jmena[1], QStringLiteral("Přemysl Otakar D"));
        QCOMPARE(historie, QStringLiteral("65"));
        p.zpravy.clear();
        zahraj(*m, QStringLiteral("46"));
        m->vyber_souboru_ggf = [&](bool) { return adresar.filePath(QStringLiteral("není.ggf")); };
        V_MENU(*m, QStringLiteral("Načíst partii (GGF)…"));
        QCOMPARE(p.zpravy.size(), 1);
        QCOMPARE(p.zpravy[0].ikona, platforma::Ikona::chyba);
        QCOMPARE(historie, QStringLiteral("6546"));
    }
};

QTEST_MAIN(TestZapisMenu)
#include "test_zapis_menu.moc"
