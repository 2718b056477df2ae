#pragma once

// Included before anything else into every test program (parta_test in
// tests/CMakeLists.txt). The main function that QTEST_MAIN, QTEST_GUILESS_MAIN
// and QTEST_APPLESS_MAIN define runs the tests with a watch on the messages the
// program and Qt print: a warning or critical message that the running test
// does not expect with QTest::ignoreMessage fails it (support/testmain.cpp).

#include <QTest>

class QObject;

namespace parta::test {

// What QTest::qExec does, with the watch on messages from the first test
// function to the last.
int runWatchingMessages(QObject *testObject, int argc, char **argv);

} // namespace parta::test

// The three test main macros of <QTest> all expand this one.
#undef QTEST_MAIN_WRAPPER
#define QTEST_MAIN_WRAPPER(TestObject, ...)                                                                  \
    int main(int argc, char *argv[])                                                                         \
    {                                                                                                        \
        QTest::Internal::callInitMain<TestObject>();                                                         \
        __VA_ARGS__                                                                                          \
        TestObject tc;                                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                                           \
        return parta::test::runWatchingMessages(&tc, argc, argv);                                            \
    }
