// The output window: pixel buffer, rasteriser, text cursor and blink.
#include "OutWindow.h"

#include <algorithm>
#include <cstring>

#include <wx/dc.h>
#include <wx/image.h>
#include <wx/settings.h>

#include "HEADER.h"

namespace {

const uint32_t RGBMask = 0x00FFFFFF;
const int CopyMode = 4;
const int BlinkMs = 500;
// Far beyond any 16-bit coordinate, near enough to zero that sums cannot overflow.
const long long CoordLimit = 1LL << 24;
const int CursorLimit = 1 << 30;

long long ClampCoord(long long v)
{
    return std::max(-CoordLimit, std::min(CoordLimit, v));
}

// Cursor positions grow with every character; keep them far from overflow.
int Grow(int v, int by)
{
    long long r = static_cast<long long>(v) + by;
    return static_cast<int>(std::max<long long>(-CursorLimit, std::min<long long>(CursorLimit, r)));
}

using Wide = __int128;

// The pixel with doubled-offset (X, Y) from the centre lies in the ellipse of
// width w and height h: (X / w)^2 + (Y / h)^2 <= 1.
bool InEllipse(long long X, long long Y, long long w, long long h)
{
    return Wide(X) * X * h * h + Wide(Y) * Y * w * w <= Wide(w) * w * h * h;
}

// Squared distance, in doubled units, from P to the segment AB is at most r^2.
bool NearSegment(long long px, long long py, long long ax, long long ay, long long bx, long long by,
                 long long r)
{
    Wide dx = bx - ax, dy = by - ay;
    Wide vx = px - ax, vy = py - ay;
    Wide len2 = dx * dx + dy * dy;
    Wide t = vx * dx + vy * dy;
    Wide r2 = Wide(r) * r;
    if (len2 == 0 || t <= 0)
        return vx * vx + vy * vy <= r2;
    if (t >= len2) {
        Wide wx = px - bx, wy = py - by;
        return wx * wx + wy * wy <= r2;
    }
    Wide cross = vx * dy - vy * dx;
    return cross * cross <= r2 * len2;
}

void Order(long long& a, long long& b)
{
    if (a > b)
        std::swap(a, b);
}

}  // namespace

uint32_t ApplyRop(int mode, uint32_t s, uint32_t d)
{
    uint32_t r;
    switch (mode) {
    case 0: r = 0; break;                 // clear
    case 1: r = ~0u; break;               // set
    case 2: r = d; break;                 // no operation
    case 3: r = ~d; break;                // invert
    case 4: r = s; break;                 // copy
    case 5: r = ~s; break;                // source invert
    case 6: r = s | ~d; break;            // or reverse
    case 7: r = s & ~d; break;            // and reverse
    case 8: r = ~s | d; break;            // or invert
    case 9: r = ~s & d; break;            // and invert
    case 10: r = s | d; break;            // or
    case 11: r = ~(s | d); break;         // nor
    case 12: r = s & d; break;            // and
    case 13: r = ~(s & d); break;         // nand
    case 14: r = s ^ d; break;            // exclusive or
    case 15: r = ~s ^ d; break;           // equivalence
    default: r = d; break;
    }
    return r & RGBMask;
}

OUT_WINDOW::OUT_WINDOW(wxWindow* panel)
    : FullScreen(false), OrigRes(0, 0), OrigMaxim(false), CursorX(0), CursorY(0), Panel(panel),
      CharW(8), CharH(RowHeight), Widths(256, -1), WidthsKnown(false), RunWidth(0), Pixels(Width * Height, Black),
      Shown(Width * Height, Black), BitmapStale(true), NewData(false), TextColour(White),
      Mode(CopyMode), Mark(Width * Height, 0), Generation(0), OutlineEnd(0)
{
    // Reset() below sets the rest: the input state, pen, brush and drawing place.
    Font = wxFont(wxFontInfo(10).Family(wxFONTFAMILY_TELETYPE));
    if (!Font.IsOk()) {
        Font = wxSystemSettings::GetFont(wxSYS_ANSI_FIXED_FONT);
        Font.SetPointSize(10);
    }
    Scratch = wxBitmap(8, 8, 24);
    memDc.SelectObject(Scratch);
    memDc.SetFont(Font);
    if (memDc.GetCharWidth() > 0)
        CharW = memDc.GetCharWidth();
    if (memDc.GetCharHeight() > 0)
        CharH = memDc.GetCharHeight();
    Reset();
}

