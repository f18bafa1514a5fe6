// The new-game screen: its controls, the option handlers and the checks of "Start".

#include "assets/artwork.h"
#include "flow/zaznam.h"
#include "net/adresa.h"
#include "net/port.h"
#include "platform/platforma.h"
#include "ui/u_tavrela_main.h"

#include <QButtonGroup>
#include <QPainter>

namespace {
const QString clovek = QStringLiteral("ČLOVĚK");
const QString pocitac = QStringLiteral("POČÍTAČ");
} // namespace

void TMain::vytvor_novou_hru()
{
    const QFont bile = tahoma(13);
    Image2 = new Obrazek(nova, {70, 70});
    Image2->move(16, 16);
    Label1 = popisek(nova, QStringLiteral("Hráč:"), {96, 24, 0, 0}, bile, Qt::white);
    Label8 = popisek(nova, clovek, {152, 24, 121, 13}, bile, barvy::zluta);
    Label2 = popisek(nova, QStringLiteral("Jméno:"), {96, 48, 0, 0}, bile, Qt::white);
    Edit1 = textove_pole(nova, {}, {152, 45, 113, 24}, 13, 16);
    povol(Edit1, true);
    Image3 = new Obrazek(nova, {70, 70});
    Image3->move(16, 96);
    Label3 = popisek(nova, QStringLiteral("Hráč:"), {96, 104, 0, 0}, bile, Qt::white);
    // As high as its capitals: the J of "PŘIPOJENÝ KLIENT" hangs below the box.
    Label9 = napis(nova, pocitac, {152, 104, 121, 13}, bile, barvy::zluta);
    Label4 = popisek(nova, QStringLiteral("Jméno:"), {96, 128, 0, 0}, bile, Qt::white);
    Edit2 = textove_pole(nova, {}, {152, 125, 113, 24}, 13, 16);
    povol(Edit2, false);

    SpeedButton1 = tlacitko(nova, QStringLiteral("Start"), QStringLiteral("start"), {272, 24, 113, 41},
                            &TMain::SpeedButton1Click);
    SpeedButton2 = tlacitko(nova, QStringLiteral("Konec"), QStringLiteral("konec"), {272, 72, 113, 41},
                            &TMain::SpeedButton2Click);
    SpeedButton3 = tlacitko(nova, QStringLiteral("Help"), QStringLiteral("help"), {272, 120, 113, 41},
                            &TMain::SpeedButton3Click);
    // Between the two kinds of game: it holds for every game.
    nastaveni_z_nove = tlacitko(nova, QStringLiteral("Nastavení"), QStringLiteral("menu"), {136, 184, 129, 41},
                                &TMain::zobraz_nastaveni);
    nastaveni_z_nove->setFont(tahoma(16));

    Image4 = new Obrazek(nova, {48, 48});
    Image4->move(80, 192);
    Image5 = new Obrazek(nova, {48, 48});
    Image5->move(272, 192);
    for (auto [obrazek, jmeno] : {std::pair{Image4, "pocitac"}, std::pair{Image5, "sit"}}) {
        QPainter(&obrazek->platno).drawImage(0, 0, artwork::obraz(QString::fromLatin1(jmeno), {48, 48}));
        obrazek->setCursor(Qt::PointingHandCursor);
    }

    RadioButton1 = volba<QRadioButton>(nova, QStringLiteral("Lokální hra"), {64, 240, 81, 25});
    RadioButton2 = volba<QRadioButton>(nova, QStringLiteral("Síťová hra"), {256, 240, 81, 25});
    RadioButton1->setChecked(true);

    GroupBox1 = new Ramecek(nova);
    GroupBox1->setGeometry(16, 264, 177, 145);
    RadioButton3 = volba<QRadioButton>(GroupBox1, QStringLiteral("Člověk proti počítači"), {16, 16, 145, 25});
    RadioButton3->setChecked(true);
    CheckBox1 = volba<QCheckBox>(GroupBox1, QStringLiteral("radit"), {40, 40, 113, 17});
    RadioButton4 = volba<QRadioButton>(GroupBox1, QStringLiteral("Člověk proti člověku"), {16, 64, 137, 25});
    RadioButton7 = volba<QRadioButton>(GroupBox1, QStringLiteral("Načíst uloženou hru"), {16, 96, 137, 17});
    ComboBox1 = new QComboBox(GroupBox1);
    ComboBox1->setGeometry(40, 115, 105, 21);
    ComboBox1->setFont(tahoma(11));
    povol(ComboBox1, false);

    GroupBox2 = new Ramecek(nova);
    GroupBox2->setGeometry(208, 264, 177, 145);
    RadioButton5 = volba<QRadioButton>(GroupBox2, QStringLiteral("Server"), {16, 16, 81, 25});
    RadioButton5->setChecked(true);
    Label5 = popisek(GroupBox2, QStringLiteral("port:"), {40, 40, 0, 0}, bile, Qt::white);
    Edit3 = textove_pole(GroupBox2, QStringLiteral("1111"), {128, 37, 41, 21}, 11);
    RadioButton6 = volba<QRadioButton>(GroupBox2, QStringLiteral("Klient"), {16, 64, 57, 25});
    Label6 = popisek(GroupBox2, QStringLiteral("server:"), {40, 88, 0, 0}, bile, Qt::white);
    Edit4 = textove_pole(GroupBox2, {}, {88, 85, 81, 21}, 11);
    Label7 = popisek(GroupBox2, QStringLiteral("port:"), {40, 112, 0, 0}, bile, Qt::white);
    Edit5 = textove_pole(GroupBox2, QStringLiteral("1111"), {128, 109, 41, 21}, 11);
    for (QLineEdit* policko : {Edit3, Edit4, Edit5})
        povol(policko, false);

    // Three independent radio groups. Left to themselves, Qt's radio buttons would take every
    // radio button under `nova`, the framed ones too, as one group for focus and arrow keys.
    for (auto skupina : {std::initializer_list<QRadioButton*>{RadioButton1, RadioButton2},
                         std::initializer_list<QRadioButton*>{RadioButton3, RadioButton4, RadioButton7},
                         std::initializer_list<QRadioButton*>{RadioButton5, RadioButton6}}) {
        auto* skupina_tlacitek = new QButtonGroup(this);
        for (QRadioButton* tlacitko : skupina)
            skupina_tlacitek->addButton(tlacitko);
    }

    propoj_novou_hru();
}

