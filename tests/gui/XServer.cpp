/*
 * Talks to the X server through Xlib to read pixels, find a process's window by its title, ask a
 * window to close and turn the wheel. Each request uses a connection of its own and closes it
 * before returning, so it shares none with the toolkit. Without a display the result is empty,
 * zero or false. The window number the search returns can be passed on to the close request.
 */
#include "XServer.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>

#include <cstdlib>
#include <cstring>

std::vector<uint32_t> GrabScreen(int x, int y, int width, int height)
{
    std::vector<uint32_t> pixels;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return pixels;
    XImage* shot = XGetImage(display, DefaultRootWindow(display), x, y, static_cast<unsigned>(width),
                             static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (shot) {
        pixels.reserve(static_cast<size_t>(width) * height);
        for (int row = 0; row < height; ++row)
            for (int col = 0; col < width; ++col)
                pixels.push_back(static_cast<uint32_t>(XGetPixel(shot, col, row) & 0xFFFFFF));
        XDestroyImage(shot);
    }
    XCloseDisplay(display);
    return pixels;
}

namespace {

bool ProcessOf(Display* display, Window w, pid_t pid)
{
    // True asks for an existing atom; None means that no client has ever named this property, so
    // no window can carry it.
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
    if (pidAtom == None)
        return false;
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    bool match = false;
    // Xlib hands back format 32 items as C longs, even where a long has 64 bits, hence the cast
    // below.
    if (XGetWindowProperty(display, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data && count == 1 && format == 32)
        match = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid;
    if (data)
        XFree(data);
    return match;
}

bool Titled(Display* display, Window w, const std::string& title)
{
    char* name = nullptr;
    bool match = false;
    if (XFetchName(display, w, &name) && name)
        match = title == name;
    if (name)
        XFree(name);
    return match;
}

// Depth first from w itself, because a window manager may wrap a program's window in a frame of
// its own, below the root's direct children.
Window Search(Display* display, Window w, pid_t pid, const std::string& title)
{
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, w, &attributes) && attributes.map_state == IsViewable &&
        Titled(display, w, title) && ProcessOf(display, w, pid))
        return w;
    Window root, parent, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (XQueryTree(display, w, &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count && !found; ++i)
            found = Search(display, children[i], pid, title);
        if (children)
            XFree(children);
    }
    return found;
}

}  // namespace

unsigned long FindShownWindow(pid_t pid, const std::string& title)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 0;
    const Window found = Search(display, DefaultRootWindow(display), pid, title);
    XCloseDisplay(display);
    return found;
}

bool AskToClose(unsigned long window)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    XEvent event;
    std::memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the event goes to the client that created the window.
    const Status sent = XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    XCloseDisplay(display);
    // Nonzero means the event was sent, not that the window has closed.
    return sent != 0;
}

bool TurnWheel(int notches)
{
    // The XTest library is there for the toolkit's own input simulation; its
    // headers need not be.
    typedef int (*FakeButton)(Display*, unsigned int, Bool, unsigned long);
    static void* xtest = dlopen("libXtst.so.6", RTLD_NOW);
    const FakeButton fake = xtest ? reinterpret_cast<FakeButton>(dlsym(xtest, "XTestFakeButtonEvent")) : nullptr;
    // Stays null when the library or its function is missing, so one check covers both cases.
    Display* display = fake ? XOpenDisplay(nullptr) : nullptr;
    if (!display)
        return false;
    const unsigned int button = notches < 0 ? 4 : 5;
    bool sent = true;
    // A failed notch does not stop the later ones, but sent stays false from then on.
    for (int i = 0; i < std::abs(notches); ++i)
        sent = fake(display, button, True, CurrentTime) && fake(display, button, False, CurrentTime) && sent;
    // Waits until the server has handled every button event before the connection closes.
    XSync(display, False);
    XCloseDisplay(display);
    return sent;
}
