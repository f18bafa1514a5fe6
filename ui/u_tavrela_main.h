#pragma once
// The main window: one borderless window covering the screen, whose screens are panels
// shown and hidden by name. It owns every control, timer and image of the program.
// Its operations are filed by subsystem: the turn cycle in flow/, the computer in ai/,
// the saved games in saves/, the connection and its messages in net/, the screens and the
// drawing in ui/.

#include "ai/motor/hodnoty.h"
#include "ai/motor/motor.h"
#include "net/protokol.h"
#include "platform/platforma.h"
#include "rules/pravidla.h"
#include "ui/blikani.h"
#include "ui/nastaveni.h"
#include "ui/ovladace.h"
#include "ui/plocha.h"

#include <QAccessibleInterface>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPointer>
#include <QRadioButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class TSplash;
class Animace;
class QPainter;
class QMenu;
class Hlasatel;
class Premysleni;
class RozborPrace;
class GrafRozboru;
class QProgressBar;
namespace motor {
struct Rozbor;
}

class TMain : public QWidget {
public:
    TMain();
    ~TMain() override;

    // Whether the start-up refused the screen; the program then ends.
    bool odmitnuto() const { return odmitnuto_; }
    // Shows the window borderless over the whole screen.
    void zobraz_okno();
    TSplash* Splash = nullptr;

    // --- the window itself -------------------------------------------------------------
    QLabel* Label14;                 // the title, under every panel
    QPixmap ImageList1[4];           // stone images by cell value: black, white, empty, draw

    // --- new-game screen ------------------------------------------------------------------
    Panel* nova;
    Obrazek *Image2, *Image3, *Image4, *Image5;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5;
    Tlacitko *SpeedButton1, *SpeedButton2, *SpeedButton3;
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4, *RadioButton5, *RadioButton6,
        *RadioButton7;
    Ramecek *GroupBox1, *GroupBox2;
    QCheckBox* CheckBox1;
    QComboBox* ComboBox1;
    QComboBox* ComboBox3;            // the computer's strength, under white's name (ui/sila_pocitace.cpp)
    QLabel* popisek_sily = nullptr;  // its caption, "Síla počítače:"

    // --- board screen: the board picture and its labels -----------------------------------
    Panel* deska;
    Plocha* Image1;                  // the board picture, played by the mouse or the keys
    QLabel* souradnice[16] = {};     // the column letters and row numbers

    // --- board screen: the player panel ----------------------------------------------------
    Panel* Panel3;
    Panel *Panel1, *Panel2;          // black's and white's box
    Obrazek *Image7, *Image8;
    QLabel *Label15, *Label18, *Label20, *Label13, *Label19, *Label21;
    QLabel *Label23, *Label22;
    QListWidget* ListBox1;
    Ramecek* GroupBox4;              // the advice box
    Obrazek* Image6;
    QLabel* Label17;
    Tlacitko *SpeedButton9, *SpeedButton10;

    // --- board screen: the game menu ----------------------------------------------------------
    // Its controls are built when a game first starts or the menu first opens (priprav_menu);
    // until then they are null.
    Panel* menu;
    QLabel *Label24 = nullptr, *Label16 = nullptr;
    QGroupBox* GroupBox3 = nullptr;  // saving the running game
    QComboBox* ComboBox2 = nullptr;
    QLineEdit* Edit6 = nullptr;
    Tlacitko *SpeedButton4 = nullptr, *SpeedButton7 = nullptr, *SpeedButton6 = nullptr, *SpeedButton5 = nullptr;
    // Taking back, playing again and the settings, each with its keys shown.
    Tlacitko *vratit_tah = nullptr, *znovu_zahrat = nullptr, *nastaveni_z_menu = nullptr;

    // --- help screen ------------------------------------------------------------------------------
    // Its controls are built when it first opens (priprav_help); until then they are null.
    Panel* help;
    QLabel *Label26 = nullptr, *Label25 = nullptr;   // the heading and the title of the topic shown
    QTreeWidget* TreeView1 = nullptr;                // the topic list
    QTextEdit *RichEdit1 = nullptr, *RichEdit2 = nullptr, *RichEdit3 = nullptr, *RichEdit4 = nullptr,
              *RichEdit5 = nullptr, *RichEdit6 = nullptr, *RichEdit7 = nullptr, *RichEdit8 = nullptr;
    Tlacitko *SpeedButton16 = nullptr, *SpeedButton8 = nullptr;