OUT_WINDOW::~OUT_WINDOW()
{
    CursorBlink.Stop();
    memDc.SelectObject(wxNullBitmap);
}

void OUT_WINDOW::SetPanel(wxWindow* panel)
{
    Panel = panel;
}

// ---- life and cursor ----

void OUT_WINDOW::Reset()
{
    BlinkCursor = false;
    CursorShown = false;
    Echo = false;
    WaitingText = false;
    WaitingChar = false;
    str = nullptr;
    size = nullptr;
    inNum = nullptr;
    ch = nullptr;
    NLCount = 0;
    PenColour = White;
    PenWidth = 1;
    BrushColour = Black;
    DrawLoc = wxPoint(0, 0);
    DoubleBuffer = false;
    EchoCells.clear();
}

void OUT_WINDOW::CLR_OUTPUT()
{
    // Text not drawn yet would be cleared at once: it is dropped.
    Run = RunPart();
    RunWidth = 0;
    EchoCells.clear();  // nothing typed is on the screen any more
    Mode = CopyMode;
    std::fill(Pixels.begin(), Pixels.end(), Black);
    BrushColour = Black;
    CursorX = 0;
    CursorY = 0;
    TextColour = White;
    Flag();
}

void OUT_WINDOW::gotorc(int8_t col, int8_t row)
{
    EndRun();
    CursorX = CharW * col;
    CursorY = RowHeight * row;
}

void OUT_WINDOW::getrc(int16_t* rc) const
{
    if (!rc)
        return;
    int row = CursorY / RowHeight;
    int col = CursorX / CharW;
    uint16_t v = static_cast<uint16_t>(((row & 0xFF) << 8) | (col & 0xFF));
    *rc = static_cast<int16_t>(v);
}

void OUT_WINDOW::StartCursorBlink()
{
    CursorBlink.Start(BlinkMs, wxTIMER_CONTINUOUS);
    BlinkCursor = true;
}

void OUT_WINDOW::KillCursorBlink(wxEvtHandler* frame)
{
    if (!BlinkCursor)
        return;
    if (CursorShown) {
        bool handled = false;
        if (frame) {
            wxTimerEvent tick(CursorBlink);
            handled = frame->ProcessEvent(tick);
        }
        if (!handled || CursorShown)
            OnBlink();
    }
    CursorBlink.Stop();
    BlinkCursor = false;
}

bool OUT_WINDOW::OnBlink()
{
    if (!BlinkCursor)
        return false;
    EndRun();  // the block goes after text still pending
    // The block lies over the shown image only: hiding it shows again what
    // the program drew, and the picture the program reads back never holds it.
    CursorShown = !CursorShown;
    BitmapStale = true;
    if (Panel) {
        Panel->Refresh(false);
        Panel->Update();
    }
    return true;
}

bool OUT_WINDOW::UnderCursor(int x, int y) const
{
    const long long dx = static_cast<long long>(x) - CursorX, dy = static_cast<long long>(y) - CursorY;
    return CursorShown && dx >= 0 && dx < CursorWidth && dy >= 0 && dy < CursorHeight;
}

uint32_t OUT_WINDOW::CursorOver(uint32_t under) const
{
    // The stock white pen and brush under the mode in force.
    return ApplyRop(Mode, White, under);
}

// ---- the echo of the line being typed ----

