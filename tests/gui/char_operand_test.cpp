// A character written as an immediate operand, typed on a page with real
// keys: the string is drawn in the string colour and the rest of the operand
// as operand, not in the comment colour.
#include <string>

#include "EditorTest.h"
#include "Screenshot.h"
#include "SynHighlight.h"
#include "XServer.h"
#include "syntax_cases.h"

namespace {

// The element letter of every column of the page's first line ('.' plain).
std::string Columns(wxStyledTextCtrl* page)
{
    std::string got;
    for (int pos = 0; pos < page->GetLineEndPosition(0); ++pos) {
        const int style = page->GetStyleAt(pos);
        got += style >= 1 && style <= 9 ? SyntaxLetters[style - 1] : style == 0 ? '.' : '?';
    }
    return got;
}

// Pixels of the character cell at `pos` drawn in a shade of `ink` over the
// white page: each channel of the pixel lies between the ink's and white,
// with the same share of the way for all three.
int InkPixels(wxStyledTextCtrl* page, int pos, const wxColour& ink)
{
    const wxPoint at = page->ClientToScreen(page->PointFromPosition(pos));
    const int width = page->PointFromPosition(pos + 1).x - page->PointFromPosition(pos).x;
    const int height = page->TextHeight(0);
    int count = 0;
    for (uint32_t p : GrabScreen(at.x, at.y, width, height)) {
        const int rgb[3] = {int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)};
        const int inkRgb[3] = {ink.Red(), ink.Green(), ink.Blue()};
        // The share of the ink in the pixel, from the channel where ink and white differ most.
        int most = 0;
        for (int c = 1; c < 3; ++c)
            if (255 - inkRgb[c] > 255 - inkRgb[most])
                most = c;
        const double share = double(255 - rgb[most]) / (255 - inkRgb[most]);
        if (share < 0.5)
            continue;  // background, or too faint to tell
        bool fits = true;
        for (int c = 0; c < 3; ++c)
            fits = fits && std::abs(rgb[c] - (255 - share * (255 - inkRgb[c]))) < 24;
        count += fits;
    }
    return count;
}

}  // namespace

class CharOperand : public ShownPageTest {
protected:
    void SetUp() override
    {
        ShownPageTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        page->ClearAll();
        FocusPage();
    }
};

TEST_F(CharOperand, TypedCharacterOperandsAreStringAndOperand)
{
    const struct {
        const char* typed;
        const char* want;
    } rows[] = {
        {" MOVE.B #'A',D0", ".oooooo.ptttppp"},
        {" CMP.B #'''',D0", ".ooooo.pttttppp"},
        {" MOVE.B #';',D0 ; semi", ".oooooo.ptttppp.cccccc"},
        {" DC.B 'it''s'", ".dddd.ttttttt"},
    };
    for (const auto& row : rows) {
        Key('A', wxMOD_CONTROL);
        Key(WXK_DELETE);
        Type(row.typed);
        ASSERT_EQ(ToCore(page->GetLineText(0)), row.typed);
        EXPECT_EQ(Columns(page), row.want) << row.typed;
    }
}

TEST_F(CharOperand, TheCharacterIsDrawnInTheStringColour)
{
    Type(" MOVE.B #'A',D0");
    ASSERT_EQ(page->GetLineText(0), " MOVE.B #'A',D0");
    PumpEvents(200);
    SaveWindowPicture(page, wxString(VORLANE_BUILD_DIR) + "/char_operand.png");
    const wxColour string = FramePeer::Style(*frame, 8).color;
    const wxColour comment = FramePeer::Style(*frame, 0).color;
    ASSERT_NE(string, comment);
    // 'A' and the D of D0.
    for (int pos : {10, 13}) {
        EXPECT_EQ(InkPixels(page, pos, comment), 0) << pos;
    }
    EXPECT_GT(InkPixels(page, 10, string), 3);
    EXPECT_GT(InkPixels(page, 13, FramePeer::Style(*frame, 5).color), 3) << "D0 as operand";
}
