// In-process benchmark of what a person waits for once the window is up:
// showing a reading (the first time with its picture still to decode, then
// again), saving then opening a reading file, and opening the reading for two.
//   QT_QPA_PLATFORM=offscreen tavrin-bench-reading [-iterations N]
#include "tests/ui/harness.h"

#include "ui/modTavrin.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class BenchReading : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void firstShowReading_data() { signRows(); }
    void firstShowReading() {
        QFETCH(int, sign);
        // Each run starts from a window that has shown no picture yet.
        QBENCHMARK {
            MainWindowHarness h;
            h.form.show();
            ShowReading(h.form, SignIndex(sign));
            h.form.repaint();
        }
    }

    void showReadingAgain_data() { signRows(); }
    void showReadingAgain() {
        QFETCH(int, sign);
        MainWindowHarness h;
        h.form.show();
        ShowReading(h.form, SignIndex(sign));
        QBENCHMARK {
            ShowReading(h.form, SignIndex(sign));
            h.form.repaint();
        }
    }

    void openWindowOnly() {
        QBENCHMARK {
            MainWindowHarness h;
            h.form.show();
            h.form.repaint();
        }
    }

    void saveThenOpen() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("reading.tvr"));
        MainWindowHarness h;
        h.Calculate(QStringLiteral("Asha Rao"), 9);
        QBENCHMARK {
            h.Save(path);
            h.Open(path);
        }
        QVERIFY(h.messages.shown.empty());
    }

    // The reading for two after its first use: the dialog is kept, so
    // opening it again is preparing and showing it.
    void readingForTwoAgain() {
        MainWindowHarness h;
        h.form.show();
        h.Calculate(QStringLiteral("Asha"), 4);
        h.action("mnuReadingForTwo")->trigger();
        h.modal->hide();
        QBENCHMARK {
            h.action("mnuReadingForTwo")->trigger();
            h.modal->repaint();
            h.modal->hide();
        }
    }

private:
    static void signRows() {
        QTest::addColumn<int>("sign");
        for (int sign = 0; sign < 12; ++sign)
            QTest::addRow("%d", sign) << sign;
    }
};

QTEST_MAIN(BenchReading)
#include "bench_reading.moc"
