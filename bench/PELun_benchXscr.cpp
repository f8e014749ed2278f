/*
 * Fakes key presses on an X display and copies rectangles of its screen into vectors of pixels.
 * The constructor connects and asks for the two extensions this takes; a caller has to see fOpen
 * return true before it sends keys or grabs, since those calls use the connection unchecked. The
 * shared-memory image is made by the first grab and kept while the size stays the same, so
 * repeated grabs of one rectangle cost no new set-up.
 */
#include "PELun_benchXscr.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstring>

struct benchXscr::benchXscrData {
    Display* disp = nullptr;
    // True only when both XTEST and the shared-memory extension are there.
    bool test = false;
    // A shared-memory image of the last rectangle's size: reading the screen back costs a
    // copy, not a trip of the pixels through the socket.
    XImage* imag = nullptr;
    // The image keeps a pointer to this record, so it has to live as long as the image.
    XShmSegmentInfo segm{};
    QSize size;

    // The server lets go first, while `segm` is still valid. XDestroyImage does not free shared
    // pixels, so shmdt has to unmap them.
    void fFree() {
        if (!imag) return;
        XShmDetach(disp, &segm);
        XDestroyImage(imag);
        shmdt(segm.shmaddr);
        imag = nullptr;
        size = QSize();
    }
};

benchXscr::benchXscr(const QByteArray& name) : pData(std::make_unique<benchXscrData>()) {
    pData->disp = XOpenDisplay(name.constData());
    if (!pData->disp) return;
    int event = 0, error = 0, major = 0, minor = 0;
    pData->test = XTestQueryExtension(pData->disp, &event, &error, &major, &minor) &&
                  XShmQueryExtension(pData->disp);
}

benchXscr::~benchXscr() {
    if (!pData->disp) return;
    pData->fFree();
    XCloseDisplay(pData->disp);
}

bool benchXscr::fOpen() const {
    return pData->disp && pData->test;
}

void benchXscr::fKeysFront() {
    XSetInputFocus(pData->disp, PointerRoot, RevertToPointerRoot, CurrentTime);
    // Waits until the server has handled the change of focus, so that the next key goes to the new
    // window.
    XSync(pData->disp, False);
}

void benchXscr::fKeyDown() {
    const KeyCode code = XKeysymToKeycode(pData->disp, XK_KP_Down);
    XTestFakeKeyEvent(pData->disp, code, True, CurrentTime);
    XTestFakeKeyEvent(pData->disp, code, False, CurrentTime);
    // Sends without waiting for a reply, which keeps a round trip out of the caller's timing.
    XFlush(pData->disp);
}

QVector<quint32> benchXscr::fGrab(const QRect& rect) {
    Display* disp = pData->disp;
    // Only the size counts: a rectangle moved elsewhere reuses the image.
    if (pData->size != rect.size()) {
        pData->fFree();
        const int scre = DefaultScreen(disp);
        pData->imag = XShmCreateImage(disp, DefaultVisual(disp, scre), DefaultDepth(disp, scre),
                                      ZPixmap, nullptr, &pData->segm, rect.width(), rect.height());
        if (!pData->imag) return {};
        pData->segm.shmid = shmget(IPC_PRIVATE, pData->imag->bytes_per_line * pData->imag->height,
                                   IPC_CREAT | 0600);
        pData->segm.shmaddr = pData->imag->data =
            static_cast<char*>(shmat(pData->segm.shmid, nullptr, 0));
        pData->segm.readOnly = False;
        XShmAttach(disp, &pData->segm);
        // The server must have attached before the segment is marked for removal, as it could not
        // find it afterwards.
        XSync(disp, False);
        shmctl(pData->segm.shmid, IPC_RMID, nullptr); // freed with the last detach
        pData->size = rect.size();
    }
    XShmGetImage(disp, DefaultRootWindow(disp), pData->imag, rect.x(), rect.y(), AllPlanes);
    QVector<quint32> pixels(rect.width() * rect.height());
    // Copied row by row, since bytes_per_line may be more than the width; a pixel takes four
    // bytes.
    for (int y = 0; y < rect.height(); ++y)
        std::memcpy(pixels.data() + y * rect.width(),
                    pData->imag->data + y * pData->imag->bytes_per_line, rect.width() * 4);
    return pixels;
}