void OUT_WINDOW::KeepEchoCell(unsigned char c)
{
    EndRun();
    EchoCell cell;
    cell.x = CursorX;
    cell.y = CursorY;
    const long long x0 = std::max<long long>(0, CursorX), y0 = std::max<long long>(0, CursorY);
    const long long x1 = std::min<long long>(Width, static_cast<long long>(CursorX) + GlyphWidth(c));
    const long long y1 = std::min<long long>(Height, static_cast<long long>(CursorY) + CharH);
    if (x0 < x1 && y0 < y1) {
        cell.left = static_cast<int>(x0);
        cell.top = static_cast<int>(y0);
        cell.w = static_cast<int>(x1 - x0);
        cell.h = static_cast<int>(y1 - y0);
        cell.pixels.reserve(static_cast<size_t>(cell.w) * cell.h);
        for (int y = cell.top; y < cell.top + cell.h; ++y)
            for (int x = cell.left; x < cell.left + cell.w; ++x)
                cell.pixels.push_back(Pixels[y * Width + x]);
    }
    EchoCells.push_back(std::move(cell));
}

bool OUT_WINDOW::EraseEchoCell()
{
    EndRun();
    if (EchoCells.empty())
        return false;
    const EchoCell& cell = EchoCells.back();
    size_t k = 0;
    for (int y = cell.top; y < cell.top + cell.h; ++y)
        for (int x = cell.left; x < cell.left + cell.w; ++x)
            Pixels[y * Width + x] = cell.pixels[k++];
    CursorX = cell.x;
    CursorY = cell.y;
    EchoCells.pop_back();
    // The echo shows whatever the program's double buffering holds back.
    NewData = true;
    return true;
}

// ---- pixel sets ----

void OUT_WINDOW::BeginShape()
{
    if (++Generation == 0) {
        std::fill(Mark.begin(), Mark.end(), 0);
        Generation = 1;
    }
    Covered.clear();
    OutlineEnd = 0;
}

void OUT_WINDOW::Cover(int x, int y)
{
    if (x < 0 || y < 0 || x >= Width || y >= Height)
        return;
    int i = y * Width + x;
    if (Mark[i] == Generation)
        return;
    Mark[i] = Generation;
    Covered.push_back(i);
}

void OUT_WINDOW::Apply(size_t from, size_t to, uint32_t colour)
{
    for (size_t k = from; k < to; ++k) {
        uint32_t& p = Pixels[Covered[k]];
        p = ApplyRop(Mode, colour, p);
    }
}

void OUT_WINDOW::DrawShape(uint32_t pen, bool filled, uint32_t brush)
{
    Apply(0, OutlineEnd, pen);
    if (filled)
        Apply(OutlineEnd, Covered.size(), brush);
}

void OUT_WINDOW::Flag()
{
    if (!DoubleBuffer)
        NewData = true;
}

// A one-pixel pen leaves the end point out, so that joined segments meet
// without drawing their joint twice. Wider pens are round-capped strokes.
void OUT_WINDOW::CoverLine(int x1i, int y1i, int x2i, int y2i)
{
    long long x1 = ClampCoord(x1i), y1 = ClampCoord(y1i), x2 = ClampCoord(x2i), y2 = ClampCoord(y2i);
    if (PenWidth <= 1) {
        long long dx = x2 > x1 ? x2 - x1 : x1 - x2, sx = x1 < x2 ? 1 : -1;
        long long dy = y2 > y1 ? y1 - y2 : y2 - y1, sy = y1 < y2 ? 1 : -1;
        long long err = dx + dy, x = x1, y = y1;
        while (x != x2 || y != y2) {
            if (x >= 0 && x < Width && y >= 0 && y < Height)
                Cover(static_cast<int>(x), static_cast<int>(y));
            long long e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y += sy;
            }
        }
        return;
    }
    // Pixel centres are tested against the stroke in doubled units; an even
    // width centres the stroke between pixels, to the right of and below the
    // line.
    long long w = PenWidth, shift = (PenWidth % 2 == 0) ? 1 : 0;
    long long left = std::min(x1, x2) - w, right = std::max(x1, x2) + w;
    long long top = std::min(y1, y2) - w, bottom = std::max(y1, y2) + w;
    left = std::max(left, 0LL);
    top = std::max(top, 0LL);
    right = std::min(right, static_cast<long long>(Width - 1));
    bottom = std::min(bottom, static_cast<long long>(Height - 1));
    for (long long y = top; y <= bottom; ++y)
        for (long long x = left; x <= right; ++x)
            if (NearSegment(2 * x - shift, 2 * y - shift, 2 * x1, 2 * y1, 2 * x2, 2 * y2, w))
                Cover(static_cast<int>(x), static_cast<int>(y));
}

