// The simulated program's screen: a 640x480 image that the TRAP #15 text and
// graphics tasks draw on, the text cursor with its blink timer, the state of a
// pending keyboard read and the full-screen state.
//
// The device contexts of the toolkit antialias and ignore logical functions on
// this platform, so the window keeps its own pixel buffer and rasterises pen,
// brush and raster operation itself; only text comes from the real font (drawn
// into a mask, then combined like any other drawing). What the panel shows is a
// second buffer, updated only when the image is shown (see RefreshOutput), so
// that a double-buffering program is seen only at its repaint task.
//
// Colours are 0x00BBGGRR (red in the low byte; the top byte is ignored on input
// and zero on output). Coordinates are pixels of the image, (0, 0) top left.
// Everything outside the image is clipped.
#ifndef OUTWINDOW_H
#define OUTWINDOW_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/timer.h>
#include <wx/weakref.h>
#include <wx/window.h>

class wxDC;
class wxEvtHandler;

class OUT_WINDOW
{
public:
    static constexpr int Width = 640;       // image width in pixels
    static constexpr int Height = 480;      // image height in pixels
    static constexpr int RowHeight = 15;    // one text row, in pixels
    static constexpr int CursorWidth = 10;  // the cursor block
    static constexpr int CursorHeight = 20;
    static constexpr uint32_t White = 0x00FFFFFF;
    static constexpr uint32_t Black = 0x00000000;

    // `panel` is the window the image is shown in (it may be null, or replaced
    // later with SetPanel). The blink timer has no owner yet: the frame gives it
    // one with CursorBlink.SetOwner(frame, ID_PANEL4).
    explicit OUT_WINDOW(wxWindow* panel = nullptr);
    ~OUT_WINDOW();
    OUT_WINDOW(const OUT_WINDOW&) = delete;
    OUT_WINDOW& operator=(const OUT_WINDOW&) = delete;

    // The panel is re-created for full-screen output; a destroyed panel is
    // forgotten by itself.
    void SetPanel(wxWindow* panel);
    wxWindow* GetPanel() const { return Panel; }

    // ---- life and cursor ----
    // Back to the state of a fresh simulator run; keeps the image, the cursor,
    // the drawing mode and the text colour; does not stop the blink timer.
    void Reset();
    // Copy mode, whole image black, brush black, cursor (0, 0), text white.
    void CLR_OUTPUT();
    void gotorc(int8_t col, int8_t row);
    // Row in the high byte, column in the low byte.
    void getrc(int16_t* rc) const;
    int CharWidth() const { return CharW; }

    void StartCursorBlink();
    // Stops the blink; a cursor block that is shown is first erased by sending
    // `frame` a tick of CursorBlink (so its OnBlink runs once), or directly when
    // nothing handles that tick.
    void KillCursorBlink(wxEvtHandler* frame);
    // One blink step, the work of the frame's OnBlink: shows or hides the
    // cursor block over the shown image (white under the current drawing
    // mode; the image itself is never drawn on), toggles CursorShown and
    // repaints the panel. Returns false (and does nothing) when the blink is
    // not running; when it returns true the frame calls RefreshOutput.
    bool OnBlink();

    // ---- the echo of the line being typed ----
    // Keeps the cell that the echo of c, drawn next at the text cursor, will
    // cover (pending console text must be drawn first).
    void KeepEchoCell(unsigned char c);
    // Backspace on the screen: the last kept cell as it was before its echo,
    // the cursor back at its left edge; false when none is kept.
    bool EraseEchoCell();
    void ForgetEchoCells() { EchoCells.clear(); }

    // ---- drawing (TRAP #15 tasks 80 to 95) ----
    void setLineColor(uint32_t colour);
    void setFillColor(uint32_t colour);
    void drawPixel(int x, int y);
    uint32_t getPixel(int x, int y) const;  // 0 outside the image
    void line(int x1, int y1, int x2, int y2);
    void lineTo(int x, int y);
    void moveTo(int x, int y);
    // Box with top-left corner (x1, y1), width x2 - x1, height y2 - y1.
    void rectangle(int x1, int y1, int x2, int y2);
    void ellipse(int x1, int y1, int x2, int y2);
    void floodFill(int x, int y);
    void unfilledRectangle(int x1, int y1, int x2, int y2);
    void unfilledEllipse(int x1, int y1, int x2, int y2);
    // 0-15 raster operation, 16 double buffering off, 17 on, others nothing.
    void setDrawingMode(unsigned mode);
    void setPenWidth(unsigned char width);
    // Reads `text` up to its NUL or `maxLen` bytes, whichever comes first (the
    // caller passes what is left of the simulated memory), and no further than
    // the right edge. No line breaks.
    void drawText(const char* text, int x, int y, size_t maxLen = SIZE_MAX);

    // ---- showing the image ----
    // The frame's RefreshOutput is
    //     OutWindowData->RefreshOutput(OutStream.str(), OutStream.NewData);
    //     OutStream.Clear();
    //     OutStream.NewData = false;
    // When `newData` is set or a drawing has flagged the image since it was last
    // shown, draws `text` at the text cursor (CR to the left edge, LF one row
    // down keeping the column) and shows the image. Leaving the stream's flag
    // low after Clear is what lets double buffering hold drawings back until
    // the repaint task. Returns whether the image was shown.
    bool RefreshOutput(const std::string& text, bool newData);
    // The console-text half of RefreshOutput.
    void DrawConsoleText(const std::string& text);
    // DrawConsoleText in pieces: the run after the last CR or LF is drawn only
    // by the next DrawConsoleText or by any operation that clears, draws or
    // moves the cursor, so pieces give the picture of the whole text. Only
    // what can show is kept of a run; the rest counts for its width alone.
    void FeedConsoleText(const char* text, size_t n);
    // Makes the image the one shown and repaints the panel.
    void ShowImage();
    // The frame's OnPanel4Paint: the shown image at (0, 0), plain copy.
    void Paint(wxDC& dc);
    // A drawing changed the image since it was last shown.
    bool ImageFlagged() const { return NewData; }
    // The colour of a pixel as the panel shows it, the cursor block included (0 outside).
    uint32_t ShownPixel(int x, int y) const;
    const std::vector<uint32_t>& Image() const { return Pixels; }

