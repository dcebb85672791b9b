#include <QTest>
class TestExitScreen : public QObject {
    Q_OBJECT
};
QTEST_MAIN(TestExitScreen)
#include "tst_exitscreen.moc"
