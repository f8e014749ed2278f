/*
 * Forwards events to Qt and turns an escaping std::bad_alloc into false; as pMemoTell may dispatch
 * events itself, bMemoTell keeps a nested failure from starting a second report.
 */
#include "app/PELun_applMain.h"

#include <cerrno>
#include <new>

applMain::applMain(int& argc, char** argv) : QApplication(argc, argv) {}

bool applMain::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
        if (pMemoTell && !bMemoTell) {
            bMemoTell = true;
            try {
                pMemoTell(qt_error_string(ENOMEM));
            } catch (const std::bad_alloc&) {
            }
            bMemoTell = false;
        }
        return false;
    }
}