    // --- result box, network waiting screens ------------------------------------------------------
    Panel* vysledky;
    Obrazek* Image12;
    QLabel* Label10;
    Tlacitko *SpeedButton13, *SpeedButton14, *SpeedButton15;
    Panel *Panel4, *Panel5;          // the server's and the client's wait
    QLabel *Label11, *Label12;
    Obrazek *Image10, *Image9;       // the moving bars; each keeps its length in its Tag
    QFrame *Bevel1, *Bevel2;
    Tlacitko *SpeedButton11, *SpeedButton12;

    // --- timers -------------------------------------------------------------------------------
    QTimer* Timer1;                  // the players' clocks, every second
    QTimer* Timer2;                  // the bar of the network waiting screens, every 10 ms
    QTimer* Timer3;                  // the computer's two-second delay

    // --- start-up and shutdown (ui/) ----------------------------------------------------------
    void FormCreate();
    void FormClose();

    // --- game state and turn cycle (flow/) ------------------------------------------------------
    void start(QString jmeno_cerneho, QString jmeno_bileho);
    void start_proti_pc();
    void hraj(int x, int y, Bunka hrac_tahu);
    void zmen_hrace();
    void vzdat_tah(Bunka hrac_tahu);
    void SpeedButton9Click();
    void konec_hry();

    // --- history and clocks (flow/) --------------------------------------------------------------
    void zapis_tah(int x, int y, Bunka hrac_tahu);
    void Timer1Timer();

    // --- taking back moves (flow/) --------------------------------------------------------------
    // Backspace and Ctrl+Z on the board screen.
    void nastav_vraceni();
    // Takes back the last move or pass between two players, against the computer back to
    // the human's previous turn; nothing in a network game or a game that has ended.
    void vrat_tah();
    // Plays again what the last take-back took (Ctrl+Y, Ctrl+Shift+Z), by the same rules;
    // nothing once a move has been made since.
    void znovu_zahraj();
    // Tells a screen reader which lines of the move list were taken back (ui/, with all that
    // is told).
    void ohlas_vraceni(const QStringList& radky);

    // --- result box (flow/) --------------------------------------------------------------------
    void zobraz_vysledky();
    void SpeedButton13Click();
    void SpeedButton14Click();
    void SpeedButton15Click();
    // Leaves the running or finished game for the new-game screen, the result box closed and
    // the board taking input again: the menu's "Konec hry" and the result box's "Konec".
    void opust_hru();

    // --- the computer and the advisor (ai/) --------------------------------------------------------
    // The first level's rule: the best candidate, ties by the coin; none without a move.
    static std::optional<QPoint> tah_prvni_urovne(Bunka hrac_tahu);
    void generuj_tah(Bunka hrac_tahu);
    void porad(Bunka hrac_tahu);
    void Timer3Timer();
    // The levels (ai/urovne.cpp). Level 1 is the rule above; a higher level's move and advice
    // come from the engine, searched on a worker thread while the window goes on.
    // The level chosen on the new-game screen, 1.. : a game started or resumed plays at it.
    int uroven() const;
    // The computer's turn begins: its delay, and at a higher level its search.
    void zacni_tah_pocitace();
    // No search goes on and no result of one is kept: take-back, a new game, leaving, quitting.
    void zastav_hledani();
    // The computer's turn under way ends without its move: its delay and its search.
    void zrus_tah_pocitace();
    // Whether a worker thread exists: a search runs or its result is on its way.
    bool premysli() const;
    // Whether the engine's table has been made (by the first search of a level above 1).
    bool tabulka_motoru() const;