void TMain::propoj_novou_hru()
{
    // A radio button's click is its becoming selected, by the user or by the program.
    const std::pair<QRadioButton*, void (TMain::*)()> prepinace[] = {
        {RadioButton1, &TMain::RadioButton1Click}, {RadioButton2, &TMain::RadioButton2Click},
        {RadioButton3, &TMain::RadioButton3Click}, {RadioButton4, &TMain::RadioButton4Click},
        {RadioButton5, &TMain::RadioButton5Click}, {RadioButton6, &TMain::RadioButton6Click},
        {RadioButton7, &TMain::RadioButton7Click}};
    for (auto [tlacitko, handler] : prepinace) {
        // Of each group only the selected button is a tab stop, however it was selected.
        auto zastavka = [t = tlacitko] { t->setFocusPolicy(t->isChecked() ? Qt::StrongFocus : Qt::ClickFocus); };
        zastavka();
        connect(tlacitko, &QRadioButton::toggled, this, zastavka);
        connect(tlacitko, &QRadioButton::toggled, this, [this, h = handler](bool vybrano) {
            if (vybrano)
                platforma::osetri([this, h] { (this->*h)(); });
        });
    }
    // A choice made by the user, not the refilling of the list.
    connect(ComboBox1, &QComboBox::activated, this, obsluha([this] { ComboBox1Change(); }));
    Image4->klik = obsluha([this] { Image4Click(); });
    Image5->klik = obsluha([this] { Image5Click(); });
    // "Síťová hra" alone keeps Enter and Escape to itself.
    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, Edit2, Edit3, Edit4, Edit5, RadioButton1, RadioButton3,
                                                      RadioButton4, RadioButton5, RadioButton6, RadioButton7,
                                                      CheckBox1, ComboBox1})
        w->installEventFilter(this);
}

void TMain::RadioButton1Click()
{
    if (!RadioButton1->isChecked())
        return;
    for (QLineEdit* policko : {Edit3, Edit4, Edit5})
        povol(policko, false);
    RadioButton3Click();
    RadioButton4Click();
    RadioButton7Click();
}

void TMain::RadioButton2Click()
{
    if (!RadioButton2->isChecked())
        return;
    CheckBox1->setEnabled(false);
    povol(ComboBox1, false);
    RadioButton5Click();
    RadioButton6Click();
}

void TMain::RadioButton3Click()
{
    if (!RadioButton3->isChecked())
        return;
    Label8->setText(clovek);
    Label9->setText(pocitac);
    povol(Edit1, true);
    Edit2->clear();
    povol(Edit2, false);
    CheckBox1->setEnabled(true);
    povol(ComboBox1, false);
    zamer(Edit1);
    RadioButton1->setChecked(true);
}

