#pragma once
// The game records other Othello programs exchange: the transcript ("f5d6c3d3…", the moves
// alone) and GGF, the game servers' format (the players, the result, the start and every move,
// passes included). Plain C++, no Qt: texts are UTF-8 in std::string.
//
// Both readers replay the rules from the start and refuse the first move that is not legal,
// so a game read is always one that can be played on.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ai/motor/motor.h"

namespace zapis {

// A position to start from: the stones of each colour and who moves first.
struct Zacatek {
    motor::Bitboard cerne = 0;
    motor::Bitboard bile = 0;
    bool cerny_na_tahu = true;
    bool operator==(const Zacatek&) const = default;
};
// The standard start: white on d4 and e5, black on e4 and d5, black to move.
Zacatek standardni_zacatek();

struct Partie {
    std::string cerny, bily;     // the players' names (PB, PW)
    // The squares played in order, 0..63 (a1 = 0, b1 = 1, …, h8 = 63), and motor::PAS for each
    // pass, forced ones included: entry k is the move of the side on turn after k entries.
    std::vector<int> tahy;
    std::optional<int> vysledek; // black's final margin in discs, when known (RE)
    std::string misto;           // where it was played (PC); written as "Tavrela" when empty
    std::string datum;           // DT as the record has it ("2027-01-04 13:30:00 GMT"); left out when empty
    std::string cas;             // each side's thinking time, TI ("15:00"); left out when empty
    // Empty for the standard start; otherwise the position the game began from (GGF's BO),
    // which only precti_ggf with jiny_zacatek set reads.
    std::optional<Zacatek> zacatek;
    bool operator==(const Partie&) const = default;
};

// What is wrong with a record: the move (numbered from 1 as the record writes them: the
// transcript leaves passes out, GGF counts them), its text as written, where it stands and
// the whole Czech sentence to show.
struct Chyba {
    int cislo_tahu = 0;      // 0 when the fault is in no move (the frame, a property, the start)
    std::string tah;         // the move or the text at the fault, as written
    std::size_t znak = 0;    // where the fault begins: the character's number from 1 (code points)
    std::string zprava;      // e.g. „Tah 12 (c9) není pole desky.“
};

// "a1".."h8"; "pa" for motor::PAS.
std::string nazev_pole(int pole);
// A square written as "f5" or "F5" (or a pass: "pa", "PA", "pass"); none for anything else.
std::optional<int> pole_z_nazvu(std::string_view text);

// The game as a transcript: the squares in lower case one after another, passes left out.
std::string prepis(const std::vector<int>& tahy);
// Reads a transcript into `tahy` (passes put in where the side on turn has no move; none after
// the last move, where the player on turn would pass in the game itself). Upper case is
// accepted, and blanks and line breaks between moves. On a fault returns it and leaves
// `tahy` as it was: an empty transcript, a move that is no square, one on an occupied square,
// one that turns nothing, one after the game has ended, anything else that is no move.
std::optional<Chyba> precti_prepis(std::string_view text, std::vector<int>& tahy);

// The game as one GGF record on one line, "(;GM[Othello]PC[…]…;)".
std::string ggf(const Partie& partie);
// Reads the first GGF record of `text` into `partie` (what follows it, such as further games
// of a server's file, is not read). Properties come in any order and unknown ones are skipped;
// the moves are checked by the rules, a forced pass the record leaves out is put in. A start
// other than the standard one (BO) is refused unless jiny_zacatek is set. On a fault returns it
// and leaves `partie` as it was.
std::optional<Chyba> precti_ggf(std::string_view text, Partie& partie, bool jiny_zacatek = false);

// A game played by the rules from a start, move by move.
class Hra {
public:
    explicit Hra(const Zacatek& zacatek = standardni_zacatek());

    enum class Tah {
        zahran,     // played (or passed)
        obsazene,   // the square is taken
        neplatny,   // the move turns nothing
        nelze_pas,  // a pass while the side on turn has a move
        konec,      // the game is over: neither side has a move
    };
    // Plays the square (or passes with motor::PAS); the game is left as it was when the move
    // is refused.
    Tah zahraj(int pole);

    // The position from the side on turn's view.
    const motor::Pozice& pozice() const { return pozice_; }
    bool cerny_na_tahu() const { return cerny_na_tahu_; }
    // The side on turn has no move (and the other has one): its turn is a pass.
    bool musi_pasovat() const;
    bool skoncila() const;
    // Black's margin on the board now, the empty squares to the winner when the game is over.
    int skore_cerneho() const;

private:
    motor::Pozice pozice_;
    bool cerny_na_tahu_;
};

} // namespace zapis
