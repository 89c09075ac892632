#pragma once
// Every QObject of the test process alive now, whatever its parent or thread: noted from its
// construction to its destruction through Qt's object hooks, which this file sets before
// main runs in every test program that uses it. A test that waits for every timer the
// program runs finds a timer that nothing owns (a QTimer kept by a manager) as well as the
// window's own.

#include <utility>
#include <vector>

class QObject;

namespace tztest {

// The objects alive as it is called. Their addresses only: an object of another thread may
// go meanwhile, so nothing here touches them.
std::vector<QObject*> LiveObjects();

// The timers this thread's event dispatcher runs now, as (object, timer id), in order: a
// QTimer's own, a widget's, a single shot's.
std::vector<std::pair<QObject*, int>> RunningTimers();

} // namespace tztest
