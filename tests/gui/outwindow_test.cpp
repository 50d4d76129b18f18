// The output window's image, checked pixel by pixel on its buffer.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>

#include "OutWindow.h"

namespace {

struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // inclusive
    int count = 0;
};

// Where the image (with `shown`, the picture the panel shows) differs from `background`.
Box Changed(const OUT_WINDOW& ow, uint32_t background = OUT_WINDOW::Black, bool shown = false)
{
    Box b;
    for (int y = 0; y < OUT_WINDOW::Height; ++y)
        for (int x = 0; x < OUT_WINDOW::Width; ++x)
            if ((shown ? ow.ShownPixel(x, y) : ow.getPixel(x, y)) != background) {
                b.left = std::min(b.left, x);
                b.right = std::max(b.right, x);
                b.top = std::min(b.top, y);
                b.bottom = std::max(b.bottom, y);
                ++b.count;
            }
    return b;
}

class OutWindowTest : public ::testing::Test {
protected:
    void SetUp() override { ow.CLR_OUTPUT(); }
    OUT_WINDOW ow;
};

}  // namespace

TEST_F(OutWindowTest, StartsBlackWithTheCursorHome)
{
    EXPECT_EQ(Changed(ow).count, 0);
    EXPECT_EQ(ow.CursorX, 0);
    EXPECT_EQ(ow.CursorY, 0);
    EXPECT_FALSE(ow.DoubleBuffer);
    EXPECT_FALSE(ow.Echo || ow.WaitingText || ow.WaitingChar);
    EXPECT_GT(ow.CharWidth(), 0);
}

// S = 0x00F0CC33 drawn on D = 0x005A3C0F, per bit, worked out by hand from the
// sixteen operations in order.
TEST_F(OutWindowTest, EachDrawingModeCombinesPenAndPixel)
{
    const uint32_t expected[16] = {
        0x00000000, 0x00FFFFFF, 0x005A3C0F, 0x00A5C3F0, 0x00F0CC33, 0x000F33CC,
        0x00F5CFF3, 0x00A0C030, 0x005F3FCF, 0x000A300C, 0x00FAFC3F, 0x000503C0,
        0x00500C03, 0x00AFF3FC, 0x00AAF03C, 0x00550FC3,
    };
    for (unsigned mode = 0; mode < 16; ++mode) {
        SCOPED_TRACE(mode);
        int x = 10 + static_cast<int>(mode), y = 20;
        ow.setDrawingMode(4);
        ow.setLineColor(0x005A3C0F);
        ow.drawPixel(x, y);
        ow.setDrawingMode(mode);
        ow.setLineColor(0xFFF0CC33);  // the top byte is ignored
        ow.drawPixel(x, y);
        EXPECT_EQ(ow.getPixel(x, y), expected[mode]);
        // A filled rectangle's inside takes the same operation with the brush.
        ow.setDrawingMode(4);
        ow.setFillColor(0x005A3C0F);
        ow.setLineColor(0x005A3C0F);
        ow.rectangle(100, 100, 110, 110);
        ow.setDrawingMode(mode);
        ow.setFillColor(0x00F0CC33);
        ow.rectangle(100, 100, 110, 110);
        EXPECT_EQ(ow.getPixel(105, 105), expected[mode]);
    }
}

TEST_F(OutWindowTest, ModesAboveSeventeenChangeNothing)
{
    ow.setDrawingMode(14);
    ow.setDrawingMode(17);
    ow.setDrawingMode(18);
    ow.setDrawingMode(255);
    EXPECT_TRUE(ow.DoubleBuffer);
    ow.setLineColor(0x00FF00FF);
    ow.drawPixel(5, 5);
    ow.drawPixel(5, 5);  // still exclusive or
    EXPECT_EQ(ow.getPixel(5, 5), 0u);
    ow.setDrawingMode(16);
    EXPECT_FALSE(ow.DoubleBuffer);
}

TEST_F(OutWindowTest, ShapesDrawnTwiceInXorLeaveTheImageAsItWas)
{
    ow.setFillColor(0x00336699);
    ow.rectangle(50, 50, 300, 200);
    ow.setFillColor(0x00FF0000);
    ow.ellipse(200, 100, 400, 300);
    const std::vector<uint32_t> before = ow.Image();
    ow.setDrawingMode(14);
    ow.setLineColor(0x0000FFFF);
    for (int width : {1, 2, 5}) {
        SCOPED_TRACE(width);
        ow.setPenWidth(static_cast<unsigned char>(width));
        ow.line(10, 400, 630, 20);
        EXPECT_NE(ow.Image(), before);
        ow.line(10, 400, 630, 20);
        EXPECT_EQ(ow.Image(), before);
        // A polyline meets itself at its joints without a double-inverted pixel.
        ow.moveTo(20, 20);
        ow.lineTo(120, 60);
        ow.lineTo(30, 150);
        ow.moveTo(20, 20);
        ow.lineTo(120, 60);
        ow.lineTo(30, 150);
        EXPECT_EQ(ow.Image(), before);
        ow.ellipse(100, 120, 250, 330);
        ow.ellipse(100, 120, 250, 330);
        EXPECT_EQ(ow.Image(), before);
    }
}

