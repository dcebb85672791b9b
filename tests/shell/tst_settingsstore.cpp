#include "files/scramble.h"
#include "shell/settingsstore.h"
#include "tests/shell/settingstrouble.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QString CodeRange(int first, int last) {
    QString text;
    for (int code = first; code <= last; ++code)
        text += QChar(code);
    return text;
}

} // namespace

class TestSettingsStore : public QObject {
    Q_OBJECT

private slots:
    void init();
    void textComesBackUnchanged_data();
    void textComesBackUnchanged();
    void keysStayApart();
    void missingKeyReadsEmpty();
    void readingMakesNoFiles();
    void nativeStoreIsPerApplication();
    void failuresAreReported();
    void troubleFailsAtOnce_data();
    void troubleFailsAtOnce();
    void lockFileNamingProcessIsNotHeld_data();
    void lockFileNamingProcessIsNotHeld();
    void canWriteTellsAhead();

private:
    QString file() const { return m_dir.filePath(QStringLiteral("store.ini")); }
    QTemporaryDir m_dir;
};

void TestSettingsStore::init() {
    QVERIFY(m_dir.isValid());
    QFile::remove(file());
}

void TestSettingsStore::textComesBackUnchanged_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    const QString duration = ScrambleText(QStringLiteral("Duration"));
    QTest::newRow("scrambled date") << duration << ScrambleText(QStringLiteral("Jan/12/2026"));
    QTest::newRow("value starts with @") << duration << QStringLiteral("@ByteArray(x)");
    QTest::newRow("value is @@") << duration << QStringLiteral("@@");
    QTest::newRow("value with list marks") << duration << QStringLiteral("a, b;c=d\"e\"");
    QTest::newRow("value with escapes") << duration << QStringLiteral("%41\\x41\\\\ \\n");
    QTest::newRow("value blanks at ends") << duration << QStringLiteral("  a  ");
    QTest::newRow("value all 8-bit codes") << duration << CodeRange(1, 255);
    QTest::newRow("value high codes then digits") << duration << QStringLiteral("\u00ff12\u00801");
    QTest::newRow("key with slashes") << QStringLiteral("/a//b\\c/") << QStringLiteral("v");
    QTest::newRow("key with marks") << QStringLiteral("%2F=;\"[]#@ ,") << QStringLiteral("v");
    QTest::newRow("key all 8-bit codes") << CodeRange(1, 255) << QStringLiteral("v");
    QTest::newRow("key high codes") << CodeRange(128, 255) << CodeRange(128, 255);
}

void TestSettingsStore::textComesBackUnchanged() {
    QFETCH(QString, key);
    QFETCH(QString, value);
    QVERIFY(QtSettingsStore::InFile(file()).Write(QStringLiteral("Settings"), key, value));
    // Read by a fresh store, from the file alone.
    const auto read = QtSettingsStore::InFile(file()).Read(QStringLiteral("Settings"), key);
    QVERIFY(read);
    QCOMPARE(*read, value);
}

void TestSettingsStore::keysStayApart() {
    // Keys that an escape or a group separator could fold into one.
    const QStringList keys = {QStringLiteral("a/b"),  QStringLiteral("a%2Fb"),
                              QStringLiteral("a\\b"), QStringLiteral("a%5Cb"),
                              QStringLiteral("a%b"),  QStringLiteral("a%25b")};
    auto store = QtSettingsStore::InFile(file());
    for (const QString& key : keys)
        QVERIFY(store.Write(QStringLiteral("Settings"), key, key));
    for (const QString& key : keys)
        QCOMPARE(store.Read(QStringLiteral("Settings"), key).value_or(QString()), key);
    QCOMPARE(store.Read(QStringLiteral("Settings/a"), QStringLiteral("b")), QString());
}

void TestSettingsStore::missingKeyReadsEmpty() {
    auto store = QtSettingsStore::InFile(file());
    QCOMPARE(store.Read(QStringLiteral("Settings"), QStringLiteral("x")), QString());
    QVERIFY(store.Write(QStringLiteral("Settings"), QStringLiteral("y"), QStringLiteral("1")));
    QCOMPARE(store.Read(QStringLiteral("Settings"), QStringLiteral("x")), QString());
}

