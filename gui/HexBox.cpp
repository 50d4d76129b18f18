// The overwrite editor of the fixed-width number boxes.
#include "HexBox.h"

#include <cctype>

namespace {

bool IsDigitOf(char c, bool binary)
{
    if (binary)
        return c == '0' || c == '1';
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

std::string HexBox::Normalise(const std::string& text, int digits, bool binary)
{
    std::string kept;
    for (char c : text)
        if (IsDigitOf(c, binary))
            kept += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (static_cast<int>(kept.size()) > digits)
        kept.resize(digits);  // the digits typed first are the ones meant
    return std::string(digits - kept.size(), '0') + kept;
}

void HexBox::Load(const std::string& text, long from)
{
    Text = Normalise(text, Digits, Binary);
    Sel = from < 0 ? 0 : (from > Digits ? Digits : static_cast<int>(from));
}

void HexBox::Click(long index)
{
    Sel = index < 0 ? 0 : (index > Digits ? Digits : static_cast<int>(index));
}

bool HexBox::Key(HexKey key, char c)
{
    const std::string before = Text;
    const int h = Sel;
    switch (key) {
    case HexKey::Backspace:
        // The digit left of the selection becomes 0 and is selected.
        if (h > 0) {
            Text[h - 1] = '0';
            Sel = h - 1;
        } else {
            Text[0] = '0';
        }
        break;
    case HexKey::Delete:
        // The selected digit becomes 0 and the selection moves left; after the
        // last digit nothing is written, the last digit is selected.
        if (h == 0) {
            Text[0] = '0';
        } else {
            if (h < Digits)
                Text[h] = '0';
            Sel = h - 1;
        }
        break;
    case HexKey::Left:
        if (h > 0)
            Sel = h - 1;
        break;
    case HexKey::Right:
        if (h <= Digits - 2)
            Sel = h + 1;
        break;
    case HexKey::Char: {
        // A letter typed with Shift or Caps Lock is the same digit.
        const bool ok = IsDigitOf(c, Binary);
        if (ok && h <= Digits - 1) {
            Text[h] = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            Sel = h + 1 <= Digits - 1 ? h + 1 : h;
        }
        break;
    }
    case HexKey::Other:
        break;
    }
    return Text != before;
}

uint32_t ReadBoxNumber(const std::string& text, int maxDigits, bool binary)
{
    uint32_t value = 0;
    int used = 0;
    for (char c : text) {
        if (used == maxDigits || !IsDigitOf(c, binary))
            break;
        const int digit = std::isdigit(static_cast<unsigned char>(c))
                              ? c - '0'
                              : std::toupper(static_cast<unsigned char>(c)) - 'A' + 10;
        value = binary ? (value << 1 | static_cast<uint32_t>(digit)) : (value << 4 | static_cast<uint32_t>(digit));
        ++used;
    }
    return value;
}