TEST_F(OutWindowTest, OnePixelLinesLeaveTheirEndPointOut)
{
    ow.setLineColor(0x00FFFFFF);
    ow.line(10, 10, 20, 10);
    Box b = Changed(ow);
    EXPECT_EQ(b.left, 10);
    EXPECT_EQ(b.right, 19);
    EXPECT_EQ(b.top, 10);
    EXPECT_EQ(b.bottom, 10);
    EXPECT_EQ(b.count, 10);

    ow.CLR_OUTPUT();
    ow.line(5, 30, 5, 25);  // upwards
    b = Changed(ow);
    EXPECT_EQ(b.top, 26);
    EXPECT_EQ(b.bottom, 30);
    EXPECT_EQ(b.count, 5);

    ow.CLR_OUTPUT();
    ow.line(0, 0, 5, 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(ow.getPixel(i, i), 0x00FFFFFFu) << i;
    EXPECT_EQ(Changed(ow).count, 5);

    ow.CLR_OUTPUT();
    ow.line(7, 7, 7, 7);
    EXPECT_EQ(Changed(ow).count, 0);
}

TEST_F(OutWindowTest, LineToJoinsSegmentsFromTheDrawingPosition)
{
    ow.moveTo(10, 50);
    EXPECT_EQ(Changed(ow).count, 0);
    ow.lineTo(20, 50);
    ow.lineTo(20, 60);
    EXPECT_EQ(ow.DrawLoc, wxPoint(20, 60));
    Box b = Changed(ow);
    EXPECT_EQ(b.count, 20);
    EXPECT_EQ(b.left, 10);
    EXPECT_EQ(b.right, 20);
    EXPECT_EQ(b.top, 50);
    EXPECT_EQ(b.bottom, 59);
    EXPECT_EQ(ow.getPixel(20, 50), 0x00FFFFFFu);  // the joint
    EXPECT_EQ(ow.getPixel(20, 60), 0u);
}

TEST_F(OutWindowTest, PenWidthThickensLinesAndZeroIsThinnest)
{
    for (int width : {3, 4}) {
        ow.CLR_OUTPUT();
        ow.setPenWidth(static_cast<unsigned char>(width));
        ow.line(100, 100, 200, 100);
        int rows = 0;
        for (int y = 90; y < 110; ++y)
            rows += ow.getPixel(150, y) != 0;
        EXPECT_EQ(rows, width);
    }
    ow.CLR_OUTPUT();
    ow.setPenWidth(0);
    ow.line(100, 100, 200, 100);
    EXPECT_EQ(Changed(ow).count, 100);
}

TEST_F(OutWindowTest, RectangleCoversItsWidthAndHeight)
{
    ow.setLineColor(0x0000FF00);
    ow.setFillColor(0x000000FF);
    ow.rectangle(10, 10, 20, 30);
    Box b = Changed(ow);
    EXPECT_EQ(b.left, 10);
    EXPECT_EQ(b.top, 10);
    EXPECT_EQ(b.right, 19);
    EXPECT_EQ(b.bottom, 29);
    EXPECT_EQ(b.count, 10 * 20);
    EXPECT_EQ(ow.getPixel(10, 10), 0x0000FF00u);  // outline in the pen
    EXPECT_EQ(ow.getPixel(19, 29), 0x0000FF00u);
    EXPECT_EQ(ow.getPixel(15, 20), 0x000000FFu);  // inside in the brush

    // The corners given the other way round make the same rectangle.
    std::vector<uint32_t> first = ow.Image();
    ow.CLR_OUTPUT();
    ow.setFillColor(0x000000FF);
    ow.rectangle(20, 30, 10, 10);
    EXPECT_EQ(ow.Image(), first);
}

// A wide pen draws its outline inside the box, so the extents do not grow.
TEST_F(OutWindowTest, WidePenOutlinesStayInsideTheBox)
{
    ow.setPenWidth(3);
    ow.setLineColor(0x0000FF00);
    ow.setFillColor(0x000000FF);
    ow.rectangle(10, 10, 30, 40);
    Box b = Changed(ow);
    EXPECT_EQ(b.left, 10);
    EXPECT_EQ(b.right, 29);
    EXPECT_EQ(b.top, 10);
    EXPECT_EQ(b.bottom, 39);
    EXPECT_EQ(ow.getPixel(12, 20), 0x0000FF00u);
    EXPECT_EQ(ow.getPixel(13, 20), 0x000000FFu);
    EXPECT_EQ(ow.getPixel(27, 20), 0x0000FF00u);
    EXPECT_EQ(ow.getPixel(26, 20), 0x000000FFu);

    ow.CLR_OUTPUT();
    ow.setFillColor(0x000000FF);
    ow.ellipse(100, 100, 160, 140);
    b = Changed(ow);
    EXPECT_EQ(b.left, 100);
    EXPECT_EQ(b.right, 159);
    EXPECT_EQ(b.top, 100);
    EXPECT_EQ(b.bottom, 139);
    EXPECT_EQ(ow.getPixel(102, 119), 0x0000FF00u);
    EXPECT_EQ(ow.getPixel(103, 119), 0x000000FFu);
}

TEST_F(OutWindowTest, FilledRedRectangleReadsBackAsRed)
{
    ow.setFillColor(255);
    ow.rectangle(10, 10, 60, 60);
    EXPECT_EQ(ow.getPixel(30, 30), 255u);
    ow.setLineColor(0x00123456);
    ow.drawPixel(300, 300);
    EXPECT_EQ(ow.getPixel(300, 300), 0x00123456u);
    EXPECT_EQ(ow.getPixel(-1, 0), 0u);
    EXPECT_EQ(ow.getPixel(640, 479), 0u);
}

TEST_F(OutWindowTest, EllipseIsInscribedInTheSameBox)
{
    ow.setFillColor(0x00FF0000);
    ow.ellipse(10, 10, 30, 20);
    Box b = Changed(ow);
    EXPECT_EQ(b.left, 10);
    EXPECT_EQ(b.right, 29);
    EXPECT_EQ(b.top, 10);
    EXPECT_EQ(b.bottom, 19);
    EXPECT_EQ(ow.getPixel(10, 10), 0u);  // corners of the box stay out
    EXPECT_EQ(ow.getPixel(29, 19), 0u);
    EXPECT_EQ(ow.getPixel(10, 14), 0x00FFFFFFu);  // pen at the widest row
    EXPECT_EQ(ow.getPixel(20, 15), 0x00FF0000u);  // brush inside
    // Symmetric both ways.
    for (int y = 10; y < 20; ++y)
        for (int x = 10; x < 30; ++x) {
            EXPECT_EQ(ow.getPixel(x, y), ow.getPixel(39 - x, y));
            EXPECT_EQ(ow.getPixel(x, y), ow.getPixel(x, 29 - y));
        }
}

TEST_F(OutWindowTest, UnfilledShapesKeepInsideAndFillColour)
{
    ow.setFillColor(0x000000FF);
    ow.rectangle(0, 0, 640, 480);
    ow.setLineColor(0x0000FF00);
    ow.unfilledRectangle(100, 100, 200, 150);
    ow.unfilledEllipse(300, 100, 400, 200);
    EXPECT_EQ(ow.getPixel(100, 100), 0x0000FF00u);
    EXPECT_EQ(ow.getPixel(199, 149), 0x0000FF00u);
    EXPECT_EQ(ow.getPixel(150, 125), 0x000000FFu);
    EXPECT_EQ(ow.getPixel(300, 150), 0x0000FF00u);
    EXPECT_EQ(ow.getPixel(350, 150), 0x000000FFu);
    ow.rectangle(500, 300, 520, 320);
    EXPECT_EQ(ow.getPixel(510, 310), 0x000000FFu);
}

TEST_F(OutWindowTest, FloodFillStopsAtTheShape)
{
    ow.setLineColor(0x00FFFFFF);
    ow.unfilledRectangle(100, 100, 200, 200);
    ow.setFillColor(0x000000FF);
    ow.floodFill(150, 150);
    EXPECT_EQ(ow.getPixel(101, 101), 0x000000FFu);
    EXPECT_EQ(ow.getPixel(198, 198), 0x000000FFu);
    EXPECT_EQ(ow.getPixel(100, 150), 0x00FFFFFFu);
    EXPECT_EQ(ow.getPixel(99, 150), 0u);
    EXPECT_EQ(ow.getPixel(0, 0), 0u);
    EXPECT_EQ(Changed(ow).count, 100 * 100);

    // Inside an ellipse outline: nothing leaks past it diagonally either.
    ow.CLR_OUTPUT();
    ow.unfilledEllipse(300, 100, 500, 300);
    ow.setFillColor(0x0000FF00);
    ow.floodFill(400, 200);
    EXPECT_EQ(ow.getPixel(400, 200), 0x0000FF00u);
    EXPECT_EQ(ow.getPixel(300, 100), 0u);
    EXPECT_EQ(ow.getPixel(600, 400), 0u);
    EXPECT_EQ(Changed(ow).left, 300);
    EXPECT_EQ(Changed(ow).right, 499);

    // Filling the outside fills everything but the ring and what it holds.
    ow.setFillColor(0x00FF0000);
    ow.floodFill(0, 0);
    EXPECT_EQ(ow.getPixel(639, 479), 0x00FF0000u);
    EXPECT_EQ(ow.getPixel(400, 200), 0x0000FF00u);
    // Outside the image nothing happens.
    std::vector<uint32_t> before = ow.Image();
    ow.floodFill(-1, 5);
    ow.floodFill(5, 480);
    EXPECT_EQ(ow.Image(), before);
}

TEST_F(OutWindowTest, ClearResetsModeAndBrushButKeepsThePen)
{
    ow.setLineColor(0x000000FF);
    ow.setPenWidth(3);
    ow.setFillColor(0x00FF0000);
    ow.setDrawingMode(14);
    ow.gotorc(5, 5);
    ow.CLR_OUTPUT();
    EXPECT_EQ(ow.CursorX, 0);
    EXPECT_EQ(ow.CursorY, 0);
    ow.rectangle(10, 10, 30, 30);
    EXPECT_EQ(ow.getPixel(12, 12), 0x000000FFu);  // width-3 red outline, copy mode
    EXPECT_EQ(ow.getPixel(13, 13), 0u);           // black brush
    ow.rectangle(10, 10, 30, 30);
    EXPECT_EQ(ow.getPixel(12, 12), 0x000000FFu);  // still copy, not exclusive or
}

TEST_F(OutWindowTest, ResetRestoresPenBrushAndPosition)
{
    ow.setLineColor(0x000000FF);
    ow.setPenWidth(9);
    ow.setFillColor(0x00FF0000);
    ow.moveTo(40, 40);
    ow.setDrawingMode(17);
    ow.WaitingText = true;
    ow.Echo = true;
    ow.Reset();
    EXPECT_EQ(ow.DrawLoc, wxPoint(0, 0));
    EXPECT_FALSE(ow.DoubleBuffer || ow.WaitingText || ow.Echo);
    ow.rectangle(10, 10, 20, 20);
    EXPECT_EQ(ow.getPixel(10, 10), 0x00FFFFFFu);
    EXPECT_EQ(ow.getPixel(11, 11), 0u);
}

TEST_F(OutWindowTest, GotorcAndGetrc)
{
    const int cw = ow.CharWidth();
    ow.gotorc(10, 3);
    EXPECT_EQ(ow.CursorX, 10 * cw);
    EXPECT_EQ(ow.CursorY, 45);
    int16_t rc = 0;
    ow.getrc(&rc);
    EXPECT_EQ(rc, 0x030A);

    ow.gotorc(static_cast<int8_t>(200), 2);  // a column byte of 200 is -56
    EXPECT_EQ(ow.CursorX, -56 * cw);
    ow.getrc(&rc);
    EXPECT_EQ(static_cast<uint16_t>(rc), 0x02C8);

    // Column and row are cut to their low bytes.
    ow.CursorX = 300 * cw + cw / 2;
    ow.CursorY = 15 * 260 + 14;
    ow.getrc(&rc);
    EXPECT_EQ(static_cast<uint16_t>(rc), (4 << 8) | (300 & 0xFF));
}

TEST_F(OutWindowTest, CarriageReturnAndLineFeedMoveTheCursor)
{
    const int cw = ow.CharWidth();
    ow.DrawConsoleText("HELLO\r\n");
    EXPECT_EQ(ow.CursorX, 0);
    EXPECT_EQ(ow.CursorY, 15);
    Box b = Changed(ow);
    ASSERT_GT(b.count, 0);
    EXPECT_GE(b.left, 0);
    EXPECT_LE(b.right, 5 * cw);
    EXPECT_LT(b.bottom, 15 + 5);
    EXPECT_EQ(ow.NLCount, 1);
}

TEST_F(OutWindowTest, LineFeedKeepsTheColumn)
{
    const int cw = ow.CharWidth();
    ow.DrawConsoleText("AB\nCD");
    EXPECT_EQ(ow.CursorX, 4 * cw);
    EXPECT_EQ(ow.CursorY, 15);
    const std::vector<uint32_t> once = ow.Image();

    // The same text in two pieces, as if a refresh came between them.
    ow.CLR_OUTPUT();
    ow.DrawConsoleText("AB\n");
    EXPECT_EQ(ow.CursorX, 2 * cw);
    ow.DrawConsoleText("CD");
    EXPECT_EQ(ow.Image(), once);

    // "CD" stands on the second row from column 2 on, nothing else there.
    int below = 0, belowRight = 0;
    for (int y = 15; y < 30; ++y) {
        for (int x = 0; x < 6 * cw; ++x) {
            if (ow.getPixel(x, y) != 0)
                ++(x >= 2 * cw ? belowRight : below);
        }
    }
    EXPECT_GT(belowRight, 0);
    EXPECT_EQ(below, 0);
}

TEST_F(OutWindowTest, CarriageReturnDrawsOverTheOldText)
{
    ow.DrawConsoleText("AB");
    const std::vector<uint32_t> ab = ow.Image();
    ow.DrawConsoleText("\rCD");
    EXPECT_EQ(ow.CursorX, 2 * ow.CharWidth());
    EXPECT_EQ(ow.CursorY, 0);
    for (size_t i = 0; i < ab.size(); ++i) {
        if (ab[i] != 0) {
            ASSERT_EQ(ow.Image()[i], ab[i]) << i;
        }
    }
    EXPECT_NE(ow.Image(), ab);
}

TEST_F(OutWindowTest, TextBelowTheLastRowIsNotSeen)
{
    ow.gotorc(0, 32);
    ow.DrawConsoleText("HIDDEN\r\nTOO");
    ow.gotorc(0, 0);
    ow.CursorX = 640;
    ow.DrawConsoleText("RIGHT");
    EXPECT_EQ(Changed(ow).count, 0);
    EXPECT_EQ(ow.CursorX, 640 + 5 * ow.CharWidth());
}

// A text far longer than a row shows what its characters inside the image
// show, and leaves the cursor where the cursor rules put it: each case is
// compared with a short text of the same picture and a hand-worked cursor.
TEST_F(OutWindowTest, ALongTextShowsItsVisiblePartAndMovesTheCursorByAll)
{
    const int cw = ow.CharWidth();
    const size_t n = size_t{2} << 20;  // 2 MiB
    const std::string many(n, 'W'), some(100, 'W');
    struct Case {
        const char* what;
        int8_t col, row;      // cursor before
        std::string text;     // the long text
        std::string same;     // a short text that shows the same
        long long x, y;       // cursor after
    };
    const Case cases[] = {
        {"one row", 0, 0, "HI" + many, "HI" + some, (2 + static_cast<long long>(n)) * cw, 0},
        {"then CR LF", 0, 1, many + "\r\nOK", some + "\r\nOK", 2LL * cw, 30},
        {"then LF alone", 0, 0, many + "\nB", some + "\nB", (static_cast<long long>(n) + 1) * cw, 15},
        {"from left of the edge", -100, 2, many, std::string(200, 'W'), (static_cast<long long>(n) - 100) * cw, 30},
        {"below the last row", 0, 40, many + "\r\n", "", 0, 41 * 15},
        {"no-width characters", 0, 3, "A" + std::string(n, '\xAD') + "B", "A\xAD" "B", 2LL * cw, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ow.CLR_OUTPUT();
        ow.gotorc(c.col, c.row);
        ow.DrawConsoleText(c.same);
        const std::vector<uint32_t> expected = ow.Image();
        ow.CLR_OUTPUT();
        ow.gotorc(c.col, c.row);
        ow.DrawConsoleText(c.text);
        EXPECT_EQ(ow.CursorX, c.x);
        EXPECT_EQ(ow.CursorY, c.y);
        EXPECT_TRUE(ow.Image() == expected);
        // In pieces, as the stream hands them on, cut inside the visible part too.
        ow.CLR_OUTPUT();
        ow.gotorc(c.col, c.row);
        for (size_t at = 0; at < c.text.size(); at += 37)
            ow.FeedConsoleText(c.text.data() + at, std::min<size_t>(37, c.text.size() - at));
        ow.DrawConsoleText("");
        EXPECT_EQ(ow.CursorX, c.x);
        EXPECT_EQ(ow.CursorY, c.y);
        EXPECT_TRUE(ow.Image() == expected);
    }

    // The cursor stops growing where it always has.
    ow.CLR_OUTPUT();
    ow.CursorX = (1 << 30) - 100;
    ow.DrawConsoleText(many);
    EXPECT_EQ(ow.CursorX, 1 << 30);
}

// Text fed in pieces is drawn before anything else acts: the picture is the
// one of the whole text drawn first.
TEST_F(OutWindowTest, TextFedInPiecesIsDrawnBeforeTheNextOperation)
{
    const int cw = ow.CharWidth();
    ow.DrawConsoleText("ABC");
    ow.gotorc(0, 2);
    ow.DrawConsoleText("DEF");
    ow.setDrawingMode(14);
    ow.rectangle(0, 0, 3 * cw, 15);
    const std::vector<uint32_t> expected = ow.Image();

    ow.CLR_OUTPUT();
    ow.FeedConsoleText("AB", 2);
    ow.FeedConsoleText("C", 1);
    ow.gotorc(0, 2);
    EXPECT_EQ(ow.CursorX, 0) << "the cursor moved after the text was drawn";
    ow.FeedConsoleText("DEF", 3);
    ow.setDrawingMode(14);  // the text was fed in copy mode
    int16_t rc = 0;
    ow.getrc(&rc);
    EXPECT_EQ(rc, 0x0203);
    ow.rectangle(0, 0, 3 * cw, 15);
    EXPECT_TRUE(ow.Image() == expected);

    // A clear drops what was fed: nothing of it shows afterwards.
    ow.FeedConsoleText("GONE", 4);
    ow.CLR_OUTPUT();
    ow.DrawConsoleText("");
    EXPECT_EQ(Changed(ow).count, 0);
    EXPECT_EQ(ow.CursorX, 0);
}

// drawText reads no further than the right edge: a text without an end in
// the memory shows as its first characters do.
TEST_F(OutWindowTest, DrawTextOfAnEndlessTextShowsItsVisiblePart)
{
    const int cw = ow.CharWidth();
    const std::vector<char> memory(size_t{16} << 20, 'W');  // no NUL anywhere
    struct Case {
        int x;
        std::string same;  // a short text drawn at 0 that shows the same
    };
    // From -32768 the characters reach the image after 32768 / cw of them.
    const Case cases[] = {{10, " " + std::string(100, 'W')}, {-32768, std::string(100, 'W')}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        ow.CLR_OUTPUT();
        if (c.x == 10)
            ow.drawText(c.same.c_str(), 10 - cw, 20);
        else
            ow.drawText(c.same.c_str(), -32768 + (32768 / cw) * cw, 20);
        const std::vector<uint32_t> expected = ow.Image();
        ASSERT_GT(Changed(ow).count, 0);
        ow.CLR_OUTPUT();
        ow.drawText(memory.data(), c.x, 20, memory.size());
        EXPECT_TRUE(ow.Image() == expected);
    }
}

// A box far larger than the image covers it as the image-sized box would.
TEST_F(OutWindowTest, AHugeRectangleFillsTheImage)
{
    for (unsigned mode : {4u, 14u}) {
        SCOPED_TRACE(mode);
        ow.CLR_OUTPUT();
        ow.setDrawingMode(4);
        ow.setLineColor(0x00102030);
        ow.setFillColor(0x00102030);
        ow.rectangle(0, 0, 320, 480);  // the left half lit first
        ow.setDrawingMode(mode);
        ow.setFillColor(0x000000FF);
        ow.rectangle(-32768, -32768, 32767, 32767);
        for (int y = 0; y < OUT_WINDOW::Height; y += 7)
            for (int x = 0; x < OUT_WINDOW::Width; x += 5) {
                const uint32_t before = x < 320 ? 0x00102030u : 0u;
                ASSERT_EQ(ow.getPixel(x, y), ApplyRop(static_cast<int>(mode), 0xFF, before)) << x << "," << y;
            }
    }
    // Its outline shows where it crosses the image.
    ow.CLR_OUTPUT();
    ow.setPenWidth(2);
    ow.setLineColor(0x0000FF00);
    ow.setFillColor(0x000000FF);
    ow.rectangle(-100, 100, 32767, 200);
    EXPECT_EQ(ow.getPixel(0, 100), 0x0000FF00u);
    EXPECT_EQ(ow.getPixel(639, 101), 0x0000FF00u);
    EXPECT_EQ(ow.getPixel(639, 102), 0x000000FFu);
    EXPECT_EQ(ow.getPixel(0, 199), 0x0000FF00u);
    EXPECT_EQ(ow.getPixel(0, 200), 0u);
    EXPECT_EQ(ow.getPixel(0, 99), 0u);
}

TEST_F(OutWindowTest, TextIsWhiteWhateverThePen)
{
    ow.setLineColor(0x000000FF);
    ow.drawText("Mixed 123", 100, 100);
    Box b = Changed(ow);
    ASSERT_GT(b.count, 0);
    EXPECT_GE(b.left, 100);
    EXPECT_GE(b.top, 100);
    for (uint32_t p : ow.Image())
        EXPECT_TRUE(p == 0 || p == 0x00FFFFFF);
    EXPECT_EQ(ow.CursorX, 0);  // the text cursor stays

    // Text takes the drawing mode: drawn twice in exclusive or it is gone.
    ow.CLR_OUTPUT();
    ow.setDrawingMode(14);
    ow.drawText("XOR", 10, 10);
    EXPECT_GT(Changed(ow).count, 0);
    ow.drawText("XOR", 10, 10);
    EXPECT_EQ(Changed(ow).count, 0);
}

TEST_F(OutWindowTest, DrawTextInterpretsNoLineBreaks)
{
    const int cw = ow.CharWidth();
    ow.drawText("A\r\nB", 100, 100);
    Box b = Changed(ow);
    ASSERT_GT(b.count, 0);
    EXPECT_LT(b.bottom, 100 + 15 + 5);  // one row, not two
    int atB = 0;
    for (int y = 100; y < 115; ++y) {
        for (int x = 100 + 3 * cw; x < 100 + 4 * cw; ++x)
            atB += ow.getPixel(x, y) != 0;
    }
    EXPECT_GT(atB, 0);  // each break stands as one blank column
}

TEST_F(OutWindowTest, DrawTextReadsNoFurtherThanItIsAllowed)
{
    const char unterminated[3] = {'W', 'W', 'W'};
    ow.drawText(unterminated, 0, 0, 1);
    Box one = Changed(ow);
    ASSERT_GT(one.count, 0);
    EXPECT_LT(one.right, ow.CharWidth());
    ow.CLR_OUTPUT();
    ow.drawText("", 0, 0);
    ow.drawText(nullptr, 0, 0);
    ow.drawText(unterminated, 0, 0, 0);
    EXPECT_EQ(Changed(ow).count, 0);
}

TEST_F(OutWindowTest, DoubleBufferingShowsNothingUntilTheRepaint)
{
    // What the panel shows after a reset: the black image.
    ASSERT_TRUE(ow.RefreshOutput("", true));
    ow.setDrawingMode(17);
    ow.setFillColor(0x0000FF00);
    ow.rectangle(10, 10, 50, 50);
    EXPECT_FALSE(ow.ImageFlagged());
    // Screen updates after steps and runs show nothing new.
    EXPECT_FALSE(ow.RefreshOutput("", false));
    EXPECT_EQ(ow.ShownPixel(20, 20), 0u);
    // The repaint task raises the stream's flag.
    EXPECT_TRUE(ow.RefreshOutput("", true));
    EXPECT_EQ(ow.ShownPixel(20, 20), 0x0000FF00u);

    // Without double buffering a drawing shows at the next screen update.
    ow.setDrawingMode(16);
    ow.setFillColor(0x000000FF);
    ow.rectangle(100, 100, 150, 150);
    EXPECT_TRUE(ow.ImageFlagged());
    EXPECT_EQ(ow.ShownPixel(120, 120), 0u);
    EXPECT_TRUE(ow.RefreshOutput("", false));
    EXPECT_EQ(ow.ShownPixel(120, 120), 0x000000FFu);
    EXPECT_FALSE(ow.ImageFlagged());
}

TEST_F(OutWindowTest, RefreshDrawsTheConsoleTextAtTheCursor)
{
    EXPECT_TRUE(ow.RefreshOutput("OK\r\n", true));
    EXPECT_EQ(ow.CursorY, 15);
    EXPECT_GT(Changed(ow).count, 0);
    bool shown = false;
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 2 * ow.CharWidth(); ++x)
            shown = shown || ow.ShownPixel(x, y) == 0x00FFFFFF;
    EXPECT_TRUE(shown);
}

TEST_F(OutWindowTest, PaintCopiesTheShownImageWithItsColours)
{
    ow.setLineColor(0x000000FF);  // red
    ow.drawPixel(1, 1);
    ow.setLineColor(0x00FF0000);  // blue
    ow.drawPixel(2, 1);
    ow.setLineColor(0x00003300);
    ow.drawPixel(639, 479);
    ow.ShowImage();
    wxBitmap target(700, 500, 24);
    {
        wxMemoryDC dc(target);
        dc.SetBackground(wxBrush(wxColour(9, 9, 9)));
        dc.Clear();
        ow.Paint(dc);
    }
    wxImage img = target.ConvertToImage();
    EXPECT_EQ(wxColour(img.GetRed(1, 1), img.GetGreen(1, 1), img.GetBlue(1, 1)), wxColour(255, 0, 0));
    EXPECT_EQ(wxColour(img.GetRed(2, 1), img.GetGreen(2, 1), img.GetBlue(2, 1)), wxColour(0, 0, 255));
    EXPECT_EQ(img.GetGreen(639, 479), 0x33);
    EXPECT_EQ(img.GetRed(0, 0), 0);
    EXPECT_EQ(img.GetRed(650, 10), 9);  // beyond the image: untouched
}

// Cursor blink through a frame that forwards its timer ticks, as the main
// frame does.
class BlinkTest : public OutWindowTest {
protected:
    void SetUp() override
    {
        OutWindowTest::SetUp();
        frame = new wxFrame(nullptr, wxID_ANY, "blink");
        ow.CursorBlink.SetOwner(frame, id);
        frame->Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            ++ticks;
            ow.OnBlink();
        }, id);
    }
    void TearDown() override
    {
        ow.CursorBlink.Stop();
        frame->Destroy();
    }
    const int id = wxWindow::NewControlId();
    wxFrame* frame = nullptr;
    int ticks = 0;
};

