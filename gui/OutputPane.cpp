// The output pane: painting the simulated program's window and its keyboard input.
#include "Vorlane_rivu2Main.h"

#include <wx/dcclient.h>

#include "OutWindow.h"
#include "stdcrap.h"

void Vorlane_rivu2Frame::OnPanel4Paint(wxPaintEvent& event)
{
    // The handler may be bound to another panel than Panel4 (full screen).
    wxWindow* panel = wxDynamicCast(event.GetEventObject(), wxWindow);
    wxPaintDC dc(panel ? panel : Panel4);
    if (OutWindowData)
        OutWindowData->Paint(dc);
}
PASS_EVENT_ON(OnPanel4KeyDown, wxKeyEvent)
void Vorlane_rivu2Frame::OnPanel4Char(wxKeyEvent&) {}
void Vorlane_rivu2Frame::OnBlink(wxTimerEvent&)
{
    if (OutWindowData && OutWindowData->OnBlink())
        RefreshOutput();
}

// ---- The output window as the core sees it: forwarded to OutWindowData,
// which exists from start-up until the frame closes. ----

void Vorlane_rivu2Frame::ReadText(char*, uint32_t*, uint32_t*) {}
void Vorlane_rivu2Frame::ReadChar(char*) {}
void Vorlane_rivu2Frame::RefreshOutput()
{
    if (OutWindowData)
        OutWindowData->RefreshOutput(OutStream.str(), OutStream.NewData);
    OutStream.Clear();
    // Only new text, a drawing with double buffering off or the repaint task
    // may show the image again: that is what holds double-buffered drawings back.
    OutStream.NewData = false;
}

void Vorlane_rivu2Frame::CLR_OUTPUT()
{
    if (OutWindowData)
        OutWindowData->CLR_OUTPUT();
}

void Vorlane_rivu2Frame::getrc(int16_t* rc)
{
    if (OutWindowData)
        OutWindowData->getrc(rc);
}

void Vorlane_rivu2Frame::gotorc(int8_t col, int8_t row)
{
    if (OutWindowData)
        OutWindowData->gotorc(col, row);
}

bool Vorlane_rivu2Frame::isDoubleBuffer()
{
    return OutWindowData && OutWindowData->DoubleBuffer;
}

void Vorlane_rivu2Frame::setLineColor(uint32_t colour)
{
    if (OutWindowData)
        OutWindowData->setLineColor(colour);
}

void Vorlane_rivu2Frame::setFillColor(uint32_t colour)
{
    if (OutWindowData)
        OutWindowData->setFillColor(colour);
}

void Vorlane_rivu2Frame::drawPixel(int x, int y)
{
    if (OutWindowData)
        OutWindowData->drawPixel(x, y);
}

uint32_t Vorlane_rivu2Frame::getPixel(int x, int y)
{
    return OutWindowData ? OutWindowData->getPixel(x, y) : 0;
}

void Vorlane_rivu2Frame::line(int x1, int y1, int x2, int y2)
{
    if (OutWindowData)
        OutWindowData->line(x1, y1, x2, y2);
}

void Vorlane_rivu2Frame::lineTo(int x, int y)
{
    if (OutWindowData)
        OutWindowData->lineTo(x, y);
}

void Vorlane_rivu2Frame::moveTo(int x, int y)
{
    if (OutWindowData)
        OutWindowData->moveTo(x, y);
}

void Vorlane_rivu2Frame::rectangle(int x1, int y1, int x2, int y2)
{
    if (OutWindowData)
        OutWindowData->rectangle(x1, y1, x2, y2);
}

void Vorlane_rivu2Frame::ellipse(int x1, int y1, int x2, int y2)
{
    if (OutWindowData)
        OutWindowData->ellipse(x1, y1, x2, y2);
}

void Vorlane_rivu2Frame::floodFill(int x, int y)
{
    if (OutWindowData)
        OutWindowData->floodFill(x, y);
}

void Vorlane_rivu2Frame::unfilledRectangle(int x1, int y1, int x2, int y2)
{
    if (OutWindowData)
        OutWindowData->unfilledRectangle(x1, y1, x2, y2);
}

void Vorlane_rivu2Frame::unfilledEllipse(int x1, int y1, int x2, int y2)
{
    if (OutWindowData)
        OutWindowData->unfilledEllipse(x1, y1, x2, y2);
}

void Vorlane_rivu2Frame::setDrawingMode(unsigned mode)
{
    if (OutWindowData)
        OutWindowData->setDrawingMode(mode);
}

void Vorlane_rivu2Frame::setPenWidth(unsigned char width)
{
    if (OutWindowData)
        OutWindowData->setPenWidth(width);
}

void Vorlane_rivu2Frame::drawText(const char* text, int x, int y)
{
    if (OutWindowData)
        OutWindowData->drawText(text, x, y);
}