// The ellipse inscribed in the box [x1, x2) x [y1, y2): pixels whose centres
// lie inside it. The outline is what lies outside the ellipse inscribed in the
// box shrunk by `inset` on every side.
void OUT_WINDOW::CoverEllipse(int x1i, int y1i, int x2i, int y2i, int inset, bool outline)
{
    long long L = ClampCoord(x1i), R = ClampCoord(x2i), T = ClampCoord(y1i), B = ClampCoord(y2i);
    Order(L, R);
    Order(T, B);
    long long w = R - L, h = B - T;
    if (w <= 0 || h <= 0)
        return;
    long long iw = w - 2LL * inset, ih = h - 2LL * inset;
    bool innerEmpty = iw <= 0 || ih <= 0;
    long long cx2 = L + R, cy2 = T + B;
    long long y0 = std::max(T, 0LL), y1 = std::min(B, static_cast<long long>(Height));
    long long x0 = std::max(L, 0LL), x1 = std::min(R, static_cast<long long>(Width));
    for (long long y = y0; y < y1; ++y) {
        long long Y = 2 * y + 1 - cy2;
        for (long long x = x0; x < x1; ++x) {
            long long X = 2 * x + 1 - cx2;
            if (!InEllipse(X, Y, w, h))
                continue;
            bool inner = !innerEmpty && InEllipse(X, Y, iw, ih);
            if (outline != inner)
                Cover(static_cast<int>(x), static_cast<int>(y));
        }
    }
}

// The box [x1, x2) x [y1, y2): its outline is the band `inset` pixels wide
// inside its edges, its fill what lies within that band. Each pixel lies in
// one span, so they are drawn without gathering them first and the box costs
// what its visible area costs.
void OUT_WINDOW::BoxSpans(int x1i, int y1i, int x2i, int y2i, int inset, uint32_t pen, bool filled,
                          uint32_t brush)
{
    long long L = ClampCoord(x1i), R = ClampCoord(x2i), T = ClampCoord(y1i), B = ClampCoord(y2i);
    Order(L, R);
    Order(T, B);
    long long iL = L + inset, iR = R - inset, iT = T + inset, iB = B - inset;
    bool innerEmpty = iL >= iR || iT >= iB;
    long long y0 = std::max(T, 0LL), y1 = std::min(B, static_cast<long long>(Height));
    for (long long y = y0; y < y1; ++y) {
        int yi = static_cast<int>(y);
        if (innerEmpty || y < iT || y >= iB) {
            ApplySpan(yi, L, R, pen);
            continue;
        }
        ApplySpan(yi, L, iL, pen);
        if (filled)
            ApplySpan(yi, iL, iR, brush);
        ApplySpan(yi, iR, R, pen);
    }
}

void OUT_WINDOW::ApplySpan(int y, long long x0, long long x1, uint32_t colour)
{
    x0 = std::max(x0, 0LL);
    x1 = std::min(x1, static_cast<long long>(Width));
    if (x0 >= x1)
        return;
    uint32_t* p = &Pixels[static_cast<size_t>(y) * Width + static_cast<size_t>(x0)];
    uint32_t* const end = p + (x1 - x0);
    if (Mode == CopyMode) {
        std::fill(p, end, colour & RGBMask);
        return;
    }
    for (; p < end; ++p)
        *p = ApplyRop(Mode, colour, *p);
}