    // --- the value of every legal move (ai/hodnoty_tahu.cpp) -----------------------------------
    struct HodnotaPole {
        QPoint bunka;
        int skore;     // discs, from the view of the player on turn
        bool presne;   // exact, else an estimate
    };
    // The values shown: of the legal moves of the player on turn at this computer, for the
    // board as it stands, while the setting is on; a move still being searched has none yet.
    QList<HodnotaPole> hodnoty_na_desce() const;
    // A value as drawn on its square: "+4", "−2", "0", with "≈" before an estimate.
    static QString text_hodnoty(int skore, bool presne);
    // A legal square's value as a screen reader reads it with the cell (", hodnota +4"), or
    // nothing.
    QString hodnota_nahlas(QPoint bunka) const;
    // The turn has begun or ended, or the setting changed: the values searched for the board
    // as it stands, or dropped.
    void obnov_hodnoty();
    // The board's key for the setting: switched over, shown and remembered.
    void prepni_hodnoty();
    // Whether the values' worker thread exists: a search runs or its result is on its way.
    bool pocita_hodnoty() const;
    void nakresli_hodnoty(QPainter& p) const;
    // Where a square's value is drawn: below its legal move's ring.
    static QRect misto_hodnoty(QPoint bunka);

    // --- saved games (saves/) -------------------------------------------------------------------
    void nacti_hry();
    void zobraz_hry(QComboBox* seznam);
    void uloz_hru(int slot, const QString& nazev);
    void nacti_hru(int slot);
    // A record's entries into the move list and `historie`, the last move marked; the board
    // and the names are set already (a resumed game, a record pasted or read).
    void vypis_zaznam(const QString& zaznam);
    void start_ulozene(int slot);
    void SpeedButton4Click();
    void ComboBox1Change();
    void ComboBox2Change();

    // --- network (net/) -----------------------------------------------------------------------
    QTcpServer* ServerSocket1;       // listens from the server's Start until it leaves
    QTcpSocket* ClientSocket1;
    QPointer<QTcpSocket> spojeni;    // the server's one client connection
    void start_sit(bool server, const QString& adresa, int port);
    void cekat_klienta();
    void cekat_server();
    void Timer2Timer();
    void SpeedButton11Click();
    void SpeedButton12Click();
    void ServerSocket1ClientConnect(QTcpSocket* klient);
    void ClientSocket1Connect();
    void ServerSocket1ClientDisconnect(QTcpSocket* klient);
    void ClientSocket1Disconnect();
    void ServerSocket1ClientError(QTcpSocket* klient, QAbstractSocket::SocketError kod);
    void ClientSocket1Error(QAbstractSocket::SocketError kod);
    void odpoj();
    void odesli_text(const QString& text);
    void ServerSocket1ClientRead(QTcpSocket* klient);
    void ClientSocket1Read();
    // What both read handlers do with the text they read; `soupere` is the peer's colour.
    void prijmi_zpravu(const QByteArray& prijato, Bunka soupere);

    // --- board view (ui/) -----------------------------------------------------------------------
    void zobraz_pole();
    void popisky();
    void vykresli_kamen(int x, int y, Bunka kamen);
    void vykresli_ramecek();
    // Wipes cell (x, y) back to the empty board's look.
    void vymaz_bunku(int x, int y);
    void Image1MouseDown(Qt::MouseButton tlacitko, int x, int y);
    // A key on the board: the arrows, Home and End move the cursor, a square's name typed
    // ("d3", also with the Czech number row's "dš") puts it there, Enter and Space play its
    // cell as a left click would. False for a key that is not the board's.
    bool Image1KeyDown(int klavesa, const QString& text);
    QTimer* zapomen_pismeno;         // a square's letter waits this long for its digit
    Blikani* blikani;                // the text cursor stops blinking when nothing happens
    Animace* animace = nullptr;      // the last move's stones turning, a refused click's flash
    // The legal moves marked for the player on turn, when the settings ask for it and the
    // move would be made here; the board is redrawn whenever the turn changes.
    QList<QPoint> znacene_tahy() const;
    void nakresli_znacky(QPainter& p) const;
    void obnov_znacky();
    // With the marks, the marked square under the mouse is lit.
    class Najeti;
    Najeti* najeti_ = nullptr;
    QPoint bunka_pod_mysi() const;   // a null point while the mouse is off the board
    void nakresli_najeti(QPainter& p) const;