    // ---- state shared with the frame ----
    bool Echo;            // a keyboard read is active: typed keys are echoed and taken
    bool WaitingText;     // a line or number read is pending
    bool WaitingChar;     // a single-key read is pending
    bool FullScreen;      // full-screen output is on
    wxPoint OrigRes;      // display width (x) and height (y) saved on entering full screen
    bool OrigMaxim;       // the frame was maximised on entering full screen
    wxPoint DrawLoc;      // graphics position of moveTo and lineTo
    int NLCount;          // line feeds drawn since the last Reset
    char* str;            // destination of the typed text of a line or number read
    uint32_t* size;       // destination of the count of typed characters
    uint32_t* inNum;      // destination of a number read's value; null for a line read
    char* ch;             // destination of a single-key read
    bool CursorShown;     // the cursor block is shown over the image now
    bool BlinkCursor;     // the blink timer is running
    wxTimer CursorBlink;  // cursor blink, 500 ms, repeating
    wxBitmap OutWindow;   // the shown image with the cursor block, rebuilt when it is painted after a change
    int CursorX;          // text cursor x: left edge of the next character
    int CursorY;          // text cursor y: top of the current row
    bool DoubleBuffer;    // drawings do not flag the image for showing

private:
    // The characters of a run of text that can show: from the first whose right
    // edge is inside the image to the last that starts left of its right edge.
    // Characters of no width, one after the other, show as one.
    struct RunPart {
        std::string text;
        long long at = 0;       // x of its first character
        bool zeroLast = false;  // its last character has no width
    };
    // Adds character c of width w at x = pos; false (nothing added) when it
    // starts at or beyond the right edge, as every later character would.
    bool AddShown(RunPart& s, long long pos, unsigned char c, int w) const;
    void DrawShown(const RunPart& s, int y);
    void EndRun();          // draws the pending run and moves the cursor past it
    void MeasureWidths();   // every byte's width, once
    long long WidthOf(const unsigned char* p, const unsigned char* end) const;

    // Pixel sets are gathered before they are drawn, so that a raster operation
    // touches each pixel once however the shape overlaps itself.
    void BeginShape();
    void Cover(int x, int y);
    void EndOutline() { OutlineEnd = Covered.size(); }
    void Apply(size_t from, size_t to, uint32_t colour);
    void DrawShape(uint32_t pen, bool filled, uint32_t brush);
    void CoverLine(int x1, int y1, int x2, int y2);
    void CoverEllipse(int x1, int y1, int x2, int y2, int inset, bool outline);
    void BoxShape(int x1, int y1, int x2, int y2, bool filled, bool round);
    void Flag();
    bool UnderCursor(int x, int y) const;      // inside the cursor block while it is shown
    uint32_t CursorOver(uint32_t under) const;  // a pixel of the shown block
    int GlyphWidth(unsigned char c);
    void BoxSpans(int x1, int y1, int x2, int y2, int inset, uint32_t pen, bool filled, uint32_t brush);
    void ApplySpan(int y, long long x0, long long x1, uint32_t colour);

    wxWeakRef<wxWindow> Panel;        // where the image is shown
    wxMemoryDC memDc;                 // the font's surface: metrics and text masks
    wxFont Font;                      // 10-point fixed pitch
    wxBitmap Scratch;                 // kept selected into memDc between text runs
    int CharW;                        // character width of the font
    int CharH;                        // character height of the font
    std::vector<int> Widths;          // width of each byte value, -1 until measured
    bool WidthsKnown;                 // every entry of Widths is measured
    RunPart Run;                      // console text after the last CR or LF, not drawn yet
    int RunWidth;                     // that run's whole width, limited as the cursor is
    std::vector<uint32_t> Pixels;     // the image, row by row, 0x00BBGGRR
    std::vector<uint32_t> Shown;      // the image as last shown; the cursor block lies over it
    bool BitmapStale;                 // OutWindow lags behind Shown
    bool NewData;                     // drawn since last shown (double buffering off)
    uint32_t PenColour;               // pen
    int PenWidth;                     // pen width in pixels, at least 1
    uint32_t BrushColour;             // brush, always solid
    uint32_t TextColour;              // text
    int Mode;                         // raster operation 0-15
    std::vector<uint32_t> Mark;       // per pixel: the shape that last covered it
    uint32_t Generation;              // the shape being gathered
    std::vector<int> Covered;         // pixel indices of the shape: outline, then fill
    size_t OutlineEnd;                // where the fill starts in Covered

    // What lay under one echoed character: its place and the pixels of the
    // part inside the image.
    struct EchoCell {
        int x = 0, y = 0;                  // the cursor before the character
        int left = 0, top = 0, w = 0, h = 0;  // the kept rectangle, clipped to the image
        std::vector<uint32_t> pixels;
    };
    std::vector<EchoCell> EchoCells;  // under the characters of the line being typed, oldest first
};

// The raster operation `mode` (0-15) of source colour `s` on pixel `d`.
uint32_t ApplyRop(int mode, uint32_t s, uint32_t d);

#endif