TEST_F(BlinkTest, CursorBlockShowsOverTheImageAndHidingRestoresIt)
{
    EXPECT_FALSE(ow.OnBlink());  // not blinking: nothing
    EXPECT_EQ(Changed(ow, OUT_WINDOW::Black, true).count, 0);
    ow.gotorc(2, 1);
    const int x = 2 * ow.CharWidth();
    // A red pixel under the block, shown before the read.
    ow.setLineColor(0x000000FF);
    ow.drawPixel(x + 3, 30);
    ow.ShowImage();
    ow.StartCursorBlink();
    EXPECT_TRUE(ow.CursorBlink.IsRunning());
    EXPECT_TRUE(ow.OnBlink());
    EXPECT_TRUE(ow.CursorShown);
    Box b = Changed(ow, OUT_WINDOW::Black, true);
    EXPECT_EQ(b.left, x);
    EXPECT_EQ(b.right, x + 9);
    EXPECT_EQ(b.top, 15);
    EXPECT_EQ(b.bottom, 34);  // 20 high: into the next row
    EXPECT_EQ(b.count, 200);
    EXPECT_EQ(ow.ShownPixel(x + 3, 30), OUT_WINDOW::White);
    // The program's picture never holds the block.
    EXPECT_EQ(Changed(ow).count, 1);
    EXPECT_EQ(ow.getPixel(x + 3, 30), 0x000000FFu);
    EXPECT_FALSE(ow.ImageFlagged()) << "a blink shows no drawing held back";

    // Hiding shows again what lay under the block.
    ow.KillCursorBlink(frame);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(ow.CursorShown);
    EXPECT_FALSE(ow.BlinkCursor);
    EXPECT_FALSE(ow.CursorBlink.IsRunning());
    EXPECT_EQ(Changed(ow, OUT_WINDOW::Black, true).count, 1);
    EXPECT_EQ(ow.ShownPixel(x + 3, 30), 0x000000FFu);
    // The program's pen and brush are untouched by the cursor.
    ow.rectangle(200, 200, 210, 210);
    EXPECT_EQ(ow.getPixel(200, 200), 0x000000FFu);
    EXPECT_EQ(ow.getPixel(205, 205), 0u);
}

