// The texts of the help screen. The first four topics are the program's own words as they
// were once broken into lines, typing slips included: a paragraph begins with its indent,
// and its lines are joined again so that it wraps to the box. The other topics' lines each
// end with a line break, and a longer line wraps.

#include "ui/help_texty.h"

#include "net/adresa.h"

#include <QStringList>

namespace {
// Builds one string from a list by putting a break after each entry, the last one included: {"a",
// "b"} gives "a\nb\n". An empty list gives an empty string, and an empty entry comes out as a
// blank line. odstavce() ends with this same step, so both kinds of topic reach the text box in
// one form. In the body the parameter hides the function's own name, so radky there means the
// list.
QString radky(const QStringList& radky)
{
    // Starts out empty and only grows in the loop, so a call with no lines needs no case of its
    // own.
    QString text;
    // The order of the list is the order on the screen. The break goes behind each line rather
    // than between two, so no line has to be treated as the first or the last.
    for (const QString& radek : radky)
        text += radek + u'\n';
    // Whatever the list held, the result ends with a break unless the list was empty. In the text
    // box that last break opens one more, empty line under the text.
    return text;
}

// The lines of paragraphs, each beginning with a tab or eight blanks, joined into one line
// per paragraph: a line that ends with no blank is joined with one.
QString odstavce(const QStringList& radky_textu)
{
    // One entry per paragraph. Only the last entry is still open: the loop below either lengthens
    // it or starts a new one behind it, and never goes back to an earlier entry.
    QStringList hotove;
    // What happens to a line depends on how it begins, not on how the line before it ended. A full
    // stop closes no paragraph; only the next indented line does. The lines must therefore come in
    // reading order, since each one without an indent is added to whatever paragraph was opened
    // last.
    for (const QString& radek : radky_textu) {
        // The test for an empty list comes first because last() in the else branch needs an entry
        // to exist; a first line without an indent therefore opens a paragraph too. The indent
        // stays in the text, and fewer than eight blanks do not count as one. Joining "je " and
        // "určena pro" adds nothing, while "zadá" and "svoje jméno" become "zadá svoje jméno". An
        // empty line opens no paragraph, so this function cannot produce a gap between two of
        // them.
        if (hotove.isEmpty() || radek.startsWith(u'\t') || radek.startsWith(QStringLiteral("        ")))
            hotove.append(radek);
        else
            hotove.last() += (hotove.last().endsWith(u' ') ? QString() : QStringLiteral(" ")) + radek;
    }
    // The last line of a paragraph may carry the blank meant for joining, as "vyvolat odvetu. "
    // does, and it would otherwise stand before the break. The entries are changed in place, hence
    // the reference without const. The inner loop also stops on a paragraph made of blanks alone,
    // because an empty string ends with no blank. Tabs are left, and so are blanks inside the
    // paragraph.
    for (QString& odstavec : hotove)
        while (odstavec.endsWith(u' '))
            odstavec.chop(1);
    // Here radky is the function above; a parameter of that name would hide it, which is why this
    // one is called differently. Each paragraph gets exactly one break, so the three paragraphs of
    // the rules, given as about thirty short lines, come out as three long lines that the box
    // wraps to its own width.
    return radky(hotove);
}
} // namespace