    // --- reviewing a position of the game (ui/prohlizeni.cpp) --------------------------------------
    // A line of the move list chosen before its live end shows the board as it stood after
    // that line; the game goes on underneath, and any move or pass made brings the live board
    // back. No move is made on a reviewed board: a click or Enter there only ends the review.
    void nastav_prohlizeni();
    bool prohlizi() const { return prohlizeny_ >= 0; }
    // The entries of the record the reviewed position stands after, -1 when the board is live.
    int prohlizeny_tah() const { return prohlizeny_; }
    // The position shown while reviewing.
    std::optional<Pozice> prohlizena_pozice() const;
    // Back to the live board; the user's own return is told.
    void konec_prohlizeni(bool ohlasit = true);
    // Draws the reviewed board over the live picture; false when the board is live.
    bool nakresli_prohlizeni(QPainter& p) const;
    // Home, End, the arrows, Escape and Enter while reviewing; false for a key that is not the
    // review's.
    bool klavesa_prohlizeni(int klavesa);
    QLabel* prohlizeni_radek = nullptr;   // says which move is shown and how to go back

    // --- the game's record in the game menu (ui/zapis_menu.cpp) ------------------------------------
    // "Zápis partie" opens its entries: the transcript copied and pasted, the game saved and
    // read as GGF. A record read starts a game at its position, as a two-player game or one
    // against the computer, as the user answers.
    Tlacitko* zapis_partie = nullptr;
    QMenu* nabidka_zapisu = nullptr;
    void kopiruj_zapis();
    void vloz_zapis();
    void uloz_ggf();
    void nacti_ggf();
    // Chooses the GGF file to write (true) or read; a test puts its own choice here.
    std::function<QString(bool ulozit)> vyber_souboru_ggf;

    // --- settings screen (ui/nastaveni.cpp) ------------------------------------------------------
    // Over the screen it is opened from: the new-game screen's "Nastavení" or the game menu's.
    volby::Volby volby_ = volby::nacti();
    Panel* panel_nastaveni = nullptr;
    QLabel *nadpis_nastaveni = nullptr, *popis_animace = nullptr;
    QComboBox* rychlost_animace = nullptr;
    QCheckBox *ukazovat_tahy = nullptr, *zvuk = nullptr, *prizpusobit = nullptr;
    Tlacitko* zavrit_nastaveni = nullptr;
    QCheckBox* ukazovat_hodnoty = nullptr;   // "Hodnoty tahů"
    Tlacitko* nastaveni_z_nove = nullptr;   // on the new-game screen
    void zobraz_nastaveni();
    void zavri_nastaveni();
    // What the screen shows becomes the settings: held at once and remembered.
    void zmen_nastaveni();

    // --- the rozbor of a finished game (ui/rozbor.cpp) -------------------------------------------
    // Opened from the result box and, once the game has ended, the game menu; over the player
    // panel. Its controls are built when it first opens; until then they are null.
    Tlacitko* rozbor_z_vysledku = nullptr;   // in the result box
    Tlacitko* rozbor_z_menu = nullptr;       // in the game menu, where the take-back pair was
    Panel* panel_rozboru = nullptr;
    QLabel *nadpis_rozboru = nullptr, *popis_prubehu = nullptr, *popis_chyb = nullptr;
    QProgressBar* prubeh_rozboru = nullptr;
    QListWidget* tahy_rozboru = nullptr;     // every entry of the game, in its order
    QListWidget* chyby_rozboru = nullptr;    // each side's three biggest mistakes
    GrafRozboru* graf_rozboru = nullptr;
    Tlacitko *zrusit_rozbor = nullptr, *zavrit_rozbor = nullptr;
    RozborPrace* prace_rozboru = nullptr;
    QTimer* sledovani_rozboru = nullptr;     // reads the worker's progress for the bar
    // The budget of each search (at most two an entry) at the engine's top level.
    int cas_rozboru_ms = 400;
    void zobraz_rozbor();
    // Zrušit and Zavřít: the work stopped, back to the result box or the menu it came from.
    void zavri_rozbor();
    // The work stopped and the screen gone, going back nowhere: a new game, leaving the game.
    void zrus_rozbor();
    bool rozbor_bezi() const;   // its worker thread exists
    // The board as it stood after the game's first n entries, by the review of the move list;
    // -1 (or the whole game) the game as it stands.
    void prohlizej_tah(int n);
    // Its Tab order and the button Escape stands for (ui/klavesnice.cpp).
    QList<QWidget*> klavesy_rozboru() const;
    Tlacitko* escape_rozboru() const;