TEST_F(BlinkTest, ExclusiveOrCursorInvertsTheShownBlockOnly)
{
    ow.setFillColor(0x00336699);
    ow.rectangle(0, 0, 100, 100);
    ow.ShowImage();
    const std::vector<uint32_t> before = ow.Image();
    ow.setDrawingMode(14);
    ow.StartCursorBlink();
    ow.OnBlink();
    EXPECT_EQ(ow.ShownPixel(5, 5), 0x00CC9966u);
    EXPECT_EQ(ow.ShownPixel(10, 5), 0x00336699u);
    EXPECT_EQ(ow.Image(), before);
    ow.OnBlink();  // hidden: as the program drew it
    EXPECT_EQ(ow.ShownPixel(5, 5), 0x00336699u);
    ow.OnBlink();
    EXPECT_EQ(ow.ShownPixel(5, 5), 0x00CC9966u);
    // The block is shown, so killing the blink hides it.
    ow.KillCursorBlink(frame);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(ow.ShownPixel(5, 5), 0x00336699u);
    EXPECT_EQ(ow.Image(), before);
    ow.KillCursorBlink(frame);  // not blinking: nothing
    EXPECT_EQ(ticks, 1);
    // A blink whose block is not shown stops without a tick.
    ow.StartCursorBlink();
    ow.KillCursorBlink(frame);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(ow.CursorBlink.IsRunning());
}

