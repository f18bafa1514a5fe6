// The computer's strength: a drop-down list with its caption on the new-game screen, in the
// look of the slot lists, under the white player's name, where the computer plays; switched
// on and off with "radit" (that is, with "Člověk proti počítači"). The choice is remembered
// in the user's settings, not in the save file: a game started or resumed plays at the level
// chosen now. The computer's box on the board screen tells its level.

#include "ai/motor/motor.h"
#include "flow/stav.h"
#include "ui/u_tavrela_main.h"

#include <QEvent>
#include <QSettings>
#include <memory>

namespace {
const QString klic_urovne = QStringLiteral("pocitac/uroven");
const QString nazev_sily = QStringLiteral("Síla počítače");

// The user's settings of the program: $XDG_CONFIG_HOME/tavrela/tavrela.conf.
std::unique_ptr<QSettings> nastaveni()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("tavrela"),
                                       QStringLiteral("tavrela"));
}

QString nazev_urovne(int uroven) { return QString::fromStdString(motor::nazev_urovne(uroven)); }

// Switches the list and its caption on and off with "radit".
class JakoRadit : public QObject {
public:
    JakoRadit(QCheckBox* radit, QComboBox* seznam, QLabel* popisek)
        : QObject(seznam), radit_(radit), seznam_(seznam), popisek_(popisek)
    {
        radit->installEventFilter(this);
        srovnej();
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::EnabledChange)
            srovnej();
        return false;
    }

private:
    // Its own setting, not the screen's: the help over the screen switches both off anyway.
    void srovnej()
    {
        const bool zapnuto = radit_->isEnabledTo(radit_->parentWidget());
        if (zapnuto != seznam_->isEnabledTo(seznam_->parentWidget()) || !seznam_->autoFillBackground())
            povol(seznam_, zapnuto);
        // The screen's labels keep one colour in every state: this one greys as the list does.
        popisek_->setEnabled(zapnuto);
        nastav_barvu_textu(popisek_, zapnuto ? QColor(Qt::white) : barvy::seda);
    }
    QCheckBox* radit_;
    QComboBox* seznam_;
    QLabel* popisek_;
};
} // namespace

void TMain::vytvor_silu_pocitace()
{
    // A row of their own under white's name, in the column of its labels, the list's right
    // edge under the name field's: the frame of the local options has no room for a caption.
    ComboBox3 = new QComboBox(nova);
    ComboBox3->setGeometry(188, 156, 77, 21);
    ComboBox3->setFont(tahoma(11));
    popisek_sily = popisek(nova, nazev_sily + u':', {96, 159, 0, 0}, tahoma(13), Qt::white);
    popisek_sily->setBuddy(ComboBox3);
    // The name stays without the colon, as Orca has read it.
    ComboBox3->setAccessibleName(nazev_sily);
    for (int u = 1; u <= motor::pocet_urovni(); ++u)
        ComboBox3->addItem(nazev_urovne(u));
    bool cislo = false;
    const int ulozena = nastaveni()->value(klic_urovne).toInt(&cislo);
    ComboBox3->setCurrentIndex(cislo && ulozena >= 1 && ulozena <= ComboBox3->count() ? ulozena - 1 : 0);
    new JakoRadit(CheckBox1, ComboBox3, popisek_sily);
    // A choice made by the user: remembered at once.
    connect(ComboBox3, &QComboBox::activated, this, obsluha([this] { nastaveni()->setValue(klic_urovne, uroven()); }));
    // Enter starts and Escape ends the program from here as from the screen's other controls.
    ComboBox3->installEventFilter(this);
}

void TMain::popis_urovne()
{
    // In the description and the tooltip of the computer's name: the panel looks as it did.
    const QString popis = typ_hry == proti_pc ? nazev_sily + QStringLiteral(": ") + nazev_urovne(uroven()) : QString();
    Label19->setToolTip(popis);
    Label19->setAccessibleDescription(popis);
    Panel2->setAccessibleDescription(popis);
}