// A topic's position is its only key. priprav_help() gives topic i the row i of the list and the
// box i, and TreeView1Change() shows the box whose number equals the chosen row; topic 0 is the
// one shown at first. Moving a topic here moves its row and its box together. A ninth topic needs
// more than pocet_temat: the arrays of boxes in boxy() and priprav_help() name eight members by
// hand, and the loop in priprav_help() would run past the end of its own. The Tab order in
// poradi_klaves() names the boxes as well.
const std::array<TemaNapovedy, pocet_temat>& temata_napovedy()
{
    // Built once, at the first call, and kept until the program ends; later calls join nothing
    // again. Too many topics for pocet_temat do not compile, but too few do, and leave topics with
    // an empty title and text at the end. Topics cut into short lines must go through odstavce(),
    // as radky() would break the text after every piece. In the topics given to radky() one entry
    // is a whole paragraph: the compiler joins its neighbouring literals with nothing between
    // them, so each piece must bring its own blank. The example addresses are joined with + inside
    // one entry; as separate entries they would get a blank after the opening bracket.
    static const std::array<TemaNapovedy, pocet_temat> temata = {{
        {QStringLiteral("Pravidla hry"),
         odstavce({
             QStringLiteral("\tTavrela se hraje na desce rozdělené na 8x8 polí, "),
             QStringLiteral("která se nazývá tavrelier. Dále je ke hře potřeba 64 "),
             QStringLiteral("kulatých kamenů z jedné strany bílých a z druhé černých. Hra "),
             QStringLiteral("je "),
             QStringLiteral("určena pro dva hráče, začínající hráč má černou barvu a druhý "),
             QStringLiteral("hráč bílou barvu. Na začátku hry jsou ve středové části "),
             QStringLiteral("umístěny "),
             QStringLiteral("dva bílé a dva černé kameny. Hráči se pravidelně střídají ve "),
             QStringLiteral("svých tazích, a to až do ukončení hry. Nemůže-li hráč zahrát "),
             QStringLiteral("žádný přípustný tah, musí se tahu vzdát, v opačném případě "),
             QStringLiteral("musí některý z přípustných tahů zahrát."),
             QStringLiteral("\tHráč, který je na tahu, vezme jeden svůj kámen ležící "),
             QStringLiteral("mimo desku a položí ho na desku svojí barvou nahoru. Položit "),
             QStringLiteral("kámen lze pouze tak, aby spolu s jiným kamenem téže barvy, "),
             QStringLiteral("který už na desce leží, obstoupily kameny soupeře. "),
             QStringLiteral("Obstoupením "),
             QStringLiteral("se rozumí, že mezi nově položeným kamenem a jiným "),
             QStringLiteral("kamenem téže barvy leží souvislá řada kamenů opačné barvy. "),
             QStringLiteral("Obstoupená řada může ležet jak ve směru rovnoběžném s "),
             QStringLiteral("okrajem desky, tak i úhlopříčně. Po položení kamene a "),
             QStringLiteral("obstoupení jsou otočeny obstoupené kameny soupeře, a to ve "),
             QStringLiteral("všech směrech (vodorovně, svisle i úhlopříčně), ve "),
             QStringLiteral("kterých byly kameny obstoupeny."),
             QStringLiteral("\tHra končí, pokud nemá ani jeden z hráčů přípustný tah, "),
             QStringLiteral("nebo pokud je tavrelier celý zaplněn. Po skončení získá hráč "),
             QStringLiteral("tolik bodů, kolik zůstalo na desce kamenů jeho barvy. Vítězem "),
             QStringLiteral("se stává hráč s vyšším počtem kamenů, v případě rovnosti "),
             QStringLiteral("nastává remíza. Pokud na desce zůstanou některá volná "),
             QStringLiteral("pole, pak se jejich počet přičte k bodové hodnotě vítěze "),
             QStringLiteral("(součet skóre obou hráčů je tedy vždy 64).")})},
        {QStringLiteral("Lokální hra"),
         odstavce({
             QStringLiteral("        Při hře na jednom počítači máme na výběr ze hry proti "),
             QStringLiteral("počítači a hry dvou hráčů na jednom počítači."),
             QStringLiteral("        V prvním případě zadáme jméno hráče s černými "),
             QStringLiteral("kameny, "),
             QStringLiteral("počítač bude mít kameny bílé a jméno si vegenruje sám. Dále "),
             QStringLiteral("si "),
             QStringLiteral("zaškrtávacím políčkem zvolíme, jestli chceme zaponout "),
             QStringLiteral("poradce "),
             QStringLiteral("tahu. Hru zahájíme tlačítkem Start."),
             QStringLiteral("        Pokud hrají dva hráči na jednom počítači, zadáme jméno "),
             QStringLiteral("černého i bílého. Hru zahajuje černý, po skončení hry je "),
             QStringLiteral("nabídnuta odveta, při které se pořadí hráčů vymění. Hru opět "),
             QStringLiteral("zahájíme tlačítkem Start."),
             QStringLiteral("        Poslední možností je načíst již uloženou hru. Zde nelze "),
             QStringLiteral("měnit žádná nastavení. Hru zahájíme tlačítkem Start."),
             QStringLiteral("        Po zobrazení hrací plochy je na levé straně tavrelier, v "),
             QStringLiteral("pravo sloupec obsahující všechny důležité informace o hře "),
             QStringLiteral("a "),
             QStringLiteral("hráčích. Hru začíná černý, při načítání uložené hry hru začíná "),
             QStringLiteral("hráč, který byl na tahu při ukládání hry. Hráč, který je na tahu "),
             QStringLiteral("umístí kámen své barvy na tavrelier v souladu s pravidly. "),
             QStringLiteral("Pokud "),
             QStringLiteral("nemá žádný možný tah, musí se vzdát tahu tlačítkem Vzdát "),
             QStringLiteral("tah.")})},
        {QStringLiteral("Síťová hra"),
         odstavce({
             QStringLiteral("        Při sítové hře proti sobě hrají dva hráči spojeni "),
             QStringLiteral("počítačovou "),
             QStringLiteral("sítí s protokolem TCP/IP. Před zahájením hry se musejí "),
             QStringLiteral("domluvit, kdo z nich bude v síťové komunikaci vystupovat jako "),
             QStringLiteral("server a kdo jako klient. Hráč v roli serveru má černé kameny a "),
             QStringLiteral("zahajuje hru. Klient má kameny bílé."),
             QStringLiteral("        Hráč s rolí serveru pouze vybere možnost server, zadá"),
             QStringLiteral("svoje jméno a spustí hru tlačítkem Start. Program čeká na"),
             QStringLiteral("připojení klienta, dokud se klient nepřipojí, hra nemůže začít."),
             QStringLiteral("        Klient musí vybrat volbu Klient, zadat své jméno a adresu "),
             QStringLiteral("serveru ve formě doménového jména (") + priklad_domeny + QStringLiteral("), "),
             QStringLiteral("kanonického jména (") + priklad_jmena_serveru + QStringLiteral(") nebo IP adresy "),
             QStringLiteral("(") + priklad_ip_adresy + QStringLiteral("). "),
             QStringLiteral("Číslo portu musí nechat stejné jako hráč na serveru. Připojení k "),
             QStringLiteral("serveru zahájí opět tlačítkem Start."),
             QStringLiteral("        Po úspěšném připojení se zobrazí hrací plocha a při hře "),
             QStringLiteral("postupujeme stejně jako při lokální hře dvou hráčů. Síťovou "),
             QStringLiteral("hru "),
             QStringLiteral("bohužel nelze uložit a ani nelze vyvolat odvetu. ")})},
        {QStringLiteral("Ovládání programu"),
         odstavce({
             QStringLiteral("        Tlačítkem Menu lze z hrací plochy kdykoliv vyvolat nabídku, "),
             QStringLiteral("která nabízí uložení aktuální hry, zobrazení této nápovědy a "),
             QStringLiteral("ukončení hry."),
             QStringLiteral("        Při ukládání vybereme jeden z deseti herních slotů, do "),
             QStringLiteral("kterého hru uložíme. Zadáme jméno, pod jakým ji chceme "),
             QStringLiteral("uložit "),
             QStringLiteral("a stiskneme tlačítko Uložit. Uložením hry se přepíše hra v "),
             QStringLiteral("tomto"),
             QStringLiteral("slotu již uložená!"),
             QStringLiteral("        Hru můžeme kdykoliv ukončit tlačítkem Konec. Při síťové"),
             QStringLiteral("hře je v tomto případě spojení rozpojeno a protihráč obdrží"),
             QStringLiteral("oznámení o ukončení hry. Po ukončení hry se objeví okno nové "),
             QStringLiteral("hry."),
             QStringLiteral("        Ukončení programu provedeme tlačítkem Konec z okna "),
             QStringLiteral("nové "),
             QStringLiteral("hry.")})},
        {QStringLiteral("Další funkce"),
         radky({QStringLiteral("        Síla počítače. V nové hře proti počítači vybereme v seznamu Síla "
                               "počítače pod jménem bílého hráče, jak silně má počítač hrát:"),
                QStringLiteral("Začátečník - hraje podle původního pravidla hry: tah, který otočí nejvíce "
                               "kamenů, s předností rohů;"),
                QStringLiteral("Učeň - vidí 2 tahy dopředu a volí náhodně mezi dobrými tahy;"),
                QStringLiteral("Amatér - vidí 3 tahy dopředu, posledních 8 tahů hraje přesně;"),
                QStringLiteral("Pokročilý - vidí 5 tahů dopředu, posledních 12 tahů hraje přesně;"),
                QStringLiteral("Expert - vidí 7 tahů dopředu, posledních 16 tahů hraje přesně;"),
                QStringLiteral("Mistr - přemýšlí celou dobu, kterou má, a konec hry přibližně od 21 volných polí "
                               "hraje přesně."),
                QStringLiteral("        Rádce radí stejně silně jako počítač. Na konci hry připíše i přesný "
                               "výsledek, kterým hra skončí při nejlepší hře obou stran, například "
                               "„Výsledek: výhra o 6.“; dříve připíše odhad výsledku v kamenech, "
                               "například „Odhad: výhra asi o 4.“"),
                QStringLiteral("        Vrácení tahu. Klávesou Backspace nebo Ctrl+Z, případně tlačítkem Vrátit "
                               "tah v nabídce Menu, vrátíme poslední tah; proti počítači se vrátí i jeho "
                               "odpověď. Klávesami Ctrl+Y nebo Ctrl+Shift+Z, případně tlačítkem Znovu "
                               "zahrát, vrácené tahy opět zahrajeme, dokud neuděláme tah nový. Při síťové "
                               "hře tahy vracet nelze."),
                QStringLiteral("        Klávesy na hrací desce. Šipky, Home a End posouvají kurzor po desce, "
                               "název pole napsaný na klávesnici (například d3) na něj kurzor přesune, "
                               "Enter nebo mezerník zahraje tah na pole pod kurzorem. Klávesa S řekne stav "
                               "hry, klávesa O zapne a vypne hodnoty tahů, F1 otevře tuto nápovědu. "
                               "Tab a Shift+Tab procházejí ovládací prvky, "
                               "Escape zavře nabídku, nápovědu či okno, které leží navrchu."),
                QStringLiteral("        Nastavení. Tlačítkem Nastavení v okně nové hry nebo v nabídce Menu "
                               "zvolíme rychlost otáčení kamenů (vypnuto, rychlé, normální, pomalé), "
                               "vyznačování možných tahů na desce, hodnoty tahů, zvuk a přizpůsobení "
                               "velikosti obrazovky, "
                               "které zvětší celý program podle obrazovky při jeho dalším spuštění. Zvuk "
                               "lze vypnout i spuštěním programu s volbou --mute. Nastavení si program "
                               "pamatuje, do uložených her se nezapisuje."),
                QStringLiteral("        Hodnoty tahů. Volbou Hodnoty tahů v Nastavení nebo klávesou O na hrací "
                               "desce zapneme a vypneme hodnoty tahů: na každém poli, kam hráč na tahu "
                               "může táhnout, se malým písmem ukáže, o kolik kamenů hráč po tomto tahu "
                               "podle počítače hru vyhraje (+4) nebo prohraje (−2). Znak ≈ označuje "
                               "odhad, hodnota bez něj je přesná. Hodnoty se ukazují proti počítači i ve "
                               "hře dvou hráčů, jen na tahu hráče u tohoto počítače."),
                QStringLiteral("        Pole, kam táhnout nelze, se po kliknutí nebo po stisku Enter či "
                               "mezerníku krátce orámuje červeně. Při vyznačování možných tahů se pole pod "
                               "myší, na které lze táhnout, zesvětlí."),
                QStringLiteral("        Rozbor partie. Po skončení hry tlačítkem Rozbor partie v okně výsledku "
                               "nebo v nabídce Menu projde počítač všechny tahy obou hráčů (tlačítkem Zrušit "
                               "nebo klávesou Escape rozbor přerušíme). U každého tahu ukáže jeho hodnotu v "
                               "kamenech z pohledu hráče na tahu, nejlepší tah a o kolik kamenů zahraný tah "
                               "přišel (znak ≈ značí odhad, bez něj je hodnota přesná), dále tři největší "
                               "chyby každého hráče a graf průběhu hry z pohledu černého."),
                QStringLiteral("        Prohlížení partie. Klepnutím na řádek Historie tahů (nebo šipkami, když "
                               "má seznam fokus) ukáže deska pozici po tomto tahu i s počty kamenů; pod "
                               "deskou je napsáno, který tah prohlížíme. Šipky vlevo a vpravo, Home a End "
                               "procházejí partii. Hra mezitím běží dál: hodiny počítají a počítač i soupeř "
                               "v síti táhnou, jejich tah desku vrátí do hry. Na prohlížené desce táhnout "
                               "nelze: Escape, End, poslední řádek historie nebo klepnutí na desku nás vrátí "
                               "zpět ke hře."),
                QStringLiteral("        Zápis partie. Tlačítko Zápis partie v nabídce Menu nabízí: Kopírovat "
                               "zápis (tahy partie do schránky ve tvaru, jaký používají jiné programy a "
                               "servery, například f5d6c3d3c4), Vložit zápis (partie ze schránky se ověří "
                               "podle pravidel a začne se v ní hrát proti počítači nebo ve dvou), a uložení "
                               "či načtení partie v souboru GGF. Špatný zápis program odmítne a řekne, "
                               "který tah v něm neplatí.")})},
        {QStringLiteral("Licenční ujednání"),
         radky({QStringLiteral("        Tavrela je svobodný software, šířený zdarma. Můžete ji používat, šířit a "
                               "upravovat za podmínek licence GNU General Public License, jak ji vydala Free "
                               "Software Foundation, ve verzi 3 nebo (podle své volby) kterékoli pozdější."),
                QStringLiteral("        Program je šířen v naději, že bude užitečný, ale BEZ JAKÉKOLI ZÁRUKY, i bez "
                               "předpokládané záruky PRODEJNOSTI nebo VHODNOSTI PRO URČITÝ ÚČEL. Podrobnosti "
                               "uvádí licence GNU GPL."),
                QStringLiteral("        Úplné znění licence je v souboru COPYING ve zdrojových kódech programu, "
                               "v systému Debian v souboru /usr/share/common-licenses/GPL-3.")})},
        {QStringLiteral("O programu"),
         radky({QStringLiteral("        Tavrela 1.1 je určena pro operační systém Linux s grafickým prostředím "
                               "a knihovnou Qt 6, například pro Debian 12."),
                QStringLiteral("        Program potřebuje obrazovku s rozlišením alespoň 800 × 600 bodů. "
                               "Doporučujeme barevnou hloubku 24 bitů."),
                QStringLiteral("        Texty programu jsou vysázeny písmem Tahoma projektu Wine (autoři: Larry "
                               "Snyder, na základě písma Bitstream Vera Sans od Bitstream, Inc.), šířeným pod "
                               "licencí GNU Lesser General Public License ve verzi 2.1 nebo pozdější. Program "
                               "obsahuje jeho kopii s upravenými řádkovými metrikami, písmo tedy není třeba "
                               "instalovat."),
                QStringLiteral("        Obrázky i zvuk programu jsou dílem jeho autorů a šíří se pod stejnou "
                               "licencí jako program.")})},
        {QStringLiteral("Autor"),
         radky({QStringLiteral("        S dotazy, připomínkami a náměty se obracejte na autora programu."),
                QString(),
                QStringLiteral("Tým vývojářů Kolmarix"),
                QStringLiteral("Domovská stránka: " TAVRELA_HOME_PAGE)})},
    }};
    // The reference stays valid because the array is static. priprav_help() relies on this: it
    // keeps a reference to one topic through a whole turn of its loop, and if the array were
    // returned by value, that reference would point into a temporary already destroyed. The array
    // is const, so no caller can change a text for the others.
    return temata;
}