TEST_F(BlinkTest, ABlockAtTheEdgesShowsOnlyItsPartInside)
{
    const int cw = ow.CharWidth();
    struct Case {
        int8_t col, row;
        int count;  // shown pixels of the block
    } cases[] = {
        {static_cast<int8_t>(OUT_WINDOW::Width / cw - 1), 31, (OUT_WINDOW::Width - (OUT_WINDOW::Width / cw - 1) * cw) * 15},
        {-1, 0, std::max(0, 10 - cw) * 20},
        {0, -1, 10 * 5},
        {0, 32, 0},
        {-56, 3, 0},
    };
    for (const Case& c : cases) {
        ow.gotorc(c.col, c.row);
        ow.StartCursorBlink();
        ow.OnBlink();
        EXPECT_EQ(Changed(ow, OUT_WINDOW::Black, true).count, c.count) << int(c.col) << "," << int(c.row);
        wxBitmap target(700, 500, 24);
        {
            wxMemoryDC dc(target);
            dc.SetBackground(wxBrush(wxColour(9, 9, 9)));
            dc.Clear();
            ow.Paint(dc);
        }
        const wxImage img = target.ConvertToImage();
        EXPECT_EQ(img.GetRed(650, 470), 9) << "nothing beyond the image";
        ow.KillCursorBlink(frame);
        EXPECT_EQ(Changed(ow, OUT_WINDOW::Black, true).count, 0);
    }
}

