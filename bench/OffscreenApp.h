#pragma once
// The one application object of a benchmark program that shows widgets, on the offscreen
// platform.

#include <QApplication>

inline QApplication& OffscreenApp(const char* program)
{
    static int argc = 1;
    static char* argv[] = {const_cast<char*>(program), nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}