void OUT_WINDOW::BoxShape(int x1, int y1, int x2, int y2, bool filled, bool round)
{
    EndRun();
    if (round) {
        BeginShape();
        CoverEllipse(x1, y1, x2, y2, PenWidth, true);
        EndOutline();
        if (filled)
            CoverEllipse(x1, y1, x2, y2, PenWidth, false);
        DrawShape(PenColour, filled, BrushColour);
    } else {
        BoxSpans(x1, y1, x2, y2, PenWidth, PenColour, filled, BrushColour);
    }
    Flag();
}

// ---- drawing ----

void OUT_WINDOW::setLineColor(uint32_t colour)
{
    PenColour = colour & RGBMask;
}

void OUT_WINDOW::setFillColor(uint32_t colour)
{
    BrushColour = colour & RGBMask;
}

void OUT_WINDOW::drawPixel(int x, int y)
{
    EndRun();
    if (x >= 0 && y >= 0 && x < Width && y < Height) {
        uint32_t& p = Pixels[y * Width + x];
        p = ApplyRop(Mode, PenColour, p);
    }
    Flag();
}

uint32_t OUT_WINDOW::getPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= Width || y >= Height)
        return 0;
    return Pixels[y * Width + x];
}

void OUT_WINDOW::line(int x1, int y1, int x2, int y2)
{
    EndRun();
    BeginShape();
    CoverLine(x1, y1, x2, y2);
    EndOutline();
    DrawShape(PenColour, false, 0);
    Flag();
}

void OUT_WINDOW::lineTo(int x, int y)
{
    line(DrawLoc.x, DrawLoc.y, x, y);
    DrawLoc = wxPoint(x, y);
}

void OUT_WINDOW::moveTo(int x, int y)
{
    DrawLoc = wxPoint(x, y);
}

void OUT_WINDOW::rectangle(int x1, int y1, int x2, int y2)
{
    BoxShape(x1, y1, x2, y2, true, false);
}

void OUT_WINDOW::ellipse(int x1, int y1, int x2, int y2)
{
    BoxShape(x1, y1, x2, y2, true, true);
}

void OUT_WINDOW::unfilledRectangle(int x1, int y1, int x2, int y2)
{
    BoxShape(x1, y1, x2, y2, false, false);
}

void OUT_WINDOW::unfilledEllipse(int x1, int y1, int x2, int y2)
{
    BoxShape(x1, y1, x2, y2, false, true);
}

// The area of the seed's colour reachable through its four neighbours.
void OUT_WINDOW::floodFill(int x, int y)
{
    EndRun();
    if (x < 0 || y < 0 || x >= Width || y >= Height)
        return;
    uint32_t target = Pixels[y * Width + x];
    BeginShape();
    std::vector<int> todo{y * Width + x};
    Cover(x, y);
    while (!todo.empty()) {
        int i = todo.back();
        todo.pop_back();
        int px = i % Width, py = i / Width;
        const int nx[4] = {px - 1, px + 1, px, px};
        const int ny[4] = {py, py, py - 1, py + 1};
        for (int k = 0; k < 4; ++k) {
            if (nx[k] < 0 || ny[k] < 0 || nx[k] >= Width || ny[k] >= Height)
                continue;
            int j = ny[k] * Width + nx[k];
            if (Mark[j] == Generation || Pixels[j] != target)
                continue;
            Cover(nx[k], ny[k]);
            todo.push_back(j);
        }
    }
    DrawShape(PenColour, true, BrushColour);
    Flag();
}

void OUT_WINDOW::setDrawingMode(unsigned mode)
{
    EndRun();  // text fed before takes the mode it was fed under
    if (mode < 16)
        Mode = static_cast<int>(mode);
    else if (mode == 16)
        DoubleBuffer = false;
    else if (mode == 17)
        DoubleBuffer = true;
}

void OUT_WINDOW::setPenWidth(unsigned char width)
{
    // Width 0 is the thinnest pen there is.
    PenWidth = width == 0 ? 1 : width;
}