TEST_F(BlinkTest, KillErasesEvenWhenNobodyTakesTheTick)
{
    ow.StartCursorBlink();
    ow.OnBlink();
    ow.KillCursorBlink(nullptr);
    EXPECT_EQ(Changed(ow).count, 0);
    EXPECT_FALSE(ow.CursorShown);
}

TEST(OutWindowPanel, ShowingRepaintsThePanel)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "output", wxDefaultPosition, wxSize(700, 540));
    wxPanel* panel = new wxPanel(frame, wxID_ANY);
    OUT_WINDOW ow(panel);
    int paints = 0;
    panel->Bind(wxEVT_PAINT, [&](wxPaintEvent&) {
        wxPaintDC dc(panel);
        ow.Paint(dc);
        ++paints;
    });
    frame->Show();
    for (int i = 0; i < 50 && paints == 0; ++i) {
        wxYield();
        wxMilliSleep(10);
    }
    ow.CLR_OUTPUT();
    ow.setFillColor(0x0000FF00);
    ow.rectangle(0, 0, 100, 100);
    const int before = paints;
    ow.RefreshOutput("", false);
    for (int i = 0; i < 50 && paints == before; ++i) {
        wxYield();
        wxMilliSleep(10);
    }
    EXPECT_GT(paints, before);
    EXPECT_EQ(ow.GetPanel(), panel);
    panel->Destroy();
    EXPECT_EQ(ow.GetPanel(), nullptr);  // a destroyed panel is forgotten
    ow.RefreshOutput("", true);          // and showing no longer touches it
    frame->Destroy();
    wxYield();
}