void TMain::RadioButton4Click()
{
    if (!RadioButton4->isChecked())
        return;
    Label8->setText(clovek);
    Label9->setText(clovek);
    povol(Edit1, true);
    povol(Edit2, true);
    CheckBox1->setEnabled(false);
    povol(ComboBox1, false);
    zamer(Edit1->text().isEmpty() ? Edit1 : Edit2);
    RadioButton1->setChecked(true);
}

void TMain::RadioButton7Click()
{
    if (!RadioButton7->isChecked())
        return;
    Label8->setText(clovek);
    Label9->setText(QStringLiteral("???"));
    Edit1->clear();
    povol(Edit1, false);
    Edit2->clear();
    povol(Edit2, false);
    CheckBox1->setEnabled(false);
    povol(ComboBox1, true);
    RadioButton1->setChecked(true);
    // A slot saved meanwhile by another copy in the same folder shows up.
    zobraz_hry(ComboBox1);
    ComboBox1Change();
}

void TMain::RadioButton5Click()
{
    if (!RadioButton5->isChecked())
        return;
    Label8->setText(clovek);
    Label9->setText(QStringLiteral("PŘIPOJENÝ KLIENT"));
    povol(Edit1, true);
    Edit2->clear();
    povol(Edit2, false);
    povol(Edit3, true);
    povol(Edit4, false);
    povol(Edit5, false);
    zamer(Edit1);
    RadioButton2->setChecked(true);
}

void TMain::RadioButton6Click()
{
    if (!RadioButton6->isChecked())
        return;
    Label8->setText(QStringLiteral("VZDÁLENÝ SERVER"));
    Label9->setText(clovek);
    Edit1->clear();
    povol(Edit1, false);
    povol(Edit2, true);
    povol(Edit3, false);
    povol(Edit4, true);
    povol(Edit5, true);
    zamer(Edit2);
    RadioButton2->setChecked(true);
}

void TMain::Image4Click() { RadioButton1->setChecked(true); }
void TMain::Image5Click() { RadioButton2->setChecked(true); }

void TMain::SpeedButton1Click()
{
    auto odmitni = [](const QString& text, QLineEdit* policko) {
        platforma::zprava(text);
        zamer(policko);
    };
    const QString cerny = orizni_jmeno(Edit1->text());
    const QString bily = orizni_jmeno(Edit2->text());
    if (RadioButton1->isChecked()) {
        if (RadioButton3->isChecked()) {
            if (cerny.isEmpty())
                return odmitni(QStringLiteral("Musíte zadat Vaše jméno!"), Edit1);
            start_proti_pc();
        } else if (RadioButton4->isChecked()) {
            if (cerny.isEmpty() || bily.isEmpty())
                return odmitni(QStringLiteral("Musíte zadat jména obou hráčů!"), cerny.isEmpty() ? Edit1 : Edit2);
            if (cerny == bily)
                return odmitni(QStringLiteral("Jména hráčů se nemohou shodovat!"), Edit2);
            start(cerny, bily);
        } else {
            start_ulozene(ComboBox1->currentIndex() + 1);
        }
        return;
    }
    // A port beyond TCP's range is refused like 0.
    if (RadioButton5->isChecked()) {
        if (cerny.isEmpty())
            return odmitni(QStringLiteral("Musíte zadat Vaše jméno!"), Edit1);
        const std::optional<int> port = cti_tcp_port(Edit3->text());
        if (!port)
            return odmitni(QStringLiteral("Neplatná hodnota portu!"), Edit3);
        start_sit(true, QString(), *port);
    } else {
        if (bily.isEmpty())
            return odmitni(QStringLiteral("Musíte zadat Vaše jméno!"), Edit2);
        const std::optional<int> port = cti_tcp_port(Edit5->text());
        if (!port)
            return odmitni(QStringLiteral("Neplatná hodnota portu!"), Edit5);
        start_sit(false, uprav_adresu(Edit4->text()), *port);
    }
}

void TMain::SpeedButton2Click() { close(); }

void TMain::SpeedButton3Click() { zobraz_help(); }

bool TMain::Edit1KeyDown(int klavesa)
{
    if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) {
        SpeedButton1Click();
        return true;
    }
    if (klavesa == Qt::Key_Escape) {
        SpeedButton2Click();
        return true;
    }
    return false;
}