    // --- player panel (ui/) ---------------------------------------------------------------------
    void zobraz_panel();
    void zobraz_hrace();
    void zobraz_pocty();

    // --- new-game screen (ui/) ------------------------------------------------------------------
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4Click();
    void RadioButton5Click();
    void RadioButton6Click();
    void RadioButton7Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void Image4Click();
    void Image5Click();
    // Enter starts, Escape ends the program; true when the key was taken.
    bool Edit1KeyDown(int klavesa);

    // --- game menu (ui/) --------------------------------------------------------------------------
    // Builds the game menu's controls, once.
    void priprav_menu();
    // Builds the menu if need be and fills its slot list and the name of the slot chosen.
    void naplni_menu();
    void SpeedButton10Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton7Click();
    // The menu's take-back and play-again: the menu closes and the board shows what they did.
    void vrat_z_menu();
    void znovu_z_menu();

    // --- help screen (ui/) ------------------------------------------------------------------------
    void zobraz_help();
    // Builds the help screen's controls, once.
    void priprav_help();
    void SpeedButton8Click();
    void SpeedButton16Click();
    void TreeView1Change(QTreeWidgetItem* polozka);

    // Centres a panel on the screen.
    void vycentruj(QWidget* panel) const;

    // --- the keyboard (ui/) ---------------------------------------------------------------------------
    // Gives the keyboard focus to the control of the screen shown that takes the keys first.
    void fokus_na_obrazovku();
    // The notification that tells a screen reader what has happened: its name is the last
    // thing told.
    QAccessibleInterface* ohlaseni() const;
    QString vysledek_nahlas() const;   // the result as told: the loser's stones too
    // Tells a screen reader a sentence of its own, with what else has happened.
    void ohlas(const QString& veta);
    // Both players' stones and clocks and whose turn it is, as the S key on the board says.
    QString stav_hry() const;
    // One player's box as it reads: colour, name, stones and clock (0 black, 1 white).
    QString box_hrace(int barva) const;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* udalost) override;
    // Tab and Shift+Tab go round the controls of the screen on top.
    bool focusNextPrevChild(bool dalsi) override;
    // Escape and F1, wherever no control took them.
    void keyPressEvent(QKeyEvent* e) override;