void OUT_WINDOW::drawText(const char* text, int x, int y, size_t maxLen)
{
    EndRun();
    if (text && y < Height && static_cast<long long>(y) + CharH > 0) {
        RunPart part;
        long long pos = x;
        for (size_t n = 0; n < maxLen && text[n] != '\0'; ++n) {
            const unsigned char c = static_cast<unsigned char>(text[n]);
            const int w = GlyphWidth(c);
            if (!AddShown(part, pos, c, w))
                break;
            pos += w;
        }
        DrawShown(part, y);
    }
    Flag();
}

// ---- text ----

// Control characters are not interpreted (the font would break lines at a line
// feed): each stands as one blank.
static char Printable(char c)
{
    unsigned char u = static_cast<unsigned char>(c);
    return (u < 32 || u == 127) ? ' ' : c;
}

int OUT_WINDOW::GlyphWidth(unsigned char c)
{
    if (Widths[c] < 0) {
        char b = Printable(static_cast<char>(c));
        Widths[c] = memDc.GetTextExtent(FromCore(std::string(1, b))).GetWidth();
    }
    return Widths[c];
}

void OUT_WINDOW::MeasureWidths()
{
    if (WidthsKnown)
        return;
    for (int c = 0; c < 256; ++c)
        GlyphWidth(static_cast<unsigned char>(c));
    WidthsKnown = true;
}

bool OUT_WINDOW::AddShown(RunPart& s, long long pos, unsigned char c, int w) const
{
    if (pos >= Width)
        return false;
    if (pos + w <= 0)
        return true;  // left of the image
    if (w == 0 && s.zeroLast)
        return true;
    if (s.text.empty())
        s.at = pos;
    s.text += Printable(static_cast<char>(c));
    s.zeroLast = w == 0;
    return true;
}

// Draws the part with its top-left corner at (s.at, y) in the text colour: the
// font draws it into a mask, whose set pixels take the raster operation like
// a brush would.
void OUT_WINDOW::DrawShown(const RunPart& part, int y)
{
    if (part.text.empty() || y >= Height || static_cast<long long>(y) + CharH <= 0)
        return;
    const long long start = part.at;
    wxString s = FromCore(part.text);
    wxSize extent = memDc.GetTextExtent(s);
    int mw = std::max(1, std::min(extent.GetWidth(), Width + 2 * CharW));
    int mh = std::max(1, std::max(extent.GetHeight(), CharH));
    wxBitmap mask(mw, mh, 24);
    memDc.SelectObject(mask);
    memDc.SetFont(Font);
    memDc.SetBackground(*wxBLACK_BRUSH);
    memDc.Clear();
    memDc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    memDc.SetTextForeground(*wxWHITE);
    memDc.DrawText(s, 0, 0);
    memDc.SelectObject(Scratch);
    memDc.SetFont(Font);
    wxImage img = mask.ConvertToImage();
    if (!img.IsOk() || img.GetWidth() != mw || img.GetHeight() != mh)
        return;
    const unsigned char* d = img.GetData();
    BeginShape();
    for (int j = 0; j < mh; ++j) {
        long long py = static_cast<long long>(y) + j;
        if (py < 0 || py >= Height)
            continue;
        for (int i = 0; i < mw; ++i) {
            long long px = start + i;
            if (px < 0 || px >= Width)
                continue;
            const unsigned char* p = d + 3 * (static_cast<size_t>(j) * mw + i);
            if (p[0] + p[1] + p[2] >= 3 * 128)
                Cover(static_cast<int>(px), static_cast<int>(py));
        }
    }
    EndOutline();
    DrawShape(TextColour, false, 0);
}

void OUT_WINDOW::EndRun()
{
    DrawShown(Run, CursorY);
    CursorX = Grow(CursorX, RunWidth);
    Run = RunPart();
    RunWidth = 0;
}

// The width of the characters [p, end), in independent sums that the
// processor can add side by side.
long long OUT_WINDOW::WidthOf(const unsigned char* p, const unsigned char* end) const
{
    const int* w = Widths.data();
    long long total = 0;
    while (end - p >= 8) {
        // A block's sums stay far below the range of an int.
        const unsigned char* block = p + std::min<ptrdiff_t>(end - p, 1 << 16) / 8 * 8;
        int s[8] = {};
        for (; p < block; p += 8)
            for (int k = 0; k < 8; ++k)
                s[k] += w[p[k]];
        for (int k = 0; k < 8; ++k)
            total += s[k];
    }
    for (; p < end; ++p)
        total += w[*p];
    return total;
}

