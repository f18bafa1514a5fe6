// The help screen: the topic list with one text box per topic, the about box and closing.
// It lies over whatever screen is shown and stops the input of the screens beneath it;
// a running game goes on under it.

#include "platform/platforma.h"
#include "ui/help_texty.h"
#include "ui/u_tavrela_main.h"
#include "ui/u_tavrela_splash_screen.h"

namespace {
std::array<QTextEdit*, pocet_temat> boxy(const TMain& m)
{
    return {m.RichEdit1, m.RichEdit2, m.RichEdit3, m.RichEdit4, m.RichEdit5, m.RichEdit6, m.RichEdit7, m.RichEdit8};
}
} // namespace

void TMain::priprav_help()
{
    if (TreeView1)
        return;
    const Qt::Alignment nadpis = Qt::AlignLeft | Qt::AlignVCenter;
    Label26 = popisek(help, QStringLiteral("Nápověda:"), {16, 16, 153, 41}, tahoma(32), Qt::white, nadpis);
    Label25 = popisek(help, temata_napovedy()[0].nazev, {192, 16, 393, 39}, tahoma(32), Qt::white, nadpis);

    TreeView1 = new QTreeWidget(help);
    TreeView1->setGeometry(16, 64, 161, 137);   // room for all eight topics
    TreeView1->setFont(tahoma(11));
    TreeView1->setHeaderHidden(true);
    TreeView1->setIndentation(19);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    povol(TreeView1, true);

    QTextEdit** mista[] = {&RichEdit1, &RichEdit2, &RichEdit3, &RichEdit4, &RichEdit5, &RichEdit6, &RichEdit7, &RichEdit8};
    for (int i = 0; i < pocet_temat; ++i) {
        const TemaNapovedy& tema = temata_napovedy()[i];
        new QTreeWidgetItem(TreeView1, {tema.nazev});
        auto* box = new QTextEdit(help);
        box->setGeometry(192, 64, 393, 257);
        box->setFont(tahoma(13));
        box->setReadOnly(true);
        // A caret the arrows move, so that a screen reader reads the text line by line.
        box->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        box->setLineWrapMode(QTextEdit::WidgetWidth);
        box->setTabStopDistance(48);   // half an inch, as the desktop's text boxes
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        povol(box, true);
        // A selection stays visible when the box loses the focus.
        QPalette paleta = box->palette();
        for (auto role : {QPalette::Highlight, QPalette::HighlightedText})
            paleta.setColor(QPalette::Inactive, role, paleta.color(QPalette::Active, role));
        box->setPalette(paleta);
        box->setPlainText(tema.text);
        box->setVisible(i == 0);
        *mista[i] = box;
    }

    SpeedButton16 = tlacitko(help, QStringLiteral("About..."), QStringLiteral("about"), {24, 224, 145, 41},
                             &TMain::SpeedButton16Click);
    SpeedButton8 = tlacitko(help, QStringLiteral("Zavřít"), QStringLiteral("zavrit"), {24, 280, 145, 41},
                            &TMain::SpeedButton8Click);
    connect(TreeView1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* polozka) {
        platforma::osetri([&] { TreeView1Change(polozka); });
    });
    TreeView1->setCurrentItem(TreeView1->topLevelItem(0));
    pojmenuj_help();
}

void TMain::zobraz_help()
{
    priprav_help();
    vycentruj(help);
    fokus_pred_napovedou_ = focusWidget();
    nova->setEnabled(false);
    deska->setEnabled(false);
    menu->setEnabled(false);
    help->show();
    TreeView1->setFocus();   // the arrow keys go through the topics
}

void TMain::SpeedButton8Click()
{
    nova->setEnabled(true);
    menu->setEnabled(true);
    deska->setEnabled(!vysledky->isVisible());
    // The focus goes back to the control that had it before the help hides, so that it
    // never passes through anything between; where that control is gone, to the screen's.
    QWidget* fokus = fokus_pred_napovedou_;
    const bool zpet = fokus && fokus != this && fokus->isVisible() && fokus->isEnabled();
    if (zpet)
        fokus->setFocus(Qt::OtherFocusReason);
    help->hide();
    uvolni_desku();
    if (!zpet)
        fokus_na_obrazovku();
}

void TMain::SpeedButton16Click()
{
    // The splash closes itself three seconds later; the help stays open.
    Splash->exec();
}

void TMain::TreeView1Change(QTreeWidgetItem* polozka)
{
    // Qt reports a list left without a current item with none; this list never empties.
    if (!polozka)
        return;
    Label25->setText(polozka->text(0));
    const int index = TreeView1->indexOfTopLevelItem(polozka);
    const auto vsechny = boxy(*this);
    for (int i = 0; i < pocet_temat; ++i)
        vsechny[i]->setVisible(i == index);
}
