#pragma once

class QApplication;

// The one application object of a controls test program, made before the
// first test and deleted after the last (a static one would outlive the
// devices the toolkit deletes at exit).
QApplication& ControlsApp();
