// The entry of the window tests: they run headless even when started by hand on a machine
// without a display, unless a platform was chosen.
#pragma once

#include <QTest>
#include <QtGlobal>

namespace TestMain {

inline void useOffscreenUnlessChosen()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace TestMain

// QTEST_MAIN with the offscreen platform when QT_QPA_PLATFORM is unset.
#define CALORAMA_TEST_MAIN(TestObject)                                                                                 \
    QTEST_MAIN_WRAPPER(TestObject, TestMain::useOffscreenUnlessChosen(); QTEST_MAIN_SETUP())
