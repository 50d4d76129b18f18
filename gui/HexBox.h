// The overwrite editor of the fixed-width number boxes (registers, status
// register, hardware and watch addresses): the box always holds exactly its
// number of digits, one of which is selected, and keys overwrite digits in
// place. No toolkit here; HexBoxCtrl.h ties it to a text box.
#ifndef GUI_HEXBOX_H
#define GUI_HEXBOX_H

#include <cstdint>
#include <string>

// The keys the editor tells apart; everything else is refused.
enum class HexKey { Backspace, Delete, Left, Right, Char, Other };

struct HexBox {
    HexBox(int digits, bool binary) : Digits(digits), Binary(binary) {}

    int Digits;        // 8 for addresses and registers, 16 for the status register
    bool Binary;       // only "0" and "1" (status register); else hexadecimal
    std::string Text;  // exactly Digits characters once Load has run
    int Sel = 0;       // selected digit; Digits means the caret stands after the last one

    // Takes a box's text and selection start; the text is normalised to Digits
    // valid digits and the selection reduced to the one digit at `from`.
    void Load(const std::string& text, long from);
    // One key: `c` is the character of a Char key as typed, a letter in either case.
    // Returns whether the text changed.
    bool Key(HexKey key, char c = 0);
    // A click on character `index` of the box.
    void Click(long index);

    // Valid digits of `text` in order (others dropped), cut or zero-filled on
    // the left to `digits` characters, letters in upper case.
    static std::string Normalise(const std::string& text, int digits, bool binary);
};

// Reads at most `maxDigits` leading digits of `text` (hexadecimal, or binary
// when `binary`) into 32 bits; stops at the first other character, "" is 0.
uint32_t ReadBoxNumber(const std::string& text, int maxDigits, bool binary);

#endif