private:
    void vytvor_novou_hru();
    void vytvor_desku();
    void vytvor_panel_hracu();
    void vytvor_vysledky();
    void vytvor_menu();
    void vytvor_cekani();
    void vytvor_nastaveni();
    void priprav_rozbor();
    void ukaz_prubeh();
    void ukaz_text_prubehu(const QString& text);
    void rozbor_hotov(const std::optional<motor::Rozbor>& rozbor);
    QPointer<QWidget> odkud_rozboru_;   // the result box or the menu it was opened from
    QPointer<QWidget> fokus_pred_nastavenim_;   // gets the focus back when the settings close
    void vytvor_sit();
    void ztis_sit();
    // The board screen takes input again once neither the help nor the result box covers it.
    void uvolni_desku();
    void propoj_novou_hru();
    // Keys reach only the screen shown: the screens are watched as they show, hide and are
    // switched on and off.
    void nastav_klavesnici();
    void obrazovka_se_zmenila(bool ukazana);
    // The six screens the keyboard follows.
    std::array<Panel*, 6> obrazovky() const;
    // The controls Tab goes through on the screen on top, in reading order. A flat button
    // takes the focus from Tab alone, never from a click: this list is what Tab reaches.
    QList<QWidget*> poradi_klaves() const;
    // The button whose click Escape stands for where the focus is, if any.
    Tlacitko* tlacitko_escape() const;
    // A slot list watched for how its choice was made; whether the last choice was made in
    // the opened list (the mouse, or Enter there) rather than by keys on the closed one.
    void sleduj_seznam(QComboBox* seznam);
    bool vybrano_v_rozbalenem(const QComboBox* seznam);
    const QComboBox* rozbaleny_ = nullptr;   // the list opened since its last key
    // The keyboard's cursor on the board: placed at every start of a game, then left where
    // the user puts it.
    void umisti_kurzor();
    void presun_kurzor(QPoint bunka);
    // Enter or Space on the board: the cursor's cell played, or said why not.
    void tah_kurzorem();
    void kurzor_na_radu(int x, int y);   // the advisor's square, while the game has just begun
    bool kurzor_od_startu_ = false;      // the start has not placed the cursor yet
    // The length of the move list while the advisor may still place it: the game's start,
    // until a move is made or the keys move it; -1 once it may not.
    qsizetype kurzor_rady_ = -1;
    QChar pismeno_;                      // a square's letter typed, waiting for its digit
    // What a screen reader learns: a cell that changed, the cursor's cell, the player boxes.
    void nastav_pristupnost();
    void pojmenuj_menu();   // the menu's and the help's controls, once built
    void pojmenuj_help();
    // A slot list tells each slot the arrows choose.
    void hlasej_slot(QComboBox* seznam);
    // A closed list tells each item the arrows choose.
    void hlasej_volbu(QComboBox* seznam);
    // Tells a screen reader what has happened since it was last told: the moves, the turn
    // line, the advice, the result.
    void ohlas_deni();
    Hlasatel* hlasatel_ = nullptr;       // what is still to be told, and what was told last
    void ohlas_pole(int x, int y);
    // A resumed game is told in one notice: its name, the move, the stones and whose turn.
    bool obnovuje_se_ = false;   // a saved game's board and list are being filled
    void ohlas_obnoveni(const QString& nazev);
    void ohlas_kurzor();
    void popis_hrace();
    // What every start of a game does once the players are set: empty records and clocks,
    // the clock running, and the board screen with the starting position.
    void zacni_partii();
    // Its first half, shared with resuming a saved game: the move list, `historie` and the
    // clock labels emptied, and the board screen shown with an empty board.
    void priprav_partii();
    // Runs an event handler through the general error handler.
    template <typename F> static auto obsluha(F f)
    {
        return [f] { platforma::osetri(f); };
    }
    // A button with its icon at its place, its click going to `handler`.
    Tlacitko* tlacitko(QWidget* rodic, const QString& text, const QString& ikona, QRect misto,
                       void (TMain::*handler)());
    // The computer's strength on the new-game screen, remembered in the user's settings
    // (ui/sila_pocitace.cpp); the computer's box tells its level.
    void vytvor_silu_pocitace();
    void popis_urovne();
    // The engine's searches (ai/urovne.cpp).
    Premysleni* premysleni();           // made when a level above 1 first plays
    Premysleni* premysleni_ = nullptr;
    void hledej_tah(int cas_ms);        // the computer's search, for the board as it stands
    void tah_motoru();                  // the computer's delay is over, at a higher level
    void zahraj_tah_motoru();
    void porad_motorem(Bunka hrac_tahu);
    // The computer's move found by a search, and the board it was found for, waiting for the
    // delay to end.
    struct TahMotoru {
        motor::Pozice pozice;   // from the computer's view
        int pole;               // misto_v_pozici of the cell, or motor::PAS for none
    };
    std::optional<TahMotoru> tah_motoru_;
    bool hleda_tah_ = false;     // the search running is the computer's
    bool ceka_na_tah_ = false;   // the delay is over and its move is still being searched
    // The values' searches (ai/hodnoty_tahu.cpp): the board they are for, its moves with the
    // positions after them, the next to search and the values found.
    Premysleni* premysleni_hodnot_ = nullptr;
    struct HledaneHodnoty {
        motor::Pozice pozice;   // from the view of hrac
        Bunka hrac;
        std::vector<motor::Po_tahu> tahy;
        std::size_t dalsi;
        QList<HodnotaPole> hotove;
    };
    std::optional<HledaneHodnoty> hodnoty_;
    unsigned kolo_hodnot_ = 0;   // a result of an earlier round of searches is dropped
    void hledej_dalsi_hodnotu();
    // Puts the stone image `kamen` on a picture filled with sky blue shown as transparent.
    void nakresli_kamen_do(Obrazek* obrazek, int kamen);

    bool odmitnuto_ = false;
    QPointer<QWidget> fokus_pred_napovedou_;   // gets the focus back when the help closes

    // Taking back moves (flow/): where a take-back goes now, if it may be made (the entries
    // that stay and the position they play to; -1 entries when there is nothing to take back); the board redrawn to that position; the
    // record and the move list cut to those entries; the panel and the screen reader told.
    std::optional<std::pair<int, Pozice>> kam_vratit() const;
    void prekresli_na(const Pozice& pozice);
    void zkrat_zaznam(int zbyva);
    void ukaz_vraceni(const QStringList& vracene);
    // What each take-back took, the last one last, for playing it again; a move made anew
    // forgets them all.
    QStringList znovu_;
    bool hraje_znovu_ = false;
    void zapomen_vracene();

    // Reviewing (ui/prohlizeni.cpp): the line of the move list chosen, the picture of its
    // position, and the live board's last-move mark to put back.
    int prohlizeny_ = -1;
    std::optional<Pozice> prohlizena_;
    QImage obraz_prohlizeni_;
    QPoint posledni_zive_;
    void ukaz_radek(int radek);
    void prejdi_na_radek(int radek);
    // The record's menu (ui/zapis_menu.cpp).
    void priprav_zapis_menu();
    void ukaz_nabidku_zapisu();
    // The history, when it is the whole game and plays to the board; else why not is shown.
    std::optional<QString> zaznam_pro_zapis();
    bool lze_zacit_ze_zapisu();
    void zacni_ze_zapisu(const std::vector<int>& tahy, const QString& cerny, const QString& bily);
    QString soubor_ggf(bool ulozit);

    // The network's own helpers (net/).
    void cekej(Panel* panel, Obrazek* pruh);
    void zapoj_klienta(QTcpSocket* klient);
    void uvolni_klienta(QTcpSocket* klient);
    void zavri_server();
    void spojeni_stoji(Panel* cekani, Bunka vlastni);
    bool skonci_sitovou_hru();   // true where a running game broke and that is to be told
    void spojeni_skoncilo();
    QString selhani(Panel* cekani, const QString& pri_pripojovani);
    void ohlas_selhani(const QString& zprava);   // the broken game's box, or why it failed
    QTcpSocket* aktualni_spojeni() const;
    void cti_spojeni();
    void zpracuj_frontu();
    Prijem prijem_;
    Fronta fronta_;              // the peer's reads not yet handled
    bool chyba_cteni_ = false;   // the error box of a bad read is pending or open
    bool zpracovava_ = false;    // the queue is being handled
    // A peer that sends bad moves: the first gets its box, those that come while it is open
    // are only counted, and a second one after it (or a flood) ends the connection.
    bool zaplava_spatnych_tahu();    // counts one; true when there were too many in a second
    void odmitni_soupere();
    void ukaz_preruseni();
    int cislo_spojeni_ = 0;          // tells this connection's events from an earlier one's
    int spatnych_tahu_ = 0;          // bad moves of this connection handled
    QList<qint64> spatne_casy_;      // when the last bad moves came, ms of `hodiny_spojeni_`
    QElapsedTimer hodiny_spojeni_;
    platforma::Zavirani box_tahu_;   // the box of the bad move, while it is open
    bool preruseni_ukazano_ = false; // the box of the broken connection is open
    // The server's moves wait for the client's name, so that none reaches the client in one
    // read with the server's own name.
    bool jmeno_prijato_ = false;
    QStringList odlozene_;
};