void TestSettingsStore::readingMakesNoFiles() {
    auto store = QtSettingsStore::InFile(file());
    QVERIFY(
        store.Write(QStringLiteral("Settings"), QStringLiteral("Language"), QStringLiteral("hi")));
    // With nowhere to put a scratch copy (the temporary folder is a file),
    // reading still works: it is read from the bytes, not from a copy.
    const QString notFolder = m_dir.filePath(QStringLiteral("not-a-folder"));
    QFile plain(notFolder);
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QByteArray tmpdir = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(notFolder));
    const auto read = store.Read(QStringLiteral("Settings"), QStringLiteral("Language"));
    if (tmpdir.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", tmpdir);
    QCOMPARE(read, QStringLiteral("hi"));
}

void TestSettingsStore::nativeStoreIsPerApplication() {
    // The native per-user store, moved into the temporary folder; it is the
    // same file QSettings itself would use.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.path()));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
    QSettings native(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tavrin"),
                     QStringLiteral("tavrin"));
    native.setValue(QStringLiteral("Settings/native"), QStringLiteral("yes"));
    native.sync();
    auto store = QtSettingsStore::ForApplication(QStringLiteral("tavrin"));
    QVERIFY(store.Write(QStringLiteral("Settings"), QStringLiteral("k"), QStringLiteral("v")));
    QCOMPARE(store.Read(QStringLiteral("Settings"), QStringLiteral("k")), QStringLiteral("v"));
    QCOMPARE(store.Read(QStringLiteral("Settings"), QStringLiteral("native")),
             QStringLiteral("yes"));
    // A renamed executable starts afresh.
    QCOMPARE(QtSettingsStore::ForApplication(QStringLiteral("tavrin2"))
                 .Read(QStringLiteral("Settings"), QStringLiteral("k")),
             QString());
    QVERIFY(!QDir(m_dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

void TestSettingsStore::failuresAreReported() {
    // A folder where the file should be cannot be read; a file where the
    // folder should be cannot be written into.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("folder.ini")));
    auto unreadable = QtSettingsStore::InFile(m_dir.filePath(QStringLiteral("folder.ini")));
    QVERIFY(!unreadable.Read(QStringLiteral("Settings"), QStringLiteral("k")));
    QVERIFY(
        !unreadable.Write(QStringLiteral("Settings"), QStringLiteral("k"), QStringLiteral("v")));

    QFile plain(m_dir.filePath(QStringLiteral("plain")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    auto unwritable = QtSettingsStore::InFile(m_dir.filePath(QStringLiteral("plain/store.ini")));
    QVERIFY(
        !unwritable.Write(QStringLiteral("Settings"), QStringLiteral("k"), QStringLiteral("v")));

    // A FIFO in place of the file would block whoever opens it.
    const QString fifo = m_dir.filePath(QStringLiteral("fifo.ini"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    auto blocking = QtSettingsStore::InFile(fifo);
    QVERIFY(!blocking.Read(QStringLiteral("Settings"), QStringLiteral("k")));
    QVERIFY(!blocking.Write(QStringLiteral("Settings"), QStringLiteral("k"), QStringLiteral("v")));
}

void TestSettingsStore::troubleFailsAtOnce_data() {
    QTest::addColumn<QString>("trouble");
    QTest::addColumn<bool>("readable");
    // How large "huge" makes the file; a file at the bound is no trouble.
    QTest::addColumn<qint64>("size");
    const qint64 over = QtSettingsStore::kMaxSettingsBytes + 1;
    // What QSettings would wait on for ever, or read whole.
    QTest::newRow("lock is a folder") << "lock folder" << true << over;
    QTest::newRow("lock is a FIFO") << "lock fifo" << true << over;
    QTest::newRow("lock links to /dev/zero") << "lock zero" << true << over;
    QTest::newRow("lock held by a live process") << "lock live" << true << over;
    QTest::newRow("lock held shared by a live process") << "lock live shared" << true << over;
    QTest::newRow("file over the bound") << "huge" << false << over;
    QTest::newRow("file of exactly the bound")
        << "huge" << true << QtSettingsStore::kMaxSettingsBytes;
    QTest::newRow("file links to /dev/zero") << "zero" << false << over;
}

void TestSettingsStore::troubleFailsAtOnce() {
    QFETCH(QString, trouble);
    QFETCH(bool, readable);
    QFETCH(qint64, size);
    const bool atBound = size <= QtSettingsStore::kMaxSettingsBytes;
    const QByteArray settings = QFile::encodeName(file());
    const QByteArray lock = settings + ".lock";
    const QString key = QStringLiteral("k");
    // A value already there, so a refused write shows by leaving it alone.
    QVERIFY(QtSettingsStore::InFile(file()).Write(QStringLiteral("Settings"), key,
                                                  QStringLiteral("before")));
    // The free lock file the write left makes way for the trouble.
    ::unlink(lock.constData());
    QVERIFY(MakeSettingsTrouble(trouble, settings, size));
    if (trouble == QLatin1String("huge"))
        QCOMPARE(QFileInfo(file()).size(), size);
    struct stat made {};
    ::lstat(lock.constData(), &made);

    auto store = QtSettingsStore::InFile(file());
    // Over the bound, or in the lock's way, a write is refused at once, and
    // that is known before anyone is asked.
    if (!atBound) {
        QVERIFY(!store.CanWrite());
        QVERIFY(!store.Write(QStringLiteral("Settings"), key, QStringLiteral("after")));
    }
    const auto read = store.Read(QStringLiteral("Settings"), key);
    QCOMPARE(bool(read), readable);
    if (readable)
        QCOMPARE(*read, QStringLiteral("before"));
    // What was in the lock's place is left as it was.
    if (trouble.startsWith(QLatin1String("lock"))) {
        struct stat info {};
        QCOMPARE(::lstat(lock.constData(), &info), 0);
        QCOMPARE(info.st_mode & S_IFMT, made.st_mode & S_IFMT);
        QCOMPARE(info.st_ino, made.st_ino);
    }
    ::unlink(lock.constData());
    ::rmdir(lock.constData());
    QFile::remove(file());
}

void TestSettingsStore::lockFileNamingProcessIsNotHeld_data() {
    QTest::addColumn<bool>("live");
    QTest::newRow("a process that has ended") << false;
    // Alive, but not ours and holding nothing.
    QTest::newRow("pid 1") << true;
}

void TestSettingsStore::lockFileNamingProcessIsNotHeld() {
    // Only a holder of the kernel's lock holds it; a process number in the
    // file, left by some writer, counts for nothing.
    QFETCH(bool, live);
    qint64 pid = 1;
    if (!live) {
        const pid_t child = ::fork();
        if (child == 0)
            ::_exit(0);
        QVERIFY(child > 0);
        QCOMPARE(::waitpid(child, nullptr, 0), child);
        pid = child;
    }
    const QString lock = file() + QStringLiteral(".lock");
    QFile named(lock);
    QVERIFY(named.open(QIODevice::WriteOnly));
    named.write(QByteArray::number(pid) + "\ntavrin\nhost\n");
    named.close();
    auto store = QtSettingsStore::InFile(file());
    QVERIFY(store.CanWrite());
    QVERIFY(store.Write(QStringLiteral("Settings"), QStringLiteral("k"), QStringLiteral("v")));
    QCOMPARE(store.Read(QStringLiteral("Settings"), QStringLiteral("k")), QStringLiteral("v"));
    QFile::remove(lock);
}

void TestSettingsStore::canWriteTellsAhead() {
    // Found out without writing: a free lock and a writable place say yes;
    // a held lock says no, and the file is untouched either way.
    auto store = QtSettingsStore::InFile(file());
    QVERIFY(store.CanWrite());
    QVERIFY(!QFile::exists(file()));
    QVERIFY(store.Write(QStringLiteral("Settings"), QStringLiteral("k"), QStringLiteral("v")));
    const QByteArray before = [&] {
        QFile f(file());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    QVERIFY(store.CanWrite());
    const QByteArray lock = QFile::encodeName(file()) + ".lock";
    const pid_t child = ::fork();
    if (child == 0) {
        // A live holder in another process.
        const int fd = ::open(lock.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd >= 0 && ::flock(fd, LOCK_EX) == 0)
            ::pause();
        ::_exit(1);
    }
    QVERIFY(child > 0);
    QTRY_VERIFY_WITH_TIMEOUT(!store.CanWrite(), 15000);
    ::kill(child, SIGKILL);
    QCOMPARE(::waitpid(child, nullptr, 0), child);
    // The kernel freed it with its holder.
    QVERIFY(store.CanWrite());
    QFile after(file());
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), before);
    // A place that cannot take the file.
    QFile plain(m_dir.filePath(QStringLiteral("plain")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    QVERIFY(!QtSettingsStore::InFile(m_dir.filePath(QStringLiteral("plain/store.ini"))).CanWrite());
    QVERIFY(!QtSettingsStore::InFile(QString()).CanWrite());
}

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