void OUT_WINDOW::FeedConsoleText(const char* text, size_t n)
{
    MeasureWidths();
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    const unsigned char* const end = p + n;
    auto rowShows = [this] { return CursorY < Height && static_cast<long long>(CursorY) + CharH > 0; };
    bool shows = rowShows();  // the run can still gain characters that show
    while (p < end) {
        const unsigned char c = *p;
        if (c == '\n') {
            EndRun();
            CursorY = Grow(CursorY, RowHeight);
            ++NLCount;
            shows = rowShows();
            ++p;
        } else if (c == '\r') {
            EndRun();
            CursorX = 0;
            shows = rowShows();
            ++p;
        } else if (shows && AddShown(Run, static_cast<long long>(CursorX) + RunWidth, c, Widths[c])) {
            RunWidth = Grow(RunWidth, Widths[c]);
            ++p;
        } else {
            // Nothing more of this run can show: only its width counts, up
            // to the next line break.
            const unsigned char* stop = end;
            if (const void* lf = std::memchr(p, '\n', static_cast<size_t>(end - p)))
                stop = static_cast<const unsigned char*>(lf);
            if (const void* cr = std::memchr(p, '\r', static_cast<size_t>(stop - p)))
                stop = static_cast<const unsigned char*>(cr);
            RunWidth = static_cast<int>(std::min<long long>(RunWidth + WidthOf(p, stop), CursorLimit));
            p = stop;
            shows = false;
        }
    }
}

void OUT_WINDOW::DrawConsoleText(const std::string& text)
{
    FeedConsoleText(text.data(), text.size());
    EndRun();
}

// ---- showing ----

bool OUT_WINDOW::RefreshOutput(const std::string& text, bool newData)
{
    if (!newData && !NewData)
        return false;
    DrawConsoleText(text);
    ShowImage();
    return true;
}

void OUT_WINDOW::ShowImage()
{
    EndRun();
    Shown = Pixels;
    BitmapStale = true;
    NewData = false;
    if (Panel) {
        Panel->Refresh(false);
        Panel->Update();
    }
}

void OUT_WINDOW::Paint(wxDC& dc)
{
    if (BitmapStale || !OutWindow.IsOk()) {
        wxImage img(Width, Height, false);
        unsigned char* d = img.GetData();
        for (size_t i = 0; i < Shown.size(); ++i) {
            uint32_t c = Shown[i];
            d[3 * i] = static_cast<unsigned char>(c & 0xFF);
            d[3 * i + 1] = static_cast<unsigned char>((c >> 8) & 0xFF);
            d[3 * i + 2] = static_cast<unsigned char>((c >> 16) & 0xFF);
        }
        if (CursorShown) {
            const int x0 = std::max(CursorX, 0), y0 = std::max(CursorY, 0);
            for (int y = y0; y < Height && UnderCursor(x0, y); ++y)
                for (int x = x0; x < Width && UnderCursor(x, y); ++x) {  // the block's visible part
                    const size_t i = static_cast<size_t>(y) * Width + x;
                    const uint32_t c = CursorOver(Shown[i]);
                    d[3 * i] = static_cast<unsigned char>(c & 0xFF);
                    d[3 * i + 1] = static_cast<unsigned char>((c >> 8) & 0xFF);
                    d[3 * i + 2] = static_cast<unsigned char>((c >> 16) & 0xFF);
                }
        }
        OutWindow = wxBitmap(img);
        BitmapStale = false;
    }
    dc.DrawBitmap(OutWindow, 0, 0, false);
}

uint32_t OUT_WINDOW::ShownPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= Width || y >= Height)
        return 0;
    const uint32_t c = Shown[y * Width + x];
    return UnderCursor(x, y) ? CursorOver(c) : c;
}
