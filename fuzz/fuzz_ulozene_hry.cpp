// Any bytes as "tavrela.sav": loaded as at start-up, listed in both lists, every slot
// resumed, and the slots saved again.

#include "flow/stav.h"
#include "fuzz/prostredi.h"
#include "rules/pravidla.h"
#include "saves/soubor_her.h"
#include "saves/ulozena_hra.h"

#include <QFile>
#include <cstring>

namespace {

// What the new-game screen shows; a refused slot must leave all of it as it was.
struct NovaHra {
    bool nova, deska;
    QString jmeno1, jmeno2, druh;
    int vybrany;
    bool operator==(const NovaHra&) const = default;
};

NovaHra nova_hra(const TMain& m)
{
    return {m.nova->isVisible(), m.deska->isVisible(), m.Edit1->text(), m.Edit2->text(), m.Label9->text(),
            m.ComboBox1->currentIndex()};
}

void zkontroluj_rozehranou_hru(const TMain& m)
{
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            FUZZ_OVER(pole[x][y] <= PRAZDNO);
    FUZZ_OVER(hrac == CERNY || hrac == BILY);
    FUZZ_OVER(typ_hry == proti_pc || typ_hry == lokalni);
    // Every entry of the move list is a whole move or pass, and the list shows each once.
    FUZZ_OVER(historie.size() % 2 == 0 && historie.size() <= 128);
    FUZZ_OVER(m.ListBox1->count() == historie.size() / 2);
    for (int k = 0; k < historie.size(); ++k)
        FUZZ_OVER(historie[k] >= u'0' && historie[k] <= u'8');
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::spustit(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Prostredi& p = *fuzz::beh().prostredi;
    TMain& m = *fuzz::beh().okno;
    {
        QFile soubor(soubor_her);
        if (!soubor.open(QIODevice::WriteOnly | QIODevice::Truncate))
            fuzz::porucha("cannot write the save file");
        soubor.write(reinterpret_cast<const char*>(data), qint64(size));
    }

    p.zpravy.clear();
    p.zvuky.clear();
    m.nacti_hry();
    // Only a file that ends early is reported, once; a whole file is not rewritten.
    FUZZ_OVER(p.zpravy.size() == (size < 2600 ? 1 : 0));
    FUZZ_OVER(QFile(soubor_her).size() == qint64(size));
    FUZZ_OVER(m.ComboBox1->count() == pocet_slotu && m.ComboBox1->currentIndex() >= 0);
    m.priprav_menu();
    m.zobraz_hry(m.ComboBox2);
    FUZZ_OVER(m.ComboBox2->count() == pocet_slotu && m.ComboBox2->currentIndex() >= 0);

    // Every slot from the new-game screen, as Start resumes it.
    m.RadioButton7->click();
    for (int slot = 1; slot <= pocet_slotu; ++slot) {
        m.ComboBox1->setCurrentIndex(slot - 1);
        m.ComboBox1Change();
        const NovaHra pred = nova_hra(m);
        p.zpravy.clear();
        m.start_ulozene(slot);
        if (!m.deska->isVisible()) {
            FUZZ_OVER(p.zpravy.size() == 1);
            FUZZ_OVER(nova_hra(m) == pred);
            continue;
        }
        FUZZ_OVER(lze_obnovit(sloty[slot - 1]));
        zkontroluj_rozehranou_hru(m);
        // The running game saves back into its slot: the same board and history.
        const QByteArray pozice(reinterpret_cast<const char*>(sloty[slot - 1].pozice.znaky), 64);
        m.uloz_hru(slot, QStringLiteral("Zkouška"));
        FUZZ_OVER(QByteArray(reinterpret_cast<const char*>(sloty[slot - 1].pozice.znaky), 64) == pozice);
        FUZZ_OVER(lze_obnovit(sloty[slot - 1]));
        m.SpeedButton6Click();
        FUZZ_OVER(m.nova->isVisible() && !m.deska->isVisible());
        FUZZ_OVER(!m.Timer1->isActive() && !m.Timer3->isActive());
    }

    // The table written and read back is the same, byte for byte, and the file is whole.
    const auto ulozene = sloty;
    FUZZ_OVER(uloz_hry() == Ulozeni::ulozeno);
    FUZZ_OVER(QFile(soubor_her).size() == 2600);
    FUZZ_OVER(nacti_sloty().isEmpty());
    FUZZ_OVER(std::memcmp(ulozene.data(), sloty.data(), sizeof sloty) == 0);
    fuzz::dobehni();
    return 0;
}
